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
    setObjectName(name);
    dressWindow(*this);
}

void Screen::setVisible(bool visible)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
    // Qt 6.4 never tells that a window became visible (renewAccessibleObjects()).
    // Qt 6.8 is not yet tried without this, so it stays for every Qt the
    // program builds with.
    if (visible && !isVisible()) renewAccessibleObjects(*this);
#endif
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
