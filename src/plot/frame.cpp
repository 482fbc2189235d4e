#include "plot/frame.h"

#include <cstddef>

#include "plot/mapping.h"
#include "plot/number_text.h"

namespace balvento {
namespace {

// The rows of the vertical axis's marks, top to bottom, and the columns of
// the horizontal axis's, left to right.
constexpr int markRow(int i) noexcept
{
    return 500 + (900 * i);
}

constexpr int markColumn(int i) noexcept
{
    return 500 + (1400 * i);
}

// Coordinates are worked out in double and narrowed once, at the canvas.
void line(PlotCanvas& canvas, double x1, double y1, double x2, double y2)
{
    canvas.drawLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
}

// One mark, the zero-length line that moves the current position to the
// text, then the scale number.
void mark(PlotCanvas& canvas, double x1, double y1, double x2, double y2, double textX, double textY, double value,
          std::string_view separator)
{
    line(canvas, x1, y1, x2, y2);
    line(canvas, textX, textY, textX, textY);
    canvas.printText(numberText(value, separator));
}

void verticalAxis(PlotCanvas& canvas, const PlotBox& box, const ScaleNumbers& numbers, std::string_view separator)
{
    if (box.xMin >= 0.0) {
        line(canvas, 500.0, 500.0, 500.0, 5000.0);
        for (int i = 0; i <= 5; ++i) {
            const int row = markRow(i);
            mark(canvas, 500.0, row, 460.0, row, 100.0, row - 100.0, numbers.vertical.at(static_cast<std::size_t>(i)),
                 separator);
        }
    } else if (box.xMax >= 0.0) {
        const double x0 = mapping::zeroColumn(box);
        line(canvas, x0, 500.0, x0, 5000.0);
        for (int i = 0; i <= 5; ++i) {
            const int row = markRow(i);
            mark(canvas, x0 - 60.0, row, x0, row, x0 - 400.0, row - 100.0,
                 numbers.vertical.at(static_cast<std::size_t>(i)), separator);
        }
    } else {
        line(canvas, 7500.0, 500.0, 7500.0, 5000.0);
        for (int i = 0; i <= 5; ++i) {
            const int row = markRow(i);
            mark(canvas, 7460.0, row, 7500.0, row, 7650.0, row - 100.0,
                 numbers.vertical.at(static_cast<std::size_t>(i)), separator);
        }
    }
}

void horizontalAxis(PlotCanvas& canvas, const PlotBox& box, const ScaleNumbers& numbers, std::string_view separator)
{
    if (box.yMin >= 0.0) {
        line(canvas, 500.0, 5000.0, 7500.0, 5000.0);
        for (int i = 0; i <= 5; ++i) {
            const int column = markColumn(i);
            mark(canvas, column, 5000.0, column, 5060.0, column - 100.0, 5100.0,
                 numbers.horizontal.at(static_cast<std::size_t>(i)), separator);
        }
    } else if (box.yMax >= 0.0) {
        const double y0 = mapping::zeroRow(box);
        line(canvas, 500.0, y0, 7500.0, y0);
        for (int i = 0; i <= 5; ++i) {
            const int column = markColumn(i);
            mark(canvas, column, y0 - 60.0, column, y0, column - 100.0, y0 + 100.0,
                 numbers.horizontal.at(static_cast<std::size_t>(i)), separator);
        }
    } else {
        line(canvas, 500.0, 500.0, 7500.0, 500.0);
        for (int i = 0; i <= 5; ++i) {
            const int column = markColumn(i);
            mark(canvas, column, 500.0, column, 560.0, column - 100.0, 200.0,
                 numbers.horizontal.at(static_cast<std::size_t>(i)), separator);
        }
    }
}

}  // namespace

ScaleNumbers scaleNumbers(const PlotBox& box) noexcept
{
    ScaleNumbers numbers{};
    for (int i = 0; i <= 5; ++i) {
        numbers.vertical.at(static_cast<std::size_t>(i)) = mapping::worldYAt(box, markRow(i));
        numbers.horizontal.at(static_cast<std::size_t>(i)) = mapping::worldXAt(box, markColumn(i));
    }
    return numbers;
}

void drawFrame(PlotCanvas& canvas, const PlotBox& box, std::string_view decimalSeparator)
{
    const ScaleNumbers numbers = scaleNumbers(box);
    verticalAxis(canvas, box, numbers, decimalSeparator);
    horizontalAxis(canvas, box, numbers, decimalSeparator);
}

}  // namespace balvento
