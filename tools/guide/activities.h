#pragma once

#include <array>
#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "run/run.h"
#include "run/slider_table.h"

// The classroom activities of the teachers' guide, as docs/actividades.txt
// holds them: the sliders of every step and every number the guide shows for
// it. The guide's tables are written from them, the tests run the core on
// them and the screenshot tool sets the screen from them.
namespace balvento::guide {

// The languages the guide is written in, Spanish, the one the file's titles
// are in, first; the others give their titles in lines "title.LANG" and
// "step.LANG".
inline constexpr std::array<std::string_view, 5> kGuideLanguages{"es", "ca", "eu", "gl", "en"};

// A title in every language of the guide, by language.
using Titles = std::map<std::string, std::string, std::less<>>;

// X, Y, V and O of one projectile, as the readout writes them.
using ReadoutRow = std::array<std::string, 4>;

// m·g/C of one projectile with resistance, as the guide quotes it.
struct TerminalSpeed {
    int projectile;  // 1 or 2
    std::string text;
};

// One press of "Aceptar" after setting all fifteen sliders.
struct Step {
    int line = 0;       // where the step starts in the file
    std::string title;  // what the guide and the activity file call it
    Titles titles;      // the same in every language of the guide, Spanish included
    SliderValues sliders{};
    RunResult result = RunResult::Drawn;
    std::array<ReadoutRow, 2> readout{};  // only for drawn steps
    std::vector<std::string> yScale;      // top to bottom; none for refused steps
    std::vector<std::string> xScale;      // left to right
    std::vector<TerminalSpeed> terminalSpeeds;
    std::string screenshot;  // file under docs/screenshots, or empty

    RunInputs inputs() const { return runInputsOf(sliders); }
};

// Steps are pressed in order on the same screen: a step that draws nothing
// leaves what the step before it drew. The first step of every activity draws.
struct Activity {
    std::string name;
    std::string title;  // the guide's heading, after "Actividad N: "
    Titles titles;      // the same in every language of the guide, Spanish included
    std::vector<Step> steps;
};

// Reads the activities file. Anything malformed, out of a slider's range or
// missing throws std::runtime_error naming the file's line.
std::vector<Activity> parseActivities(std::istream& in, const std::string& fileName);

std::vector<Activity> loadActivities(const std::string& path);

}  // namespace balvento::guide
