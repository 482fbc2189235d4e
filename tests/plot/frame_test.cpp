/*
 * Checks the exact sequence of drawing calls that drawFrame makes for a plot box. Helpers build
 * the expected calls, first for the vertical axis and then for the horizontal one, and a
 * RecordingCanvas keeps the real calls for comparison in order. Each axis sits on an outer edge or
 * on the zero line, depending on the signs of the box's limits. Numbers are printed at the
 * canvas's current position, which the preceding line sets, so the order of calls matters as much
 * as the coordinates.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "plot/frame.h"
#include "plot/plot_box.h"
#include "support/recording_canvas.h"

namespace balvento {
namespace {

using testing::CanvasCall;
using testing::RecordingCanvas;
using Kind = CanvasCall::Kind;

// Coordinates are narrowed to float as in the recorded calls, so that the comparison can be exact.
CanvasCall line(double x1, double y1, double x2, double y2)
{
    return {Kind::Line, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2)};
}

// A recorded text carries its position in both coordinate pairs, so the same point is given twice.
CanvasCall text(double x, double y, const char* s)
{
    return {Kind::Text,
            static_cast<float>(x),
            static_cast<float>(y),
            static_cast<float>(x),
            static_cast<float>(y),
            {0, 0, 0},
            s};
}

// Where an axis stands: on the near edge when the range starts at zero or above, on the zero line
// when the range starts below zero and reaches it, and on the far edge when the whole range is
// negative.
enum class Vertical { Left, Zero, Right };
enum class Horizontal { Bottom, Zero, Top };

// The calls one axis makes, straight from the frame's tables: the axis, then
// for each mark the mark, the zero-length positioning line and the number.
std::vector<CanvasCall> verticalCalls(Vertical kind, double X0, const std::vector<const char*>& numbers)
{
    std::vector<CanvasCall> calls;
    // X0 matters only in the zero case; the edge cases use fixed columns.
    const double axisX = kind == Vertical::Left ? 500 : kind == Vertical::Zero ? X0 : 7500;
    calls.push_back(line(axisX, 500, axisX, 5000));
    for (int i = 0; i < 6; ++i) {
        // Six rows split the height from 500 to 5000 into five steps of 900. Surface y grows
        // downwards, so row 0 belongs to the largest value.
        const double row = 500 + 900 * i;
        switch (kind) {
        case Vertical::Left:
            calls.push_back(line(500, row, 460, row));
            calls.push_back(line(100, row - 100, 100, row - 100));
            calls.push_back(text(100, row - 100, numbers[i]));
            break;
        case Vertical::Zero:
            // Marks are 60 long here but 40 on the edges, so a zero axis that happens to stand on
            // an edge still produces different calls.
            calls.push_back(line(X0 - 60, row, X0, row));
            calls.push_back(line(X0 - 400, row - 100, X0 - 400, row - 100));
            calls.push_back(text(X0 - 400, row - 100, numbers[i]));
            break;
        case Vertical::Right:
            // The mark points into the plot, while its number stands outside, to the right of the
            // axis.
            calls.push_back(line(7460, row, 7500, row));
            calls.push_back(line(7650, row - 100, 7650, row - 100));
            calls.push_back(text(7650, row - 100, numbers[i]));
            break;
        }
    }
    return calls;
}

std::vector<CanvasCall> horizontalCalls(Horizontal kind, double Y0, const std::vector<const char*>& numbers)
{
    std::vector<CanvasCall> calls;
    const double axisY = kind == Horizontal::Bottom ? 5000 : kind == Horizontal::Zero ? Y0 : 500;
    calls.push_back(line(500, axisY, 7500, axisY));
    for (int i = 0; i < 6; ++i) {
        // Six columns split the width from 500 to 7500 into five steps of 1400, smallest value
        // first.
        const double column = 500 + 1400 * i;
        switch (kind) {
        case Horizontal::Bottom:
            calls.push_back(line(column, 5000, column, 5060));
            calls.push_back(line(column - 100, 5100, column - 100, 5100));
            calls.push_back(text(column - 100, 5100, numbers[i]));
            break;
        case Horizontal::Zero:
            // The mark rises from the zero line and the number goes below it, so the two do not
            // overlap.
            calls.push_back(line(column, Y0 - 60, column, Y0));
            calls.push_back(line(column - 100, Y0 + 100, column - 100, Y0 + 100));
            calls.push_back(text(column - 100, Y0 + 100, numbers[i]));
            break;
        case Horizontal::Top:
            calls.push_back(line(column, 500, column, 560));
            calls.push_back(line(column - 100, 200, column - 100, 200));
            calls.push_back(text(column - 100, 200, numbers[i]));
            break;
        }
    }
    return calls;
}

// The box lists xMin, xMax, yMin, yMax. X0 and Y0 are surface coordinates of the zero lines and
// stay 0 where the case does not use them. Both number lists need six entries, since the helpers
// index them without a check.
struct FrameCase {
    const char* name;
    PlotBox box;
    Vertical vertical;
    double X0;
    std::vector<const char*> yNumbers;  // top to bottom
    Horizontal horizontal;
    double Y0;
    std::vector<const char*> xNumbers;  // left to right

    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
};

class FrameCases : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameCases, DrawsTheAxesMarksAndNumbersOfItsCase)
{
    const FrameCase& c = GetParam();
    RecordingCanvas canvas;
    drawFrame(canvas, c.box);

    // The vertical axis comes first; swapping the two would fail the comparison even with the same
    // set of calls.
    std::vector<CanvasCall> expected = verticalCalls(c.vertical, c.X0, c.yNumbers);
    const std::vector<CanvasCall> h = horizontalCalls(c.horizontal, c.Y0, c.xNumbers);
    expected.insert(expected.end(), h.begin(), h.end());
    // Stops the test on a different count, because the loop below indexes both lists. An axis
    // makes 1 + 6 * 3 = 19 calls, so 38 are expected.
    ASSERT_EQ(canvas.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(canvas.calls[i], expected[i]) << "call " << i << " text " << canvas.calls[i].text;
    }
}

// In "ZeroZero" x runs from -10 to 30, so X0 = 500 + 7000 * 10 / 40 = 2250, and y from 70 down to
// -20, so Y0 = 500 + 4500 * 70 / 90 = 4000. The numbers step by a fifth of the range: 70, 52, 34
// and so on.
INSTANTIATE_TEST_SUITE_P(
    AxisCases, FrameCases,
    ::testing::Values(FrameCase{"LeftBottom",
                                {0, 35, 0, 45},
                                Vertical::Left,
                                0,
                                {"45.0", "36.0", "27.0", "18.0", "9.0", "0.0"},
                                Horizontal::Bottom,
                                0,
                                {"0.0", "7.0", "14.0", "21.0", "28.0", "35.0"}},
                      FrameCase{"ZeroZero",
                                {-10, 30, -20, 70},
                                Vertical::Zero,
                                2250,
                                {"70.0", "52.0", "34.0", "16.0", "-2.0", "-20.0"},
                                Horizontal::Zero,
                                4000,
                                {"-10.0", "-2.0", "6.0", "14.0", "22.0", "30.0"}},
                      FrameCase{"RightTop",
                                {-70, -35, -90, -45},
                                Vertical::Right,
                                0,
                                {"-45.0", "-54.0", "-63.0", "-72.0", "-81.0", "-90.0"},
                                Horizontal::Top,
                                0,
                                {"-70.0", "-63.0", "-56.0", "-49.0", "-42.0", "-35.0"}},
                      // An edge exactly at zero: xMax = 0 and yMax = 0 take the zero cases on the far edges.
                      FrameCase{"ZeroOnTheFarEdges",
                                {-35, 0, -45, 0},
                                Vertical::Zero,
                                7500,
                                {"0.0", "-9.0", "-18.0", "-27.0", "-36.0", "-45.0"},
                                Horizontal::Zero,
                                500,
                                {"-35.0", "-28.0", "-21.0", "-14.0", "-7.0", "0.0"}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(Frame, WorkedExampleOfTheTwoLaunchesAlike)
{
    // The box spans x from 0 to 70.71 and y from -51.79 up to the apex at 200 / 19.6 = 10.20. The
    // vertical axis therefore takes the left edge and the horizontal one the zero line.
    const PlotBox box = computePlotBox(LaunchSpec{0, 0, 0, 20, 45, 0, 0}, 5);
    RecordingCanvas canvas;
    drawFrame(canvas, box);
    const std::vector<CanvasCall> texts = canvas.ofKind(Kind::Text);
    ASSERT_EQ(texts.size(), 12u);
    // The height of about 61.99 gives steps of 12.4. Rounding applies to each printed number, not
    // to the step.
    const char* expected[] = {"10.2", "-2.2", "-14.6", "-27.0", "-39.4", "-51.8",
                              "0.0",  "14.1", "28.3",  "42.4",  "56.6",  "70.7"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(texts[i].text, expected[i]) << i;
    // Vertical numbers at the left margin; horizontal ones under the zero line.
    EXPECT_EQ(texts[0].x1, 100.0f);
    // Index 19 follows the 19 calls of the vertical axis. The zero line lies at 500 + 4500 *
    // 10.204 / 61.993 = 1240.70, and its numbers 100 lower.
    EXPECT_NEAR(canvas.calls[19].y1, 1240.7015, 1e-3);  // the horizontal axis
    EXPECT_NEAR(texts[6].y1, 1340.7015, 1e-3);
}

TEST(Frame, EveryNumberFollowsThePositioningLine)
{
    RecordingCanvas canvas;
    // Both ranges cross zero, and the last argument replaces the decimal point in the numbers.
    drawFrame(canvas, {-3, 4, -5, 6}, ",");
    for (std::size_t i = 0; i < canvas.calls.size(); ++i) {
        if (canvas.calls[i].kind != Kind::Text) continue;
        // There is a call before each text because the frame begins with an axis line; at index 0
        // the unsigned subtraction would wrap around.
        const CanvasCall& pos = canvas.calls[i - 1];
        EXPECT_EQ(pos.x1, pos.x2);
        EXPECT_EQ(pos.y1, pos.y2);
        EXPECT_EQ(canvas.calls[i].x1, pos.x2);  // printed at the current position
        EXPECT_EQ(canvas.calls[i].y1, pos.y2);
        EXPECT_NE(canvas.calls[i].text.find(','), std::string::npos);
    }
}

TEST(Canvas, ClearPutsTheCurrentPositionBackAtTheOrigin)
{
    RecordingCanvas canvas;
    // A line leaves the current position at its second end, which is what lets a zero-length line
    // place a number.
    canvas.drawLine(1, 2, 300, 400);
    EXPECT_EQ(canvas.currentPosition(), (SurfacePoint{300, 400}));
    canvas.drawPoint(50, 60, kFirstTrace);  // points leave it alone
    EXPECT_EQ(canvas.currentPosition(), (SurfacePoint{300, 400}));
    canvas.clear();
    // The text takes no coordinates, so where it lands shows what clear did to the position.
    canvas.printText("x");
    EXPECT_EQ(canvas.calls.back().x1, 0.0f);
    EXPECT_EQ(canvas.calls.back().y1, 0.0f);
}

}  // namespace
}  // namespace balvento
