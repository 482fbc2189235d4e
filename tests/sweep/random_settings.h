#pragma once

#include <cstddef>

#include "run/slider_table.h"
#include "support/split_mix64.h"

namespace balvento::sweep {

using testing::SplitMix64;

// Every slider anywhere in its range, each independently.
inline SliderValues randomSliderValues(SplitMix64& rng) noexcept
{
    SliderValues values{};
    for (std::size_t i = 0; i < kSliderCount; ++i)
        values[i] = rng.between(kSliders[i].range.minimum, kSliders[i].range.maximum);
    return values;
}

}  // namespace balvento::sweep
