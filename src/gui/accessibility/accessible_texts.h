#pragma once

#include <array>
#include <optional>

#include <QString>

#include "run/plot_account.h"
#include "run/run.h"

class QWidget;

namespace balvento {

class ValueLabel;

// The Spanish words a screen reader reads out for a control: what it is and,
// in one short sentence, what it does. The visible captions stay as they
// are; the longer explanation is in the tooltips.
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

// What a value box says after its name: its value, with the unit the guide
// gives it; for a readout box never written, that there is no result yet.
QString shownValueOf(const ValueLabel& box);

// The tooltips that tell a student what "to", "Xo" or "C1" mean: the name,
// then the description and the longer explanation. A button already shows
// its name, so its tooltip is its description and explanation.
void describeSimulationScreen(QWidget& form1);
void describeTitleScreen(QWidget& form2);

// The readout block in words, from its eight captions in the order of
// ReadoutLabel: "Resultado en el instante final. Proyectil 1: posición
// horizontal 70.7; altura -51.8; ...". Before the first run that writes it,
// that there is no result yet.
QString readoutSummary(const std::array<QString, 8>& captions, bool written);

// What a press of "Aceptar" tells: the result of a run that drew, why a
// refused run drew nothing, or that a run drew the axes alone and why.
QString runSentence(const RunOutcome& outcome, const std::array<QString, 8>& captions);

// Why a run drew no curves, as runSentence words it: "los dos proyectiles se
// lanzan en el instante final o después", "el proyectil 1 tiene resistencia
// del aire y masa 0"; empty for a run that drew them. Plain Qt strings, for
// the command line too.
QString noCurvesReason(const RunOutcome& outcome);

// What the plot shows, as a sighted student reads it off: the ranges and
// every scale number, and each projectile's curve; empty before any run.
QString plotDescription(const std::optional<PlotAccount>& account, const QString& decimalSeparator);

}  // namespace balvento
