#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "plot/frame.h"
#include "plot/plot_box.h"
#include "plot/plot_canvas.h"
#include "plot/tracing.h"
#include "run/run.h"

// What a run's plot shows, in the terms a student reads it off in: the scale
// numbers and, for each projectile, where its curve starts, its highest point
// and where it ends. Taken from the samples the tracing draws, so that the
// words can never tell another curve than the one on the screen.
namespace balvento {

// A point of a curve, in world units.
struct CurvePoint {
    double x = 0.0;
    double y = 0.0;
};

struct CurveAccount {
    enum class End {
        Ends,        // the last point drawn, the projectile at the end time, shows
        LeavesPlot,  // the last samples fall outside the plot
        GoesUnder,   // the last point drawn lies under the other curve
    };

    bool seen = false;     // some point of it shows; the points below hold only then
    bool covered = false;  // drawn, but the other curve lies over all of it
    CurvePoint start;      // its first point drawn
    // Its highest point: where the projectile tops its flight
    // (characteristicPointsOf) when it does so by the end time, otherwise the
    // highest point drawn, the first of equals.
    CurvePoint highest;
    CurvePoint last;  // its last point drawn
    // Where it comes back down to its launch height, when it does by the end
    // time (characteristicPointsOf).
    std::optional<CurvePoint> back;
    End end = End::Ends;
};

struct PlotAccount {
    ScaleNumbers scale{};
    std::array<CurveAccount, 2> curves{};  // projectile 1, projectile 2
};

// How the two curves compare, as the plot shows them: which rises higher
// (its highest point drawn) and which goes farther (horizontally, from its
// first point drawn to its last), and by how much, in world units. Only
// when both curves are seen; this is the one place the comparison is made.
struct CurveComparison {
    int higher = 0;  // 1 or 2; 0 when they rise as high
    double higherBy = 0.0;
    int farther = 0;  // 1 or 2; 0 when they go as far
    double fartherBy = 0.0;
};

std::optional<CurveComparison> compareCurves(const PlotAccount& account) noexcept;

// Whether the point drawn for a projectile still shows at the end of the
// run, on the surface it was drawn on: a later point of the other curve on
// the same pixel hides it.
using StillShows = std::function<bool(SurfacePoint at, Rgb colour)>;

// Listens to a run's tracing and gives the account of its plot.
class PlotListener final : public TraceListener {
public:
    void sampled(int projectile, PassSamples samples) override;

    // The account of a run of these inputs drawn for the box; with no
    // samples heard, the frame's alone.
    PlotAccount account(const RunInputs& inputs, const PlotBox& box, const StillShows& shows) const;

private:
    static CurveAccount curveOf(std::span<const TraceSample> samples, Rgb colour, const StillShows& shows);
    std::array<PassSamples, 2> samples_;  // projectile 1, projectile 2
};

}  // namespace balvento
