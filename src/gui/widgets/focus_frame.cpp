#include "gui/widgets/focus_frame.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace balvento {

void paintFocusFrame(QWidget& widget)
{
    if (widget.hasFocus()) drawFocusFrame(widget);
}

void drawFocusFrame(QWidget& widget)
{
    QPainter painter(&widget);
    // Two logical pixels: seen from the back of a classroom, and still whole
    // device pixels at any ratio of 1 or more. One pixel in from the edge, so
    // the style's own outline (the default button's mark among them) stays
    // outside it, and in the text colour of the control's face, which every
    // palette makes stand out from the face: a square ring of its own.
    painter.setPen(
        QPen(widget.palette().color(QPalette::ButtonText), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(widget.rect()).adjusted(2.0, 2.0, -2.0, -2.0));
}

}  // namespace balvento
