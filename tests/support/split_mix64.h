#pragma once

#include <cstdint>

namespace balvento::testing {

// SplitMix64: tiny, fast, and the same sequence on every platform and
// standard library, so a printed seed repeats a sweep or a session anywhere.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) noexcept : state_(seed) {}

    std::uint64_t next() noexcept
    {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }

    // Uniform enough over [lo, hi] for a test (the bias is below 1e-16).
    int between(int lo, int hi) noexcept
    {
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
        return lo + static_cast<int>(next() % span);
    }

    // In [0, n).
    int below(int n) noexcept { return between(0, n - 1); }

private:
    std::uint64_t state_;
};

}  // namespace balvento::testing
