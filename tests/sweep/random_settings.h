#pragma once

#include <cstdint>

#include "run/slider_table.h"

namespace balvento::sweep {

// SplitMix64: tiny, fast, and the same sequence on every platform and
// standard library, so a printed seed repeats a sweep anywhere.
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

    // Uniform enough over [lo, hi] for a sweep (the bias is below 1e-16).
    int between(int lo, int hi) noexcept
    {
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
        return lo + static_cast<int>(next() % span);
    }

private:
    std::uint64_t state_;
};

// Every slider anywhere in its range, each independently.
inline SliderValues randomSliderValues(SplitMix64& rng) noexcept
{
    SliderValues values{};
    for (std::size_t i = 0; i < kSliderCount; ++i) values[i] = rng.between(kSliders[i].range.minimum, kSliders[i].range.maximum);
    return values;
}

}  // namespace balvento::sweep
