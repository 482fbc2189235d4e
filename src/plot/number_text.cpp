#include "plot/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace balvento {
namespace {

// The decimal digits of mantissa * 2^shift, an integer of up to 309 digits:
// the mantissa in 32-bit limbs, least significant first, shifted left, then
// divided by 10^9 over and over, each remainder giving nine digits.
std::string integerDigits(std::uint64_t mantissa, int shift)
{
    std::vector<std::uint32_t> limbs(static_cast<std::size_t>(shift / 32), 0);
    limbs.push_back(static_cast<std::uint32_t>(mantissa));
    limbs.push_back(static_cast<std::uint32_t>(mantissa >> 32U));
    limbs.push_back(0);
    const auto bits = static_cast<unsigned>(shift % 32);
    if (bits != 0) {
        for (std::size_t i = limbs.size(); i-- > 1;) {
            limbs[i] = (limbs[i] << bits) | (limbs[i - 1] >> (32U - bits));
        }
        limbs[0] <<= bits;
    }

    std::string reversed;
    while (!limbs.empty()) {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs.size(); i-- > 0;) {
            const std::uint64_t part = (remainder << 32) | limbs[i];
            limbs[i] = static_cast<std::uint32_t>(part / 1'000'000'000U);
            remainder = part % 1'000'000'000U;
        }
        while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
        for (int digit = 0; digit < 9 && (remainder != 0 || !limbs.empty()); ++digit) {
            reversed += static_cast<char>('0' + remainder % 10);
            remainder /= 10;
        }
    }
    std::reverse(reversed.begin(), reversed.end());
    return reversed.empty() ? "0" : reversed;
}

}  // namespace

// The text is worked out exactly from the binary value with integers only,
// so that every build (glibc, MinGW, the browser's) writes the same digits
// whatever its C library's conversions do. A finite double is m * 2^e with
// m < 2^53. With e >= 0 it is an integer and its decimal is exact. Below, the
// value times 10^d (d decimals) is (10^d m) / 2^-e, whose quotient and
// remainder give the decimals, rounded to nearest with ties to the even last
// one, as printf("%.1f") rounds.
std::string fixedText(double value, int decimals, std::string_view decimalSeparator)
{
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    }
    decimals = std::clamp(decimals, 1, 3);
    // 10^d, and the bits 10^d m can take: 10 < 2^4, 100 < 2^7, 1000 < 2^10.
    const std::uint64_t scale = decimals == 1 ? 10U : decimals == 2 ? 100U : 1000U;
    const int scaledBits = 53 + (3 * decimals) + 1;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1), or 0
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;

    std::string integer;
    std::string decimalDigits(static_cast<std::size_t>(decimals), '0');
    if (shift >= 0) {
        integer = integerDigits(mantissa, shift);
    } else {
        // 10^d m < 2^scaledBits: from 2^-(scaledBits + 1) on, the scaled value
        // is below one half.
        std::uint64_t scaled = 0;
        if (shift > -(scaledBits + 1)) {
            const auto down = static_cast<unsigned>(-shift);
            const std::uint64_t full = mantissa * scale;
            scaled = full >> down;
            const std::uint64_t rest = full & ((std::uint64_t{1} << down) - 1U);
            const std::uint64_t half = std::uint64_t{1} << (down - 1U);
            if (rest > half || (rest == half && scaled % 2U == 1U)) ++scaled;
        }
        integer = std::to_string(scaled / scale);
        std::uint64_t digits = scaled % scale;
        for (std::size_t i = decimalDigits.size(); i-- > 0; digits /= 10U) {
            decimalDigits[i] = static_cast<char>('0' + digits % 10U);
        }
    }

    const bool negative =
        std::signbit(value) && (integer != "0" || decimalDigits.find_first_not_of('0') != std::string::npos);
    std::string text;
    text.reserve(integer.size() + decimalSeparator.size() + decimalDigits.size() + 1);
    if (negative) text += '-';
    text += integer;
    text += decimalSeparator;
    text += decimalDigits;
    return text;
}

std::string numberText(double value, std::string_view decimalSeparator)
{
    return fixedText(value, 1, decimalSeparator);
}

}  // namespace balvento
