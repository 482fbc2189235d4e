#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "model/drag_configuration.h"
#include "model/launch_spec.h"
#include "plot/plot_box.h"
#include "plot/plot_canvas.h"

namespace balvento {

inline constexpr int kFirstColumn = 500;
inline constexpr int kLastColumn = 7500;

// Sample instant of column i: the window tStart..t in 7000 equal steps. The
// numerator is an exact integer, the quotient a double; column 500 gives
// tStart and column 7500 gives t exactly.
double sampleTime(int column, std::int16_t tStart, std::int16_t t) noexcept;

// Whether a mapped point is drawn: inside x 500..7500 and y 500..5500 (the
// surface's height), widened by a millionth of a twip so that rounding alone
// never drops a point lying on the edge. Points outside are skipped, never
// clamped.
bool isVisible(double X, double Y) noexcept;

// One sample of one projectile in flight, as the tracing takes it: the
// instant, the world position, where it maps on the surface and whether it
// passed the visibility test and was drawn.
struct TraceSample {
    double tau;
    double x;
    double y;
    SurfacePoint at;
    bool drawn;
};

// The samples a pass took of one projectile, in the order it took them. The
// room is taken once and written only where a sample goes: filled first, it
// would cost a tenth of a listened pass.
class PassSamples {
public:
    PassSamples() = default;  // none, and no room
    explicit PassSamples(std::size_t room);
    void add(const TraceSample& sample) noexcept { samples_[count_++] = sample; }
    std::span<const TraceSample> samples() const noexcept { return {samples_.get(), count_}; }

private:
    std::unique_ptr<TraceSample[]> samples_;
    std::size_t count_ = 0;
};

// Handed, once a pass is over, every sample it took of each projectile; what
// describes the plot in words reads the curves from these. A call for every
// sample would slow the pass by half again.
class TraceListener {
public:
    virtual ~TraceListener() = default;
    // projectile: 0 for projectile 1, 1 for projectile 2.
    virtual void sampled(int projectile, PassSamples samples) = 0;
};

// Samples both trajectories at 7001 instants and draws one point per
// projectile in flight: projectile 1 blue, then projectile 2 red. A listener,
// when given, hears every sample.
void traceTrajectories(const RunInputs& inputs, std::int16_t tStart, const PlotBox& box,
                       DragConfiguration configuration, PlotCanvas& canvas, TraceListener* listener = nullptr);

}  // namespace balvento
