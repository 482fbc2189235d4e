/*
 * Compares what readoutReach and widestShapes promise about the readout with the texts
 * writeReadout really gives. The first test runs a grid of launches into a recording readout,
 * reads each caption back as a number, keeps the lowest and highest for its row, and checks the
 * text's length against the row's shapes on the way. Only after the whole grid are the collected
 * ends compared with the promised reach. The second test pins the shapes themselves and the row of
 * two labels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "plot/number_text.h"
#include "run/readout_reach.h"
#include "run/slider_table.h"
#include "support/launch.h"
#include "support/recording_canvas.h"

namespace balvento {
namespace {

using testing::launch;
using testing::RecordingReadout;

// Every readout text over a grid of settings that holds the panel's corners
// and both ends of every slider, projectile 1 against the air and projectile
// 2 without: the lowest and highest text of each row, and whether each text
// fits one of the row's widest shapes.
TEST(ReadoutReach, IsWhatTheModelsReachAndBoundsEveryText)
{
    // The starting values lie far beyond what the rows reach, so the first text of a row replaces
    // both ends.
    struct Seen {
        double lowest = 1e9;
        double highest = -1e9;
    };
    std::map<ReadoutRow, Seen> seen;
    // Both ends of every range from the slider table, and places between.
    const SliderRange speed = kSpeedRange;
    const SliderRange angle = kAngleRange;
    const SliderRange mass = kMassRange;
    const SliderRange drag = kResistanceRange;
    const int speeds[] = {speed.minimum, 5, 10, 50, 95, speed.maximum};
    const int angles[] = {angle.minimum, angle.minimum + 1, -45, -1, 0, 1, 45, angle.maximum - 1, angle.maximum};
    const std::pair<int, int> drags[] = {{1, 1},  {1, 50},           {1, drag.maximum},           {10, 5},
                                         {50, 2}, {mass.maximum, 1}, {mass.maximum, drag.maximum}};
    long runs = 0;
    for (const int Xo : {kPositionRange.minimum, kPositionRange.maximum}) {
        for (const int Yo : {kPositionRange.minimum, kPositionRange.maximum}) {
            for (const int Vo : speeds) {
                for (const int Oo : angles) {
                    for (int t = kLaunchTimeRange.minimum + 1; t <= kLaunchTimeRange.maximum; ++t) {
                        for (const auto& [m, C] : drags) {
                            // Projectile 1 gets a mass and a resistance, projectile 2 neither.
                            // writeReadout is then called directly with FirstDrag, so the
                            // configuration is not worked out from the inputs.
                            const RunInputs in{launch(0, Xo, Yo, Vo, Oo, m, C), launch(0, Xo, Yo, Vo, Oo), i16(t)};
                            RecordingReadout readout;
                            writeReadout(in, DragConfiguration::FirstDrag, readout);
                            ++runs;
                            for (const auto& [label, text] : readout.captions) {
                                const ReadoutRow row = readoutRowOf(label);
                                const double value = std::stod(text);
                                Seen& s = seen[row];
                                s.lowest = std::min(s.lowest, value);
                                s.highest = std::max(s.highest, value);
                                const std::vector<std::string> shapes = widestShapes(row);
                                // The shape that allows for a minus sign comes first and the one
                                // for the highest value last, so the sign of the text picks which
                                // to measure against.
                                const std::string& widest = text.front() == '-' ? shapes.front() : shapes.back();
                                ASSERT_LE(withDigitsAsD(text).size(), widest.size()) << text << " in row " << int(row);
                            }
                        }
                    }
                }
            }
        }
    }
    // Four corners, 6 speeds, 9 angles, 30 values of t and 7 drag pairs make 45360 runs. A change
    // to the range of t or to one of the lists shows up here.
    EXPECT_EQ(runs, 2L * 2 * 6 * 9 * 30 * 7);
    for (const ReadoutRow row : {ReadoutRow::X, ReadoutRow::Y, ReadoutRow::V, ReadoutRow::O}) {
        const ReadoutReach reach = readoutReach(row);
        // The observed ends come from texts already rounded for display, so the reach goes through
        // the same formatting before the two are compared.
        EXPECT_EQ(numberText(seen[row].lowest), numberText(reach.lowest)) << int(row);
        EXPECT_EQ(numberText(seen[row].highest), numberText(reach.highest)) << int(row);
    }
}

TEST(ReadoutReach, ShapesAreTheExtremesDigitByDigit)
{
    // V does not go below zero, so its first shape, D.D, has no sign. The optional second argument
    // takes the place of the decimal point.
    EXPECT_EQ(widestShapes(ReadoutRow::X), (std::vector<std::string>{"-DDD.D", "DDDD.D"}));
    EXPECT_EQ(widestShapes(ReadoutRow::Y, ","), (std::vector<std::string>{"-DDDD,D", "DDD,D"}));
    EXPECT_EQ(widestShapes(ReadoutRow::V), (std::vector<std::string>{"D.D", "DDD.D"}));
    EXPECT_EQ(widestShapes(ReadoutRow::O), (std::vector<std::string>{"-DD.D", "DD.D"}));
    EXPECT_EQ(readoutRowOf(ReadoutLabel::Label36), ReadoutRow::Y);
    EXPECT_EQ(readoutRowOf(ReadoutLabel::Label30), ReadoutRow::O);
}

}  // namespace
}  // namespace balvento
