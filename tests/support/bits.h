#pragma once

#include <cstdint>
#include <cstring>

namespace balvento {

// A float's or a double's bit pattern, for comparing to the last bit. Copied
// out byte for byte rather than with std::bit_cast, which the browser build's
// standard library does not have yet.
inline std::uint32_t bitsOf(float value) noexcept
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline std::uint64_t bitsOf(double value) noexcept
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace balvento
