#include "run/readout_reach.h"

#include <algorithm>
#include <cctype>

#include "plot/number_text.h"

namespace balvento {

ReadoutReach readoutReach(ReadoutRow row) noexcept
{
    // Both extremes of X, Y and V are free flights from the corners of the
    // panel until t = 30: thrown at 100 straight down from (-100, -100), or
    // flat from (100, ...); the highest point at t = 10 of a throw straight up
    // from a height of 100. With 3.1416 for pi a throw at -90 degrees drifts a
    // hair to the left. Resistance only ever slows a projectile down.
    switch (row) {
    case ReadoutRow::X:
        return {-100.011, 3100.0};
    case ReadoutRow::Y:
        return {-7510.0, 610.0};
    case ReadoutRow::V:
        return {0.0, 394.0};
    case ReadoutRow::O:
        break;
    }
    // The one-argument arc tangent, or the fixed text for no horizontal motion.
    return {-90.0, 90.0};
}

std::vector<std::string> widestShapes(ReadoutRow row, std::string_view decimalSeparator)
{
    const ReadoutReach reach = readoutReach(row);
    std::vector<std::string> shapes;
    for (const double extreme : {reach.lowest, reach.highest}) {
        const std::string shape = withDigitsAsD(numberText(extreme, decimalSeparator));
        if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end()) shapes.push_back(shape);
    }
    return shapes;
}

std::string withDigitsAsD(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }, 'D');
    return text;
}

}  // namespace balvento
