#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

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

// A control's longer explanation, for "What's this?" (Shift+F1): what its
// tooltip shows, each line a sentence; for the plot, which shows no tooltip,
// how the arrow keys read it. Not the controls' help text: Orca 48 says
// that at every Tab stop.
QString explanationOf(const QWidget& control);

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

// What the plot shows, as a sighted student takes it in at a glance: which
// curve rises higher and which goes farther, by how much, where each starts
// and ends; the axes' ranges when no curve was traced. Its Tab stop says it.
QString plotSummary(const std::optional<PlotAccount>& account, const QString& decimalSeparator);

// The details, on demand: a line of sentences for each curve (its start,
// highest point and end) and for each axis (its range, then each scale
// number). The arrow keys step through them (PlotDetailCursor).
std::vector<QStringList> plotDetails(const std::optional<PlotAccount>& account, const QString& decimalSeparator);

// Where the arrow keys stand in the plot's details: before the first line
// (the summary), or at a sentence of a line.
class PlotDetailCursor {
public:
    // Up and Down move a line (to its first sentence), Left and Right a
    // sentence along it, never past an end; the first key goes to the first
    // line. The sentence arrived at.
    QString step(const std::vector<QStringList>& details, int lines, int sentences);
    // Back before the first line: a new plot.
    void reset() noexcept { line_ = -1; }

private:
    int line_ = -1;
    int sentence_ = 0;
};

// The summary and every detail, in order, for a review of the whole window.
QString plotReview(const std::optional<PlotAccount>& account, const QString& decimalSeparator);

}  // namespace balvento
