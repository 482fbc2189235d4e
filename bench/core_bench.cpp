// One "Aceptar" run without any screen, against the bare computation of its
// samples: the run's boxes, gate, frame, tracing and readout should cost
// little beyond the exponentials themselves.
#include <benchmark/benchmark.h>

#include "run/run.h"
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

}  // namespace
}  // namespace balvento::bench
