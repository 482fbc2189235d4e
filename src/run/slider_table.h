#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/launch_spec.h"

// The fifteen sliders of the simulation screen: what each one sets, the whole
// numbers it can take and its steps. The screen, the sweep and the fuzz
// target all read them from here.
namespace balvento {

struct SliderRange {
    int minimum;
    int maximum;
    int smallStep;  // an end arrow or an arrow key
    int largeStep;  // a click in the track or a page key
};

struct SliderSpec {
    const char* name;   // the slider's object name
    const char* field;  // what it sets in the run
    SliderRange range;
    const char* echo;  // the label that shows its value
};

inline constexpr std::size_t kSliderCount = 15;

inline constexpr SliderRange kLaunchTimeRange{0, 30, 1, 5};
inline constexpr SliderRange kPositionRange{-100, 100, 5, 10};
inline constexpr SliderRange kSpeedRange{0, 100, 5, 10};
inline constexpr SliderRange kAngleRange{-90, 90, 1, 5};
inline constexpr SliderRange kMassRange{0, 100, 1, 5};
inline constexpr SliderRange kResistanceRange{0, 200, 1, 5};

// Projectile 1's seven, projectile 2's seven, in the order of LaunchSpec,
// then the end time.
inline constexpr std::array<SliderSpec, kSliderCount> kSliders{{
    {"HScroll1", "first.to", kLaunchTimeRange, "Label13"},
    {"HScroll3", "first.Xo", kPositionRange, "Label14"},
    {"HScroll5", "first.Yo", kPositionRange, "Label15"},
    {"HScroll7", "first.Vo", kSpeedRange, "Label17"},
    {"HScroll9", "first.Oo", kAngleRange, "Label19"},
    {"HScroll11", "first.m", kMassRange, "Label23"},
    {"HScroll13", "first.C", kResistanceRange, "Label24"},
    {"HScroll2", "second.to", kLaunchTimeRange, "Label16"},
    {"HScroll4", "second.Xo", kPositionRange, "Label18"},
    {"HScroll6", "second.Yo", kPositionRange, "Label20"},
    {"HScroll8", "second.Vo", kSpeedRange, "Label21"},
    {"HScroll10", "second.Oo", kAngleRange, "Label22"},
    {"HScroll12", "second.m", kMassRange, "Label26"},
    {"HScroll15", "second.C", kResistanceRange, "Label41"},
    {"HScroll14", "t", kLaunchTimeRange, "Label25"},
}};

// Slider positions in the order of kSliders.
using SliderValues = std::array<int, kSliderCount>;

// The run these positions set; every value must lie in its slider's range.
RunInputs runInputsOf(const SliderValues& values);

// The positions that set this run.
SliderValues sliderValuesOf(const RunInputs& inputs);

// The slider with this object name; the name must be one of kSliders'.
const SliderSpec& sliderNamed(std::string_view name);

}  // namespace balvento
