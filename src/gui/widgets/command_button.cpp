#include "gui/widgets/command_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "gui/widgets/focus_frame.h"

namespace balvento {
namespace {

// A button's own handling of a press or a release, with the repaint that
// QAbstractButton makes at once (on the release, before "clicked" runs)
// asked for instead: the button is painted in the event loop's next pass,
// after a click together with what the click changed, rather than in a pass
// of its own.
template <typename Handle>
void paintingLater(QWidget& button, Handle handle)
{
    const QPointer<QWidget> guard(&button);
    button.setUpdatesEnabled(false);
    handle();
    if (guard) button.setUpdatesEnabled(true);  // which asks for the repaint
}

}  // namespace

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
    paintingLater(*this, [&] { QPushButton::keyPressEvent(event); });
}

void CommandButton::keyReleaseEvent(QKeyEvent* event)
{
    paintingLater(*this, [&] { QPushButton::keyReleaseEvent(event); });
}

void CommandButton::mousePressEvent(QMouseEvent* event)
{
    paintingLater(*this, [&] { QPushButton::mousePressEvent(event); });
}

void CommandButton::mouseReleaseEvent(QMouseEvent* event)
{
    paintingLater(*this, [&] { QPushButton::mouseReleaseEvent(event); });
}

}  // namespace balvento
