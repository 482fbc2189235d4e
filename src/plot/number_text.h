#pragma once

#include <string>
#include <string_view>

namespace balvento {

// Every decimal number on screen: an optional minus sign, at least one digit,
// the decimal separator and exactly one decimal, no grouping. Rounded
// correctly from the binary value. A value that rounds to zero reads "0.0",
// never "-0.0".
std::string numberText(double value, std::string_view decimalSeparator = ".");

// The same with 1, 2 or 3 decimals.
std::string fixedText(double value, int decimals, std::string_view decimalSeparator = ".");

}  // namespace balvento
