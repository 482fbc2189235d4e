#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "run/readout_cells.h"
#include "run/run.h"

// How wide the readout's numbers can get: what the screen needs to know to
// give every one of them room.
namespace balvento {

// The lowest and the highest value a row shows, over every setting of the
// sliders and both models.
struct ReadoutReach {
    double lowest;
    double highest;
};

ReadoutReach readoutReach(ReadoutRow row) noexcept;

// The texts of a row's extremes with each digit written as 'D', such as
// "-DDDD.D": with a font's widest digit for 'D', no text the row shows is
// wider than the widest of these.
std::vector<std::string> widestShapes(ReadoutRow row, std::string_view decimalSeparator = ".");

// A text with each digit written as 'D', the shape the fitting of texts
// measures with a font's widest digit.
std::string withDigitsAsD(std::string text);

}  // namespace balvento
