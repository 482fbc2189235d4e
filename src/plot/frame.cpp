/*
 * Draws the plot's two axes, their marks and scale numbers on a PlotCanvas. drawFrame() works out
 * the number values and the axis positions once, then draws the vertical axis before the
 * horizontal one. For each axis the number texts are formed first, so that every printed number
 * carries all six along with the line positions. Text starts at the canvas's current position, so
 * each mark's lines must be drawn before its number is printed.
 */
#include "plot/frame.h"

#include <cstddef>

#include "plot/mapping.h"
#include "plot/number_text.h"

namespace balvento {
namespace {

// Coordinates are worked out in double and narrowed once, at the canvas.
void line(PlotCanvas& canvas, double x1, double y1, double x2, double y2)
{
    canvas.drawLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
}

// Both axes and their marks, for a surface that sets each number against its
// axis; the lines themselves are drawn from the box below.
ScaleNumberPlace linesOf(const PlotBox& box)
{
    // The braces zero the rest: both side flags stay false unless a branch sets them, and axis and
    // mark are filled in later, by axisPlace() and mark().
    ScaleNumberPlace lines{};
    if (box.xMin >= 0.0) {
        lines.verticalAxis = 500.0f;
        lines.verticalMarksFrom = 460.0f;
    } else if (box.xMax >= 0.0) {
        // Reached only with xMin < 0 <= xMax, so the width zeroColumn() divides by is above zero.
        // For x from -100 to 250 the axis stands at 875000 / 350 = 2500 and its marks start at
        // 2440.
        lines.verticalAxis = static_cast<float>(mapping::zeroColumn(box));
        lines.verticalMarksFrom = static_cast<float>(mapping::zeroColumn(box) - 60.0);
    } else {
        lines.verticalAxis = 7500.0f;
        lines.verticalMarksFrom = 7460.0f;
        lines.numbersRight = true;
    }
    lines.verticalMarksTo = lines.verticalAxis;
    if (box.yMin >= 0.0) {
        lines.horizontalAxis = 5000.0f;
        lines.horizontalMarksFrom = 5000.0f;
        lines.horizontalMarksTo = 5060.0f;
    } else if (box.yMax >= 0.0) {
        // For y from -50 to 100 the axis lies at 525000 / 150 = 3500, its marks spanning rows 3440
        // to 3500.
        lines.horizontalAxis = static_cast<float>(mapping::zeroRow(box));
        lines.horizontalMarksFrom = static_cast<float>(mapping::zeroRow(box) - 60.0);
        lines.horizontalMarksTo = lines.horizontalAxis;
    } else {
        lines.horizontalAxis = 500.0f;
        lines.horizontalMarksFrom = 500.0f;
        lines.horizontalMarksTo = 560.0f;
        lines.numbersAbove = true;
    }
    return lines;
}

// The place of one axis's numbers, their texts included.
ScaleNumberPlace axisPlace(ScaleNumberPlace lines, ScaleNumberPlace::Axis axis, const std::array<double, 6>& values,
                           std::string_view separator)
{
    // The lines come in by value, so each axis fills its own copy and the caller's stays as it
    // was.
    lines.axis = axis;
    for (std::size_t i = 0; i < values.size(); ++i) lines.axisNumbers.at(i) = numberText(values.at(i), separator);
    return lines;
}

// One mark, the zero-length line that moves the current position to the
// text, then the scale number: the i-th of its axis.
void mark(PlotCanvas& canvas, double x1, double y1, double x2, double y2, double textX, double textY,
          ScaleNumberPlace& place, int i, int markAt)
{
    line(canvas, x1, y1, x2, y2);
    // Must come after the mark's own line, which leaves the current position at the mark's end.
    line(canvas, textX, textY, textX, textY);
    place.mark = static_cast<float>(markAt);
    canvas.printScaleNumber(place.axisNumbers.at(static_cast<std::size_t>(i)), place);
}

// The branches and coordinates here must match those of linesOf(), because a surface may set the
// numbers by those lines rather than by the current position.
void verticalAxis(PlotCanvas& canvas, const PlotBox& box, const ScaleNumbers& numbers, std::string_view separator,
                  const ScaleNumberPlace& lines)
{
    ScaleNumberPlace at = axisPlace(lines, ScaleNumberPlace::Axis::Vertical, numbers.vertical, separator);
    if (box.xMin >= 0.0) {
        line(canvas, 500.0, 500.0, 500.0, 5000.0);
        for (int i = 0; i <= 5; ++i) {
            const int row = markRow(i);
            mark(canvas, 500.0, row, 460.0, row, 100.0, row - 100.0, at, i, row);
        }
    } else if (box.xMax >= 0.0) {
        const double x0 = mapping::zeroColumn(box);
        line(canvas, x0, 500.0, x0, 5000.0);
        for (int i = 0; i <= 5; ++i) {
            const int row = markRow(i);
            mark(canvas, x0 - 60.0, row, x0, row, x0 - 400.0, row - 100.0, at, i, row);
        }
    } else {
        line(canvas, 7500.0, 500.0, 7500.0, 5000.0);
        for (int i = 0; i <= 5; ++i) {
            const int row = markRow(i);
            mark(canvas, 7460.0, row, 7500.0, row, 7650.0, row - 100.0, at, i, row);
        }
    }
}

// Tied to linesOf() in the same way, with yMin and yMax choosing the row.
void horizontalAxis(PlotCanvas& canvas, const PlotBox& box, const ScaleNumbers& numbers, std::string_view separator,
                    const ScaleNumberPlace& lines)
{
    ScaleNumberPlace at = axisPlace(lines, ScaleNumberPlace::Axis::Horizontal, numbers.horizontal, separator);
    if (box.yMin >= 0.0) {
        line(canvas, 500.0, 5000.0, 7500.0, 5000.0);
        for (int i = 0; i <= 5; ++i) {
            const int column = markColumn(i);
            mark(canvas, column, 5000.0, column, 5060.0, column - 100.0, 5100.0, at, i, column);
        }
    } else if (box.yMax >= 0.0) {
        const double y0 = mapping::zeroRow(box);
        line(canvas, 500.0, y0, 7500.0, y0);
        for (int i = 0; i <= 5; ++i) {
            const int column = markColumn(i);
            mark(canvas, column, y0 - 60.0, column, y0, column - 100.0, y0 + 100.0, at, i, column);
        }
    } else {
        line(canvas, 500.0, 500.0, 7500.0, 500.0);
        for (int i = 0; i <= 5; ++i) {
            const int column = markColumn(i);
            // The numbers go above the top edge, at row 200, clear of the marks that hang from 500
            // to 560.
            mark(canvas, column, 500.0, column, 560.0, column - 100.0, 200.0, at, i, column);
        }
    }
}

}  // namespace

ScaleNumbers scaleNumbers(const PlotBox& box) noexcept
{
    ScaleNumbers numbers{};
    for (int i = 0; i <= 5; ++i) {
        // Row 500 gives yMax and row 5000 yMin, up to rounding: for y from 0 to 100 the six values
        // run 100, 80, 60, 40, 20, 0.
        numbers.vertical.at(static_cast<std::size_t>(i)) = mapping::worldYAt(box, markRow(i));
        numbers.horizontal.at(static_cast<std::size_t>(i)) = mapping::worldXAt(box, markColumn(i));
    }
    return numbers;
}

void drawFrame(PlotCanvas& canvas, const PlotBox& box, std::string_view decimalSeparator)
{
    const ScaleNumbers numbers = scaleNumbers(box);
    const ScaleNumberPlace lines = linesOf(box);
    verticalAxis(canvas, box, numbers, decimalSeparator, lines);
    horizontalAxis(canvas, box, numbers, decimalSeparator, lines);
}

}  // namespace balvento
