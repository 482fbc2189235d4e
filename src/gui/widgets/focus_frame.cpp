#include "gui/widgets/focus_frame.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace balvento {

void paintFocusFrame(QWidget& widget)
{
    if (!widget.hasFocus()) return;
    QPainter painter(&widget);
    // Two logical pixels: seen from the back of a classroom, and still whole
    // device pixels at any ratio of 1 or more.
    painter.setPen(QPen(widget.palette().color(QPalette::Highlight), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(widget.rect()).adjusted(1.0, 1.0, -1.0, -1.0));
}

}  // namespace balvento
