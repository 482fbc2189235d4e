#include "run/plot_account.h"

#include <cstddef>

#include "run/value_table.h"

namespace balvento {

void PlotListener::sampled(int projectile, std::span<const TraceSample> samples)
{
    Heard& curve = heard_.at(static_cast<std::size_t>(projectile));
    curve.drawn.reserve(samples.size());
    for (const TraceSample& sample : samples) {
        curve.lastSampleDrawn = sample.drawn;
        if (!sample.drawn) continue;
        const CurvePoint point{sample.x, sample.y};
        if (curve.drawn.empty()) {
            curve.start = point;
            curve.highest = point;
        } else if (point.y > curve.highest.y) {
            curve.highest = point;
        }
        curve.last = point;
        curve.drawn.push_back(sample.at);
    }
}

CurveAccount PlotListener::curveOf(const Heard& heard, Rgb colour, const StillShows& shows)
{
    CurveAccount curve;
    if (heard.drawn.empty()) return curve;
    curve.start = heard.start;
    curve.highest = heard.highest;
    curve.last = heard.last;
    // Whether it shows at all: asked of the points in turn until one does,
    // which is the last or the first nearly always.
    const bool lastShows = shows(heard.drawn.back(), colour);
    curve.seen = lastShows;
    for (auto at = heard.drawn.begin(); !curve.seen && at != heard.drawn.end(); ++at) curve.seen = shows(*at, colour);
    curve.covered = !curve.seen;
    if (!heard.lastSampleDrawn) {
        curve.end = CurveAccount::End::LeavesPlot;
    } else if (!lastShows) {
        curve.end = CurveAccount::End::GoesUnder;
    }
    return curve;
}

PlotAccount PlotListener::account(const RunInputs& inputs, const PlotBox& box, const StillShows& shows) const
{
    PlotAccount account;
    account.scale = scaleNumbers(box);
    account.curves[0] = curveOf(heard_[0], kFirstTrace, shows);
    account.curves[1] = curveOf(heard_[1], kSecondTrace, shows);
    const std::optional<DragConfiguration> configuration = selectDragConfiguration(inputs);
    if (!configuration) return account;
    // The highest point and the return where the flight has them, as the
    // table of values finds them, not where the samples fell.
    const std::array<const LaunchSpec*, 2> specs{&inputs.first, &inputs.second};
    const std::array<bool, 2> drag{firstHasDrag(*configuration), secondHasDrag(*configuration)};
    for (std::size_t p = 0; p < 2; ++p) {
        CurveAccount& curve = account.curves.at(p);
        if (heard_.at(p).drawn.empty()) continue;
        const CharacteristicPoints points = characteristicPointsOf(*specs.at(p), drag.at(p), inputs.t);
        if (points.highest) curve.highest = {points.highest->state.x, points.highest->state.y};
        if (points.back) curve.back = CurvePoint{points.back->state.x, points.back->state.y};
    }
    return account;
}

}  // namespace balvento
