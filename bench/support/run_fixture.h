#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/launch_spec.h"
#include "plot/plot_box.h"
#include "plot/plot_canvas.h"
#include "run/run.h"
#include "support/keeping_canvas.h"

// What every benchmark of a run shares: the settings it runs, the floor it is
// measured against, and surfaces that cost as little as possible.
namespace balvento::bench {

// Both projectiles with air resistance, launched together at 0, a long
// flight to t = 30; every one of the 14002 samples lands inside the plot.
RunInputs representativeInputs();

inline constexpr std::size_t kSamples = 2 * 7001;

// The points of one pass, in the order the tracing draws them.
struct FloorPoints {
    std::array<SurfacePoint, kSamples> points;
    std::size_t count = 0;
};

// The floor: the bare computation of one run's samples with both projectiles
// in linear drag (one exponential per sample), each position mapped, tested
// for visibility and stored. No boxes, no frame, no canvas, no readout.
void floorPass(const RunInputs& inputs, const PlotBox& combined, FloorPoints& out);

// The floor as a benchmark: one pass over the representative settings a
// repetition. Each executable registers it beside what it measures.
void Floor(benchmark::State& state);

// A surface that keeps the points and the scale numbers, and the eight
// captions as labels would.
struct PointStore : testing::KeepingCanvas {
    PointStore() : KeepingCanvas(kSamples) {}
};
using CaptionStore = testing::KeepingReadout;

// Whether a whole run draws exactly the floor's points, bit for bit; the
// comparison is only fair if it does.
bool runMatchesFloor(const RunInputs& inputs);

}  // namespace balvento::bench
