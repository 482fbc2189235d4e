#pragma once

namespace balvento {

struct Position {
    double x;
    double y;
};

// Position and velocity of one projectile at one instant.
struct FlightState {
    double x;
    double y;
    double vx;
    double vy;
};

// How the speed's squares are formed: free flight multiplies, linear drag
// takes the power with exponent 2.0. Both give the same bits.
enum class SquareForm { Product, Power };

// sqrt(vy^2 + vx^2).
double speedOf(const FlightState& state, SquareForm form = SquareForm::Product) noexcept;

// Direction of motion in degrees, (arctan(vy / vx) * 180) / 3.1416. The
// one-argument arc tangent keeps it strictly between -90 and 90. Only for
// vx != 0: the readout tests vx first.
double directionOf(const FlightState& state) noexcept;

}  // namespace balvento
