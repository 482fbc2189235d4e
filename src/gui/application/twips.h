#pragma once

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

// The pixel column (or row) of the plot surface that a point given in twips
// falls in: pixel p covers the twips from 15 p up to, not including, 15 (p + 1).
// Inline: the tracing asks for two of these per point.
inline int surfacePixel(float twips) noexcept
{
    // Far outside the surface every value clips alike; the clamp only keeps
    // the conversion to int defined. Truncation, then one step down for
    // negative fractions, is the floor without a call into the math library.
    constexpr double kFar = 1.0e6;
    const double pixels = static_cast<double>(twips) / kTwipsPerPixel;
    if (!(pixels > -kFar)) return -static_cast<int>(kFar);
    if (pixels > kFar) return static_cast<int>(kFar);
    const int truncated = static_cast<int>(pixels);
    return pixels < truncated ? truncated - 1 : truncated;
}

}  // namespace balvento
