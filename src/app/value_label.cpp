#include "app/value_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace balvento {

ValueLabel::ValueLabel(const QString& name, const QRect& place, QWidget* parent) : QLabel(QStringLiteral("0"), parent)
{
    setObjectName(name);
    setGeometry(place);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The box is white on every desktop theme, so its text is black on every
    // theme too: a dark theme's light text would vanish on it.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
}

void ValueLabel::setMeaning(const QString& meaning)
{
    meaning_ = meaning;
    nameAfterValue();
}

void ValueLabel::showValue(const QString& text)
{
    setText(text);
    nameAfterValue();
}

void ValueLabel::paintEvent(QPaintEvent* event)
{
    if (!keepsPicture_) {
        QLabel::paintEvent(event);
        return;
    }
    const Look look{text(), rect(), palette().cacheKey(), font().key(), isEnabled(), style(), layoutDirection()};
    const bool unchanged = look_.has_value() && *look_ == look;
    look_ = look;
    picture_.paint(*this, unchanged, [this](QPainter& painter) { drawLook(painter); });
}

void ValueLabel::drawLook(QPainter& painter)
{
    // The background Qt fills in before a label paints.
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    drawFrame(&painter);
    // As a label places plain text: inside the border, moved in from the
    // side it is aligned to by half an x when it has a border and no indent
    // of its own.
    QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // A label aligns its text by the text's own direction.
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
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

void ValueLabel::nameAfterValue()
{
    // setAccessibleName() tells a listening screen reader of the change.
    if (!meaning_.isEmpty()) setAccessibleName(meaning_ + QStringLiteral(": ") + text());
}

}  // namespace balvento
