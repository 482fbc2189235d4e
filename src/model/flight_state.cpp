/*
 * Turns a state's velocity into a speed and a heading, ignoring its position.
 */
#include "model/flight_state.h"

#include <cmath>

#include "model/angle.h"

namespace balvento {

double speedOf(const FlightState& state, SquareForm form) noexcept
{
    if (form == SquareForm::Power) {
        const double vy2 = std::pow(state.vy, 2.0);
        return std::sqrt(std::pow(state.vx, 2.0) + vy2);
    }
    return std::sqrt((state.vy * state.vy) + (state.vx * state.vx));
}

double directionOf(const FlightState& state) noexcept
{
    // Opposite velocities share a result: (3, 3) and (-3, -3) both give about 45.
    return degreesOf(std::atan(state.vy / state.vx));
}

}  // namespace balvento
