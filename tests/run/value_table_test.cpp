/*
 * Tests the table of values over a run, from the instants its rows stand for to the text it is
 * exported as. valueTableOf gives either a table or the reason for having none; tableTexts turns a
 * table into strings, and the CSV and tab-separated writers join such strings. The last row is
 * held against writeReadout for the same inputs, so table and readout cannot drift apart. The
 * highest point and the return to launch height, which add rows of their own, are checked
 * separately against closed forms and against a fine scan of the drag model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "model/free_flight.h"
#include "model/linear_drag.h"
#include "run/readout_cells.h"
#include "run/value_table.h"
#include "support/launch.h"
#include "support/recording_canvas.h"

namespace balvento {
namespace {

using testing::launch;
using testing::RecordingReadout;

// Serves both as the direction for nextafter and as the mark for "no such instant" in the scan.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::size_t columnOf(TableQuantity quantity, int projectile)
{
    for (std::size_t i = 0; i < kTableColumns.size(); ++i) {
        if (kTableColumns[i].quantity == quantity && kTableColumns[i].projectile == projectile) return i;
    }
    // One past the last index when nothing matches; last.at() in expectLastRowIsTheReadout throws
    // on it.
    return kTableColumns.size();
}

// The last row's texts against what the readout writes for the same run.
void expectLastRowIsTheReadout(const ValueTable& table, const std::string& separator)
{
    RecordingReadout readout;
    // The inputs and the configuration come from the table itself, so both sides describe the same
    // run.
    writeReadout(table.inputs, table.configuration, readout, separator);
    const std::vector<std::string> last = tableTexts(table, separator).back();
    // The velocity components vx and vy have no label in the readout, so only these four
    // quantities can be compared.
    const std::pair<TableQuantity, ReadoutRow> shown[] = {{TableQuantity::X, ReadoutRow::X},
                                                          {TableQuantity::Y, ReadoutRow::Y},
                                                          {TableQuantity::V, ReadoutRow::V},
                                                          {TableQuantity::O, ReadoutRow::O}};
    for (const int projectile : {1, 2}) {
        for (const auto& [quantity, row] : shown) {
            EXPECT_EQ(last.at(columnOf(quantity, projectile)), readout.captions[readoutLabelOf(projectile, row)])
                << "projectile " << projectile << ", " << quantityOf(row).caption << ", separator " << separator;
        }
    }
}

struct TableCase {
    const char* name;
    RunInputs inputs;
    int chosenTenths;  // 0: the table's own interval
    int tenths;        // the interval it steps by
    // Round times plus the events that fall between them; an event on a round time shares that
    // row.
    std::size_t rows;
    // The event column of every row that has one, in order.
    std::vector<std::string> events;
    const char* lastTime;

    friend void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }
};

class ValueTableRuns : public ::testing::TestWithParam<TableCase> {};

TEST_P(ValueTableRuns, StepsByRoundTimesAndStopsAtEveryEvent)
{
    const TableCase& c = GetParam();
    const ValueTableResult result = valueTableOf(c.inputs, c.chosenTenths);
    // These two are assertions because the table is dereferenced right after them.
    ASSERT_EQ(result.outcome.result, RunResult::Drawn);
    ASSERT_TRUE(result.table.has_value());
    const ValueTable& table = *result.table;
    EXPECT_EQ(table.intervalTenths, c.tenths);
    ASSERT_EQ(table.rows.size(), c.rows);

    // Round times are counted from the earlier launch, not from 0.
    const int start = std::min(c.inputs.first.to, c.inputs.second.to);
    EXPECT_EQ(table.rows.front().t, start);
    EXPECT_EQ(table.rows.back().t, c.inputs.t);
    const TextGrid texts = tableTexts(table, ".");
    std::vector<std::string> events;
    int onTheGrid = 0;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const TableRow& row = table.rows[i];
        // Strictly increasing: two events at one instant, or an event on a round time, must share
        // a row instead of repeating the time.
        if (i > 0) {
            EXPECT_LT(table.rows[i - 1].t, row.t) << "row " << i;
        }
        // Despite its name this is the number of intervals since the start: 0.6 s at 2 tenths
        // gives 3.
        const double tenths = (row.t - start) * 10.0 / c.tenths;
        // The round time is rebuilt from whole tenths with a single division, (0 + 3 * 2) / 10.0 =
        // 0.6, and compared exactly. A table that added up steps of 0.2 would collect rounding
        // errors and fail here.
        const bool round = row.t == (10.0 * start + std::round(tenths) * c.tenths) / 10.0;
        onTheGrid += round ? 1 : 0;
        EXPECT_EQ(row.roundTime, round) << "row " << i << " at " << row.t;
        // A row needs a reason to exist: without an event it has to be a round time.
        if (row.events.empty()) {
            EXPECT_TRUE(round) << "row " << i << " at " << row.t;
        } else {
            // The event text is in the last column, and events sharing a row are joined into one
            // string.
            events.push_back(texts[i].back());
        }
        const LaunchSpec* specs[] = {&c.inputs.first, &c.inputs.second};
        for (std::size_t p = 0; p < 2; ++p) {
            // A projectile has a state from its launch onwards, the launch instant included;
            // before that its cells are empty text, not zeros.
            EXPECT_EQ(row.projectiles[p].has_value(), row.t >= specs[p]->to) << "row " << i;
            const std::size_t x = columnOf(TableQuantity::X, static_cast<int>(p) + 1);
            EXPECT_EQ(texts[i][x].empty(), row.t < specs[p]->to) << "row " << i;
            // At the launch instant the position must be exactly Xo and Yo, with no rounding error
            // from the model.
            if (row.t == specs[p]->to && row.projectiles[p]) {
                EXPECT_EQ(row.projectiles[p]->state.x, specs[p]->Xo);
                EXPECT_EQ(row.projectiles[p]->state.y, specs[p]->Yo);
            }
        }
    }
    // The integer division drops a last partial interval: 6 s at 50 tenths gives 60 / 50 + 1 = 2
    // round rows, at 0 and 5. The row at the end time is then there only as an event.
    EXPECT_EQ(onTheGrid, 10 * (c.inputs.t - start) / c.tenths + 1);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(texts.back().front(), c.lastTime);
    expectLastRowIsTheReadout(table, ".");
    expectLastRowIsTheReadout(table, ",");
}

// Launches at the same instant share one row, projectile 1 first.
const std::string kLaunches = "lanzamiento 1; lanzamiento 2";

// The row counts add up from round times and events between them. BothFree has 5 / 0.2 + 1 = 26
// round rows and three events off the grid, 29 in all; projectile 2 would be back at 5.30, after
// the end. ChosenInterval has 2 round rows, four tops and returns, the launch at 3 and the end at
// 6, which makes 8.
INSTANTIATE_TEST_SUITE_P(
    Runs, ValueTableRuns,
    ::testing::Values(
        // Tops at 1.443 and 2.651, projectile 1 back at 2.886; 0.1 s would give 51 rows.
        TableCase{"BothFree",
                  {launch(0, 0, 0, 20, 45), launch(0, 10, 0, 30, 60), 5},
                  0,
                  2,
                  29,
                  {kLaunches, "altura máxima 1", "altura máxima 2", "vuelve a la altura de lanzamiento 1", "final"},
                  "5.0"},
        // The top at ln(1 + 20 sin 45 / 9.8) = 0.893, back at about 2.162;
        // projectile 2 standing still never rises.
        TableCase{"FirstDragSecondStanding",
                  {launch(0, 0, 0, 20, 45, 1, 1), launch(0, 0, 0, 0, 0), 5},
                  0,
                  2,
                  28,
                  {kLaunches, "altura máxima 1", "vuelve a la altura de lanzamiento 1", "final"},
                  "5.0"},
        // Straight up: the top at 5.102, back only at 10.204, after t.
        TableCase{"Vertical",
                  {launch(0, 10, 0, 50, 90), launch(0, -10, 0, 10, 0), 10},
                  0,
                  5,
                  22,
                  {kLaunches, "altura máxima 1", "final"},
                  "10.0"},
        // Projectile 2 three seconds later: its cells empty until then.
        TableCase{"LaunchAfterTheOther",
                  {launch(0, 0, 0, 20, 45), launch(3, 0, 0, 20, 45), 6},
                  0,
                  2,
                  35,
                  {"lanzamiento 1", "altura máxima 1", "vuelve a la altura de lanzamiento 1", "lanzamiento 2",
                   "altura máxima 2", "vuelve a la altura de lanzamiento 2", "final"},
                  "6.0"},
        // The same at 5 s: round rows at 0 and 5 only.
        TableCase{"ChosenInterval",
                  {launch(0, 0, 0, 20, 45), launch(3, 0, 0, 20, 45), 6},
                  50,
                  50,
                  8,
                  {"lanzamiento 1", "altura máxima 1", "vuelve a la altura de lanzamiento 1", "lanzamiento 2",
                   "altura máxima 2", "vuelve a la altura de lanzamiento 2", "final"},
                  // 6 is no round time of 5 s steps from 0.
                  "6.00"},
        // C = 200, m = 1: at the top after 0.031, back at about 2.556, and
        // the decay factor 0 at t, so the direction is the fixed 90.
        TableCase{"DecayUnderflows",
                  {launch(0, 0, 0, 50, 30, 1, 200), launch(0, 5, 0, 10, 45), 4},
                  0,
                  2,
                  25,
                  {kLaunches, "altura máxima 1", "altura máxima 2", "vuelve a la altura de lanzamiento 2",
                   "vuelve a la altura de lanzamiento 1", "final"},
                  "4.0"},
        // Still rising at t; projectile 2 thrown downwards.
        TableCase{"TopAfterTheEnd",
                  {launch(0, 0, 0, 50, 90), launch(0, 20, 0, 10, -30), 3},
                  0,
                  1,
                  31,
                  {kLaunches, "final"},
                  "3.0"},
        // Thrown flat, and standing still, with resistance: the highest
        // point is the launch.
        TableCase{"TopAtTheLaunch",
                  {launch(0, 0, 50, 20, 0, 5, 2), launch(1, 0, 0, 0, 0, 5, 2), 4},
                  0,
                  2,
                  21,
                  {"lanzamiento 1", "lanzamiento 2", "final"},
                  "4.0"},
        TableCase{"BothStanding",
                  {launch(0, 5, 5, 0, 0), launch(2, -5, 5, 0, 0), 4},
                  0,
                  2,
                  21,
                  {"lanzamiento 1", "lanzamiento 2", "final"},
                  "4.0"},
        // 30 s at 1 s: t written without decimals, the tops at 4.419 and
        // 11.531 as "4" and "12".
        TableCase{"LongFlight",
                  {launch(0, 0, 0, 50, 60), launch(10, 0, 0, 30, 30), 30},
                  0,
                  10,
                  35,
                  {"lanzamiento 1", "altura máxima 1", "vuelve a la altura de lanzamiento 1", "lanzamiento 2",
                   "altura máxima 2", "vuelve a la altura de lanzamiento 2", "final"},
                  "30"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Round times with the interval's decimals, an event's own instant with two.
TEST(ValueTableTimes, HaveTheDecimalsOfTheIntervalOrTwoAtAnEvent)
{
    const RunInputs inputs{launch(0, 0, 0, 50, 60), launch(10, 0, 0, 30, 30), 30};
    // At 1 s the rows 0 to 4 are the round times 0 to 4, so the top at 4.42 is row 5 and pushes
    // the round time 5 to row 6.
    const TextGrid whole = tableTexts(*valueTableOf(inputs).table, ",");
    EXPECT_EQ(whole[1].front(), "1");
    // The top at (50 sin 60) / 9.8 = 4.4185...
    EXPECT_EQ(whole[5].front(), "4,42");
    EXPECT_EQ(whole[5].back(), "altura máxima 1");
    EXPECT_EQ(whole[6].front(), "5");
    // An interval of 5 tenths needs one decimal, and whole seconds get it too: 30 reads 30,0.
    const TextGrid tenths = tableTexts(*valueTableOf(inputs, 5).table, ",");
    EXPECT_EQ(tenths[1].front(), "0,5");
    EXPECT_EQ(tenths.back().front(), "30,0");
    // Projectile 2's launch at 10 is no round time of 2 s steps from 0, nor
    // is the end at 5; 1.443, the top of 20 at 45 degrees, reads 1,44.
    const RunInputs odd{launch(0, 0, 0, 20, 45), launch(3, 0, 0, 10, 0), 5};
    // 20 tenths are whole seconds, so round times have no decimals. The launch at 3 and the end at
    // 5 lie between the steps and get two, although they are whole numbers. Projectile 2 is thrown
    // flat and adds no top or return.
    const TextGrid steps = tableTexts(*valueTableOf(odd, 20).table, ",");
    std::vector<std::string> times;
    for (const auto& line : steps) times.push_back(line.front());
    EXPECT_EQ(times, (std::vector<std::string>{"0", "1,44", "2", "2,89", "3,00", "4", "5,00"}));
}

struct RefusedCase {
    const char* name;
    RunInputs inputs;
    RunResult result;
    // Holds the reasons of the gate only; a missing mass is reported by the two flags below.
    GateFailures refused;
    bool firstWithoutMass;
    bool secondWithoutMass;

    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class ValueTableRefusals : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ValueTableRefusals, GiveTheReasonInsteadOfATable)
{
    const RefusedCase& c = GetParam();
    const ValueTableResult result = valueTableOf(c.inputs);
    // There is no table for FrameOnly either: without a mass the drag model gives no states to
    // list.
    EXPECT_FALSE(result.table.has_value());
    EXPECT_EQ(result.outcome.result, c.result);
    EXPECT_EQ(result.outcome.refused.firstNotBeforeEnd, c.refused.firstNotBeforeEnd);
    EXPECT_EQ(result.outcome.refused.secondNotBeforeEnd, c.refused.secondNotBeforeEnd);
    EXPECT_EQ(result.outcome.refused.noHeight, c.refused.noHeight);
    EXPECT_EQ(result.outcome.refused.noWidth, c.refused.noWidth);
    EXPECT_EQ(result.outcome.firstWithoutMass, c.firstWithoutMass);
    EXPECT_EQ(result.outcome.secondWithoutMass, c.secondWithoutMass);
}

// EndBeforeALaunch ends at 2 with projectile 2 launched at 3. In NoWidth both stay at x = 7.
// ResistanceWithoutMass passes the gate, so its gate reasons are all false and firstWithoutMass
// explains the result.
INSTANTIATE_TEST_SUITE_P(Runs, ValueTableRefusals,
                         ::testing::Values(RefusedCase{"EndBeforeALaunch",
                                                       {launch(0, 0, 0, 20, 45), launch(3, 0, 0, 20, 45), 2},
                                                       RunResult::Refused,
                                                       {false, true, false, false},
                                                       false,
                                                       false},
                                           RefusedCase{"NoWidth",
                                                       {launch(0, 7, 0, 0, 0), launch(1, 7, 3, 0, 0), 5},
                                                       RunResult::Refused,
                                                       {false, false, false, true},
                                                       false,
                                                       false},
                                           RefusedCase{"ResistanceWithoutMass",
                                                       {launch(0, 0, 0, 20, 45, 0, 10), launch(0, 10, 0, 30, 60), 5},
                                                       RunResult::FrameOnly,
                                                       {},
                                                       true,
                                                       false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// The launches the characteristic points are checked over: every angle
// upwards that matters, slow and fast, from low and high.
std::vector<LaunchSpec> upwardLaunches(int m, int C)
{
    std::vector<LaunchSpec> launches;
    // Two launch times, three heights, five speeds and five angles give 150 launches, all with a
    // speed and an upward angle, so each has a top after its launch.
    for (const int to : {0, 3}) {
        for (const int Yo : {-100, 0, 100}) {
            for (const int Vo : {1, 7, 20, 55, 100}) {
                for (const int Oo : {1, 10, 45, 80, 90}) launches.push_back(launch(to, 0, Yo, Vo, Oo, m, C));
            }
        }
    }
    return launches;
}

double sineOf(int degrees)
{
    // The 3.1416 must stay as it is to match the expected instants. With a full-precision pi, a
    // launch of 100 at 10 degrees would have its top moved by about 4e-6 s, far more than the
    // 1e-13 allowed below.
    return std::sin((degrees * 3.1416) / 180.0);
}

double ulpOf(double x)
{
    // The distance from |x| to the next larger double, about 2.2e-16 at 1; fabs lets it take
    // values of either sign.
    return std::nextafter(std::fabs(x), kInfinity) - std::fabs(x);
}

// vy at the top is 0 but for the last bits: those of the terms that cancel
// there (of size Vo s in free flight, w + Vo s with drag), and the change of
// vy from one double instant to the next, since dvy/dt = -9.8 at the top.
void expectLevelAtTheTop(const PathPoint& top, double cancelling)
{
    // For a top near 5.1 s neighbouring instants are 8.9e-16 apart, so vy cannot be brought closer
    // to 0 than about 8.7e-15.
    const double step = 9.8 * ulpOf(top.t);
    EXPECT_LE(std::fabs(top.state.vy), 4 * (ulpOf(cancelling) + step));
}

// The model's y is not below Yo at the return and below it one double later.
void expectAdjacentCrossing(const LaunchSpec& spec, bool drag, double back)
{
    // Together these two make the return the last double instant at which y has not yet dropped
    // below Yo. A result that is merely close, such as a rounded closed form, can miss this by a
    // few doubles.
    EXPECT_GE(stateAt(spec, drag, back).y, spec.Yo);
    EXPECT_LT(stateAt(spec, drag, std::nextafter(back, kInfinity)).y, spec.Yo);
}

TEST(CharacteristicPoints, OfFreeFlightAreTheClosedForms)
{
    // The longest flight here is 100 straight up from to = 3, back at 3 + 200 / 9.8 = 23.4, so an
    // end at 30 leaves room for the returns.
    constexpr std::int16_t t = 30;
    for (const LaunchSpec& spec : upwardLaunches(0, 0)) {
        // Adds the launch to the message of any failure in this pass of the loop.
        SCOPED_TRACE(::testing::Message() << "Vo " << spec.Vo << ", Oo " << spec.Oo << ", to " << spec.to);
        const CharacteristicPoints points = characteristicPointsOf(spec, false, t);
        const double vys = spec.Vo * sineOf(spec.Oo);
        // The top: rise time Vo s / g, height Yo + (Vo s)^2 / 2g.
        ASSERT_TRUE(points.highest.has_value());
        // For 20 at 45 degrees vys is 14.14, so the top comes 1.443 s after the launch and 10.2
        // above it.
        EXPECT_NEAR(points.highest->t, spec.to + vys / 9.8, 1e-13);
        EXPECT_NEAR(points.highest->state.y, spec.Yo + vys * vys / 19.6, 1e-11);
        expectLevelAtTheTop(*points.highest, vys);
        // Back after twice the rise time, when that is by t.
        const double back = spec.to + 2.0 * vys / 9.8;
        ASSERT_EQ(points.back.has_value(), back < t);
        if (!points.back) continue;
        // The tolerance is wider than at the top because a slow launch crosses Yo slowly. Near y =
        // 100 rounding is about 1.4e-14; at a vertical speed of 0.017, for 1 at 1 degree, that
        // alone moves the instant by about 8e-13.
        EXPECT_NEAR(points.back->t, back, 1e-9);
        EXPECT_NEAR(points.back->state.x, spec.Xo + spec.Vo * std::cos((spec.Oo * 3.1416) / 180.0) * (back - spec.to),
                    1e-8);
        expectAdjacentCrossing(spec, false, points.back->t);
    }
}

TEST(CharacteristicPoints, OfLinearDragMatchAFineScanOfTheModel)
{
    constexpr std::int16_t t = 30;
    // Over 30 s the samples are 0.003 s apart, which limits how closely the scan can place a top
    // or a return.
    constexpr int samples = 10000;
    for (const int m : {1, 10, 100}) {
        for (const int C : {1, 20, 200}) {
            for (const LaunchSpec& spec : upwardLaunches(m, C)) {
                SCOPED_TRACE(::testing::Message() << "Vo " << spec.Vo << ", Oo " << spec.Oo << ", to " << spec.to
                                                  << ", m " << m << ", C " << C << ", Yo " << spec.Yo);
                const CharacteristicPoints points = characteristicPointsOf(spec, true, t);
                ASSERT_TRUE(points.highest.has_value());
                // The closed form: to + (m / C) ln(1 + C Vo s / (m g)).
                const double rise =
                    (static_cast<double>(m) / C) * std::log1p(C * spec.Vo * sineOf(spec.Oo) / (m * 9.8));
                // The cast in rise matters: 1 / 200 as integers would be 0. log1p keeps the digits
                // when its argument is small, such as 1.8e-5 for m = 100, C = 1 and a speed of 1
                // at 1 degree. The tolerance is absolute for short rises and grows with long ones.
                EXPECT_NEAR(points.highest->t, spec.to + rise, 1e-12 * (1.0 + rise));
                expectLevelAtTheTop(*points.highest, LinearDrag::terminalSpeed(spec) + spec.Vo * sineOf(spec.Oo));

                // The sampled positions of the tracing, from the launch to t.
                const double step = static_cast<double>(t - spec.to) / samples;
                // Starts below any height, so the sample at the launch becomes the first highest.
                double highestY = -kInfinity;
                double highestAt = 0.0;
                double firstBelow = kInfinity;
                for (int i = 0; i <= samples; ++i) {
                    const double tau = spec.to + i * step;
                    const double y = LinearDrag::position(spec, tau).y;
                    // Strictly greater, so of equal heights the earliest instant is kept.
                    if (y > highestY) {
                        highestY = y;
                        highestAt = tau;
                    }
                    // Only samples after the highest one so far count, and only the first of them
                    // is kept. Infinity remaining at the end means the projectile never came below
                    // Yo by t.
                    if (tau > highestAt && y < spec.Yo && firstBelow == kInfinity) firstBelow = tau;
                }
                // The path rises to one top and then falls, so the best sample lies within one
                // step of the true top.
                EXPECT_NEAR(points.highest->t, highestAt, step);
                EXPECT_GE(points.highest->state.y, highestY - 1e-12 * std::fabs(highestY));
                ASSERT_EQ(points.back.has_value(), firstBelow != kInfinity);
                if (!points.back) continue;
                // The return lies between the last sample not below Yo and the first one below it.
                // That bounds it to one step; expectAdjacentCrossing then narrows it to
                // neighbouring doubles.
                EXPECT_LE(points.back->t, firstBelow);
                EXPECT_GT(points.back->t, firstBelow - step);
                expectAdjacentCrossing(spec, true, points.back->t);
            }
        }
    }
}

TEST(CharacteristicPoints, NoneForALaunchFlatOrDownwards)
{
    // A speed of 0 at 45 degrees belongs here as well: the angle points up, but nothing rises.
    // Both models are covered, since C != 0 selects the drag one.
    for (const LaunchSpec& spec :
         {launch(0, 0, 0, 20, 0), launch(0, 0, 0, 20, -30), launch(0, 0, 0, 0, 45), launch(0, 0, 0, 0, 45, 5, 2),
          launch(0, 0, 0, 20, -90, 5, 2), launch(0, 0, 0, 20, 0, 5, 2)}) {
        const CharacteristicPoints points = characteristicPointsOf(spec, spec.C != 0, 10);
        EXPECT_FALSE(points.highest.has_value()) << spec.Vo << " " << spec.Oo;
        EXPECT_FALSE(points.back.has_value());
    }
}

TEST(ValueTableColumns, NameEachQuantityAndProjectile)
{
    EXPECT_EQ(headerSymbols(), (std::vector<std::string>{"t", "x1", "y1", "vx1", "vy1", "V1", "O1", "x2", "y2", "vx2",
                                                         "vy2", "V2", "O2", "suceso"}));
    std::vector<std::string> names;
    for (const TableColumn& column : kTableColumns) names.push_back(columnName(column));
    EXPECT_EQ(names,
              (std::vector<std::string>{"instante", "posición horizontal del proyectil 1", "altura del proyectil 1",
                                        "velocidad horizontal del proyectil 1", "velocidad vertical del proyectil 1",
                                        "rapidez del proyectil 1", "dirección del proyectil 1",
                                        "posición horizontal del proyectil 2", "altura del proyectil 2",
                                        "velocidad horizontal del proyectil 2", "velocidad vertical del proyectil 2",
                                        "rapidez del proyectil 2", "dirección del proyectil 2", "suceso"}));
    // Index 6 is O1, after t, x1, y1, vx1, vy1 and V1; a direction has a unit, while the position
    // at index 1 gives an empty text.
    EXPECT_EQ(columnUnit(kTableColumns[6]), "grados");
    EXPECT_EQ(columnUnit(kTableColumns[1]), "");
}

TEST(Csv, SeparatesFieldsBySemicolonsWhereTheDecimalSeparatorIsAComma)
{
    // With a comma as the field separator too, a number such as 1,5 would have to be quoted or
    // would split in two.
    EXPECT_EQ(csvFieldSeparator(","), ';');
    EXPECT_EQ(csvFieldSeparator("."), ',');
}

TEST(Csv, QuotesFieldsThatHoldTheSeparatorAQuoteOrALineBreak)
{
    const TextGrid lines{{"1,5", "a;b", "dice \"hola\"", "dos\nlíneas", ""}, {"x", "", "cr\r"}};
    // Quoting depends on the separator in use: with ';' the field a;b is quoted and 1,5 stays
    // bare, with ',' the other way round. Inner quotes are doubled, a lone carriage return counts
    // as a line break, and an empty last field still leaves its separator before the line end.
    EXPECT_EQ(csvText(lines, ';'), "1,5;\"a;b\";\"dice \"\"hola\"\"\";\"dos\nlíneas\";\r\nx;;\"cr\r\"\r\n");
    EXPECT_EQ(csvText(lines, ','), "\"1,5\",a;b,\"dice \"\"hola\"\"\",\"dos\nlíneas\",\r\nx,,\"cr\r\"\r\n");
}

TEST(Csv, OfATableIsUtf8WithTheHeaderFirst)
{
    const RunInputs inputs{launch(0, 0, 0, 20, 45), launch(0, 10, 0, 30, 60), 5};
    const ValueTable table = *valueTableOf(inputs).table;
    const std::string comma = tableCsv(table, ",");
    // Everything before the first line end is the header, so nothing may come ahead of the t.
    EXPECT_EQ(comma.substr(0, comma.find("\r\n")), "t;x1;y1;vx1;vy1;V1;O1;x2;y2;vx2;vy2;V2;O2;suceso");
    // The launch row: both at their launch, two events in one quoted field.
    EXPECT_NE(comma.find("\r\n0,0;0,0;0,0;14,1;14,1;20,0;45,0;10,0;0,0;15,0;26,0;30,0;60,0;"
                         "\"lanzamiento 1; lanzamiento 2\"\r\n"),
              std::string::npos)
        << comma;
    // "á" as its two UTF-8 bytes.
    EXPECT_NE(comma.find(";altura m\xC3\xA1xima 1\r\n"), std::string::npos);
    // The last eight characters: the final row is closed by a line end like the others, with
    // nothing after it.
    EXPECT_EQ(comma.substr(comma.size() - 8), ";final\r\n");

    // With ',' between fields the text of the two launches holds no separator, so unlike above it
    // is not quoted.
    const std::string point = tableCsv(table, ".");
    EXPECT_NE(point.find("\r\n0.0,0.0,0.0,14.1,14.1,20.0,45.0,10.0,0.0,15.0,26.0,30.0,60.0,"
                         "lanzamiento 1; lanzamiento 2\r\n"),
              std::string::npos)
        << point;
}

TEST(TabSeparatedText, KeepsNumbersBareWithTheUsersSeparator)
{
    const TextGrid lines{{"t", "x1", "suceso"}, {"0,5", "-12,3", "altura máxima 1"}, {"1,0", "", "a\tb"}};
    // This format has no quoting, so a tab inside a field becomes a space to keep the columns
    // aligned. Decimal commas stay bare, an empty field leaves two tabs in a row, and lines end in
    // a plain newline.
    EXPECT_EQ(tabSeparatedText(lines), "t\tx1\tsuceso\n0,5\t-12,3\taltura máxima 1\n1,0\t\ta b\n");
}

}  // namespace
}  // namespace balvento
