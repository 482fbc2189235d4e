#pragma once

#include <cstdint>

#include "model/launch_spec.h"

namespace balvento {

// The world region a run plots, in the units of Xo and Yo.
struct PlotBox {
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
};

// The box that encloses one projectile's path from its launch to t, in closed
// form. A projectile with resistance but no mass keeps the zero box. For drag
// with t before the launch the exponential may overflow and the box hold
// infinities; the drawing gate turns such a run away.
PlotBox computePlotBox(const LaunchSpec& spec, std::int16_t t) noexcept;

// The smallest box holding both.
PlotBox combinePlotBoxes(const PlotBox& first, const PlotBox& second) noexcept;

}  // namespace balvento
