/*
 * Checks flight without drag against worked numbers and against the model's own formulas. A launch
 * goes to endState for the position and speed components at a whole end time, and speedOf and
 * directionOf derive two more figures from that state. The sampled position, which accepts
 * fractional times, is then held against the launch point, endState and a Path prepared once for
 * several times. Expected values rest on g = 9.8 and on 3.1416 for pi, so a more exact pi would
 * fail several of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "model/free_flight.h"
#include "support/launch.h"

namespace balvento {
namespace {

using testing::launch;

// The launch arguments are time, x, y, speed and angle in degrees. "Downwards" starts at time 2
// from (10, 10), so end time 6 means 4 in flight: x = 10 + 30 * cos(-30) * 4 = 113.92.
struct EndCase {
    const char* name;
    LaunchSpec spec;
    int t;
    double x, y, vx, vy, speed, direction;
    double tolerance;  // half a unit in the last digit the worked value shows

    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the
    // struct's raw bytes.
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class FreeFlightEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(FreeFlightEnd, MatchesWorkedValues)
{
    const EndCase& c = GetParam();
    const FlightState s = FreeFlight::endState(c.spec, i16(c.t));
    EXPECT_NEAR(s.x, c.x, c.tolerance);
    EXPECT_NEAR(s.y, c.y, c.tolerance);
    // NaN marks a component without a worked value; compared as a number it would fail, since no
    // difference from NaN lies within a tolerance.
    if (!std::isnan(c.vx)) {
        EXPECT_NEAR(s.vx, c.vx, c.tolerance);
    }
    if (!std::isnan(c.vy)) {
        EXPECT_NEAR(s.vy, c.vy, c.tolerance);
    }
    EXPECT_NEAR(speedOf(s), c.speed, c.tolerance);
    EXPECT_NEAR(directionOf(s), c.direction, c.tolerance);
}

constexpr double kNone = NAN;

INSTANTIATE_TEST_SUITE_P(WorkedValues, FreeFlightEnd,
                         ::testing::Values(EndCase{"Up45", launch(0, 0, 0, 20, 45), 5, 70.710548, -51.789192, 14.142110,
                                                   -34.857838, 37.617392, -67.917045, 1e-6},
                                           EndCase{"Downwards", launch(2, 10, 10, 30, -30), 6, 113.922975, -128.400127,
                                                   kNone, kNone, 60.105262, -64.389155, 1e-6},
                                           EndCase{"Steep60", launch(0, 0, 0, 30, 60), 1, 14.999936, 21.080799, kNone,
                                                   kNone, 22.063915, 47.168733, 1e-6},
                                           EndCase{"VerticalFalling", launch(0, 10, 0, 50, 90), 10, 9.998163, 10.0,
                                                   kNone, -48.0, 48.0, 89.999570, 1e-6}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(FreeFlight, VerticalLaunchLeansAHairLeftInsteadOfStandingStill)
{
    // 3.1416 is a touch more than pi, so cos(90 degrees) is negative.
    const FlightState rising = FreeFlight::endState(launch(0, 0, 0, 50, 90), 3);
    EXPECT_NEAR(rising.vx, -0.000184, 5e-7);
    EXPECT_LT(rising.vx, 0.0);
    EXPECT_NEAR(rising.vy, 20.6, 5e-7);
    EXPECT_NEAR(rising.x, -0.000551, 5e-7);
    EXPECT_NEAR(rising.y, 105.9, 5e-7);
    // The sign is that of vy / vx, so a climb with vx just below zero reads near -90. Degrees are
    // also converted with 3.1416; exact pi would give -89.999489.
    EXPECT_NEAR(directionOf(rising), -89.999279, 5e-7);

    const FlightState down = FreeFlight::endState(launch(0, 0, 0, 10, -90), 1);
    EXPECT_NEAR(down.vx, -0.0000367321, 5e-11);
    EXPECT_NEAR(down.vy, -19.8, 5e-7);
    EXPECT_NEAR(directionOf(down), 89.999683, 5e-7);  // positive although it points down
}

TEST(FreeFlight, StandingStartHasNoHorizontalSpeed)
{
    const FlightState s = FreeFlight::endState(launch(0, 5, 5, 0, 37), 4);
    EXPECT_EQ(s.vx, 0.0);  // negative zero compares equal too
    EXPECT_EQ(speedOf(s), 9.8 * 4);
    EXPECT_EQ(s.x, 5.0);
}

TEST(FreeFlight, HorizontalLaunchHasItsApexAtTheLaunch)
{
    const LaunchSpec spec = launch(0, 3, -7, 40, 0);
    const FlightState s = FreeFlight::endState(spec, 2);
    EXPECT_EQ(s.vx, 40.0);
    const FreeFlight::Apex a = FreeFlight::apex(spec, 2);
    EXPECT_EQ(a.rise, 0.0);
    EXPECT_EQ(a.hApex, -7.0);
}

TEST(FreeFlight, ApexOfARisingLaunch)
{
    // Vo = 50 at 80 degrees: the top is reached about 5.02 after the launch.
    const FreeFlight::Apex a = FreeFlight::apex(launch(1, 0, 0, 50, 80), 3);
    // The rise is a duration, 49.24 / 9.8. With launch time 1 the apex falls at about 6.02, later
    // than the 3 passed in, and is still reported.
    EXPECT_NEAR(a.rise, 5.0245, 1e-4);
    EXPECT_EQ(a.tApex, a.rise + 1.0);
    // The tolerance demands 3.1416 here: exact pi would move the height by about 1.4e-4.
    EXPECT_NEAR(a.hApex, 2500 * std::pow(std::sin(80 * 3.1416 / 180), 2) / 19.6, 1e-12);
}

TEST(FreeFlight, SampledPositionStartsExactlyAtTheLaunchPoint)
{
    for (int Oo : {-90, -33, 0, 45, 90}) {
        // Time 7 is the launch time, so the elapsed time is zero and the motion terms must vanish
        // without leaving a rounding error.
        const Position p = FreeFlight::position(launch(7, -13, 29, 87, Oo), 7.0);
        EXPECT_EQ(p.x, -13.0) << Oo;
        EXPECT_EQ(p.y, 29.0) << Oo;
    }
}

TEST(FreeFlight, SampledPositionAtTheEndTimeAgreesWithTheEndState)
{
    const LaunchSpec spec = launch(2, 10, 10, 30, -30);
    const Position p = FreeFlight::position(spec, 6.0);
    const FlightState s = FreeFlight::endState(spec, 6);
    // The two forms group the height's terms differently: equal up to the last bits.
    EXPECT_NEAR(p.x, s.x, 1e-12);
    EXPECT_NEAR(p.y, s.y, 1e-12);
}

TEST(FreeFlight, PreparedPathGivesTheSameBitsAsTheFreeFunction)
{
    const LaunchSpec spec = launch(3, -40, 17, 73, 61);
    // Whatever the path works out ahead must not regroup the arithmetic, or the last bits would
    // differ.
    const FreeFlight::Path path(spec);
    for (double tau : {3.0, 3.0001, 7.25, 29.9999, 30.0}) {
        const Position a = path.position(tau);
        const Position b = FreeFlight::position(spec, tau);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
    }
}

}  // namespace
}  // namespace balvento
