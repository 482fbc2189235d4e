/*
 * Recognises a plain Enter press and clicks the button it stands for, the window's focused button
 * before the default one.
 */
#include "gui/application/default_button.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace balvento {

bool isEnterKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (event.key() == Qt::Key_Return) return modifiers == Qt::NoModifier;
    // Qt marks keypad keys with KeypadModifier, so that one is allowed; Shift+Enter is still
    // refused.
    if (event.key() == Qt::Key_Enter) return modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
    return false;
}

void pressForEnter(const QWidget& window, QPushButton& defaultButton)
{
    auto* focused = qobject_cast<QPushButton*>(window.focusWidget());
    QPushButton& pressed = focused != nullptr ? *focused : defaultButton;
    if (pressed.isEnabled()) pressed.click();
}

}  // namespace balvento
