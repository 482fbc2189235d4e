#pragma once

#include <cstdint>

#include "model/angle.h"
#include "model/flight_state.h"
#include "model/launch_spec.h"

// Flight with a resistance force -C*v on a body of mass m, in closed form.
// Never evaluated with m = 0 or C = 0.
namespace balvento::LinearDrag {

// One projectile's path with the terms that depend only on its launch taken
// once; every evaluation gives the same bits as the free functions below.
class Path {
public:
    explicit Path(const LaunchSpec& spec) noexcept;

    // Position at a sampled instant tau at or after the launch (tracing form).
    Position position(double tau) const noexcept;

private:
    double to_;
    double Xo_;
    double Yo_;
    double m_;
    double C_;
    double negC_;   // -C, a 16-bit integer
    double vomC_;   // (Vo*m) * c
    double mg_;     // m * 9.8
    double liftM_;  // (w + (Vo * s)) * m
};

Position position(const LaunchSpec& spec, double tau) noexcept;

// Position and velocity at any instant tau at or after the launch, in the
// end-time form: the form the readout shows. At a whole instant its elapsed
// time and -(d*C) are whole numbers, exact in double.
FlightState stateAt(const LaunchSpec& spec, double tau) noexcept;

// Position and velocity at the end time t (readout and extents form): the
// state at t.
FlightState endState(const LaunchSpec& spec, std::int16_t t) noexcept;

// The instant of the highest point of a launch that is not downwards (Vo * s
// >= 0), where vy = 0: to - ((m * L) / C), with the logarithm
// L = ln((m * 9.8) / (((Vo*C) * s) + (m * 9.8))), Vo*C a 16-bit product.
struct Apex {
    double L;
    double tApex;
};

Apex apex(const LaunchSpec& spec) noexcept;

// Decay factor exp(k / m) at the end time, k = -(d*C) formed in 16 bits.
double decayAt(const LaunchSpec& spec, std::int16_t t) noexcept;

// Terminal speed of the fall, (m * 9.8) / C.
double terminalSpeed(const LaunchSpec& spec) noexcept;

}  // namespace balvento::LinearDrag
