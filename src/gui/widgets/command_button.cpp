#include "gui/widgets/command_button.h"

#include <QKeyEvent>

#include "gui/widgets/focus_frame.h"

namespace balvento {

CommandButton::CommandButton(const QString& name, const QString& text, const QRect& place, QWidget* parent)
    : QPushButton(parent)
{
    // Set here rather than by QPushButton's constructor: setting a text tells
    // the accessibility layer, and the interface it makes then is the one the
    // button keeps.
    setText(text);
    setObjectName(name);
    setGeometry(place);
}

void CommandButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    paintFocusFrame(*this);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // A default button clicks itself on Enter's press; the screen clicks it
    // on the release instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace balvento
