/*
 * Puts the simulation and title screens into words, for screen readers and tooltips: their
 * controls, the readout, the outcome of a run, and the plot's curves and axes. The two describe
 * functions write tooltips once the controls exist, while accessibleWordsOf answers on demand,
 * choosing its table by the window's objectName. explanationOf reads the tooltips back, so it
 * needs a describe function to have run first. Plot sentences come from PlotWords over a
 * PlotAccount, and PlotDetailCursor walks the lines it gives. Texts are written in Spanish and
 * pass through translate() at each use.
 */
#include "gui/accessibility/accessible_texts.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include <QCoreApplication>
#include <QLocale>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include "gui/layout/simulation_controls.h"
#include "gui/widgets/parameter_slider.h"
#include "gui/widgets/plot_surface.h"
#include "gui/widgets/value_label.h"
#include "plot/number_text.h"
#include "run/readout_cells.h"
#include "run/slider_table.h"

namespace balvento {
namespace {

// The contexts of the words: this file's own, the simulation screen's rows
// (simulation_controls.h) and the readout's quantities (run/readout_cells.h).
constexpr const char* kOwn = "balvento::AccessibleTexts";
constexpr const char* kControls = "balvento::Controls";
constexpr const char* kReadout = "readout";

// A sentence or word of the tables in the program's language; "" stays "".
QString said(const char* context, const char* text)
{
    // Reads the first character unchecked, so a table must hold "" and not null for a missing
    // text. Callers such as withUnit() test the result with isEmpty().
    return *text == '\0' ? QString() : QCoreApplication::translate(context, text);
}

// How a control's tooltip reads.
enum class Tip {
    // setTips() passes the row over; accessibleWordsOf() still uses its name and description.
    None,
    Description,  // its description and explanation: a button, whose caption is its name
};

// One control's accessible name and description, and the longer explanation
// its tooltip adds. An empty name keeps the one Qt gives (a button's text, a
// window's caption).
struct ControlText {
    // Matched whole and with its case by controlTextNamed(). Command1 stands in both tables with
    // different words, so the table has to be chosen by screen before the name is looked up.
    const char* control;  // objectName; the screen itself goes by its own
    const char* name;
    const char* description;  // one short sentence
    // tipOf() adds a blank and this text only when it is not "".
    const char* more;         // the tooltip's explanation after it, or ""
    Tip tip;
};

// A slider's words are in its row (kSliderRows). Its description is its
// range and step, read from the slider itself so that the words cannot drift
// from what the keys do; what its caption stands for, and the other keys, are
// in the tooltip.

constexpr const char* kEchoDescription =
    QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "Muestra el valor del control de su izquierda.");

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for extraction, which lets the
// table be constexpr; said() translates it later. The context in each macro must equal kOwn, or
// the lookup misses and the Spanish source is shown.
constexpr ControlText kSimulationScreen[] = {
    {"Form1", "", QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "Pantalla de simulación."), "", Tip::None},

    // The captions are in kCaptionRows.

    // Its name is the readout itself (readoutSummary), which says what it
    // is; no description, which Orca 48 says twice after a panel's text. It
    // lies over the labels it reads and lets the mouse through to their
    // tooltips.
    {"readoutGroup", "", "", "", Tip::None},

    // Qt reads a button's tooltip as its description: one sentence, and the
    // keys in the guide.
    {"Command1", "", QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "Dibuja el vuelo y escribe el resultado."), "",
     Tip::Description},
    {"Command4", "", QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "Vuelve a la pantalla de título."), "",
     Tip::Description},
    // No tooltip over the plot: it would cover the curves a teacher points
    // at. Its description is what it shows (plotDescription).
    {"Picture1", QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "Gráfico de las trayectorias"), "", "", Tip::None},
};

constexpr ControlText kTitleScreen[] = {
    {"Form2", "", QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "Pantalla de título de Balvento."), "", Tip::None},
    {"Image1", QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "Emblema de Balvento"),
     QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "Dos proyectiles, uno azul y otro rojo, que salen de un cañón."),
     "", Tip::None},
    {"Label2", "Corvanel", QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "El fabricante."), "", Tip::None},
    {"Label1", "Balvento", QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "El programa."), "", Tip::None},
    {"Label3", "Tesmorel", QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "El autor."), "", Tip::None},
    {"Command1", "", QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "Pasa a la pantalla de simulación."), "",
     Tip::Description},
    {"Command2", "", QT_TRANSLATE_NOOP("balvento::AccessibleTexts", "Cierra el programa."), "", Tip::Description},
};

// "de 5 en 5"
QString stepsOf(int step)
{
    // One arg() call fills both places, since it replaces every occurrence of the lowest-numbered
    // marker: a step of 5 gives "de 5 en 5".
    return QCoreApplication::translate("balvento::AccessibleTexts", "de %1 en %1").arg(step);
}

// One short sentence: the range and the arrows' step.
QString sliderDescription(const QScrollBar& slider)
{
    // Each arg() in the chain fills the lowest marker still left. A slider from 0 to 90 with a
    // single step of 5 reads "De 0 a 90, las flechas de 5 en 5."
    return QCoreApplication::translate("balvento::AccessibleTexts", "De %1 a %2, las flechas %3.")
        .arg(slider.minimum())
        .arg(slider.maximum())
        .arg(stepsOf(slider.singleStep()));
}

// What the caption stands for, then every way the slider moves.
QString sliderExplanation(const SliderRow& text, const QScrollBar& slider)
{
    // The line breaks are more than layout: explanationOf() splits the tooltip at them to make its
    // sentences, so each line has to make sense by itself.
    return said(kControls, text.about) + QLatin1Char('\n')
           + QCoreApplication::translate("balvento::AccessibleTexts", "Números enteros de %1 a %2.")
                 .arg(slider.minimum())
                 .arg(slider.maximum())
           + QLatin1Char('\n')
           + QCoreApplication::translate(
                 "balvento::AccessibleTexts",
                 "Las flechas, %1. Re Pág, Av Pág o un clic en la barra, %2. Inicio y Fin, a los extremos.")
                 .arg(stepsOf(slider.singleStep()), stepsOf(slider.pageStep()))
           + QLatin1Char('\n')
           + QCoreApplication::translate("balvento::AccessibleTexts",
                                         "La rueda del ratón, o Control con las flechas, de uno en uno.");
}

template <std::size_t N>
const ControlText* controlTextNamed(const ControlText (&table)[N], const QString& control)
{
    // The row returned lies in a constant table and stays valid for the whole program. nullptr
    // tells accessibleWordsOf() that this control has no row here.
    for (const ControlText& row : table) {
        if (control == QLatin1String(row.control)) return &row;
    }
    return nullptr;
}

const CaptionRow* captionNamed(const QString& control)
{
    for (const CaptionRow& row : kCaptionRows) {
        if (control == QLatin1String(row.name)) return &row;
    }
    return nullptr;
}

// "a, b, c y d": commas, and "y" before the last.
QString listed(QStringList parts)
{
    // Fewer than two parts need no "y": one comes back as it is, none gives an empty string. From
    // a, b and c, takeLast() leaves a and b, and the result is "a, b y c". The list is taken by
    // value because takeLast() shortens it.
    if (parts.size() < 2) return parts.join(QString());
    const QString last = parts.takeLast();
    return QCoreApplication::translate("balvento::AccessibleTexts", "%1 y %2")
        .arg(parts.join(QStringLiteral(", ")), last);
}

QString capitalised(QString text)
{
    // An empty text has no first character to index, so it is returned untouched.
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// "Altura del proyectil 2 en el instante final"
QString readoutName(ReadoutLabel label)
{
    const ReadoutCell& cell = cellOf(label);
    // The second arg() searches the text the first one has filled in, so a quantity's words must
    // not hold a place marker of their own.
    return QCoreApplication::translate("balvento::AccessibleTexts", "%1 del proyectil %2 en el instante final")
        .arg(capitalised(said(kReadout, quantityOf(cell.row).words)))
        .arg(cell.projectile);
}

// A value with its unit: "-67.9 grados".
QString withUnit(const QString& value, ReadoutRow row)
{
    // A quantity without a unit gives the bare value, with no blank trailing after it.
    const QString unit = said(kReadout, quantityOf(row).unit);
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

QString plotEmpty()
{
    return QCoreApplication::translate("balvento::AccessibleTexts", "Vacío hasta que Aceptar dibuja en él.");
}

QString noResultYet()
{
    return QCoreApplication::translate("balvento::AccessibleTexts", "Todavía no hay resultado. Aceptar lo calcula.");
}

// The words of a value box, by what it shows.
AccessibleWords valueWordsOf(const ValueLabel& box)
{
    // The variant holds a pointer to a slider's specification, so get_if gives a pointer to that
    // pointer. It is followed without a null test: a box with this meaning must point at a real
    // specification.
    if (const auto* const* slider = std::get_if<const SliderSpec*>(&box.meaning())) {
        return {said(kControls, sliderRowOf(**slider).echoSpokenName), said(kOwn, kEchoDescription)};
    }
    if (const auto* label = std::get_if<ReadoutLabel>(&box.meaning())) {
        return {readoutName(*label),
                QCoreApplication::translate("balvento::AccessibleTexts", "Se escribe al pulsar Aceptar.")};
    }
    // A box that stands for neither gets empty words, which describeSimulationScreen() takes as a
    // sign to set no tooltip.
    return {};
}

// A control of the screen by its object name; a table's row for a control the
// screen lacks is a mistake found the first time the screen is built.
QWidget& controlNamed(QWidget& screen, const char* name)
{
    // Only direct children are searched, so a control moved into a nested container is no longer
    // found and the call throws.
    auto* control = screen.findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    if (control == nullptr) throw std::logic_error(std::string("no control named ") + name + " to describe");
    return *control;
}

// A tooltip: the name, unless the control shows it already (empty), then the
// description and the explanation after it.
QString tipOf(const QString& name, const char* context, const char* description, const char* more)
{
    // With an empty name the tip is the description alone, such as "Cierra el programa." for a
    // button. A caption passes its spoken name, which goes on a line of its own above the
    // description.
    QString tip = said(context, description);
    if (*more != '\0') tip += QLatin1Char(' ') + said(context, more);
    return name.isEmpty() ? tip : name + QLatin1Char('\n') + tip;
}

// Every control of the screen with words of its own gets its tooltip.
template <std::size_t N>
void setTips(QWidget& screen, const ControlText (&table)[N])
{
    for (const ControlText& row : table) {
        // This test must come before controlNamed(): the rows Form1 and Form2 name the screen
        // itself, which is not among its own children, so looking them up would throw.
        if (row.tip == Tip::None) continue;
        controlNamed(screen, row.control).setToolTip(tipOf(QString(), kOwn, row.description, row.more));
    }
}

// The words for one plot, numbers written with the user's decimal separator.
class PlotWords {
public:
    PlotWords(const PlotAccount& account, const QString& decimalSeparator)
        : account_(account), separator_(decimalSeparator.toStdString())
    {
    }

    QString number(double value) const { return QString::fromStdString(numberText(value, separator_)); }

    // "horizontal 26.1 altura 10.2": no comma between, which may be the
    // decimal separator.
    QString point(const CurvePoint& at) const
    {
        return QCoreApplication::translate("balvento::AccessibleTexts", "horizontal %1 altura %2")
            .arg(number(at.x), number(at.y));
    }

    bool traced() const
    {
        // A covered curve counts as traced: it was drawn, though the other one hides it. When this
        // is false, summary() and details() speak of the axes alone.
        return std::any_of(account_.curves.begin(), account_.curves.end(),
                           [](const CurveAccount& curve) { return curve.seen || curve.covered; });
    }

    // Why a curve that was traced cannot be seen.
    QString unseen(int projectile) const
    {
        const CurveAccount& curve = curveOf(projectile);
        // 3 - projectile swaps 1 and 2. For a covered projectile 2 the sentence is "La curva azul
        // tapa entera la roja."
        return curve.covered
                   ? QCoreApplication::translate("balvento::AccessibleTexts", "La curva %1 tapa entera la %2.")
                         .arg(feminine(3 - projectile), feminine(projectile))
                   : QCoreApplication::translate("balvento::AccessibleTexts",
                                                 "La curva %1 no se ve dentro del gráfico.")
                         .arg(feminine(projectile));
    }

    // "acaba en 70.7 y -51.8", after a start said with its words.
    QString end(int projectile) const
    {
        // Gives a fragment without a capital or full stop, because summary() sets it inside its
        // own sentences. For projectile 1 going under the other at 70.7 and -51.8 it is "acaba
        // bajo la roja, en 70.7 y -51.8".
        const CurveAccount& curve = curveOf(projectile);
        const QString x = number(curve.last.x);
        const QString y = number(curve.last.y);
        switch (curve.end) {
        case CurveAccount::End::LeavesPlot:
            return QCoreApplication::translate("balvento::AccessibleTexts", "sale del gráfico en %1 y %2").arg(x, y);
        case CurveAccount::End::GoesUnder:
            return QCoreApplication::translate("balvento::AccessibleTexts", "acaba bajo la %1, en %2 y %3")
                .arg(feminine(3 - projectile), x, y);
        // The switch has no default, so an enumerator added without a case here would also be told
        // as a plain end.
        case CurveAccount::End::Ends:
            break;
        }
        return QCoreApplication::translate("balvento::AccessibleTexts", "acaba en %1 y %2").arg(x, y);
    }

    // What a sighted student takes in at a glance, in about 15 s at a
    // screen reader's default rate: which curve rises higher and which goes
    // farther, by how much, and where each starts and ends.
    QString summary() const
    {
        if (!traced()) {
            // The vertical numbers are held from the top down, as details() reads them, so back()
            // is the bottom one. Taking it first makes both ranges in the sentence run the same
            // way, from the origin's side outwards.
            const ScaleNumbers& scale = account_.scale;
            return QCoreApplication::translate(
                       "balvento::AccessibleTexts",
                       "Ninguna trayectoria, solo los ejes. En horizontal de %1 a %2, en vertical de %3 a %4.")
                .arg(number(scale.horizontal.front()), number(scale.horizontal.back()), number(scale.vertical.back()),
                     number(scale.vertical.front()));
        }
        const std::optional<CurveComparison> compared = compareCurves(account_);
        if (!compared) {
            // Picks the curve to describe: 1 if it is seen, otherwise 2. The other is reported as
            // unseen, so this branch relies on compareCurves() giving a value whenever both are
            // seen. When neither is, the choice falls on 2 and the text holds unseen(1), then
            // unseen(2).
            const int seen = curveOf(1).seen ? 1 : 2;
            QStringList sentences{unseen(3 - seen)};
            if (curveOf(seen).seen) {
                sentences << QCoreApplication::translate("balvento::AccessibleTexts", "La %1 sale de %2 y %3.")
                                 .arg(feminine(seen), point(curveOf(seen).start), end(seen));
            } else {
                sentences << unseen(seen);
            }
            return sentences.join(QLatin1Char(' '));
        }
        // A lead counts only if it reads differently from zero once written. If 0.02 is written as
        // "0.0", the curves are said to be level, and no sentence claims that one rises 0.0 more.
        const bool higher = compared->higher != 0 && number(compared->higherBy) != number(0.0);
        const bool farther = compared->farther != 0 && number(compared->fartherBy) != number(0.0);
        QString comparison;
        // One curve leading in both respects is named once. Otherwise each half names its own
        // leader or a tie: blue higher by 3.1 and red farther by 4.2 gives "La azul sube 3.1 más,
        // la roja llega 4.2 más lejos."
        if (higher && farther && compared->higher == compared->farther) {
            comparison =
                QCoreApplication::translate("balvento::AccessibleTexts", "La %1 sube %2 más y llega %3 más lejos.")
                    .arg(feminine(compared->higher), number(compared->higherBy), number(compared->fartherBy));
        } else {
            const QString rises = higher
                                      ? QCoreApplication::translate("balvento::AccessibleTexts", "La %1 sube %2 más")
                                            .arg(feminine(compared->higher), number(compared->higherBy))
                                      : QCoreApplication::translate("balvento::AccessibleTexts", "Las dos suben igual");
            const QString goes =
                farther ? QCoreApplication::translate("balvento::AccessibleTexts", "la %1 llega %2 más lejos")
                              .arg(feminine(compared->farther), number(compared->fartherBy))
                        : QCoreApplication::translate("balvento::AccessibleTexts", "llegan igual de lejos");
            comparison = QCoreApplication::translate("balvento::AccessibleTexts", "%1, %2.").arg(rises, goes);
        }
        const CurvePoint& first = account_.curves[0].start;
        const CurvePoint& second = account_.curves[1].start;
        // The starts are compared as they will be spoken, not as doubles, so two that differ only
        // beyond the written digits are told as one shared start. In the other case the second
        // start is given as bare numbers, since the first has already said which is horizontal and
        // which is height.
        const QString ends = point(first) == point(second)
                                 ? QCoreApplication::translate("balvento::AccessibleTexts",
                                                               "Las dos salen de %1, la azul %2, la roja %3.")
                                       .arg(point(first), end(1), end(2))
                                 : QCoreApplication::translate("balvento::AccessibleTexts",
                                                               "La azul sale de %1 y %2, la roja sale de %3 y %4 y %5.")
                                       .arg(point(first), end(1), number(second.x), number(second.y), end(2));
        return comparison + QLatin1Char(' ') + ends;
    }

    // The details, a line of sentences for each curve, then each axis.
    std::vector<QStringList> details() const
    {
        // Each inner list is one line for PlotDetailCursor, which clamps to the line's last
        // sentence, so a line must hold at least one. There are four lines when curves were traced
        // and two, the axes, when not.
        std::vector<QStringList> lines;
        if (traced()) {
            for (const int projectile : {1, 2}) {
                const CurveAccount& curve = curveOf(projectile);
                // "Curva azul del proyectil 1, sale de ..."
                const auto who = [projectile](const QString& what) {
                    // Every sentence repeats the curve and projectile because the cursor reads
                    // sentences out one at a time, and one heard alone must still say whose it is.
                    return QCoreApplication::translate("balvento::AccessibleTexts", "Curva %1 del proyectil %2, %3")
                        .arg(feminine(projectile), QString::number(projectile), what);
                };
                // An unseen curve keeps its line, with the reason as its only sentence, so the
                // second curve and the axes stay at the same positions.
                if (!curve.seen) {
                    lines.push_back({unseen(projectile)});
                    continue;
                }
                QStringList line{who(QCoreApplication::translate("balvento::AccessibleTexts", "sale de %1.")
                                         .arg(point(curve.start))),
                                 who(QCoreApplication::translate("balvento::AccessibleTexts", "lo más alto en %1.")
                                         .arg(point(curve.highest)))};
                // An account without this point gets no sentence about it; the optional may be
                // read only after this test.
                if (curve.back) {
                    line << who(QCoreApplication::translate("balvento::AccessibleTexts",
                                                            "vuelve a su altura de lanzamiento en horizontal %1.")
                                    .arg(number(curve.back->x)));
                }
                line << who(endWithWords(projectile));
                lines.push_back(line);
            }
        }
        const ScaleNumbers& scale = account_.scale;
        // axis() merely repeats the words for the order, so they must agree with how the array is
        // filled: left to right for the horizontal numbers, top to bottom for the vertical ones.
        lines.push_back(axis(QCoreApplication::translate("balvento::AccessibleTexts", "horizontal"),
                             QCoreApplication::translate("balvento::AccessibleTexts", "de izquierda a derecha"),
                             scale.horizontal));
        lines.push_back(axis(QCoreApplication::translate("balvento::AccessibleTexts", "vertical"),
                             QCoreApplication::translate("balvento::AccessibleTexts", "de arriba abajo"),
                             scale.vertical));
        return lines;
    }

private:
    // "acaba en horizontal 70.7 altura -51.8."
    QString endWithWords(int projectile) const
    {
        const CurveAccount& curve = curveOf(projectile);
        // These cases mirror those of end(), but as closed sentences with the coordinates named. A
        // new way for a curve to end needs words in both places.
        switch (curve.end) {
        case CurveAccount::End::LeavesPlot:
            return QCoreApplication::translate("balvento::AccessibleTexts", "sale del gráfico en %1.")
                .arg(point(curve.last));
        case CurveAccount::End::GoesUnder:
            return QCoreApplication::translate("balvento::AccessibleTexts", "acaba bajo la curva %1, en %2.")
                .arg(feminine(3 - projectile), point(curve.last));
        case CurveAccount::End::Ends:
            break;
        }
        return QCoreApplication::translate("balvento::AccessibleTexts", "acaba en %1.").arg(point(curve.last));
    }

    static QString feminine(int projectile)
    {
        // The form agrees with "curva". Any number but 1 reads as red, so the 0 that marks no
        // leader in a comparison has to be ruled out first, as summary() does.
        return projectile == 1 ? QCoreApplication::translate("balvento::AccessibleTexts", "azul")
                               : QCoreApplication::translate("balvento::AccessibleTexts", "roja");
    }

    // Projectiles count from 1 and the array from 0. Any number but 1 picks the second curve, so
    // at() is asked only for 0 or 1.
    const CurveAccount& curveOf(int projectile) const { return account_.curves.at(projectile == 1 ? 0 : 1); }

    // "Eje horizontal, de 0.0 a 106.1, seis números de izquierda a derecha.",
    // then each number.
    QStringList axis(const QString& which, const QString& order, const std::array<double, 6>& values) const
    {
        // The overview sentence comes first, then one for each number, seven in all. The "seis" is
        // fixed in the text and must change with the array's size.
        QStringList line{
            QCoreApplication::translate("balvento::AccessibleTexts", "Eje %1, de %2 a %3, seis números %4.")
                .arg(which, number(values.front()), number(values.back()), order)};
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Positions are spoken from 1: the third value, i = 2, is "Número 3". The first arg()
            // takes %1, which leaves %2 and %3 for the pair after it.
            line << QCoreApplication::translate("balvento::AccessibleTexts", "Número %1 del eje %2, %3.")
                        .arg(i + 1)
                        .arg(which, number(values.at(i)));
        }
        return line;
    }

    // Borrowed, not copied: a PlotWords must not outlive its account. plotSummary() and
    // plotDetails() use one only within a single expression.
    const PlotAccount& account_;
    std::string separator_;
};

// Why the gate refused a run: "los dos proyectiles se lanzan en el instante
// final o después".
QString refusalReason(const GateFailures& failed)
{
    // Launch times come first: if the plot would also lack width or height, only the launch is
    // mentioned.
    if (failed.firstNotBeforeEnd || failed.secondNotBeforeEnd) {
        if (failed.firstNotBeforeEnd && failed.secondNotBeforeEnd) {
            return QCoreApplication::translate("balvento::AccessibleTexts",
                                               "los dos proyectiles se lanzan en el instante final o después");
        }
        // Exactly one of the two failed here, since the case of both has returned, so testing the
        // first is enough to pick the number.
        return QCoreApplication::translate("balvento::AccessibleTexts",
                                           "el proyectil %1 se lanza en el instante final o después")
            .arg(failed.firstNotBeforeEnd ? 1 : 2);
    }
    if (failed.noWidth && failed.noHeight)
        return QCoreApplication::translate("balvento::AccessibleTexts", "el gráfico no tendría ni anchura ni altura");
    if (failed.noWidth) {
        return QCoreApplication::translate(
            "balvento::AccessibleTexts",
            "el gráfico no tendría anchura, pues todo está en la misma posición horizontal");
    }
    // Reached by elimination, without testing noHeight. The caller must therefore pass a refusal
    // with at least one flag set; with none, this reason would be given all the same.
    return QCoreApplication::translate("balvento::AccessibleTexts",
                                       "el gráfico no tendría altura, pues todo está a la misma altura");
}

// Why a run drew the axes alone: "el proyectil 1 tiene resistencia del aire
// y masa 0".
QString frameOnlyReason(const RunOutcome& outcome)
{
    if (outcome.firstWithoutMass && outcome.secondWithoutMass) {
        return QCoreApplication::translate("balvento::AccessibleTexts",
                                           "los dos proyectiles tienen resistencia del aire y masa 0");
    }
    // Takes for granted that one of the flags is set: with neither, projectile 2 would be named.
    return QCoreApplication::translate("balvento::AccessibleTexts",
                                       "el proyectil %1 tiene resistencia del aire y masa 0")
        .arg(outcome.firstWithoutMass ? 1 : 2);
}

}  // namespace

std::optional<AccessibleWords> accessibleWordsOf(const QWidget& control)
{
    // window() gives the control itself when it is a window, so the screens find their own rows,
    // Form1 and Form2, by the same path as their children.
    const QWidget* screen = control.window();
    if (screen == nullptr) return std::nullopt;
    const QString screenName = screen->objectName();
    if (screenName == QLatin1String("Form1")) {
        // Sliders, value boxes and captions are settled before the table is searched: their words
        // live in other tables, and kSimulationScreen has no row for them.
        if (const auto* slider = qobject_cast<const ParameterSlider*>(&control)) {
            return AccessibleWords{
                said(kControls, sliderRowOf(sliderNamed(slider->objectName().toStdString())).spokenName),
                sliderDescription(*slider)};
        }
        // Returns for every value box, even one without a meaning, whose words are then empty
        // rather than nullopt.
        if (const auto* box = qobject_cast<const ValueLabel*>(&control)) return valueWordsOf(*box);
        if (const CaptionRow* caption = captionNamed(control.objectName())) {
            return AccessibleWords{said(kControls, caption->spokenName), said(kControls, caption->description)};
        }
        const ControlText* row = controlTextNamed(kSimulationScreen, control.objectName());
        if (row == nullptr) return std::nullopt;
        if (const auto* plot = qobject_cast<const PlotSurface*>(&control)) {
            // Built anew at each call from the plot's present account, so the description follows
            // the latest drawing. The decimal separator is that of the default locale.
            return AccessibleWords{said(kOwn, row->name), plotSummary(plot->account(), QLocale().decimalPoint())};
        }
        return AccessibleWords{said(kOwn, row->name), said(kOwn, row->description)};
    }
    if (screenName == QLatin1String("Form2")) {
        const ControlText* row = controlTextNamed(kTitleScreen, control.objectName());
        if (row == nullptr) return std::nullopt;
        return AccessibleWords{said(kOwn, row->name), said(kOwn, row->description)};
    }
    return std::nullopt;
}

QString explanationOf(const QWidget& control)
{
    // The plot has no tooltip to read back, so its keys are explained here, before the general
    // path.
    if (qobject_cast<const PlotSurface*>(&control) != nullptr) {
        return QCoreApplication::translate(
            "balvento::AccessibleTexts",
            "Las flechas arriba y abajo pasan de una curva a otra y a los ejes. Las flechas "
            "izquierda y derecha recorren sus puntos y sus números.");
    }
    // Turns the tooltip's lines into sentences: "Altura" above "Muestra el valor." becomes
    // "Altura. Muestra el valor." An empty tooltip splits into no parts and comes back empty, not
    // as a lone full stop.
    QStringList sentences = control.toolTip().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& sentence : sentences) {
        if (!sentence.endsWith(QLatin1Char('.'))) sentence += QLatin1Char('.');
    }
    return sentences.join(QLatin1Char(' '));
}

QString shownValueOf(const ValueLabel& box)
{
    if (const auto* label = std::get_if<ReadoutLabel>(&box.meaning())) {
        // Until a result is written, the box's starting text must not be read out as if it were
        // one.
        if (!box.wasWritten()) return QCoreApplication::translate("balvento::AccessibleTexts", "sin resultado todavía");
        return withUnit(box.text(), readoutRowOf(*label));
    }
    return box.text();
}

void describeSimulationScreen(QWidget& form1)
{
    // The sliders need their final ranges and steps by now: sliderExplanation() writes them into
    // the tooltip as text, and a later change would not show there until this runs again.
    for (auto* slider : form1.findChildren<ParameterSlider*>(Qt::FindDirectChildrenOnly)) {
        const SliderRow& row = sliderRowOf(sliderNamed(slider->objectName().toStdString()));
        slider->setToolTip(said(kControls, row.spokenName) + QLatin1Char('\n') + sliderExplanation(row, *slider));
    }
    for (auto* box : form1.findChildren<ValueLabel*>(Qt::FindDirectChildrenOnly)) {
        const AccessibleWords words = valueWordsOf(*box);
        QString more;
        if (const auto* label = std::get_if<ReadoutLabel>(&box->meaning())) {
            // Starts with a blank because it is appended straight to the description. Slider
            // echoes leave it empty.
            more = QLatin1Char(' ')
                   + QCoreApplication::translate("balvento::AccessibleTexts", "%1 en la pantalla, con un decimal.")
                         .arg(QString::fromUtf8(quantityOf(readoutRowOf(*label)).caption));
        }
        if (!words.name.isEmpty()) box->setToolTip(words.name + QLatin1Char('\n') + words.description + more);
    }
    setTips(form1, kSimulationScreen);
    for (const CaptionRow& row : kCaptionRows) {
        // A caption's texts are translated in the context kControls, unlike the rows that
        // setTips() handles in kOwn. Under the wrong context the translation would not be found.
        controlNamed(form1, row.name)
            .setToolTip(tipOf(said(kControls, row.spokenName), kControls, row.description, row.more));
    }
}

void describeTitleScreen(QWidget& form2)
{
    // Of this table only the two buttons ask for a tooltip; the emblem and the labels get none.
    setTips(form2, kTitleScreen);
}

QString readoutSummary(const std::array<QString, 8>& captions, bool written)
{
    // Before the first result the captions are not looked at, so they may hold anything.
    if (!written) return noResultYet();
    // Projectile by projectile, as the columns read: each quantity named.
    const auto projectile = [&captions](int number) {
        QStringList parts;
        for (const ReadoutQuantity& quantity : kReadoutQuantities) {
            // The label's numeric value is the index, so the captions must be passed in the order
            // of the ReadoutLabel enumeration. at() throws for a value beyond the eight.
            const QString& value = captions.at(static_cast<std::size_t>(readoutLabelOf(number, quantity.row)));
            parts << QCoreApplication::translate("balvento::AccessibleTexts", "%1 %2")
                         .arg(said(kReadout, quantity.words), withUnit(value, quantity.row));
        }
        return QCoreApplication::translate("balvento::AccessibleTexts", "Proyectil %1, %2.")
            .arg(number)
            .arg(listed(parts));
    };
    return QCoreApplication::translate("balvento::AccessibleTexts", "Resultado en el instante final. %1 %2")
        .arg(projectile(1), projectile(2));
}

QString runSentence(const RunOutcome& outcome, const std::array<QString, 8>& captions)
{
    // Only a drawn run reaches the readout after the switch, so the captions must already hold
    // that run's values. The other two results ignore them and say what stayed unchanged.
    switch (outcome.result) {
    case RunResult::Refused:
        return QCoreApplication::translate("balvento::AccessibleTexts",
                                           "No se ha dibujado nada, porque %1. La pantalla sigue como estaba.")
            .arg(noCurvesReason(outcome));
    case RunResult::FrameOnly:
        return QCoreApplication::translate(
                   "balvento::AccessibleTexts",
                   "Solo se han dibujado los ejes, sin trayectorias, porque %1. La lectura sigue como estaba.")
            .arg(noCurvesReason(outcome));
    case RunResult::Drawn:
        break;
    }
    return readoutSummary(captions, true);
}

QString noCurvesReason(const RunOutcome& outcome)
{
    // Gives a clause without a capital or full stop, to follow "porque" in runSentence(). A drawn
    // run has no such reason and gives an empty string.
    switch (outcome.result) {
    case RunResult::Refused:
        return refusalReason(outcome.refused);
    case RunResult::FrameOnly:
        return frameOnlyReason(outcome);
    case RunResult::Drawn:
        break;
    }
    return {};
}

QString plotSummary(const std::optional<PlotAccount>& account, const QString& decimalSeparator)
{
    if (!account) return plotEmpty();
    return PlotWords(*account, decimalSeparator).summary();
}

std::vector<QStringList> plotDetails(const std::optional<PlotAccount>& account, const QString& decimalSeparator)
{
    // One line with one sentence, so the cursor has something to read before anything is drawn.
    if (!account) return {{plotEmpty()}};
    return PlotWords(*account, decimalSeparator).details();
}

QString PlotDetailCursor::step(const std::vector<QStringList>& details, int lines, int sentences)
{
    if (details.empty()) return {};
    const int lineCount = static_cast<int>(details.size());
    // A negative line means that no step has been taken yet. The first step lands on the first
    // sentence whichever way it points, so that sentence is not skipped.
    if (line_ < 0) {
        line_ = 0;
        sentence_ = 0;
    } else if (lines != 0) {
        // Moves stop at the first and last line instead of wrapping round, and a new line is
        // entered at its first sentence. When both arguments are given, sentences is ignored.
        line_ = std::clamp(line_ + lines, 0, lineCount - 1);
        sentence_ = 0;
    } else {
        line_ = std::min(line_, lineCount - 1);
        const int sentenceCount = static_cast<int>(details.at(static_cast<std::size_t>(line_)).size());
        // At either end of the line a further step repeats the same sentence.
        sentence_ = std::clamp(sentence_ + sentences, 0, sentenceCount - 1);
    }
    return details.at(static_cast<std::size_t>(line_)).at(sentence_);
}

QString plotReview(const std::optional<PlotAccount>& account, const QString& decimalSeparator)
{
    QStringList sentences{plotSummary(account, decimalSeparator)};
    // Without an account the details are the same sentence as the summary, so adding them would
    // say it twice.
    if (account) {
        for (const QStringList& line : plotDetails(account, decimalSeparator)) sentences << line;
    }
    return sentences.join(QLatin1Char(' '));
}

}  // namespace balvento
