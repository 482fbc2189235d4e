#pragma once

#include <string>
#include <vector>

#include "model/launch_spec.h"
#include "run/slider_table.h"

// What the tests and the fuzz target that walk through the sliders' whole
// ranges share.
namespace balvento::sweep {

// The value nearest to v that the slider can take.
int clampToSlider(int v, const SliderRange& slider);

// The positions worth trying at least once: both ends, one arrow click inside
// each end, and 0; in increasing order, without repeats.
std::vector<int> edgeValues(const SliderRange& slider);

// "first{to 0, Xo 5, ...} second{...} t 10", to repeat a failing run by hand.
std::string describe(const RunInputs& inputs);

}  // namespace balvento::sweep
