#include "gui/screens/screen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "gui/accessibility/screen_accessibility.h"
#include "gui/application/window_frame.h"

namespace balvento {
namespace {

// Return, or Enter on the keypad, without other modifiers.
bool isEnterKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (event.key() == Qt::Key_Return) return modifiers == Qt::NoModifier;
    if (event.key() == Qt::Key_Enter) return modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
    return false;
}

}  // namespace

Screen::Screen(const QString& name)
{
    // Before the first accessible interface of the window or its controls is
    // asked for, which setting the caption already does.
    useAccessibleInterfaces();
    setObjectName(name);
    dressWindow(*this);
}

void Screen::setVisible(bool visible)
{
    if (visible && !isVisible()) renewAccessibleObjects(*this);
    QWidget::setVisible(visible);
}

void Screen::setDefaultButton(QPushButton* button)
{
    button->setDefault(true);
    defaultButton_ = button;
}

void Screen::closeEvent(QCloseEvent* event)
{
    emit closing();
    event->accept();
}

void Screen::keyPressEvent(QKeyEvent* event)
{
    // Only keys the focused control passed on arrive here. The default
    // button takes Enter itself; another button passes it on, and then it is
    // that button Enter presses.
    if (defaultButton_ != nullptr && isEnterKey(*event)) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton& pressed = focused != nullptr ? *focused : *defaultButton_;
        if (pressed.isEnabled()) pressed.click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace balvento
