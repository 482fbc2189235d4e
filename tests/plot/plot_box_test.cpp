#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "plot/plot_box.h"
#include "support/launch.h"

namespace balvento {
namespace {

using testing::launch;

struct BoxCase {
    const char* name;
    LaunchSpec spec;
    int t;
    PlotBox expected;
    double tolerance;

    friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
};

class PlotBoxWorked : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PlotBoxWorked, EnclosesThePath)
{
    const BoxCase& c = GetParam();
    const PlotBox b = computePlotBox(c.spec, i16(c.t));
    EXPECT_NEAR(b.xMin, c.expected.xMin, c.tolerance);
    EXPECT_NEAR(b.xMax, c.expected.xMax, c.tolerance);
    EXPECT_NEAR(b.yMin, c.expected.yMin, c.tolerance);
    EXPECT_NEAR(b.yMax, c.expected.yMax, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, PlotBoxWorked,
    ::testing::Values(
        BoxCase{"FreeApexInside", launch(0, 0, 0, 20, 45), 5, {0, 70.710548, -51.789192, 10.204119}, 1e-6},
        BoxCase{"DragApexInside", launch(0, 0, 0, 20, 45, 1, 1), 5, {0, 14.05, -25.22, 5.39}, 5e-3},
        BoxCase{"FreeVerticalEndsAboveLaunch", launch(0, 10, 0, 50, 90), 10, {10 - 1.84e-3, 10, 0, 127.55}, 5e-3},
        BoxCase{"FreeStillRising", launch(0, 0, 0, 50, 80), 3, {0, 26.05, 0, 103.62}, 5e-3},
        BoxCase{"DragStillRising", launch(0, 0, 0, 50, 80, 10, 1), 3, {0, 22.50, 0, 87.62}, 5e-3},
        BoxCase{"DragEndsBelowLaunch", launch(0, 0, 0, 30, 60, 10, 5), 10, {0, 29.80, -105.45, 18.88}, 5e-3},
        BoxCase{"FreeDownwards", launch(2, 0, 10, 30, -30), 6, {0, 103.92, -128.40, 10}, 5e-3},
        BoxCase{"DragDownwards", launch(2, 10, 10, 30, -30, 5, 2), 6, {10, 61.838305, -69.045106, 10}, 1e-6},
        BoxCase{"FreeStandingStart", launch(0, 5, 5, 0, 0), 4, {5, 5, -73.4, 5}, 5e-2},
        BoxCase{"FreeHorizontal", launch(0, 0, 0, 20, 0), 5, {0, 100, -122.5, 0}, 1e-9},
        // The largest squares the sliders allow, worked by hand (to 0, Xo = Yo = 0, t 5):
        //   theta = (30 x 3.1416) / 180 = 0.5236, s = 0.5000011, c = 0.8660248
        //   E = exp(200 x (0 - 5) / 100) = exp(-10) = 0.0000454, F = 1 - E = 0.9999546
        //   xEnd = (((100 x 100) x c) x F) / 200 = 8659.855 / 200 = 43.29927, so xMax = 43.29927
        //   w = (100 x 9.8) / 200 = 4.9
        //   yEnd = (0 - ((980 x 5) / 200)) + ((((4.9 + 50.00011) x 100) x F) / 200) = -24.5 + 27.44881 = 2.94881,
        //     above the launch: the gain is not negative, so yMin = Yo = 0
        //   L = ln(980 / (((100 x 200) x s) + 980)) = ln(980 / 10980.02) = -2.416280
        //   tApex = 0 - ((100 x L) / 200) = 1.208140, before t
        //   hApex = ((((100 x 100) x 9.8) x L) / (200 x 200)) + 0 + (((100 x 100) x s) / 200)
        //         = -5.919886 + 25.000053 = 19.080167, so yMax = 19.080167
        // C x C = 40000 does not fit in 16 bits: formed there it would read -25536, and yMax 34.27.
        BoxCase{"DragWithTheLargestSquares", launch(0, 0, 0, 100, 30, 100, 200), 5, {0, 43.29927, 0, 19.080167}, 1e-5}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(PlotBox, ExtentsThatAreLaunchCoordinatesAreExact)
{
    const PlotBox vertical = computePlotBox(launch(0, 10, 0, 50, 90), 10);
    EXPECT_EQ(vertical.xMax, 10.0);
    EXPECT_EQ(vertical.yMin, 0.0);   // the end lies above the launch
    EXPECT_LT(vertical.xMin, 10.0);  // leans a hair to the left

    const PlotBox horizontal = computePlotBox(launch(0, 3, -8, 20, 0, 4, 9), 5);
    EXPECT_EQ(horizontal.yMax, -8.0);  // apex at the launch, drag too
    EXPECT_EQ(horizontal.xMin, 3.0);
}

TEST(PlotBox, ResistanceWithoutMassLeavesTheZeroBox)
{
    const PlotBox b = computePlotBox(launch(0, 50, 50, 100, 45, 0, 10), 10);
    EXPECT_EQ(b.xMin, 0.0);
    EXPECT_EQ(b.xMax, 0.0);
    EXPECT_EQ(b.yMin, 0.0);
    EXPECT_EQ(b.yMax, 0.0);
}

TEST(PlotBox, CollapsesToTheLaunchPointAtTheLaunchTime)
{
    for (const LaunchSpec& spec : {launch(6, -30, 40, 80, 60), launch(6, -30, 40, 80, 60, 3, 20)}) {
        const PlotBox b = computePlotBox(spec, 6);
        EXPECT_EQ(b.xMin, -30.0);
        EXPECT_EQ(b.xMax, -30.0);
        EXPECT_EQ(b.yMin, 40.0);
        EXPECT_EQ(b.yMax, 40.0);
    }
}

TEST(PlotBox, EndTimeBeforeTheLaunchNeverTraps)
{
    // Free flight just runs the formulas backwards.
    const PlotBox free = computePlotBox(launch(10, 0, 0, 20, 45), 2);
    EXPECT_TRUE(std::isfinite(free.xMin) && std::isfinite(free.yMax));
    // Strong drag overflows the exponential: the box may hold infinities, the gate refuses it.
    const PlotBox drag = computePlotBox(launch(30, 0, 0, 100, 45, 1, 200), 0);
    EXPECT_TRUE(std::isinf(drag.xMin) || std::isinf(drag.xMax) || std::isnan(drag.xMin));
}

TEST(PlotBox, CombinationTakesTheOuterEdges)
{
    const PlotBox b = combinePlotBoxes({-1, 2, 3, 4}, {0, 5, -6, 1});
    EXPECT_EQ(b.xMin, -1.0);
    EXPECT_EQ(b.xMax, 5.0);
    EXPECT_EQ(b.yMin, -6.0);
    EXPECT_EQ(b.yMax, 4.0);

    // A massless box takes part as the origin.
    const PlotBox withOrigin = combinePlotBoxes({0, 0, 0, 0}, {5, 9, 2, 7});
    EXPECT_EQ(withOrigin.xMin, 0.0);
    EXPECT_EQ(withOrigin.yMin, 0.0);
    EXPECT_EQ(withOrigin.xMax, 9.0);
}

}  // namespace
}  // namespace balvento
