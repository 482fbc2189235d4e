/*
 * Evaluates drag-free motion from the launch values, with the same formulas grouped in two ways.
 * Path stores the velocity components once for repeated positions, while stateAt() works them out
 * per call and adds the velocity. apex() stands apart and needs no state.
 */
#include "model/free_flight.h"

namespace balvento::FreeFlight {

Path::Path(const LaunchSpec& spec) noexcept : to_(spec.to), Xo_(spec.Xo), Yo_(spec.Yo)
{
    const AngleTerms angle(spec.Oo);
    vxo_ = spec.Vo * angle.c;
    vyo_ = spec.Vo * angle.s;
}

Position Path::position(double tau) const noexcept
{
    const double e = tau - to_;
    return {Xo_ + (vxo_ * e), (Yo_ + (vyo_ * e)) - ((4.9 * e) * e)};
}

Position position(const LaunchSpec& spec, double tau) noexcept
{
    return Path(spec).position(tau);
}

FlightState stateAt(const LaunchSpec& spec, double tau) noexcept
{
    const AngleTerms angle(spec.Oo);
    const double d = tau - spec.to;
    FlightState state{};
    state.x = ((spec.Vo * angle.c) * d) + spec.Xo;
    // The drop is (d * d) * 4.9 here but (4.9 * e) * e in Path, so the two can differ in the last
    // bits.
    state.y = (((spec.Vo * angle.s) * d) + spec.Yo) - ((d * d) * 4.9);
    state.vx = spec.Vo * angle.c;
    state.vy = (spec.Vo * angle.s) - (d * 9.8);
    return state;
}

FlightState endState(const LaunchSpec& spec, std::int16_t t) noexcept
{
    // t - to and its square (at most 900) are whole numbers far inside 16
    // bits, and exact as doubles.
    return stateAt(spec, t);
}

Apex apex(const LaunchSpec& spec, std::int16_t t) noexcept
{
    const AngleTerms angle(spec.Oo);
    const std::int16_t d = i16(t - spec.to);
    const std::int16_t vo2 = i16(spec.Vo * spec.Vo);
    Apex a{};
    a.rise = (spec.Vo * angle.s) / 9.8;
    // Vo 49 at 30 degrees gives a rise of about 2.5, so a launch at 3 peaks near 5.5, even when t
    // comes earlier.
    a.tApex = ((spec.Vo * angle.s) / 9.8) + spec.to;
    a.hApex = ((((vo2 * angle.s) * angle.s) / 19.6)) + spec.Yo;
    a.gain = ((spec.Vo * angle.s) * d) - ((d * 4.9) * d);
    return a;
}

}  // namespace balvento::FreeFlight
