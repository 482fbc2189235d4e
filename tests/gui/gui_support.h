#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "gui/screens/form1.h"
#include "gui/widgets/plot_surface.h"
#include "model/launch_spec.h"
#include "run/readout_cells.h"
#include "run/run.h"
#include "run/slider_table.h"

namespace balvento::testing {

// Shown and active, as a window the user brought up; false if it never became active.
inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// A file of the text in the folder, written whole; its path, or an empty
// string if it could not be written.
inline QString writeText(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
    return path;
}

// Twips as the layout gives them, to pixels, worked out here on its own so
// that the screens' arithmetic is checked, not repeated.
inline QRect twips(int x, int y, int width, int height)
{
    const auto px = [](int t) { return (t + 7) / 15; };
    return {px(x), px(y), px(width), px(height)};
}

// A named child; a null pointer fails the calling test through QVERIFY there.
template <typename T>
T* child(const QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

// Where the style draws one part of a scroll bar: an arrow, the track on
// either side of the thumb, or the thumb.
inline QRect partOf(const QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// The first pixel where two pictures differ, as "pixel x,y: shown, expected";
// empty when they are the same.
inline QString firstDifference(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                return QStringLiteral("pixel %1,%2: %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

// The device pixels [first, last) a point or a line of the plot covers on
// logical pixel p at a ratio, in a raster `length` device pixels long: from
// the first device pixel the painter fills for a rectangle on that pixel, as
// many as the ratio rounded up, the same for every pixel so that a curve and
// the frame's lines are evenly thick at a fractional ratio (where the
// painter's own spans are one and two device pixels in turn).
inline std::pair<int, int> dotSpan(int p, qreal ratio, int length)
{
    static std::map<std::pair<qreal, int>, int> known;
    auto [at, fresh] = known.try_emplace({ratio, p}, 0);
    if (fresh) {
        QImage probe(static_cast<int>(std::ceil((p + 2) * ratio)), 1, QImage::Format_RGB32);
        probe.setDevicePixelRatio(ratio);
        probe.fill(Qt::white);
        QPainter(&probe).fillRect(QRect(p, 0, 1, 1), Qt::black);
        while (probe.pixel(at->second, 0) != qRgb(0, 0, 0)) ++at->second;
    }
    return {at->second, std::min(at->second + static_cast<int>(std::ceil(ratio)), length)};
}

// Whether a plot shows nothing but its background.
inline bool rasterIsBlank(const PlotSurface& plot)
{
    QImage blank = plot.raster().copy();
    blank.fill(plot.palette().color(QPalette::Window));
    return firstDifference(plot.raster(), blank).isEmpty();
}

inline bool plotIsBlank(const Form1& form)
{
    return rasterIsBlank(form.plot());
}

// The readout's eight value labels' names, in the order of ReadoutLabel.
inline constexpr std::array<const char*, 8> kReadoutLabels = [] {
    std::array<const char*, 8> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names.at(i) = kReadoutCells.at(i).name;
    return names;
}();

inline const char* labelOf(ReadoutLabel label)
{
    return cellOf(label).name;
}

// What the eight readout labels show, in the order of ReadoutLabel.
inline QStringList readoutOf(const Form1& form)
{
    QStringList texts;
    for (const char* name : kReadoutLabels) texts << child<QLabel>(&form, name)->text();
    return texts;
}

// The simulation screen's Tab stops in the order a reader meets them, from
// where they stand: the sliders row by row from the top, each row from the
// left, then the buttons from the top, the readout and the plot.
inline QStringList readingOrder(const Form1& form)
{
    QList<QScrollBar*> sliders = form.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
    std::sort(sliders.begin(), sliders.end(),
              [](const QWidget* a, const QWidget* b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
    QList<QPushButton*> buttons = form.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    std::sort(buttons.begin(), buttons.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    QStringList names;
    for (const QWidget* slider : sliders) names << slider->objectName();
    for (const QWidget* button : buttons) names << button->objectName();
    names << QStringLiteral("readoutGroup") << QStringLiteral("Picture1");
    return names;
}

// Puts a run's settings on the simulation screen's sliders, as a user
// dragging each thumb to its place would.
inline void setSliders(Form1& form, const RunInputs& run)
{
    const SliderValues values = sliderValuesOf(run);
    for (std::size_t i = 0; i < kSliders.size(); ++i) {
        form.findChild<QScrollBar*>(QString::fromUtf8(kSliders.at(i).name))->setValue(values.at(i));
    }
}

}  // namespace balvento::testing
