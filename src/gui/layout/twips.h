#pragma once

#include <cmath>

#include <QRect>

namespace balvento {

// Screen layouts are measured in twips: 1440 to the inch, so 15 to each
// device-independent pixel at 96 dpi. Qt's high-DPI scaling turns those pixels
// into as many device pixels as the screen needs.
inline constexpr int kTwipsPerPixel = 15;

// A layout length or position in pixels, to the nearest pixel.
constexpr int pixelsFromTwips(int twips) noexcept
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// The smallest number of whole pixels that holds a length in twips.
constexpr int pixelsHolding(int twips) noexcept
{
    return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel;
}

// A control's place and size, given in twips.
inline QRect rectFromTwips(int x, int y, int width, int height)
{
    return {pixelsFromTwips(x), pixelsFromTwips(y), pixelsFromTwips(width), pixelsFromTwips(height)};
}

// A layout length or position at a layout scale: twips times the scale, to
// the nearest pixel. At a scale of 1 it is pixelsFromTwips().
inline int pixelsFromTwips(int twips, double scale) noexcept
{
    return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

// A place given in twips at a layout scale. Its edges are rounded, not its
// size, so that boxes that meet in twips meet in pixels; at a scale of 1 it is
// the rectangle rectFromTwips() gives for every place of the screens.
inline QRect rectFromTwips(const QRect& twips, double scale)
{
    const int left = pixelsFromTwips(twips.x(), scale);
    const int top = pixelsFromTwips(twips.y(), scale);
    return {left, top, pixelsFromTwips(twips.x() + twips.width(), scale) - left,
            pixelsFromTwips(twips.y() + twips.height(), scale) - top};
}

// The smallest number of whole pixels that holds a length in twips at a
// layout scale (a hair of rounding error aside).
inline int pixelsHolding(int twips, double scale) noexcept
{
    return static_cast<int>(std::ceil(twips * scale / kTwipsPerPixel - 1.0e-9));
}

// The pixel column (or row) of the plot surface that a point given in twips
// falls in: pixel p covers the twips from 15 p up to, not including, 15 (p + 1).
// Inline: the tracing asks for two of these per point.
// At a layout scale s a pixel holds 15 / s twips.
inline int surfacePixel(float twips, double twipsPerPixel = kTwipsPerPixel) noexcept
{
    // Far outside the surface every value clips alike; the clamp only keeps
    // the conversion to int defined. Truncation, then one step down for
    // negative fractions, is the floor without a call into the math library.
    constexpr double kFar = 1.0e6;
    const double pixels = static_cast<double>(twips) / twipsPerPixel;
    if (!(pixels > -kFar)) return -static_cast<int>(kFar);
    if (pixels > kFar) return static_cast<int>(kFar);
    const int truncated = static_cast<int>(pixels);
    return pixels < truncated ? truncated - 1 : truncated;
}

}  // namespace balvento
