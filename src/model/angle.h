#pragma once

#include <cmath>
#include <cstdint>

namespace balvento {

// The program's value of pi. It is slightly larger than pi, so cos(90 degrees)
// comes out as -3.6732051e-6 rather than 0; the plot extents and the readout
// rely on that.
inline constexpr double kPi = 3.1416;

// Degrees to radians: the whole angle times 3.1416 first, then over 180.
inline double radiansOf(std::int16_t degrees) noexcept
{
    return (degrees * kPi) / 180.0;
}

// Radians to degrees, the product first.
inline double degreesOf(double radians) noexcept
{
    return (radians * 180.0) / kPi;
}

// Cosine and sine of a launch angle; they depend on the angle alone, so a
// tracing pass takes them once.
struct AngleTerms {
    double c;
    double s;

    explicit AngleTerms(std::int16_t degrees) noexcept
        : c(std::cos(radiansOf(degrees))), s(std::sin(radiansOf(degrees)))
    {
    }
};

}  // namespace balvento
