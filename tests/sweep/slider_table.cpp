/*
 * Converts the flat array of slider values into run inputs, lists the values at the edges of a
 * slider and describes inputs as one line of text. The array holds seven values for the first
 * launch, seven for the second and then t, and each group of seven must follow the field order of
 * LaunchSpec.
 */
#include "sweep/slider_table.h"

#include <algorithm>
#include <sstream>

namespace balvento::sweep {
namespace {

LaunchSpec launchOf(const SliderValues& v, std::size_t at)
{
    return LaunchSpec{i16(v[at]),     i16(v[at + 1]), i16(v[at + 2]), i16(v[at + 3]),
                      i16(v[at + 4]), i16(v[at + 5]), i16(v[at + 6])};
}

void put(std::ostringstream& out, const LaunchSpec& s)
{
    out << "{to " << s.to << ", Xo " << s.Xo << ", Yo " << s.Yo << ", Vo " << s.Vo << ", Oo " << s.Oo << ", m "
        << s.m << ", C " << s.C << "}";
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

int clampToSlider(int v, const SliderRange& slider)
{
    return std::clamp(v, slider.minimum, slider.maximum);
}

std::vector<int> edgeValues(const SliderRange& slider)
{
    // Zero is clamped into the range and duplicates go: 0 to 100 with step 1 gives 0, 1, 0, 99,
    // 100, then 0, 1, 99, 100. Sorting comes first because unique removes only equal neighbours.
    std::vector<int> values{slider.minimum, slider.minimum + slider.smallStep, clampToSlider(0, slider),
                            slider.maximum - slider.smallStep, slider.maximum};
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

std::string describe(const RunInputs& inputs)
{
    std::ostringstream out;
    out << "first";
    put(out, inputs.first);
    out << " second";
    put(out, inputs.second);
    out << " t " << inputs.t;
    return out.str();
}

}  // namespace balvento::sweep
