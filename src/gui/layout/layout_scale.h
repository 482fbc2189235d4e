#pragma once

#include <algorithm>

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>

class QPaintDevice;

namespace balvento {

// The layout scale of a screen: every place and size the layouts give in
// twips is multiplied by it. At 1 the layouts are exact; that is their
// reference font, "Sans Serif" 9 point (DejaVu Sans) at 96 dpi, whose em is
// 12 pixels and whose digits are 7.625 pixels wide.
inline constexpr double kReferenceEmPixels = 12.0;
inline constexpr double kReferenceDigitPixels = 7.625;

// Below this the screens are not made smaller to fit, however small the
// screen: their texts would be too small to read.
inline constexpr double kSmallestLayoutScale = 0.5;

// The scale a font asks for: its em and its widest digit in proportion to
// the reference font's, whichever is larger, so that every box keeps its
// proportion to its text; never below 1, so a smaller font keeps the layout.
double fontLayoutScale(const QFont& font, const QPaintDevice& device);

// The largest scale, at most the wanted one, at which a window whose client
// area the layout gives as a function of the scale fits the area with its
// frame. clientAt(s) grows with s.
template <typename ClientAt>
double fittingLayoutScale(double wanted, const QRect& area, const QMargins& frame, ClientAt clientAt)
{
    const QSize room = area.size().shrunkBy(frame);
    const auto fits = [&](double scale) {
        const QSize client = clientAt(scale);
        return client.width() <= room.width() && client.height() <= room.height();
    };
    if (fits(wanted) || wanted <= kSmallestLayoutScale) return wanted;
    // Sizes grow with the scale, but not in proportion (whole pixels, the
    // frame): halve the interval between a scale that fits and one that does
    // not, to a ten-thousandth.
    double low = kSmallestLayoutScale;
    double high = wanted;
    while (high - low > 1.0e-4) {
        const double middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace balvento
