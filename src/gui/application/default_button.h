#pragma once

class QKeyEvent;
class QPushButton;
class QWidget;

namespace balvento {

// A plain window has none of a dialog's default-button handling; the screens
// take it over from QDialog in these two steps.

// Return, or Enter on the keypad, without other modifiers.
bool isEnterKey(const QKeyEvent& event);

// What Enter presses once the focused control has passed it on: the focused
// button if there is one (only a button that is not the default passes it on),
// otherwise the window's default button.
void pressForEnter(const QWidget& window, QPushButton& defaultButton);

}  // namespace balvento
