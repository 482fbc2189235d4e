/*
 * Follows two launches and an end time through to the coloured points on a recording canvas. The
 * traced helper builds the box shared by both launches, picks the pair of flight models and lets
 * traceTrajectories draw; the tests then read the recorded calls by colour or by position. Two
 * steps beneath it are also tested alone: the moment that a column from 500 to 7500 stands for,
 * and the surface points that get drawn. A flight present in the whole window gives 7500 - 500 + 1
 * = 7001 points.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "model/free_flight.h"
#include "model/linear_drag.h"
#include "plot/mapping.h"
#include "plot/tracing.h"
#include "run/run.h"
#include "support/launch.h"
#include "support/recording_canvas.h"

namespace balvento {
namespace {

using testing::RecordingCanvas;

using testing::launch;

// The box has to take in both launches because the two flights share one mapping. The inputs must
// also be ones for which selectDragConfiguration yields a configuration, since its result is
// dereferenced here.
RecordingCanvas traced(const RunInputs& in)
{
    const PlotBox box = combinePlotBoxes(computePlotBox(in.first, in.t), computePlotBox(in.second, in.t));
    RecordingCanvas canvas;
    traceTrajectories(in, tStart(in), box, *selectDragConfiguration(in), canvas);
    return canvas;
}

TEST(SampleTime, SpansTheWindowExactly)
{
    EXPECT_EQ(sampleTime(500, 3, 17), 3.0);
    EXPECT_EQ(sampleTime(7500, 3, 17), 17.0);
    // Column i stands (i - 500) / 7000 of the way through the window: 3300 gives 2800 / 7000 =
    // 0.4, hence 4.0 between 0 and 10.
    EXPECT_EQ(sampleTime(3300, 0, 10), 4.0);
    EXPECT_LT(sampleTime(3299, 0, 10), 4.0);
    // (t - tStart) * i reaches 225000, beyond 16 bits.
    EXPECT_EQ(sampleTime(7499, 0, 30), 209970 / 7000.0);
    double previous = sampleTime(500, 0, 1);
    for (int i = 501; i <= 7500; ++i) {
        const double tau = sampleTime(i, 0, 1);
        ASSERT_GT(tau, previous) << i;
        previous = tau;
    }
}

struct VisibilityCase {
    double X, Y;
    bool visible;

    friend void PrintTo(const VisibilityCase& c, std::ostream* os) { *os << c.X << "," << c.Y; }
};

class Visibility : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(Visibility, KeepsPointsOnTheEdgesAndSkipsPointsOutside)
{
    EXPECT_EQ(isVisible(GetParam().X, GetParam().Y), GetParam().visible) << GetParam().X << ", " << GetParam().Y;
}

// The cases bracket the tolerance: on the left a miss of about 6e-14 is kept and one of 0.0001 is
// skipped, on the right about 1e-12 and 0.001. The lower limit is the surface's 5500, not the plot
// area's 5000.
INSTANTIATE_TEST_SUITE_P(
    Edges, Visibility,
    ::testing::Values(VisibilityCase{499.99999999999994, 1000, true},  // a rounding error left of the area
                      VisibilityCase{7499.999999999999, 4999.999999999999, true},
                      VisibilityCase{7500.000000000001, 500, true}, VisibilityCase{500, 499.9999999999999, true},
                      VisibilityCase{3000, 5250, true},  // below the plot area, still on the surface
                      VisibilityCase{3000, 5500, true}, VisibilityCase{499.9999, 1000, false},
                      VisibilityCase{7500.001, 1000, false}, VisibilityCase{3000, 499.99, false},
                      VisibilityCase{3000, 5500.001, false}));

TEST(Tracing, BothLaunchedAlikeFromTheOrigin)
{
    const LaunchSpec p = launch(0, 0, 0, 20, 45);
    const RecordingCanvas canvas = traced({p, p, 5});
    const auto blue = canvas.pointsIn(kFirstTrace);
    const auto red = canvas.pointsIn(kSecondTrace);
    ASSERT_EQ(blue.size(), 7001u);  // the launch sample at X = 499.99999999999994 is kept
    ASSERT_EQ(red.size(), 7001u);
    EXPECT_EQ(canvas.calls.size(), 14002u);
    // Projectile 1 before projectile 2 within a sample.
    EXPECT_EQ(canvas.calls[0].colour, kFirstTrace);
    EXPECT_EQ(canvas.calls[1].colour, kSecondTrace);
    EXPECT_EQ(blue.front().x1, 500.0f);
    // The launch height 0 lies 10.204119 below the top of a box 61.993311 high, so it maps to 500
    // + 4500 x 0.16460 = 1240.70; Y grows downwards.
    EXPECT_NEAR(blue.front().y1, 1240.7015, 1e-3);
    // Canvas coordinates are floats, about 0.0005 apart here, so both values narrow to exactly
    // 7500 and 5000.
    EXPECT_EQ(blue.back().x1, static_cast<float>(7499.999999999999));
    EXPECT_EQ(blue.back().y1, static_cast<float>(4999.999999999999));
}

TEST(Tracing, DrawsProjectileOneDarkBlueAndProjectileTwoDarkRed)
{
    const RecordingCanvas canvas = traced({launch(0, 0, 0, 20, 45), launch(0, 10, 0, 30, 60, 4, 2), 5});
    // A shade darker than the captions' (0, 0, 255) and (255, 0, 0).
    const Rgb darkBlue{0, 0, 225};
    const Rgb darkRed{225, 0, 0};
    ASSERT_GE(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].colour, darkBlue);
    EXPECT_EQ(canvas.calls[1].colour, darkRed);
    EXPECT_EQ(canvas.pointsIn(darkBlue).size() + canvas.pointsIn(darkRed).size(), canvas.calls.size());
}

TEST(Tracing, LaunchSampleMapsAHairLeftOfTheArea)
{
    const PlotBox box = computePlotBox(launch(0, 0, 0, 20, 45), 5);
    EXPECT_EQ(mapping::surfaceX(box, 0.0), 499.99999999999994);
    EXPECT_EQ(mapping::surfaceX(box, box.xMax), 7499.999999999999);
}

TEST(Tracing, LaterLaunchJoinsAtItsOwnColumn)
{
    const RunInputs in{launch(0, 0, 0, 30, 60), launch(4, -20, 10, 40, 30), 10};
    const RecordingCanvas canvas = traced(in);
    const auto red = canvas.pointsIn(kSecondTrace);
    // Launch time 4 in the window 0 to 10 is column 500 + 0.4 x 7000 = 3300, itself included. The
    // assertion also ends the test when red points are missing, which keeps the search loop below
    // within the calls.
    ASSERT_EQ(red.size(), 7500u - 3300u + 1u);
    // The first red point follows the blue point of column 3300.
    std::size_t firstRed = 0;
    while (canvas.calls[firstRed].colour != kSecondTrace) ++firstRed;
    EXPECT_EQ(canvas.pointsIn(kFirstTrace).size(), 7001u);
    // Columns 500 to 3300 put down 2801 blue points, at indices 0 to 2800, so the first red one
    // has index 2801.
    EXPECT_EQ(firstRed, (3300u - 500u) + 1u);
    const PlotBox box = combinePlotBoxes(computePlotBox(in.first, in.t), computePlotBox(in.second, in.t));
    EXPECT_EQ(red.front().x1, static_cast<float>(mapping::surfaceX(box, -20.0)));
    EXPECT_EQ(red.front().y1, static_cast<float>(mapping::surfaceY(box, 10.0)));
}

TEST(Tracing, StandingStartOnTheBoxEdgeKeepsItsWholeVerticalLine)
{
    // The standing projectile's column is the combined xMin: every sample
    // maps a rounding error left of 500, and must still be drawn.
    const RunInputs in{launch(0, 5, 5, 0, 0), launch(0, 5, 0, 20, 45), 10};
    const RecordingCanvas canvas = traced(in);
    const auto blue = canvas.pointsIn(kFirstTrace);
    ASSERT_EQ(blue.size(), 7001u);
    for (const auto& point : blue) ASSERT_NEAR(point.x1, 500.0f, 1e-3f);
    // Denser near the launch where it is still slow.
    EXPECT_LT(blue[1].y1 - blue[0].y1, blue[7000].y1 - blue[6999].y1);
}

TEST(Tracing, EachProjectileUsesTheModelOfTheConfiguration)
{
    const LaunchSpec drag = launch(1, -30, 20, 60, 50, 4, 3);
    const LaunchSpec free = launch(0, 10, -10, 45, 70);
    struct Case {
        RunInputs in;
        bool firstDrag, secondDrag;
    };
    for (const Case& c : {Case{{free, free, 9}, false, false}, Case{{drag, free, 9}, true, false},
                          Case{{free, drag, 9}, false, true}, Case{{drag, drag, 9}, true, true}}) {
        const RecordingCanvas canvas = traced(c.in);
        const PlotBox box = combinePlotBoxes(computePlotBox(c.in.first, 9), computePlotBox(c.in.second, 9));
        // The expected end comes straight from the named model at time 9. The last sample falls on
        // that time whatever the window's start, so a flight traced with the other model would end
        // elsewhere.
        const auto endOf = [&](const LaunchSpec& s, bool isDrag) {
            return isDrag ? LinearDrag::position(s, 9.0) : FreeFlight::position(s, 9.0);
        };
        const Position a = endOf(c.in.first, c.firstDrag);
        const Position b = endOf(c.in.second, c.secondDrag);
        EXPECT_EQ(canvas.pointsIn(kFirstTrace).back().x1, static_cast<float>(mapping::surfaceX(box, a.x)));
        EXPECT_EQ(canvas.pointsIn(kFirstTrace).back().y1, static_cast<float>(mapping::surfaceY(box, a.y)));
        EXPECT_EQ(canvas.pointsIn(kSecondTrace).back().x1, static_cast<float>(mapping::surfaceX(box, b.x)));
        EXPECT_EQ(canvas.pointsIn(kSecondTrace).back().y1, static_cast<float>(mapping::surfaceY(box, b.y)));
    }
}

}  // namespace
}  // namespace balvento
