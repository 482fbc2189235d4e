/*
 * Turns slider ranges into edge positions for the sweeps and a run's inputs into one line of text.
 */
#include "sweep/sweep_support.h"

#include <algorithm>
#include <sstream>

namespace balvento::sweep {
namespace {

void put(std::ostringstream& out, const LaunchSpec& s)
{
    out << "{to " << s.to << ", Xo " << s.Xo << ", Yo " << s.Yo << ", Vo " << s.Vo << ", Oo " << s.Oo << ", m " << s.m
        << ", C " << s.C << "}";
}

}  // namespace

int clampToSlider(int v, const SliderRange& slider)
{
    return std::clamp(v, slider.minimum, slider.maximum);
}

std::vector<int> edgeValues(const SliderRange& slider)
{
    std::vector<int> values{slider.minimum, slider.minimum + slider.smallStep, clampToSlider(0, slider),
                            slider.maximum - slider.smallStep, slider.maximum};
    // Sorting comes first because std::unique drops only neighbouring repeats: a slider from 0 to
    // 100 with clicks of 5 starts as 0, 5, 0, 95, 100 and ends as 0, 5, 95, 100.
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
