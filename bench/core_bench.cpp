// One "Aceptar" run without any screen, against the bare computation of its
// samples: the run's boxes, gate, frame, tracing and readout should cost
// little beyond the exponentials themselves.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "run/run.h"
#include "run/value_table.h"
#include "support/ratio_main.h"
#include "support/run_fixture.h"

namespace balvento::bench {
namespace {

BENCHMARK(Floor)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void WholeRun(benchmark::State& state)
{
    const RunInputs inputs = representativeInputs();
    if (!runMatchesFloor(inputs)) {
        state.SkipWithError("the run does not draw the floor's points");
        return;
    }
    PointStore canvas;
    CaptionStore readout;
    for (auto _ : state) {
        benchmark::DoNotOptimize(runSimulation(inputs, canvas, readout));
        benchmark::ClobberMemory();
    }
    state.counters["points"] = static_cast<double>(canvas.points.size());
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kSamples));
}
BENCHMARK(WholeRun)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

const RegisterRatio wholeRunGoal("WholeRun", "Floor", 1.5);

// The table of values of the same two flights until t = 19: 39 round times
// half a second apart, both tops and both returns to the launch height
// (found by bisection), the values and every text, as the table's window
// and its CSV take them.
// Whether the table's last row, at the end time, shows what the readout of
// the same run shows: each projectile's x, y, V and O (columns 1-2 and 5-6
// of its seven, after t), by another way through the core.
bool tableEndsAsTheReadout(const RunInputs& inputs)
{
    const ValueTableResult result = valueTableOf(inputs);
    if (!result.table) return false;
    const TextGrid texts = tableTexts(*result.table, ",");
    PointStore canvas;
    CaptionStore readout;
    if (runSimulation(inputs, canvas, readout, ",") != RunResult::Drawn) return false;
    const std::vector<std::string>& last = texts.back();
    constexpr std::array<std::size_t, 8> kColumns{1, 2, 5, 6, 7, 8, 11, 12};
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        if (last.at(kColumns.at(i)) != readout.captions.at(i)) return false;
    }
    return true;
}

void ValueTable(benchmark::State& state)
{
    RunInputs inputs = representativeInputs();
    inputs.t = 19;
    if (!tableEndsAsTheReadout(inputs)) {
        state.SkipWithError("the table's last row is not what the readout shows");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        const ValueTableResult result = valueTableOf(inputs);
        const TextGrid texts = tableTexts(*result.table, ",");
        rows = texts.size();
        benchmark::DoNotOptimize(texts.data());
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(ValueTable)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// A millisecond on the machine of bench/README.md, whose floor takes 287 us.
const RegisterRatio valueTableGoal("ValueTable", "Floor", 3.4);

}  // namespace
}  // namespace balvento::bench
