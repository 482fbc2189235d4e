/*
 * Supplies the settings the run benchmarks share and the floor they are compared with. floorPass()
 * computes the sample points directly, Floor() times it, and runMatchesFloor() checks that
 * runSimulation() yields the same points. The floor and the run must therefore agree on order and
 * rounding as well as on position.
 */
#include "support/run_fixture.h"

#include <cstring>

#include "model/linear_drag.h"
#include "plot/mapping.h"
#include "plot/tracing.h"

namespace balvento::bench {

RunInputs representativeInputs()
{
    RunInputs in;
    in.first = LaunchSpec{0, -40, 10, 70, 55, 20, 3};
    in.second = LaunchSpec{0, 30, -20, 90, 40, 50, 8};
    in.t = 30;
    return in;
}

void floorPass(const RunInputs& inputs, const PlotBox& combined, FloorPoints& out)
{
    const LinearDrag::Path first(inputs.first);
    const LinearDrag::Path second(inputs.second);
    const std::int16_t start = tStart(inputs);
    const mapping::SurfaceMap map(combined);
    std::size_t n = 0;
    const auto store = [&](const Position& p) {
        const double X = map.x(p.x);
        const double Y = map.y(p.y);
        // Visibility is decided on the doubles, and only then are the coordinates narrowed to
        // float for storing.
        if (isVisible(X, Y)) out.points[n++] = {static_cast<float>(X), static_cast<float>(Y)};
    };
    // Both projectiles are sampled in each column, first before second; swapping them would break
    // the ordered comparison in runMatchesFloor().
    for (int column = kFirstColumn; column <= kLastColumn; ++column) {
        const double tau = sampleTime(column, start, inputs.t);
        store(first.position(tau));
        store(second.position(tau));
    }
    out.count = n;
}

bool runMatchesFloor(const RunInputs& inputs)
{
    const PlotBox combined =
        combinePlotBoxes(computePlotBox(inputs.first, inputs.t), computePlotBox(inputs.second, inputs.t));
    // Static because room for 14002 points is a lot to put on the stack.
    static FloorPoints floor;
    floorPass(inputs, combined, floor);
    PointStore canvas;
    CaptionStore readout;
    if (runSimulation(inputs, canvas, readout) != RunResult::Drawn) return false;
    // The sizes are compared first, so memcmp never reads past the canvas's points.
    return canvas.points.size() == floor.count
           && std::memcmp(canvas.points.data(), floor.points.data(), floor.count * sizeof(SurfacePoint)) == 0;
}

void Floor(benchmark::State& state)
{
    const RunInputs inputs = representativeInputs();
    // The boxes are worked out before the loop, so their cost stays out of the floor's time.
    const PlotBox combined =
        combinePlotBoxes(computePlotBox(inputs.first, inputs.t), computePlotBox(inputs.second, inputs.t));
    static FloorPoints out;
    for (auto _ : state) {
        floorPass(inputs, combined, out);
        benchmark::DoNotOptimize(out.points.data());
        benchmark::ClobberMemory();
    }
    state.counters["points"] = static_cast<double>(out.count);
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kSamples));
}

}  // namespace balvento::bench
