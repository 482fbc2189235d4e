/*
 * Turns the samples of two projectiles' traces into an account of what the plot shows, and
 * compares the two curves. Samples are stored per projectile by sampled(); account() reads them
 * later, so it describes whatever was stored last. Each curve is first summarised from its samples
 * alone, then its highest point and return are refined from the computed flight. compareCurves()
 * works on the finished account and needs no samples.
 */
#include "run/plot_account.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "run/value_table.h"

namespace balvento {

void PlotListener::sampled(int projectile, PassSamples samples)
{
    // A negative number converts to a huge index, so at() throws for it as it does for one past
    // the end.
    samples_.at(static_cast<std::size_t>(projectile)) = std::move(samples);
}

// With no drawn sample the curve comes back untouched; otherwise exactly one of seen and covered
// ends up true, which account() relies on to tell an undrawn curve from a hidden one.
CurveAccount PlotListener::curveOf(std::span<const TraceSample> samples, Rgb colour, const StillShows& shows)
{
    CurveAccount curve;
    const auto drawn = [](const TraceSample& sample) { return sample.drawn; };
    const auto first = std::find_if(samples.begin(), samples.end(), drawn);
    if (first == samples.end()) return curve;
    const auto last = std::find_if(samples.rbegin(), samples.rend(), drawn);
    const auto pointOf = [](const TraceSample& sample) { return CurvePoint{sample.x, sample.y}; };
    curve.start = pointOf(*first);
    curve.last = pointOf(*last);
    // The highest drawn, the first of equals.
    curve.highest = curve.start;
    // last is a reverse iterator, so last.base() is one past the last drawn sample and the loop
    // includes that sample. Undrawn samples can lie between, hence the test inside.
    for (auto sample = first; sample != last.base(); ++sample) {
        if (sample->drawn && sample->y > curve.highest.y) curve.highest = pointOf(*sample);
    }
    // Whether it shows at all: asked of the points in turn until one does,
    // which is the last or the first nearly always.
    const bool lastShows = shows(last->at, colour);
    curve.seen = lastShows;
    for (auto sample = first; !curve.seen && sample != last.base(); ++sample) {
        curve.seen = sample->drawn && shows(sample->at, colour);
    }
    curve.covered = !curve.seen;
    // Leaving the plot takes precedence: a final undrawn sample gives LeavesPlot even when the
    // last drawn point is also hidden.
    if (!samples.back().drawn) {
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
    account.curves[0] = curveOf(samples_[0].samples(), kFirstTrace, shows);
    account.curves[1] = curveOf(samples_[1].samples(), kSecondTrace, shows);
    const std::optional<DragConfiguration> configuration = selectDragConfiguration(inputs);
    // Without a configuration the sampled highest points stand and no return is filled in.
    if (!configuration) return account;
    // The highest point and the return where the flight has them, as the
    // table of values finds them, not where the samples fell.
    const std::array<const LaunchSpec*, 2> specs{&inputs.first, &inputs.second};
    const std::array<bool, 2> drag{firstHasDrag(*configuration), secondHasDrag(*configuration)};
    for (std::size_t p = 0; p < 2; ++p) {
        CurveAccount& curve = account.curves.at(p);
        if (!curve.seen && !curve.covered) continue;  // nothing of it drawn
        const CharacteristicPoints points = characteristicPointsOf(*specs.at(p), drag.at(p), inputs.t);
        if (points.highest) curve.highest = {points.highest->state.x, points.highest->state.y};
        if (points.back) curve.back = CurvePoint{points.back->state.x, points.back->state.y};
    }
    return account;
}

// Gives nothing unless both curves are seen. In higher and farther, 1 and 2 name the curve and 0
// means a tie.
std::optional<CurveComparison> compareCurves(const PlotAccount& account) noexcept
{
    const CurveAccount& first = account.curves[0];
    const CurveAccount& second = account.curves[1];
    if (!first.seen || !second.seen) return std::nullopt;
    CurveComparison comparison;
    const double rise = first.highest.y - second.highest.y;
    comparison.higher = rise > 0.0 ? 1 : rise < 0.0 ? 2 : 0;
    comparison.higherBy = std::abs(rise);
    // Reach is the horizontal distance between the first and last drawn points, whatever the
    // direction: 0 to -30 against 0 to 20 gives 30 - 20 = 10, so the first is farther by 10.
    const double reach = std::abs(first.last.x - first.start.x) - std::abs(second.last.x - second.start.x);
    comparison.farther = reach > 0.0 ? 1 : reach < 0.0 ? 2 : 0;
    comparison.fartherBy = std::abs(reach);
    return comparison;
}

}  // namespace balvento
