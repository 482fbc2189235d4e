/*
 * Checks the four texts per projectile that writeReadout produces for the end of a run: x, y,
 * speed and direction. The parameterized test sends a launch through both places of RunInputs
 * beside a partner of the other model, collects the captions in a RecordingReadout and compares
 * them label by label. Two plain tests then cover the decimal separator and the range where the
 * drag decay factor becomes subnormal or zero.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "run/run.h"
#include "support/launch.h"
#include "support/recording_canvas.h"

namespace balvento {
namespace {

using testing::RecordingReadout;

using testing::launch;

struct ReadoutCase {
    const char* name;
    LaunchSpec spec;
    int t;
    // Expected as finished text, so a wrong rounding or a stray minus sign counts as a failure.
    const char *X, *Y, *V, *O;

    friend void PrintTo(const ReadoutCase& c, std::ostream* os) { *os << c.name; }
};

// Each worked launch is read out once as projectile 1 and once as projectile
// 2, next to a partner of the other model, so that every label is fed from its
// own projectile's sliders.
class Readout : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(Readout, ShowsTheEndStateWithOneDecimal)
{
    const ReadoutCase& c = GetParam();
    // C alone decides which model the case belongs to; the partner and both configurations follow
    // from it.
    const bool drag = c.spec.C != 0;
    const LaunchSpec partner = drag ? launch(1, 99, -99, 77, 13) : launch(1, 99, -99, 77, 13, 9, 9);
    const DragConfiguration asFirst = drag ? DragConfiguration::FirstDrag : DragConfiguration::SecondDrag;
    const DragConfiguration asSecond = drag ? DragConfiguration::SecondDrag : DragConfiguration::FirstDrag;

    RecordingReadout first;
    writeReadout({c.spec, partner, i16(c.t)}, asFirst, first);
    EXPECT_EQ(first.captions[ReadoutLabel::Label27], c.X);
    EXPECT_EQ(first.captions[ReadoutLabel::Label28], c.Y);
    EXPECT_EQ(first.captions[ReadoutLabel::Label29], c.V);
    EXPECT_EQ(first.captions[ReadoutLabel::Label30], c.O);

    RecordingReadout second;
    writeReadout({partner, c.spec, i16(c.t)}, asSecond, second);
    EXPECT_EQ(second.captions[ReadoutLabel::Label35], c.X);
    EXPECT_EQ(second.captions[ReadoutLabel::Label36], c.Y);
    EXPECT_EQ(second.captions[ReadoutLabel::Label37], c.V);
    EXPECT_EQ(second.captions[ReadoutLabel::Label38], c.O);
    // The partner's x must read the same in either place, so changing places alters the labels and
    // not the values.
    EXPECT_EQ(second.captions[ReadoutLabel::Label27], first.captions[ReadoutLabel::Label35]);
}

// Up45 by hand: x = 20 cos 45 * 5 = 70.7, y = 70.7 - 4.9 * 25 = -51.8, and vy = 14.1 - 49 = -34.9,
// which gives speed 37.6 and direction -67.9. In DragDecayUnderflows C * t / m is 800, and
// exp(-800) is 0 as a double.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, Readout,
    ::testing::Values(
        ReadoutCase{"Up45", launch(0, 0, 0, 20, 45), 5, "70.7", "-51.8", "37.6", "-67.9"},
        ReadoutCase{"LongHorizontal", launch(0, 100, 0, 100, 0), 30, "3100.0", "-4410.0", "310.5", "-71.2"},
        ReadoutCase{"StandingStart", launch(0, 5, 5, 0, 0), 4, "5.0", "-73.4", "39.2", "90.0"},
        ReadoutCase{"VerticalFalling", launch(0, 10, 0, 50, 90), 10, "10.0", "10.0", "48.0", "90.0"},
        ReadoutCase{"VerticalRising", launch(0, 10, 0, 50, 90), 3, "10.0", "105.9", "20.6", "-90.0"},
        // x = -0.000551 rounds to zero and reads without a minus sign.
        ReadoutCase{"VerticalRisingAtTheOrigin", launch(0, 0, 0, 50, 90), 3, "0.0", "105.9", "20.6", "-90.0"},
        ReadoutCase{"DragUp45", launch(0, 0, 0, 20, 45, 1, 1), 5, "14.0", "-25.2", "9.6", "-89.4"},
        ReadoutCase{"DragDecayUnderflows", launch(0, 0, 0, 50, 30, 1, 200), 4, "0.2", "-0.1", "0.0", "90.0"},
        ReadoutCase{"DragStandingStart", launch(2, -37, 0, 0, 60, 10, 5), 5, "-37.0", "-28.3", "15.2", "90.0"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(ReadoutSeparator, UsesTheUsersDecimalSeparatorEverywhere)
{
    RecordingReadout readout;
    writeReadout({launch(0, 0, 0, 20, 45), launch(0, 5, 5, 0, 0), 5}, DragConfiguration::BothFree, readout, ",");
    EXPECT_EQ(readout.captions[ReadoutLabel::Label27], "70,7");
    EXPECT_EQ(readout.captions[ReadoutLabel::Label38], "90,0");  // the fixed text too
}

TEST(ReadoutSubnormalDecay, NeverStopsWithAnError)
{
    // C * d / m between about 708 and 745: the decay factor is subnormal.
    for (int d = 1; d <= 30; ++d) {
        // With C = 200, d = 11 and m = 3 give 733, a subnormal factor; d = 15 and m = 4 give 750,
        // where it is already zero.
        for (int m = 1; m <= 10; ++m) {
            RecordingReadout readout;
            writeReadout({launch(0, 0, 0, 100, 45, m, 200), launch(0, 0, 0, 100, -45, m, 199), i16(d)},
                         DragConfiguration::BothDrag, readout);
            ASSERT_EQ(readout.order.size(), 8u);
            for (const auto& [label, text] : readout.captions) {
                // An infinity or a NaN would be printed with letters and caught here.
                EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
            }
        }
    }
}

}  // namespace
}  // namespace balvento
