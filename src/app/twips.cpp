#include "app/twips.h"

#include <cmath>

namespace balvento {

int surfacePixel(float twips) noexcept
{
    // Far outside the surface every value clips alike; the clamp only keeps the
    // conversion to int defined.
    constexpr double kFar = 1.0e6;
    double pixel = std::floor(static_cast<double>(twips) / kTwipsPerPixel);
    if (!(pixel > -kFar)) pixel = -kFar;
    if (pixel > kFar) pixel = kFar;
    return static_cast<int>(pixel);
}

}  // namespace balvento
