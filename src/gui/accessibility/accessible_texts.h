#pragma once

#include <array>
#include <optional>

#include <QString>

class QWidget;

namespace balvento {

// The Spanish words a screen reader reads out for a control: what it is and
// what it does. The visible captions stay as they are.
struct AccessibleWords {
    QString name;  // empty: the name Qt gives it, a button's caption or a window's title
    QString description;
};

// The words for a control of either screen, or for the screen itself; none
// for a widget the screens do not describe. They are asked for when a screen
// reader reads the control, not set on it: setting them would announce a
// change for every control while a screen is being built, a flood a running
// screen reader drops events from. For a value box the name is what the
// value stands for; the box's accessible name goes on with the value.
std::optional<AccessibleWords> accessibleWordsOf(const QWidget& control);

// The tooltips that tell a student what "to", "Xo" or "C1" mean: the name,
// then the description. A button already shows its name, so its tooltip is
// its description, which Qt also reads out as the button's description.
void describeSimulationScreen(QWidget& form1);
void describeTitleScreen(QWidget& form2);

// The readout block in one sentence, from its eight captions in the order of
// ReadoutLabel: "Resultado en el instante final: proyectil 1, X 70.7, Y -51.8,
// V 37.6, O -67.9; proyectil 2, X ...".
QString readoutSummary(const std::array<QString, 8>& captions);

}  // namespace balvento
