#include "plot/tracing.h"

#include <array>
#include <cstddef>
#include <utility>

#include "model/free_flight.h"
#include "model/linear_drag.h"
#include "plot/mapping.h"

namespace balvento {
namespace {

// A millionth of a twip: far below one pixel (15 twips), far above rounding.
constexpr double kEdgeAllowance = 1e-6;

// A pass's points on their way to the canvas, handed over a few hundred at a
// time in the order drawn: a call of the canvas for each point took more than
// a quarter of a run on the plot's raster.
class PointBatch {
public:
    explicit PointBatch(PlotCanvas& canvas) noexcept : canvas_(canvas) {}
    PointBatch(const PointBatch&) = delete;
    PointBatch& operator=(const PointBatch&) = delete;

    void add(float x, float y, Rgb colour)
    {
        points_[count_++] = {{x, y}, colour};
        if (count_ == points_.size()) handOver();
    }

    // The points added since the last hand-over, to the canvas.
    void handOver()
    {
        if (count_ > 0) canvas_.drawPoints({points_.data(), count_});
        count_ = 0;
    }

private:
    PlotCanvas& canvas_;
    std::array<TracePoint, 512> points_;  // 6 KiB, written only where a point goes
    std::size_t count_ = 0;
};

// One projectile of a pass: its path, its flight interval and its colour.
// Everything that depends only on the launch is taken once per pass.
template <typename Path, Rgb colour>
class Trace {
public:
    Trace(const LaunchSpec& spec, std::int16_t t) noexcept : path_(spec), to_(spec.to), t_(t) {}

    // A pass nobody listens to is a type of its own: a test for a listener
    // at every sample would cost it half as much time again.
    template <bool kListening>
    void plot(double tau, const mapping::SurfaceMap& map, PointBatch& points, PassSamples* samples) const
    {
        if (!(tau >= to_ && tau <= t_)) {
            return;
        }
        const Position p = path_.position(tau);
        const double X = map.x(p.x);
        const double Y = map.y(p.y);
        const bool visible = isVisible(X, Y);
        if (visible) {
            points.add(static_cast<float>(X), static_cast<float>(Y), colour);
        }
        if constexpr (kListening) {
            samples->add({tau, p.x, p.y, {static_cast<float>(X), static_cast<float>(Y)}, visible});
        } else {
            static_cast<void>(samples);
        }
    }

private:
    Path path_;
    double to_;  // the launch test compares the double tau with the integers
    double t_;
};

template <typename FirstPath, typename SecondPath, bool kListening>
void pass(const RunInputs& inputs, std::int16_t tStart, const PlotBox& box, PlotCanvas& canvas,
          PassSamples* firstSamples, PassSamples* secondSamples)
{
    const mapping::SurfaceMap map(box);
    const Trace<FirstPath, kFirstTrace> first(inputs.first, inputs.t);
    const Trace<SecondPath, kSecondTrace> second(inputs.second, inputs.t);
    PointBatch points(canvas);
    for (int column = kFirstColumn; column <= kLastColumn; ++column) {
        const double tau = sampleTime(column, tStart, inputs.t);
        first.template plot<kListening>(tau, map, points, firstSamples);
        second.template plot<kListening>(tau, map, points, secondSamples);
    }
    points.handOver();
}

template <typename FirstPath, typename SecondPath>
void trace(const RunInputs& inputs, std::int16_t tStart, const PlotBox& box, PlotCanvas& canvas,
           TraceListener* listener)
{
    if (listener == nullptr) {
        pass<FirstPath, SecondPath, false>(inputs, tStart, box, canvas, nullptr, nullptr);
        return;
    }
    // One sample at most per column.
    constexpr auto kColumns = static_cast<std::size_t>(kLastColumn - kFirstColumn + 1);
    std::array<PassSamples, 2> samples{PassSamples(kColumns), PassSamples(kColumns)};
    pass<FirstPath, SecondPath, true>(inputs, tStart, box, canvas, &samples[0], &samples[1]);
    listener->sampled(0, std::move(samples[0]));
    listener->sampled(1, std::move(samples[1]));
}

}  // namespace

// new T[n] rather than make_unique_for_overwrite, which emscripten's libc++
// lacks: both leave the samples default-initialised.
PassSamples::PassSamples(std::size_t room) : samples_(new TraceSample[room]) {}

double sampleTime(int column, std::int16_t tStart, std::int16_t t) noexcept
{
    const std::int32_t span = std::int32_t{t} - tStart;
    const std::int32_t numerator = (span * column) + ((7500 * std::int32_t{tStart}) - (500 * std::int32_t{t}));
    return numerator / 7000.0;
}

bool isVisible(double X, double Y) noexcept
{
    return X >= mapping::kLeft - kEdgeAllowance && X <= mapping::kRight + kEdgeAllowance
           && Y >= mapping::kTop - kEdgeAllowance && Y <= mapping::kSurfaceHeight + kEdgeAllowance;
}

void traceTrajectories(const RunInputs& inputs, std::int16_t tStart, const PlotBox& box,
                       DragConfiguration configuration, PlotCanvas& canvas, TraceListener* listener)
{
    switch (configuration) {
    case DragConfiguration::BothFree:
        trace<FreeFlight::Path, FreeFlight::Path>(inputs, tStart, box, canvas, listener);
        break;
    case DragConfiguration::FirstDrag:
        trace<LinearDrag::Path, FreeFlight::Path>(inputs, tStart, box, canvas, listener);
        break;
    case DragConfiguration::SecondDrag:
        trace<FreeFlight::Path, LinearDrag::Path>(inputs, tStart, box, canvas, listener);
        break;
    case DragConfiguration::BothDrag:
        trace<LinearDrag::Path, LinearDrag::Path>(inputs, tStart, box, canvas, listener);
        break;
    }
}

}  // namespace balvento
