#include "gui/widgets/value_label.h"

#include <QPalette>

namespace balvento {

ValueLabel::ValueLabel(const QString& name, const QRect& place, QWidget* parent) : QLabel(parent)
{
    // Set here rather than by QLabel's constructor: setting a text tells the
    // accessibility layer, and the interface it makes then is the one this
    // box keeps (accessibleWordsOf()).
    setText(QStringLiteral("0"));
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

void ValueLabel::showValue(const QString& text)
{
    // A label without an accessible name of its own tells a listening screen
    // reader that its name changed with its text.
    written_ = true;
    setText(text);
}

}  // namespace balvento
