#include "plot/number_text.h"

#include <array>
#include <charconv>

namespace balvento {

std::string numberText(double value, std::string_view decimalSeparator)
{
    // Longest finite double in fixed notation with one decimal: 1 sign,
    // 309 digits, the point and one decimal.
    std::array<char, 328> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
    std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    if (ec != std::errc{}) {
        digits = "0.0";
    }
    if (digits.size() > 1 && digits.front() == '-' && digits.find_first_not_of("-0.") == std::string_view::npos) {
        digits.remove_prefix(1);
    }

    std::string text;
    text.reserve(digits.size() + decimalSeparator.size());
    for (const char ch : digits) {
        if (ch == '.') {
            text += decimalSeparator;
        } else {
            text += ch;
        }
    }
    return text;
}

}  // namespace balvento
