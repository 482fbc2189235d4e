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

// Whether the point drawn for a projectile still shows at the end of the
// run, on the surface it was drawn on: a later point of the other curve on
// the same pixel hides it.
using StillShows = std::function<bool(SurfacePoint at, Rgb colour)>;

// Listens to a run's tracing and gives the account of its plot.
class PlotListener final : public TraceListener {
public:
    void sampled(int projectile, std::span<const TraceSample> samples) override;

    // The account of a run of these inputs drawn for the box; with no
    // samples heard, the frame's alone.
    PlotAccount account(const RunInputs& inputs, const PlotBox& box, const StillShows& shows) const;

private:
    // One curve as the samples come: where it starts, its highest point and
    // its last, and every point drawn, to look for one that still shows.
    struct Heard {
        std::vector<SurfacePoint> drawn;
        CurvePoint start;
        CurvePoint highest;
        CurvePoint last;
        bool lastSampleDrawn = false;
    };

    static CurveAccount curveOf(const Heard& heard, Rgb colour, const StillShows& shows);

    std::array<Heard, 2> heard_;
};

}  // namespace balvento
