/*
 * Checks flight under drag proportional to speed, where the horizontal speed shrinks by the factor
 * exp(-k / m * elapsed) and the fall tends to m * g / k. Worked cases go through endState, speedOf
 * and directionOf, while decayAt and terminalSpeed are tested on their own. The sampled position
 * must match endState bit for bit at the end time, a stricter demand than the free-flight tests
 * make. A Path prepared from the same launch must agree exactly with the free function too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>

#include "model/linear_drag.h"
#include "support/bits.h"
#include "support/launch.h"

namespace balvento {
namespace {

using testing::launch;

// The last two launch arguments are m and k. "Downwards" has m = 5, k = 2 and 4 in flight, so the
// factor is exp(-1.6) = 0.2019 and vx = 25.98 * 0.2019 = 5.245. The zero defaults let the
// bit-exact suite give only a launch and an end time.
struct EndCase {
    const char* name;
    LaunchSpec spec;
    int t;
    double x = 0, y = 0, vx = 0, vy = 0, speed = 0, direction = 0;

    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class LinearDragEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(LinearDragEnd, MatchesWorkedValues)
{
    const EndCase& c = GetParam();
    const FlightState s = LinearDrag::endState(c.spec, i16(c.t));
    EXPECT_NEAR(s.x, c.x, 1e-6);
    EXPECT_NEAR(s.y, c.y, 1e-6);
    EXPECT_NEAR(s.vx, c.vx, 1e-6);
    EXPECT_NEAR(s.vy, c.vy, 1e-6);
    EXPECT_NEAR(speedOf(s, SquareForm::Power), c.speed, 1e-6);
    // A NaN direction marks a state without horizontal speed, where vy / vx has no finite value;
    // the test then requires vx to be exactly zero.
    if (!std::isnan(c.direction)) {
        EXPECT_NEAR(directionOf(s), c.direction, 1e-6);
    } else {
        EXPECT_EQ(s.vx, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, LinearDragEnd,
                         ::testing::Values(EndCase{"Up45", launch(0, 0, 0, 20, 45, 1, 1), 5, 14.046821, -25.219159,
                                                   0.095289, -9.638679, 9.639150, -89.433378},
                                           EndCase{"StillRising", launch(0, 0, 0, 50, 80, 10, 1), 3, 22.502805,
                                                   87.620330, 6.431968, 11.078383, 12.810183, 59.860957},
                                           EndCase{"Downwards", launch(2, 10, 10, 30, -30, 5, 2), 6, 61.838305,
                                                   -69.045106, 5.245422, -22.581990, 23.183199, -76.922861},
                                           EndCase{"StandingStart", launch(0, 0, 0, 0, 30, 5, 2), 4, 0.0, -49.116162,
                                                   0.0, -19.553535, 19.553535, NAN},
                                           EndCase{"DecayUnderflows", launch(0, 0, 0, 100, 45, 1, 200), 30, 0.353553,
                                                   -1.116201, 0.0, -0.049, 0.049, NAN}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(LinearDrag, DecayFactor)
{
    EXPECT_NEAR(LinearDrag::decayAt(launch(0, 0, 0, 20, 45, 1, 1), 5), 0.006738, 5e-7);
    // The exponent is -200 * 30 = -6000, far below what a double can hold, so the factor is
    // exactly zero and not merely small.
    EXPECT_EQ(LinearDrag::decayAt(launch(0, 0, 0, 100, 45, 1, 200), 30), 0.0);
    // At the launch time the exponent is zero, whatever the drag.
    EXPECT_EQ(LinearDrag::decayAt(launch(4, 0, 0, 100, 45, 7, 200), 4), 1.0);
    // The exponent is k / m in double, never an integer division: 3/7 is not 0.
    EXPECT_EQ(LinearDrag::decayAt(launch(0, 0, 0, 1, 0, 7, 1), 3), std::exp(-3.0 / 7.0));
}

TEST(LinearDrag, VerticalLaunchLeansAHairLeft)
{
    const FlightState s = LinearDrag::endState(launch(0, 0, 0, 50, 90, 10, 1), 3);
    // The free-flight value -0.000184 times exp(-0.3) = 0.7408.
    EXPECT_NEAR(s.vx, -0.000136, 5e-7);
    EXPECT_LT(s.vx, 0.0);
    EXPECT_NEAR(s.x, -0.000476, 5e-7);
    EXPECT_NEAR(s.y, 89.589033, 5e-7);
    EXPECT_NEAR(directionOf(s), -89.999120, 5e-7);
}

TEST(LinearDrag, SampledPositionStartsExactlyAtTheLaunchPoint)
{
    const Position p = LinearDrag::position(launch(5, -17, 23, 90, 33, 3, 150), 5.0);
    EXPECT_EQ(p.x, -17.0);
    EXPECT_EQ(p.y, 23.0);
}

// Reuses EndCase for its launch and end time; the expected figures stay zero and are not read.
class LinearDragBitExact : public ::testing::TestWithParam<EndCase> {};

TEST_P(LinearDragBitExact, SampledPositionAtTheEndTimeIsTheEndStateBitForBit)
{
    const EndCase& c = GetParam();
    const Position p = LinearDrag::position(c.spec, c.t);
    const FlightState s = LinearDrag::endState(c.spec, i16(c.t));
    // Comparing bits also tells 0.0 from -0.0, which EXPECT_EQ on doubles treats as equal.
    EXPECT_EQ(bitsOf(p.x), bitsOf(s.x));
    EXPECT_EQ(bitsOf(p.y), bitsOf(s.y));
}

INSTANTIATE_TEST_SUITE_P(Launches, LinearDragBitExact,
                         ::testing::Values(EndCase{"a", launch(0, 0, 0, 20, 45, 1, 1), 5},
                                           EndCase{"b", launch(2, 10, 10, 30, -30, 5, 2), 6},
                                           EndCase{"c", launch(7, -100, 100, 99, 89, 97, 199), 30},
                                           EndCase{"d", launch(0, 33, -71, 13, -90, 3, 7), 29},
                                           EndCase{"e", launch(29, 0, 0, 100, 90, 100, 200), 30}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(LinearDrag, PreparedPathGivesTheSameBitsAsTheFreeFunction)
{
    const LaunchSpec spec = launch(1, 40, -20, 61, 17, 9, 13);
    // One path serves several times, from the launch at 1 up to 30, and each must round as the
    // free function does.
    const LinearDrag::Path path(spec);
    for (double tau : {1.0, 1.0001, 4.5, 12.125, 30.0}) {
        const Position a = path.position(tau);
        const Position b = LinearDrag::position(spec, tau);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
    }
}

TEST(LinearDrag, ApproachesItsTerminalFall)
{
    const LaunchSpec spec = launch(0, 0, 0, 30, 60, 2, 50);
    EXPECT_EQ(LinearDrag::terminalSpeed(spec), (2 * 9.8) / 50);
    const FlightState s = LinearDrag::endState(spec, 30);
    // With k / m = 25 the exponent reaches -750 and the factor underflows to zero, so only the
    // terminal speed, 0.392, is left.
    EXPECT_NEAR(s.vy, -LinearDrag::terminalSpeed(spec), 1e-15);
}

}  // namespace
}  // namespace balvento
