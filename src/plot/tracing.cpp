#include "plot/tracing.h"

#include "model/free_flight.h"
#include "model/linear_drag.h"
#include "plot/mapping.h"

namespace balvento {
namespace {

// A millionth of a twip: far below one pixel (15 twips), far above rounding.
constexpr double kEdgeAllowance = 1e-6;

template <typename Path>
void plotSample(const Path& path, const LaunchSpec& spec, std::int16_t t, double tau, const PlotBox& box,
                Rgb colour, PlotCanvas& canvas)
{
    if (!(tau >= spec.to && tau <= t)) {
        return;
    }
    const Position p = path.position(tau);
    const double X = mapping::surfaceX(box, p.x);
    const double Y = mapping::surfaceY(box, p.y);
    if (isVisible(X, Y)) {
        canvas.drawPoint(static_cast<float>(X), static_cast<float>(Y), colour);
    }
}

template <typename FirstPath, typename SecondPath>
void trace(const RunInputs& inputs, std::int16_t tStart, const PlotBox& box, PlotCanvas& canvas)
{
    const FirstPath first(inputs.first);
    const SecondPath second(inputs.second);
    for (int column = kFirstColumn; column <= kLastColumn; ++column) {
        const double tau = sampleTime(column, tStart, inputs.t);
        plotSample(first, inputs.first, inputs.t, tau, box, kFirstTrace, canvas);
        plotSample(second, inputs.second, inputs.t, tau, box, kSecondTrace, canvas);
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
                       DragConfiguration configuration, PlotCanvas& canvas)
{
    switch (configuration) {
    case DragConfiguration::BothFree:
        trace<FreeFlight::Path, FreeFlight::Path>(inputs, tStart, box, canvas);
        break;
    case DragConfiguration::FirstDrag:
        trace<LinearDrag::Path, FreeFlight::Path>(inputs, tStart, box, canvas);
        break;
    case DragConfiguration::SecondDrag:
        trace<FreeFlight::Path, LinearDrag::Path>(inputs, tStart, box, canvas);
        break;
    case DragConfiguration::BothDrag:
        trace<LinearDrag::Path, LinearDrag::Path>(inputs, tStart, box, canvas);
        break;
    }
}

}  // namespace balvento
