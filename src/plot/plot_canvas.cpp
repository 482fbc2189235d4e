/*
 * Calls the concrete surface's painting, then updates the current position that text starts from;
 * painting points leaves that position alone.
 */
#include "plot/plot_canvas.h"

namespace balvento {

void PlotCanvas::clear()
{
    paintClear();
    position_ = {0.0f, 0.0f};
}

void PlotCanvas::drawLine(float x1, float y1, float x2, float y2)
{
    paintLine({x1, y1}, {x2, y2});
    position_ = {x2, y2};
}

void PlotCanvas::paintPoints(std::span<const TracePoint> points)
{
    for (const TracePoint& point : points) paintPoint(point.at.x, point.at.y, point.colour);
}

}  // namespace balvento
