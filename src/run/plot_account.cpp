#include "run/plot_account.h"

#include <cstddef>

namespace balvento {
namespace {

CurveAccount curveOf(const std::vector<TraceSample>& samples, Rgb colour, const StillShows& shows)
{
    CurveAccount curve;
    bool drawn = false;
    bool lastShows = false;
    for (const TraceSample& sample : samples) {
        if (!sample.drawn) continue;
        const CurvePoint point{sample.x, sample.y};
        if (!drawn) {
            drawn = true;
            curve.start = point;
            curve.highest = point;
        } else if (point.y > curve.highest.y) {
            curve.highest = point;
        }
        curve.last = point;
        lastShows = shows(sample.at, colour);
        curve.seen = curve.seen || lastShows;
    }
    curve.covered = drawn && !curve.seen;
    if (!samples.empty() && !samples.back().drawn) {
        curve.end = CurveAccount::End::LeavesPlot;
    } else if (!lastShows) {
        curve.end = CurveAccount::End::GoesUnder;
    }
    return curve;
}

}  // namespace

void PlotListener::sampled(int projectile, const TraceSample& sample)
{
    std::vector<TraceSample>& samples = samples_.at(static_cast<std::size_t>(projectile));
    // A pass takes at most one sample per column for each projectile.
    if (samples.empty()) samples.reserve(static_cast<std::size_t>(kLastColumn - kFirstColumn + 1));
    samples.push_back(sample);
}

PlotAccount PlotListener::account(const PlotBox& box, const StillShows& shows) const
{
    PlotAccount account;
    account.scale = scaleNumbers(box);
    account.curves[0] = curveOf(samples_[0], kFirstTrace, shows);
    account.curves[1] = curveOf(samples_[1], kSecondTrace, shows);
    return account;
}

}  // namespace balvento
