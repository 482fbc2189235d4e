#pragma once

#include <cstdint>

#include "model/angle.h"
#include "model/flight_state.h"
#include "model/launch_spec.h"

// Flight without air resistance under a gravity of 9.8, in closed form.
namespace balvento::FreeFlight {

// One projectile's path with its angle terms taken once; every evaluation
// gives the same bits as the free functions below.
class Path {
public:
    explicit Path(const LaunchSpec& spec) noexcept;

    // Position at a sampled instant tau (tracing form).
    Position position(double tau) const noexcept;

private:
    double to_;
    double Xo_;
    double Yo_;
    double vxo_;  // Vo * c
    double vyo_;  // Vo * s
};

Position position(const LaunchSpec& spec, double tau) noexcept;

// Position and velocity at any instant tau, in the end-time form: the form
// the readout shows, whose elapsed time, its square and their products are
// whole numbers at a whole instant, exact in double.
FlightState stateAt(const LaunchSpec& spec, double tau) noexcept;

// Position and velocity at the end time t (readout and extents form): the
// state at t.
FlightState endState(const LaunchSpec& spec, std::int16_t t) noexcept;

// Apex quantities for the plot extents.
struct Apex {
    double rise;   // time from launch to the highest point; negative downwards
    double tApex;  // instant of the highest point
    double hApex;  // height of the highest point
    double gain;   // height at t above the launch height
};

Apex apex(const LaunchSpec& spec, std::int16_t t) noexcept;

}  // namespace balvento::FreeFlight
