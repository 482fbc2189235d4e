#include "gui/widgets/command_button.h"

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
    // Outside a dialog an auto-default button takes the default mark when it
    // gains the focus and drops it, for good, when it loses it; the default
    // button is chosen once and for all instead.
    setAutoDefault(false);
}

void CommandButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    paintFocusFrame(*this);
}

}  // namespace balvento
