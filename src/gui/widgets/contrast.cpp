#include "gui/widgets/contrast.h"

#include <algorithm>
#include <cmath>

#include <QPalette>

namespace balvento {
namespace {

// Text on the window: WCAG's level for ordinary text.
constexpr double kTextContrast = 4.5;
// The projectiles' captions in their own colours on a light window: short
// markers, read as large text and parts of the screen are.
constexpr double kMarkerContrast = 3.0;

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor mixed(const QColor& from, const QColor& towards, double share)
{
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), towards.red()), channel(from.green(), towards.green()),
                  channel(from.blue(), towards.blue()));
}

}  // namespace

double contrastRatio(const QColor& one, const QColor& other)
{
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QColor contrastingMix(const QColor& from, const QColor& towards, const QColor& against, double ratio)
{
    // In steps of 1/64 of the way: finer than the eye tells apart.
    constexpr int kSteps = 64;
    for (int step = 0; step < kSteps; ++step) {
        const QColor candidate = mixed(from, towards, static_cast<double>(step) / kSteps);
        if (contrastRatio(candidate, against) >= ratio) return candidate;
    }
    return towards;
}

QColor captionColour(const QColor& specified, const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    if (!isDarkPalette(palette)) {
        // A greyish light window (KDE Plasma's without colour groups,
        // 214, 210, 208) leaves the exact red at 2.66:1: a darker shade then.
        if (contrastRatio(specified, window) >= kMarkerContrast) return specified;
        return contrastingMix(specified, Qt::black, window, kMarkerContrast);
    }
    if (specified.saturation() == 0) return palette.color(QPalette::WindowText);
    return contrastingMix(specified, Qt::white, window, kTextContrast);
}

}  // namespace balvento
