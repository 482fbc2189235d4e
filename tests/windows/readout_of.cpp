// Prints the readout block of one press of "Aceptar", as the screen lays it
// out: a row for each of X, Y, V and O, projectile 1 then projectile 2.
//
//   readout_of [SLIDER=VALUE...]    e.g. readout_of HScroll7=35 HScroll14=7
//   readout_of --keys SLIDER=VALUE...
//                                   the keys that set those sliders on a fresh
//                                   simulation screen, from the first slider,
//                                   and run it: Tab, End and Right, then Return
//   readout_of --boxes              where each value box stands, in twips, as
//                                   "ROW PROJECTILE X Y WIDTH HEIGHT"
//
// Sliders not named stand at 0, as on a fresh simulation screen. The test of
// the Windows program compares what its screen shows with this, typed with
// the keys and read off the boxes printed here.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "run/readout_cells.h"
#include "run/run.h"
#include "run/slider_table.h"
#include "support/recording_canvas.h"

namespace {

using balvento::ReadoutCell;
using balvento::SliderSpec;

struct Setting {
    const SliderSpec* slider;
    int value;
};

bool parse(std::string_view setting, Setting& out)
{
    const auto equals = setting.find('=');
    const SliderSpec& slider = balvento::sliderNamed(setting.substr(0, equals));
    const std::string_view number = equals == std::string_view::npos ? "" : setting.substr(equals + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc{} || end != number.data() + number.size() || value < slider.range.minimum
        || value > slider.range.maximum) {
        return false;
    }
    out = {&slider, value};
    return true;
}

// Where each slider stands on the simulation screen, in twips, as the
// layout gives it: the Tab key walks them in reading order, row by row from
// the top and each row from the left, which the screen is to follow.
struct SliderPlace {
    const char* name;
    int x;
    int y;
};

constexpr std::array<SliderPlace, balvento::kSliderCount> kSliderPlaces{{
    {"HScroll1", 600, 600},
    {"HScroll3", 2640, 600},
    {"HScroll5", 4680, 600},
    {"HScroll7", 6720, 600},
    {"HScroll9", 8760, 600},
    {"HScroll2", 600, 1080},
    {"HScroll4", 2640, 1080},
    {"HScroll6", 4680, 1080},
    {"HScroll8", 6720, 1080},
    {"HScroll10", 8760, 1080},
    {"HScroll11", 600, 2040},
    {"HScroll13", 2640, 2040},
    {"HScroll15", 4680, 2040},
    {"HScroll14", 6960, 2040},
    {"HScroll12", 600, 2520},
}};

std::vector<std::string_view> readingOrder()
{
    std::vector<SliderPlace> places(kSliderPlaces.begin(), kSliderPlaces.end());
    std::sort(places.begin(), places.end(),
              [](const SliderPlace& a, const SliderPlace& b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
    std::vector<std::string_view> names;
    for (const SliderPlace& place : places) names.emplace_back(place.name);
    return names;
}

// From the first slider in reading order: to each slider named, End for its
// maximum, else Right by small steps (the value must be a whole number of
// them), then Return on the last.
int printKeys(const std::vector<Setting>& settings)
{
    std::vector<std::string> keys;
    std::size_t at = 0;
    const std::vector<std::string_view> order = readingOrder();
    for (std::size_t stop = 0; stop < order.size(); ++stop) {
        for (const Setting& setting : settings) {
            if (setting.slider->name != order.at(stop)) continue;
            for (; at < stop; ++at) keys.emplace_back("Tab");
            const balvento::SliderRange& range = setting.slider->range;
            if (setting.value == range.maximum) {
                keys.emplace_back("End");
            } else if (setting.value % range.smallStep != 0 || setting.value < 0) {
                std::fprintf(stderr, "readout_of: %s=%d is not reached by Right from 0\n", setting.slider->name,
                             setting.value);
                return 2;
            } else {
                for (int v = 0; v < setting.value; v += range.smallStep) keys.emplace_back("Right");
            }
        }
    }
    keys.emplace_back("Return");
    for (std::size_t i = 0; i < keys.size(); ++i) std::printf("%s%s", i == 0 ? "" : " ", keys[i].c_str());
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
try {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "--boxes") {
        for (const ReadoutCell& cell : balvento::kReadoutCells) {
            std::printf("%s %d %d %d %d %d\n", balvento::quantityOf(cell.row).caption, cell.projectile, cell.x, cell.y,
                        cell.width, balvento::kRowHeight);
        }
        return 0;
    }
    const bool keys = mode == "--keys";
    balvento::SliderValues values{};
    std::vector<Setting> settings;
    for (int i = keys ? 2 : 1; i < argc; ++i) {
        Setting setting{};
        if (!parse(argv[i], setting)) {
            std::fprintf(stderr, "readout_of: %s: not a value of the slider\n", argv[i]);
            return 2;
        }
        settings.push_back(setting);
        values.at(static_cast<std::size_t>(setting.slider - balvento::kSliders.data())) = setting.value;
    }
    if (keys) return printKeys(settings);

    balvento::testing::RecordingCanvas canvas;
    balvento::testing::RecordingReadout readout;
    balvento::runSimulation(balvento::runInputsOf(values), canvas, readout);
    for (const balvento::ReadoutQuantity& quantity : balvento::kReadoutQuantities) {
        std::printf("%s %s %s\n", quantity.caption, readout.captions[balvento::readoutLabelOf(1, quantity.row)].c_str(),
                    readout.captions[balvento::readoutLabelOf(2, quantity.row)].c_str());
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "readout_of: %s\n", error.what());
    return 2;
}
