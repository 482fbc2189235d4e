/*
 * Tests a run from its decisions to its output. The small pure functions come first: the start
 * time, the choice of drag configuration and the gate that decides whether anything may be drawn.
 * Then runSimulation is driven with a recording canvas and readout, whose logs show which calls
 * were made and in what order. A run ends in one of three ways: refused with no output, only the
 * frame drawn, or clear, frame, traces and readout in that order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "plot/plot_box.h"
#include "run/run.h"
#include "support/launch.h"
#include "support/recording_canvas.h"

namespace balvento {
namespace {

using testing::CanvasCall;
using testing::RecordingCanvas;
using testing::RecordingReadout;
using Kind = CanvasCall::Kind;

using testing::launch;

TEST(TStart, IsTheEarlierLaunch)
{
    // The earlier launch is in second place here, so returning the first projectile's time would
    // fail.
    EXPECT_EQ(tStart({launch(7, 0, 0, 0, 0), launch(3, 0, 0, 0, 0), 10}), 3);
    EXPECT_EQ(tStart({launch(4, 0, 0, 0, 0), launch(4, 0, 0, 0, 0), 10}), 4);
    EXPECT_EQ(tStart({launch(2, 0, 0, 0, 0), launch(9, 0, 0, 0, 0), 10}), 2);
}

struct ConfigCase {
    int C1, m1, C2, m2;
    // Empty when a projectile has drag but no mass, for which there is no configuration.
    std::optional<DragConfiguration> expected;

    friend void PrintTo(const ConfigCase& c, std::ostream* os)
    {
        *os << c.C1 << "," << c.m1 << "," << c.C2 << "," << c.m2;
    }
};

class DragSelection : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(DragSelection, FollowsCoefficientsAndMasses)
{
    const ConfigCase& c = GetParam();
    const RunInputs in{launch(0, 0, 0, 10, 10, c.m1, c.C1), launch(0, 0, 0, 10, 10, c.m2, c.C2), 5};
    EXPECT_EQ(selectDragConfiguration(in), c.expected);
}

// One projectile with C != 0 and m = 0 is enough to leave no configuration: {10, 0, 10, 5} gives
// nullopt although the second projectile has a mass.
INSTANTIATE_TEST_SUITE_P(
    Table, DragSelection,
    ::testing::Values(ConfigCase{0, 0, 0, 0, DragConfiguration::BothFree},  // no mass is fine without drag
                      ConfigCase{0, 7, 0, 9, DragConfiguration::BothFree},
                      ConfigCase{10, 5, 0, 0, DragConfiguration::FirstDrag},
                      ConfigCase{0, 0, 3, 1, DragConfiguration::SecondDrag},
                      ConfigCase{200, 100, 1, 1, DragConfiguration::BothDrag}, ConfigCase{10, 0, 0, 0, std::nullopt},
                      ConfigCase{0, 0, 10, 0, std::nullopt}, ConfigCase{10, 0, 10, 0, std::nullopt},
                      ConfigCase{10, 5, 10, 0, std::nullopt}, ConfigCase{10, 0, 10, 5, std::nullopt}));

struct GateCase {
    const char* name;
    RunInputs in;

    friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
};

struct GateEdge {
    int firstTo, secondTo, t;
    // Handed to the gate directly instead of being computed from the launches, so the edges of the
    // box test can be set exactly.
    PlotBox combined;
    bool passes;

    friend void PrintTo(const GateEdge& c, std::ostream* os)
    {
        *os << c.firstTo << "," << c.secondTo << "," << c.t << " box " << c.combined.xMin << ".." << c.combined.xMax
            << " x " << c.combined.yMin << ".." << c.combined.yMax;
    }
};

class DrawingGate : public ::testing::TestWithParam<GateEdge> {};

TEST_P(DrawingGate, OpensOnlyForLaunchesStrictlyBeforeTheEndAndABoxWithArea)
{
    const GateEdge& c = GetParam();
    const RunInputs in{launch(c.firstTo, 0, 0, 20, 45), launch(c.secondTo, 0, 0, 20, 45), i16(c.t)};
    EXPECT_EQ(passesDrawingGate(in, c.combined), c.passes);
}

// Has both width and height, so with it only the launch times decide.
constexpr PlotBox kSquare{0, 10, 0, 10};

// Each test of the gate just passed, then just failed.
INSTANTIATE_TEST_SUITE_P(Edges, DrawingGate,
                         ::testing::Values(GateEdge{4, 4, 5, kSquare, true}, GateEdge{5, 4, 5, kSquare, false},
                                           GateEdge{4, 5, 5, kSquare, false}, GateEdge{0, 29, 30, kSquare, true},
                                           GateEdge{0, 30, 30, kSquare, false}, GateEdge{30, 0, 30, kSquare, false},
                                           GateEdge{0, 0, 1, {-1e-300, 0, 0, 10}, true},
                                           GateEdge{0, 0, 1, {0, 0, 0, 10}, false},
                                           GateEdge{0, 0, 1, {0, 10, 0, 1e-300}, true},
                                           GateEdge{0, 0, 1, {0, 10, -0.0, 0.0}, false}));  // negative zero is zero

class RefusedRun : public ::testing::TestWithParam<GateCase> {};

TEST_P(RefusedRun, TouchesNeitherCanvasNorReadout)
{
    RecordingCanvas canvas;
    RecordingReadout readout;
    // The refusal has to come before the canvas is cleared, or an earlier drawing would be lost.
    EXPECT_EQ(runSimulation(GetParam().in, canvas, readout), RunResult::Refused);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(readout.order.empty());
}

// FreshScreen is all zeros, so both launches fall on the end time 0. In NoWidth both projectiles
// have speed 0 at x = 7, so x never changes. In BothMassless the launches do precede the end, but
// neither projectile gives the box any extent, so the result is Refused and not FrameOnly.
INSTANTIATE_TEST_SUITE_P(
    Gate, RefusedRun,
    ::testing::Values(GateCase{"FreshScreen", {}},
                      GateCase{"FirstLaunchedAtTheEnd", {launch(3, 0, 0, 20, 45), launch(0, 0, 0, 20, 45), 3}},
                      GateCase{"SecondLaunchedAfterTheEnd", {launch(0, 0, 0, 20, 45), launch(9, 0, 0, 20, 45), 5}},
                      // Projectile 1's path alone gives the box width and height.
                      GateCase{"SecondLaunchedAtTheEnd", {launch(0, 0, 0, 20, 45), launch(5, -10, 30, 20, 45), 5}},
                      GateCase{"NoWidth", {launch(0, 7, 0, 0, 0), launch(0, 7, 50, 0, 0), 5}},
                      GateCase{"BothLaunchedAtTheEnd", {launch(5, 0, 3, 20, 0), launch(5, 0, 3, 20, 0), 5}},
                      GateCase{"BothMassless", {launch(0, 5, 5, 50, 45, 0, 10), launch(0, 5, 5, 50, 45, 0, 10), 5}},
                      // The drag box overflows here; the launch test refuses it first.
                      GateCase{"OverflowingBox", {launch(30, 0, 0, 100, 45, 1, 200), launch(0, 0, 0, 9, 9), 0}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(Run, RefusedRunLeavesTheEarlierDrawingAlone)
{
    RecordingCanvas canvas;
    RecordingReadout readout;
    const LaunchSpec p = launch(0, 0, 0, 20, 45);
    ASSERT_EQ(runSimulation({p, p, 5}, canvas, readout), RunResult::Drawn);
    const auto callsBefore = canvas.calls;
    const auto captionsBefore = readout.captions;
    EXPECT_EQ(runSimulation({p, p, 0}, canvas, readout), RunResult::Refused);
    EXPECT_EQ(canvas.calls, callsBefore);
    EXPECT_EQ(readout.captions, captionsBefore);
    // Writing the same texts again would leave equal captions; the number of writes, still 8,
    // rules that out.
    EXPECT_EQ(readout.order.size(), 8u);
}

TEST(Run, MasslessDragDrawsOnlyTheFrame)
{
    RecordingCanvas canvas;
    RecordingReadout readout;
    // Projectile 1 has drag without mass, while projectile 2 gives the box its area. So the gate
    // opens, but no configuration is found and the run ends after the frame.
    const RunInputs in{launch(0, 0, 0, 50, 45, 0, 10), launch(0, 20, 20, 30, 30), 4};
    EXPECT_EQ(runSimulation(in, canvas, readout), RunResult::FrameOnly);
    ASSERT_EQ(canvas.calls.size(), 1u + 38u);
    EXPECT_EQ(canvas.calls[0].kind, Kind::Clear);
    EXPECT_TRUE(canvas.ofKind(Kind::Point).empty());
    EXPECT_TRUE(readout.order.empty());
    // The zero box joins in as the origin: the vertical axis is on the left
    // edge and the lowest x number is 0.0.
    EXPECT_EQ(canvas.calls[1].x1, 500.0f);
    EXPECT_EQ(canvas.ofKind(Kind::Text)[6].text, "0.0");
}

TEST(Run, DrawnRunClearsFramesTracesThenReadsOut)
{
    RecordingCanvas canvas;
    RecordingReadout readout;
    const RunInputs in{launch(0, 0, 0, 20, 45), launch(2, 10, 10, 30, -30, 5, 2), 6};
    EXPECT_EQ(runSimulation(in, canvas, readout), RunResult::Drawn);
    // One clear and 38 frame calls fill the indices 0 to 38, so the traced points start at 39. The
    // size is asserted before the loops index that far.
    ASSERT_GT(canvas.calls.size(), 39u);
    EXPECT_EQ(canvas.calls[0].kind, Kind::Clear);
    for (std::size_t i = 1; i < 39; ++i) EXPECT_NE(canvas.calls[i].kind, Kind::Point) << i;
    for (std::size_t i = 39; i < canvas.calls.size(); ++i) ASSERT_EQ(canvas.calls[i].kind, Kind::Point) << i;
    EXPECT_EQ(canvas.ofKind(Kind::Clear).size(), 1u);
    // Direction is written before speed for both projectiles: 30 before 29 and 38 before 37.
    const std::vector<ReadoutLabel> order{ReadoutLabel::Label27, ReadoutLabel::Label28, ReadoutLabel::Label30,
                                          ReadoutLabel::Label29, ReadoutLabel::Label35, ReadoutLabel::Label36,
                                          ReadoutLabel::Label38, ReadoutLabel::Label37};
    EXPECT_EQ(readout.order, order);
    // Projectile 2 flies for 4 s with C / m = 0.4, so the decay factor is exp(-1.6) = 0.202 and x
    // = 10 + 2.5 * 25.98 * 0.798 = 61.8.
    EXPECT_EQ(readout.captions[ReadoutLabel::Label35], "61.8");
    EXPECT_EQ(readout.captions[ReadoutLabel::Label36], "-69.0");
    EXPECT_EQ(readout.captions[ReadoutLabel::Label37], "23.2");
    EXPECT_EQ(readout.captions[ReadoutLabel::Label38], "-76.9");
}

TEST(Run, EveryRunStartsFromAClearSurface)
{
    RecordingCanvas canvas;
    RecordingReadout readout;
    const LaunchSpec p = launch(0, 0, 0, 20, 45);
    runSimulation({p, p, 5}, canvas, readout);
    // The canvas keeps the calls of both runs, so this count is also the index of the second run's
    // first call.
    const std::size_t firstRun = canvas.calls.size();
    runSimulation({p, launch(1, -50, 0, 70, 80), 7}, canvas, readout);
    EXPECT_EQ(canvas.calls[firstRun].kind, Kind::Clear);
}

}  // namespace
}  // namespace balvento
