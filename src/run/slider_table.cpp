/*
 * Converts slider positions to run inputs and back, and finds a slider by its object name. Both
 * directions share one layout: indices 0 to 6 hold projectile 1, 7 to 13 projectile 2, and 14 the
 * end time.
 */
#include "run/slider_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace balvento {
namespace {

LaunchSpec launchOf(const SliderValues& v, std::size_t at)
{
    // Filled by position, so this relies on the field order of LaunchSpec, while put goes by field
    // name: reordering the fields would shift values here only.
    return LaunchSpec{i16(v[at]),     i16(v[at + 1]), i16(v[at + 2]), i16(v[at + 3]),
                      i16(v[at + 4]), i16(v[at + 5]), i16(v[at + 6])};
}

void put(const LaunchSpec& s, SliderValues& v, std::size_t at)
{
    v[at] = s.to, v[at + 1] = s.Xo, v[at + 2] = s.Yo, v[at + 3] = s.Vo, v[at + 4] = s.Oo, v[at + 5] = s.m,
    v[at + 6] = s.C;
}

}  // namespace

RunInputs runInputsOf(const SliderValues& values)
{
    RunInputs in;
    in.first = launchOf(values, 0);
    in.second = launchOf(values, 7);
    in.t = i16(values[14]);
    return in;
}

SliderValues sliderValuesOf(const RunInputs& inputs)
{
    SliderValues values{};
    put(inputs.first, values, 0);
    put(inputs.second, values, 7);
    values[14] = inputs.t;
    return values;
}

const SliderSpec& sliderNamed(std::string_view name)
{
    const auto* found =
        std::find_if(kSliders.begin(), kSliders.end(), [name](const SliderSpec& s) { return name == s.name; });
    if (found == kSliders.end()) throw std::out_of_range("no slider named " + std::string(name));
    return *found;
}

}  // namespace balvento
