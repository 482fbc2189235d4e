#pragma once

#include "plot/plot_box.h"

// World-to-surface mapping of the plot, in twips: the combined box fills the
// plot area x 500..7500, y 500..5000, y growing downwards. Each form is the
// exact evaluation order the plot uses; the gate guarantees a box of non-zero
// width and height.
namespace balvento::mapping {

inline constexpr double kLeft = 500.0;
inline constexpr double kRight = 7500.0;
inline constexpr double kTop = 500.0;
inline constexpr double kBottom = 5000.0;
inline constexpr double kSurfaceHeight = 5500.0;

// The point mapping with the terms that depend on the box alone taken once: a
// tracing pass maps thousands of points through one box. surfaceX and
// surfaceY go through it too, so the evaluation order exists only here.
class SurfaceMap {
public:
    explicit SurfaceMap(const PlotBox& b) noexcept
        : xOffset_((b.xMax * 500.0) - (b.xMin * 7500.0)), xSpan_(b.xMax - b.xMin),
          yOffset_((b.yMin * 500.0) - (b.yMax * 5000.0)), ySpan_(b.yMin - b.yMax)
    {
    }

    // Surface column of world x: xMin to 500, xMax to 7500.
    double x(double worldX) const noexcept { return ((7000.0 * worldX) + xOffset_) / xSpan_; }

    // Surface row of world y: yMax to 500 at the top, yMin to 5000 at the bottom.
    double y(double worldY) const noexcept { return ((4500.0 * worldY) + yOffset_) / ySpan_; }

private:
    double xOffset_;
    double xSpan_;
    double yOffset_;
    double ySpan_;
};

// Surface column of world x: xMin to 500, xMax to 7500.
inline double surfaceX(const PlotBox& b, double x) noexcept
{
    return SurfaceMap(b).x(x);
}

// Surface row of world y: yMax to 500 at the top, yMin to 5000 at the bottom.
inline double surfaceY(const PlotBox& b, double y) noexcept
{
    return SurfaceMap(b).y(y);
}

// Column of the world's x = 0 line.
inline double zeroColumn(const PlotBox& b) noexcept
{
    return ((500.0 * b.xMax) - (7500.0 * b.xMin)) / (b.xMax - b.xMin);
}

// Row of the world's y = 0 line.
inline double zeroRow(const PlotBox& b) noexcept
{
    return ((5000.0 * b.yMax) - (500.0 * b.yMin)) / (b.yMax - b.yMin);
}

// World x at a whole surface column, for the scale numbers.
inline double worldXAt(const PlotBox& b, int column) noexcept
{
    return (((7500.0 * b.xMin) - (500.0 * b.xMax)) / 7000.0) + (column * ((b.xMax - b.xMin) / 7000.0));
}

// World y at a whole surface row, for the scale numbers.
inline double worldYAt(const PlotBox& b, int row) noexcept
{
    return (((5000.0 * b.yMax) - (500.0 * b.yMin)) / 4500.0) + (row * ((b.yMin - b.yMax) / 4500.0));
}

}  // namespace balvento::mapping
