// Every slider setting a student can reach must run clean: built everywhere,
// meant above all for the build with the integer, conversion and
// floating-point sanitizers, which turn any narrowing 16-bit intermediate or
// division by zero on the way into a failure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "sweep/covering_design.h"
#include "sweep/random_settings.h"
#include "sweep/run_checks.h"
#include "sweep/sweep_support.h"

namespace balvento::sweep {
namespace {

// A variable that is unset or set to nothing gives the fallback. Base 0 lets strtoull take the
// base from the prefix, so a seed may be given in decimal or as 0x followed by hex digits.
std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoull(text, nullptr, 0);
}

// BALVENTO_SWEEP_SEED repeats or varies the random part, BALVENTO_SWEEP_RUNS
// sizes it.
const std::uint64_t kSeed = fromEnvironment("BALVENTO_SWEEP_SEED", 20261222);
const std::uint64_t kRandomRuns = fromEnvironment("BALVENTO_SWEEP_RUNS", 200000);
constexpr int kShards = 8;  // separate tests, so ctest spreads them over the cores

// The number of edge values of each slider, in the order of kSliders. The designs are built from
// these counts, so entry f of a row is an index into the edge values of slider f, and the two
// orders must stay the same.
std::vector<int> edgeLevelCounts()
{
    std::vector<int> counts;
    for (const SliderSpec& s : kSliders) counts.push_back(static_cast<int>(edgeValues(s.range).size()));
    return counts;
}

TEST(EdgeValues, AreBothEndsOneClickInsideEachAndZero)
{
    EXPECT_EQ(edgeValues(kPositionRange), (std::vector<int>{-100, -95, 0, 95, 100}));
    EXPECT_EQ(edgeValues(kAngleRange), (std::vector<int>{-90, -89, 0, 89, 90}));
    // Where the range starts at 0, the clamped 0 coincides with the lower end and is dropped as a
    // repeat, which leaves four values instead of five.
    EXPECT_EQ(edgeValues(kSpeedRange), (std::vector<int>{0, 5, 95, 100}));
    EXPECT_EQ(edgeValues(kResistanceRange), (std::vector<int>{0, 1, 199, 200}));
}

// The input of one design test: levels holds one entry per factor, the number of values that
// factor can take. PrintTo makes GoogleTest show the name in its messages.
struct DesignShape {
    const char* name;
    std::vector<int> levels;

    friend void PrintTo(const DesignShape& s, std::ostream* os) { *os << s.name; }
};

class CoveringDesign : public ::testing::TestWithParam<DesignShape> {};

// Besides full coverage, this checks what the sweeps below rely on when they use a row's entries
// as indexes without testing them: one entry per factor, from 0 up to but not including that
// factor's level count. The size is asserted first, so that row[f] is not read past the end of a
// short row.
TEST_P(CoveringDesign, CoversEveryPairOfLevels)
{
    const std::vector<int>& levels = GetParam().levels;
    const std::vector<DesignRow> design = pairwiseDesign(levels);
    EXPECT_EQ(uncoveredPairs(design, levels), 0u);
    for (const DesignRow& row : design) {
        ASSERT_EQ(row.size(), levels.size());
        for (std::size_t f = 0; f < levels.size(); ++f) {
            ASSERT_GE(row[f], 0);
            ASSERT_LT(row[f], levels[f]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CoveringDesign,
                         ::testing::Values(DesignShape{"ThreeBinary", {2, 2, 2}}, DesignShape{"Mixed", {5, 1, 4, 3, 2}},
                                           DesignShape{"FourTernary", {3, 3, 3, 3}},
                                           DesignShape{"SliderEdges", edgeLevelCounts()}));

// Two factors of two levels have four pairs; the rows cover (0, 0) and (1, 1), so (0, 1) and (1,
// 0) must be counted as missing. Without this, a counter stuck at 0 would let the coverage test
// above pass for any design.
TEST(CoveringDesign, MissesWhatARowLacks)
{
    const std::vector<int> levels{2, 2};
    EXPECT_EQ(uncoveredPairs({{0, 0}, {1, 1}}, levels), 2u);
}

// Runs every setting even after a fault, since EXPECT_EQ does not stop the test, and describes the
// failing run so that it can be repeated by hand. The returned summary tells how the runs ended.
std::string runDesign(const std::vector<SliderValues>& runs)
{
    Outcomes outcomes;
    for (const SliderValues& v : runs) {
        const RunInputs in = runInputsOf(v);
        const CheckedRun run = checkRun(in);
        outcomes.count(run.result);
        EXPECT_EQ(run.fault, "") << describe(in);
    }
    return outcomes.summary();
}

TEST(Sweep, EveryPairOfEdgeValuesRunsClean)
{
    std::vector<std::vector<int>> values;
    for (const SliderSpec& s : kSliders) values.push_back(edgeValues(s.range));
    std::vector<SliderValues> runs;
    for (const DesignRow& row : pairwiseDesign(edgeLevelCounts())) {
        SliderValues v{};
        // A row holds level indexes, not slider positions: index 1 on a slider from -100 to 100
        // with clicks of 5 stands for -95.
        for (std::size_t f = 0; f < kSliderCount; ++f) v[f] = values[f][static_cast<std::size_t>(row[f])];
        runs.push_back(v);
    }
    std::cout << "edge sweep: " << runs.size() << " runs, " << runDesign(runs) << "\n";
}

// Most pairs above meet a launch at or after the end, which the gate turns
// away. Here the three times move together, as the launch and end times that
// let a run draw, so that every edge value of the other twelve sliders is
// also paired with every other in runs that go all the way.
TEST(Sweep, EveryPairOfEdgeValuesDrawsClean)
{
    constexpr std::size_t kTimes[] = {0, 7, 14};  // first.to, second.to, t
    std::vector<std::array<int, 3>> times;
    for (const int t : edgeValues(kSliders[14].range)) {
        for (const int a : edgeValues(kSliders[0].range)) {
            for (const int b : edgeValues(kSliders[7].range)) {
                // Both launches must come strictly before the end. With all three times ranging
                // from 0 to 30 in clicks of 1, the edges are 0, 1, 29 and 30, and 14 triples
                // remain: none for t 0, one for t 1, four for t 29 and nine for t 30.
                if (a < t && b < t) times.push_back({a, b, t});
            }
        }
    }
    std::vector<std::size_t> others;
    // Factor 0 is the whole time triple, so the design cannot combine times that would close the
    // gate. The other twelve sliders follow as factors 1 to 12, which is why others[k] is read
    // from row[k + 1] below.
    std::vector<int> levels{static_cast<int>(times.size())};
    for (std::size_t f = 0; f < kSliderCount; ++f) {
        if (f == kTimes[0] || f == kTimes[1] || f == kTimes[2]) continue;
        others.push_back(f);
        levels.push_back(static_cast<int>(edgeValues(kSliders[f].range).size()));
    }
    std::vector<SliderValues> runs;
    for (const DesignRow& row : pairwiseDesign(levels)) {
        SliderValues v{};
        const std::array<int, 3>& time = times[static_cast<std::size_t>(row[0])];
        for (std::size_t k = 0; k < 3; ++k) v[kTimes[k]] = time[k];
        for (std::size_t k = 0; k < others.size(); ++k) {
            v[others[k]] = edgeValues(kSliders[others[k]].range)[static_cast<std::size_t>(row[k + 1])];
        }
        runs.push_back(v);
    }
    std::cout << "edge sweep with the gate open: " << runs.size() << " runs, " << runDesign(runs) << "\n";
}

// The parameter is the shard number, from 0 to kShards - 1.
class RandomSweep : public ::testing::TestWithParam<int> {};

TEST_P(RandomSweep, RunsClean)
{
    const auto shard = static_cast<std::uint64_t>(GetParam());
    // The first shards take one run more when the total does not divide evenly: of 10 runs over 8
    // shards, shards 0 and 1 do two and the other six do one. The default of 200000 gives 25000 to
    // each.
    const std::uint64_t runs = (kRandomRuns / kShards) + (shard < kRandomRuns % kShards ? 1 : 0);
    // Multiplying by an odd constant modulo 2^64 keeps distinct shard numbers distinct, so no two
    // shards start from the same state. The + 1 keeps shard 0 from starting at the bare seed.
    SplitMix64 rng(kSeed ^ (0xD1B54A32D192ED03ULL * (shard + 1)));
    std::cout << "random sweep: seed " << kSeed << " (BALVENTO_SWEEP_SEED), shard " << shard << " of " << kShards
              << ", " << runs << " of " << kRandomRuns << " runs (BALVENTO_SWEEP_RUNS)\n";
    Outcomes outcomes;
    int failures = 0;
    // Ten faults end the shard, so that a widespread fault does not flood the log. The cap is
    // needed because ADD_FAILURE records a failure and lets the loop go on.
    for (std::uint64_t i = 0; i < runs && failures < 10; ++i) {
        const RunInputs in = runInputsOf(randomSliderValues(rng));
        const CheckedRun run = checkRun(in);
        outcomes.count(run.result);
        if (!run.fault.empty()) {
            ++failures;
            ADD_FAILURE() << run.fault << "\n  run " << describe(in) << "\n  seed " << kSeed << ", shard " << shard;
        }
    }
    std::cout << "random sweep, shard " << shard << ": " << outcomes.summary() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomSweep, ::testing::Range(0, kShards));

struct TextCase {
    const char* text;
    bool isNumber;

    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class NumberTextForm : public ::testing::TestWithParam<TextCase> {};

// The accepted form is an optional minus, at least one digit, a point and exactly one digit. The
// rejected texts each break one part of it, and they include what a stream or printf may write for
// a value that is not finite.
TEST_P(NumberTextForm, IsSignDigitsPointDigit)
{
    EXPECT_EQ(isNumberText(GetParam().text), GetParam().isNumber);
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberTextForm,
                         ::testing::Values(TextCase{"0.0", true}, TextCase{"-51.8", true}, TextCase{"90.0", true},
                                           TextCase{"12345.6", true}, TextCase{"", false}, TextCase{"-", false},
                                           TextCase{".5", false}, TextCase{"-.5", false}, TextCase{"1.", false},
                                           TextCase{"1.25", false}, TextCase{"1,5", false}, TextCase{"+1.0", false},
                                           TextCase{"nan", false}, TextCase{"-inf", false}, TextCase{"1e5", false},
                                           TextCase{"--1.0", false}));

// The checks must be able to fail, or a clean sweep proves nothing.
class Drawing : public CheckingCanvas {
public:
    using CheckingCanvas::paintLine;
    using CheckingCanvas::paintPoint;
    using CheckingCanvas::paintText;
};

TEST(CheckingCanvas, FlagsWhatNoRunMayDraw)
{
    struct Case {
        const char* name;
        void (*draw)(Drawing&);
    };
    const Case cases[] = {
        {"left of the window", [](Drawing& d) { d.paintPoint(499.99f, 1000.0f, kFirstTrace); }},
        {"below the surface", [](Drawing& d) { d.paintPoint(1000.0f, 5500.01f, kSecondTrace); }},
        {"not a number", [](Drawing& d) { d.paintPoint(std::nanf(""), 1000.0f, kFirstTrace); }},
        {"foreign colour",
         [](Drawing& d) {
             d.paintPoint(1000.0f, 1000.0f, Rgb{0, 0, 255});
         }},
        {"infinite line",
         [](Drawing& d) {
             d.paintLine({0.0f, 0.0f}, {HUGE_VALF, 0.0f});
         }},
        {"text not a number",
         [](Drawing& d) {
             d.paintText({100.0f, 100.0f}, "inf");
         }},
    };
    // Each case draws on a fresh canvas, so a fault left by one cannot make the next one pass.
    for (const Case& c : cases) {
        Drawing canvas;
        c.draw(canvas);
        EXPECT_NE(canvas.fault, "") << c.name;
    }
    // The limits themselves are allowed: these two points are opposite corners of the window, x
    // from 500 to 7500 and y from 500 to 5500, while 499.99 and 5500.01 above are already outside.
    Drawing clean;
    clean.paintPoint(500.0f, 5500.0f, kFirstTrace);
    clean.paintPoint(7500.0f, 500.0f, kSecondTrace);
    clean.paintText({100.0f, 100.0f}, "-0.5");
    EXPECT_EQ(clean.fault, "");
}

}  // namespace
}  // namespace balvento::sweep
