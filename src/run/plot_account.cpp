#include "run/plot_account.h"

#include <cstddef>

namespace balvento {
namespace {

CurveAccount curveOf(const std::vector<TraceSample>& samples, Rgb colour, const StillShows& shows)
{
    CurveAccount curve;
    std::size_t lastShown = 0;
    bool drawn = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const TraceSample& sample = samples[i];
        drawn = drawn || sample.drawn;
        if (!sample.drawn || !shows(sample.at, colour)) continue;
        const CurvePoint point{sample.x, sample.y};
        if (!curve.seen) {
            curve.seen = true;
            curve.start = point;
            curve.highest = point;
        } else if (point.y > curve.highest.y) {
            curve.highest = point;
        }
        curve.last = point;
        lastShown = i;
    }
    if (!curve.seen) {
        curve.covered = drawn;
        return curve;
    }
    if (lastShown + 1 < samples.size()) {
        curve.end = samples[lastShown + 1].drawn ? CurveAccount::End::GoesUnder : CurveAccount::End::LeavesPlot;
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
