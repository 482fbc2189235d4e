/*
 * Evaluates motion under drag proportional to velocity, built on the decay E = exp(-C * elapsed /
 * m). Path stores the factors that do not depend on time; stateAt() works them out per call and
 * adds the velocity. Both m and C are divisors, so neither may be 0.
 */
#include "model/linear_drag.h"

#include <cmath>

namespace balvento::LinearDrag {

Path::Path(const LaunchSpec& spec) noexcept
    : to_(spec.to), Xo_(spec.Xo), Yo_(spec.Yo), m_(spec.m), C_(spec.C), negC_(i16(-spec.C))
{
    const AngleTerms angle(spec.Oo);
    vomC_ = i16(spec.Vo * spec.m) * angle.c;
    mg_ = spec.m * 9.8;
    liftM_ = (terminalSpeed(spec) + (spec.Vo * angle.s)) * spec.m;
}

Position Path::position(double tau) const noexcept
{
    const double e = tau - to_;
    // The same expression serves x and y, so one evaluation gives both.
    const double E = std::exp((negC_ * e) / m_);
    return {((vomC_ * (1.0 - E)) / C_) + Xo_, (Yo_ - ((mg_ * e) / C_)) + ((liftM_ * (1.0 - E)) / C_)};
}

Position position(const LaunchSpec& spec, double tau) noexcept
{
    return Path(spec).position(tau);
}

double decayAt(const LaunchSpec& spec, std::int16_t t) noexcept
{
    const std::int16_t d = i16(t - spec.to);
    const std::int16_t k = i16(-i16(d * spec.C));
    // With d 5, C 10 and m 25, k is -50 and the result exp(-2), about 0.135.
    return std::exp(static_cast<double>(k) / spec.m);
}

double terminalSpeed(const LaunchSpec& spec) noexcept
{
    return (spec.m * 9.8) / spec.C;
}

FlightState stateAt(const LaunchSpec& spec, double tau) noexcept
{
    const AngleTerms angle(spec.Oo);
    const double d = tau - spec.to;
    const std::int16_t vom = i16(spec.Vo * spec.m);
    const double E = std::exp((-(d * spec.C)) / spec.m);
    FlightState state{};
    state.x = (((vom * angle.c) * (1.0 - E)) / spec.C) + spec.Xo;
    state.y = (spec.Yo - (((spec.m * 9.8) * d) / spec.C))
              + ((((terminalSpeed(spec) + (spec.Vo * angle.s)) * spec.m) * (1.0 - E)) / spec.C);
    state.vx = (spec.Vo * angle.c) * E;
    // At launch E is 1 and the terminal speed cancels, leaving Vo * s; as E nears 0, vy settles at
    // minus the terminal speed.
    state.vy = ((terminalSpeed(spec) + (spec.Vo * angle.s)) * E) + ((spec.m * (-9.8)) / spec.C);
    return state;
}

FlightState endState(const LaunchSpec& spec, std::int16_t t) noexcept
{
    // d = t - to and k = -(d*C) (at most 6000 in size) are whole numbers far
    // inside 16 bits, and exact as doubles: E is decayAt's.
    return stateAt(spec, t);
}

Apex apex(const LaunchSpec& spec) noexcept
{
    const AngleTerms angle(spec.Oo);
    const std::int16_t voC = i16(spec.Vo * spec.C);
    Apex a{};
    // Finite only while Vo * s stays above minus the terminal speed. An upward launch makes L
    // negative, so tApex falls after to: Vo 49, 30 degrees, m 10 and C 4 give ln(98 / 196), about
    // -0.69, and an apex some 1.7 after launch.
    a.L = std::log((spec.m * 9.8) / ((voC * angle.s) + (spec.m * 9.8)));
    a.tApex = spec.to - ((spec.m * a.L) / spec.C);
    return a;
}

}  // namespace balvento::LinearDrag
