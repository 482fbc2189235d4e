#include "plot/tracing.h"

#include "model/free_flight.h"
#include "model/linear_drag.h"
#include "plot/mapping.h"

namespace balvento {
namespace {

// A millionth of a twip: far below one pixel (15 twips), far above rounding.
constexpr double kEdgeAllowance = 1e-6;

// One projectile of a pass: its path, its flight interval and its colour.
// Everything that depends only on the launch is taken once per pass.
template <typename Path, Rgb colour>
class Trace {
public:
    Trace(const LaunchSpec& spec, std::int16_t t) noexcept : path_(spec), to_(spec.to), t_(t) {}

    void plot(double tau, const mapping::SurfaceMap& map, PlotCanvas& canvas, TraceListener* listener) const
    {
        if (!(tau >= to_ && tau <= t_)) {
            return;
        }
        const Position p = path_.position(tau);
        const double X = map.x(p.x);
        const double Y = map.y(p.y);
        const SurfacePoint at{static_cast<float>(X), static_cast<float>(Y)};
        const bool visible = isVisible(X, Y);
        if (visible) {
            canvas.drawPoint(at.x, at.y, colour);
        }
        if (listener != nullptr) {
            listener->sampled(colour == kFirstTrace ? 0 : 1, {tau, p.x, p.y, at, visible});
        }
    }

private:
    Path path_;
    double to_;  // the launch test compares the double tau with the integers
    double t_;
};

template <typename FirstPath, typename SecondPath>
void trace(const RunInputs& inputs, std::int16_t tStart, const PlotBox& box, PlotCanvas& canvas,
           TraceListener* listener)
{
    const mapping::SurfaceMap map(box);
    const Trace<FirstPath, kFirstTrace> first(inputs.first, inputs.t);
    const Trace<SecondPath, kSecondTrace> second(inputs.second, inputs.t);
    for (int column = kFirstColumn; column <= kLastColumn; ++column) {
        const double tau = sampleTime(column, tStart, inputs.t);
        first.plot(tau, map, canvas, listener);
        second.plot(tau, map, canvas, listener);
    }
}

}  // namespace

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
