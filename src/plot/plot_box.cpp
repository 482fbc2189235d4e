/*
 * Works out the world rectangle a projectile's path covers, without sampling the path.
 * computePlotBox picks the free or the drag formulas; both take the end state and the apex and
 * choose the vertical bounds by whether the apex falls inside the flight. combinePlotBoxes then
 * joins two such boxes into one.
 */
#include "plot/plot_box.h"

#include <cmath>

#include "model/angle.h"
#include "model/free_flight.h"
#include "model/linear_drag.h"

namespace balvento {
namespace {

// The horizontal motion keeps one direction, so the launch and the end bound it and the sign of Vo
// * c tells which is on the left.
void horizontalExtent(PlotBox& box, const LaunchSpec& spec, double c, double xEnd)
{
    // A vertical launch has c a hair below zero, so it leans left.
    if ((spec.Vo * c) >= 0.0) {
        box.xMin = spec.Xo;
        box.xMax = xEnd;
    } else {
        box.xMin = xEnd;
        box.xMax = spec.Xo;
    }
}

PlotBox freeFlightBox(const LaunchSpec& spec, std::int16_t t)
{
    const AngleTerms angle(spec.Oo);
    const FlightState end = FreeFlight::endState(spec, t);
    const FreeFlight::Apex a = FreeFlight::apex(spec, t);
    PlotBox box;
    horizontalExtent(box, spec, angle.c, end.x);
    // The highest point is not reached before t: the path is still climbing, so the launch is its
    // bottom and the end its top.
    if (a.tApex >= t) {
        box.yMin = spec.Yo;
        box.yMax = end.y;
    } else if (a.rise >= 0.0) {
        box.yMax = a.hApex;
        box.yMin = (a.gain >= 0.0) ? spec.Yo : end.y;
    } else {
        box.yMax = spec.Yo;
        box.yMin = end.y;
    }
    return box;
}

PlotBox linearDragBox(const LaunchSpec& spec, std::int16_t t)
{
    const AngleTerms angle(spec.Oo);
    const std::int16_t d = i16(t - spec.to);
    const std::int16_t vom = i16(spec.Vo * spec.m);
    // F is 0 at the launch, where the decay is 1, so xEnd starts at Xo; it nears 1 as d grows.
    const double F = 1.0 - LinearDrag::decayAt(spec, t);
    const double w = LinearDrag::terminalSpeed(spec);
    const double xEnd = (((vom * angle.c) * F) / spec.C) + spec.Xo;
    const double yEnd =
        (spec.Yo - (((spec.m * 9.8) * d) / spec.C)) + ((((w + (spec.Vo * angle.s)) * spec.m) * F) / spec.C);

    PlotBox box;
    horizontalExtent(box, spec, angle.c, xEnd);
    if ((spec.Vo * angle.s) < 0.0) {
        box.yMax = spec.Yo;
        box.yMin = yEnd;
        return box;
    }
    // Only reached with Vo * s >= 0, so the logarithm's argument lies in (0, 1].
    const auto [L, tApex] = LinearDrag::apex(spec);
    if (tApex >= t) {
        box.yMin = spec.Yo;
        box.yMax = yEnd;
        return box;
    }
    // m^2 and C^2 reach 40000: exact squares in double, not 16-bit products.
    const double m2 = static_cast<double>(spec.m) * spec.m;
    const double C2 = static_cast<double>(spec.C) * spec.C;
    // With m = C = 1 and Vo * s = 9.8, L = ln(1/2) = -0.693 and the apex is 9.8 - 6.79 = 3.01
    // above Yo.
    const double hApex = ((((m2 * 9.8) * L) / C2) + spec.Yo) + (((vom * angle.s)) / spec.C);
    // The height at t relative to the launch, summed without Yo; its sign tells which of the two
    // is the lower.
    const double gain = ((((w + (spec.Vo * angle.s)) * spec.m) * F) / spec.C) + (((spec.m * (-9.8)) * d) / spec.C);
    box.yMax = hApex;
    box.yMin = (gain >= 0.0) ? spec.Yo : yEnd;
    return box;
}

}  // namespace

PlotBox computePlotBox(const LaunchSpec& spec, std::int16_t t) noexcept
{
    // Tested before the mass, so a projectile without resistance gets its box even with m = 0, and
    // the drag formulas, which divide by C, are not reached with C = 0.
    if (spec.C == 0) {
        return freeFlightBox(spec, t);
    }
    if (spec.m != 0) {
        return linearDragBox(spec, t);
    }
    return PlotBox{};
}

PlotBox combinePlotBoxes(const PlotBox& first, const PlotBox& second) noexcept
{
    PlotBox box = first;
    if (second.xMin < box.xMin) box.xMin = second.xMin;
    if (second.yMin < box.yMin) box.yMin = second.yMin;
    if (second.xMax > box.xMax) box.xMax = second.xMax;
    if (second.yMax > box.yMax) box.yMax = second.yMax;
    return box;
}

}  // namespace balvento
