#pragma once

#include <array>
#include <string_view>

#include "plot/plot_box.h"
#include "plot/plot_canvas.h"

namespace balvento {

// The rows of the vertical axis's six marks, top to bottom, and the columns
// of the horizontal axis's, left to right.
constexpr int markRow(int i) noexcept
{
    return 500 + (900 * i);
}

constexpr int markColumn(int i) noexcept
{
    return 500 + (1400 * i);
}

// The world values the frame prints at its marks: the vertical axis's from
// the top row down, the horizontal axis's from the left column on.
struct ScaleNumbers {
    std::array<double, 6> vertical;
    std::array<double, 6> horizontal;
};

ScaleNumbers scaleNumbers(const PlotBox& box) noexcept;

// Two axes, six marks on each and the scale numbers, for the combined box.
// Each axis stands on the world's zero line when the box crosses it,
// otherwise on the plot area's edge nearest to zero.
void drawFrame(PlotCanvas& canvas, const PlotBox& box, std::string_view decimalSeparator = ".");

}  // namespace balvento
