#include "gui/widgets/pictured_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace balvento {

PicturedLabel::PicturedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void PicturedLabel::paintEvent(QPaintEvent* event)
{
    if (!keepsPicture_ || palette().brush(backgroundRole()).style() != Qt::SolidPattern) {
        QLabel::paintEvent(event);
        return;
    }
    const Look look{text(), rect(), palette().cacheKey(), font(), isEnabled(), style(), layoutDirection()};
    picture_.paint(*this, look, [this](QPainter& painter) { drawLook(painter); });
}

void PicturedLabel::drawLook(QPainter& painter)
{
    // The background: the label's own, or the window's it is painted on.
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    drawFrame(&painter);
    // As a label places plain text: aligned by the text's own direction,
    // inside the border, moved in from the side it is aligned to by half an
    // x when it has a border and no indent of its own.
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
    QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int shift = indent();
    if (shift < 0 && frameWidth() != 0) shift = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (shift > 0) {
        if (align & Qt::AlignLeft) inside.setLeft(inside.left() + shift);
        if (align & Qt::AlignRight) inside.setRight(inside.right() - shift);
        if (align & Qt::AlignTop) inside.setTop(inside.top() + shift);
        if (align & Qt::AlignBottom) inside.setBottom(inside.bottom() - shift);
    }
    const int flags = static_cast<int>(align)
                      | (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    style()->drawItemText(&painter, inside, flags, palette(), isEnabled(), text(), foregroundRole());
}

}  // namespace balvento
