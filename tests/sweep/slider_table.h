#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/launch_spec.h"

// The fifteen sliders as a student can set them, for the tests and the fuzz
// target that walk through their whole ranges.
namespace balvento::sweep {

struct SliderRange {
    const char* name;
    int minimum;
    int maximum;
    int smallStep;  // one arrow click
};

inline constexpr std::size_t kSliderCount = 15;

// Projectile 1's seven, projectile 2's seven, then the end time.
inline constexpr std::array<SliderRange, kSliderCount> kSliders{{
    {"first.to", 0, 30, 1},
    {"first.Xo", -100, 100, 5},
    {"first.Yo", -100, 100, 5},
    {"first.Vo", 0, 100, 5},
    {"first.Oo", -90, 90, 1},
    {"first.m", 0, 100, 1},
    {"first.C", 0, 200, 1},
    {"second.to", 0, 30, 1},
    {"second.Xo", -100, 100, 5},
    {"second.Yo", -100, 100, 5},
    {"second.Vo", 0, 100, 5},
    {"second.Oo", -90, 90, 1},
    {"second.m", 0, 100, 1},
    {"second.C", 0, 200, 1},
    {"t", 0, 30, 1},
}};

using SliderValues = std::array<int, kSliderCount>;

// The run of these slider positions; every value must lie in its range.
RunInputs runInputsOf(const SliderValues& values);

// The value nearest to v that the slider can take.
int clampToSlider(int v, const SliderRange& slider);

// The positions worth trying at least once: both ends, one arrow click inside
// each end, and 0; in increasing order, without repeats.
std::vector<int> edgeValues(const SliderRange& slider);

// "first{to 0, Xo 5, ...} second{...} t 10", to repeat a failing run by hand.
std::string describe(const RunInputs& inputs);

}  // namespace balvento::sweep
