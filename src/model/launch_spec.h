#pragma once

#include <cstdint>

namespace balvento {

// The launch parameters of one projectile, exactly as the sliders hold them.
struct LaunchSpec {
    std::int16_t to = 0;  // launch time, 0..30
    std::int16_t Xo = 0;  // launch position, -100..100
    std::int16_t Yo = 0;  // -100..100
    std::int16_t Vo = 0;  // launch speed, 0..100
    std::int16_t Oo = 0;  // launch angle in degrees, -90..90
    std::int16_t m = 0;   // mass, 0..100
    std::int16_t C = 0;   // resistance coefficient, 0..200 (0: no air resistance)

    friend bool operator==(const LaunchSpec&, const LaunchSpec&) = default;
};

// The fifteen slider values of one press of "Aceptar".
struct RunInputs {
    LaunchSpec first;
    LaunchSpec second;
    std::int16_t t = 0;  // common end time, 0..30

    friend bool operator==(const RunInputs&, const RunInputs&) = default;
};

// Differences and products of slider values are 16-bit quantities. The
// conversion is deliberately implicit so that the implicit-conversion
// sanitizer watches every one of them for narrowing.
constexpr std::int16_t i16(int value) noexcept
{
    return value;
}

}  // namespace balvento
