// Prints the readout block of one press of "Aceptar", as the screen lays it
// out: a row for each of X, Y, V and O, projectile 1 then projectile 2.
//
//   readout_of [SLIDER=VALUE...]    e.g. readout_of HScroll7=35 HScroll14=7
//
// Sliders not named stand at 0, as on a fresh simulation screen. The test of
// the Windows program compares what its screen shows with this.
#include <array>
#include <charconv>
#include <cstdio>
#include <exception>
#include <string_view>

#include "run/run.h"
#include "run/slider_table.h"
#include "support/recording_canvas.h"

int main(int argc, char* argv[])
try {
    balvento::SliderValues values{};
    for (int i = 1; i < argc; ++i) {
        const std::string_view setting = argv[i];
        const auto equals = setting.find('=');
        const balvento::SliderSpec& slider = balvento::sliderNamed(setting.substr(0, equals));
        int value = 0;
        const std::string_view number = equals == std::string_view::npos ? "" : setting.substr(equals + 1);
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (number.empty() || error != std::errc{} || end != number.data() + number.size()
            || value < slider.range.minimum || value > slider.range.maximum) {
            std::fprintf(stderr, "readout_of: %s: not a value of the slider\n", argv[i]);
            return 2;
        }
        values.at(static_cast<std::size_t>(&slider - balvento::kSliders.data())) = value;
    }

    balvento::testing::RecordingCanvas canvas;
    balvento::testing::RecordingReadout readout;
    balvento::runSimulation(balvento::runInputsOf(values), canvas, readout);
    // Labels 27 to 30 stand in the rows X, Y, V and O of projectile 1's
    // column, 35 to 38 beside them in projectile 2's.
    using balvento::ReadoutLabel;
    constexpr std::array<std::array<ReadoutLabel, 2>, 4> kRows{{{ReadoutLabel::Label27, ReadoutLabel::Label35},
                                                                {ReadoutLabel::Label28, ReadoutLabel::Label36},
                                                                {ReadoutLabel::Label29, ReadoutLabel::Label37},
                                                                {ReadoutLabel::Label30, ReadoutLabel::Label38}}};
    constexpr std::array<char, 4> kRowNames{'X', 'Y', 'V', 'O'};
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        std::printf("%c %s %s\n", kRowNames.at(row), readout.captions[kRows.at(row)[0]].c_str(),
                    readout.captions[kRows.at(row)[1]].c_str());
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "readout_of: %s\n", error.what());
    return 2;
}
