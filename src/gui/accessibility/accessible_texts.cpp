#include "gui/accessibility/accessible_texts.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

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

// How a control's tooltip reads.
enum class Tip {
    None,
    Description,  // its description and explanation: a button, whose caption is its name
};

// One control's accessible name and description, and the longer explanation
// its tooltip adds. An empty name keeps the one Qt gives (a button's text, a
// window's caption).
struct ControlText {
    const char* control;  // objectName; the screen itself goes by its own
    const char* name;
    const char* description;  // one short sentence
    const char* more;         // the tooltip's explanation after it, or ""
    Tip tip;
};

// A slider's words are in its row (kSliderRows). Its description is its
// range and step, read from the slider itself so that the words cannot drift
// from what the keys do; what its caption stands for, and the other keys, are
// in the tooltip.

constexpr const char* kEchoDescription = "Muestra el valor del control de su izquierda.";

constexpr ControlText kSimulationScreen[] = {
    {"Form1", "", "Pantalla de simulación.", "", Tip::None},

    // The captions are in kCaptionRows.

    // Its name is the readout itself (readoutSummary). It lies over the
    // labels it reads and lets the mouse through to their tooltips.
    {"readoutGroup", "", "Los valores en el instante final.", "", Tip::None},

    // Qt reads a button's tooltip as its description: one sentence, and the
    // keys in the guide.
    {"Command1", "", "Dibuja el vuelo y escribe el resultado.", "", Tip::Description},
    {"Command4", "", "Vuelve a la pantalla de título.", "", Tip::Description},
    // No tooltip over the plot: it would cover the curves a teacher points
    // at. Its description is what it shows (plotDescription).
    {"Picture1", "Gráfico de las trayectorias", "", "", Tip::None},
};

constexpr ControlText kTitleScreen[] = {
    {"Form2", "", "Pantalla de título de Balvento.", "", Tip::None},
    {"Image1", "Emblema de Balvento", "Dos proyectiles, uno azul y otro rojo, que salen de un cañón.", "", Tip::None},
    {"Label2", "Corvanel", "El fabricante.", "", Tip::None},
    {"Label1", "Balvento", "El programa.", "", Tip::None},
    {"Label3", "Tesmorel", "El autor.", "", Tip::None},
    {"Command1", "", "Pasa a la pantalla de simulación.", "", Tip::Description},
    {"Command2", "", "Cierra el programa.", "", Tip::Description},
};

// "de 5 en 5"
QString stepsOf(int step)
{
    return QStringLiteral("de %1 en %1").arg(step);
}

// One short sentence: the range and the arrows' step.
QString sliderDescription(const QScrollBar& slider)
{
    return QStringLiteral("De %1 a %2; las flechas, %3.")
        .arg(slider.minimum())
        .arg(slider.maximum())
        .arg(stepsOf(slider.singleStep()));
}

// What the caption stands for, then every way the slider moves.
QString sliderExplanation(const SliderRow& text, const QScrollBar& slider)
{
    return QString::fromUtf8(text.about) + QLatin1Char('\n')
           + QStringLiteral("Números enteros de %1 a %2.").arg(slider.minimum()).arg(slider.maximum())
           + QLatin1Char('\n')
           + QStringLiteral("Flechas: %1; Re Pág, Av Pág o clic en la barra: %2; Inicio y Fin: a los extremos.")
                 .arg(stepsOf(slider.singleStep()), stepsOf(slider.pageStep()))
           + QLatin1Char('\n') + QStringLiteral("Rueda del ratón o Ctrl+flechas: de uno en uno.");
}

template <std::size_t N>
const ControlText* controlTextNamed(const ControlText (&table)[N], const QString& control)
{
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

QString capitalised(QString text)
{
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// "Altura del proyectil 2 en el instante final"
QString readoutName(ReadoutLabel label)
{
    const ReadoutCell& cell = cellOf(label);
    return QStringLiteral("%1 del proyectil %2 en el instante final")
        .arg(capitalised(QString::fromUtf8(quantityOf(cell.row).words)))
        .arg(cell.projectile);
}

// A value with its unit: "-67.9 grados".
QString withUnit(const QString& value, ReadoutRow row)
{
    const QString unit = QString::fromUtf8(quantityOf(row).unit);
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

const QString& noResultYet()
{
    static const QString words = QStringLiteral("Todavía no hay resultado: Aceptar lo calcula.");
    return words;
}

// The words of a value box, by what it shows.
AccessibleWords valueWordsOf(const ValueLabel& box)
{
    if (const auto* const* slider = std::get_if<const SliderSpec*>(&box.meaning())) {
        return {QString::fromUtf8(sliderRowOf(**slider).echoSpokenName), QString::fromUtf8(kEchoDescription)};
    }
    if (const auto* label = std::get_if<ReadoutLabel>(&box.meaning())) {
        return {readoutName(*label), QStringLiteral("Se escribe al pulsar Aceptar.")};
    }
    return {};
}

// A control of the screen by its object name; a table's row for a control the
// screen lacks is a mistake found the first time the screen is built.
QWidget& controlNamed(QWidget& screen, const char* name)
{
    auto* control = screen.findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    if (control == nullptr) throw std::logic_error(std::string("no control named ") + name + " to describe");
    return *control;
}

// A tooltip: the name, unless the control shows it already (empty), then the
// description and the explanation after it.
QString tipOf(const QString& name, const char* description, const char* more)
{
    QString tip = QString::fromUtf8(description);
    if (*more != '\0') tip += QLatin1Char(' ') + QString::fromUtf8(more);
    return name.isEmpty() ? tip : name + QLatin1Char('\n') + tip;
}

// Every control of the screen with words of its own gets its tooltip.
template <std::size_t N>
void setTips(QWidget& screen, const ControlText (&table)[N])
{
    for (const ControlText& row : table) {
        if (row.tip == Tip::None) continue;
        controlNamed(screen, row.control).setToolTip(tipOf(QString(), row.description, row.more));
    }
}

// "0.0; 21.2; 42.4; 63.6; 84.9 y 106.1": semicolons, since the decimal
// separator may be a comma.
QString listOf(const std::array<double, 6>& values, const std::string& separator)
{
    QStringList texts;
    for (const double value : values) texts << QString::fromStdString(numberText(value, separator));
    const QString last = texts.takeLast();
    return texts.join(QStringLiteral("; ")) + QStringLiteral(" y ") + last;
}

QString pointText(const CurvePoint& point, const std::string& separator)
{
    return QStringLiteral("horizontal %1, altura %2")
        .arg(QString::fromStdString(numberText(point.x, separator)),
             QString::fromStdString(numberText(point.y, separator)));
}

QString curveText(const CurveAccount& curve, int projectile, const std::string& separator)
{
    const QString colour = projectile == 1 ? QStringLiteral("azul") : QStringLiteral("rojo");
    const QString other = projectile == 1 ? QStringLiteral("la curva roja") : QStringLiteral("la curva azul");
    const QString who = QStringLiteral("Proyectil %1, %2: ").arg(projectile).arg(colour);
    if (!curve.seen) {
        return who
               + (curve.covered ? QStringLiteral("no se ve; %1 lo tapa entero.").arg(other)
                                : QStringLiteral("no se ve dentro del gráfico."));
    }
    QString end;
    switch (curve.end) {
    case CurveAccount::End::Ends:
        end = QStringLiteral("termina en ");
        break;
    case CurveAccount::End::LeavesPlot:
        end = QStringLiteral("sale del gráfico en ");
        break;
    case CurveAccount::End::GoesUnder:
        end = QStringLiteral("termina bajo %1, en ").arg(other);
        break;
    }
    QString text = who
                   + QStringLiteral("empieza en %1; lo más alto, %2; %3%4.")
                         .arg(pointText(curve.start, separator), pointText(curve.highest, separator), end,
                              pointText(curve.last, separator));
    if (curve.back) {
        text += QStringLiteral(" Vuelve a su altura de lanzamiento en horizontal %1.")
                    .arg(QString::fromStdString(numberText(curve.back->x, separator)));
    }
    return text;
}

QString projectiles(bool first, bool second)
{
    if (first && second) return QStringLiteral("los dos proyectiles");
    return QStringLiteral("el proyectil %1").arg(first ? 1 : 2);
}

// Why the gate refused a run: "los dos proyectiles se lanzan en el instante
// final o después".
QString refusalReason(const GateFailures& failed)
{
    if (failed.firstNotBeforeEnd || failed.secondNotBeforeEnd) {
        const bool both = failed.firstNotBeforeEnd && failed.secondNotBeforeEnd;
        return projectiles(failed.firstNotBeforeEnd, failed.secondNotBeforeEnd)
               + (both ? QStringLiteral(" se lanzan") : QStringLiteral(" se lanza"))
               + QStringLiteral(" en el instante final o después");
    }
    if (failed.noWidth && failed.noHeight) return QStringLiteral("el gráfico no tendría ni anchura ni altura");
    if (failed.noWidth) {
        return QStringLiteral("el gráfico no tendría anchura: todo está en la misma posición horizontal");
    }
    return QStringLiteral("el gráfico no tendría altura: todo está a la misma altura");
}

// Why a run drew the axes alone: "el proyectil 1 tiene resistencia del aire
// y masa 0".
QString frameOnlyReason(const RunOutcome& outcome)
{
    const bool both = outcome.firstWithoutMass && outcome.secondWithoutMass;
    return QStringLiteral("%1 %2 resistencia del aire y masa 0")
        .arg(projectiles(outcome.firstWithoutMass, outcome.secondWithoutMass),
             both ? QStringLiteral("tienen") : QStringLiteral("tiene"));
}

}  // namespace

std::optional<AccessibleWords> accessibleWordsOf(const QWidget& control)
{
    const QWidget* screen = control.window();
    if (screen == nullptr) return std::nullopt;
    const QString screenName = screen->objectName();
    if (screenName == QLatin1String("Form1")) {
        if (const auto* slider = qobject_cast<const ParameterSlider*>(&control)) {
            return AccessibleWords{
                QString::fromUtf8(sliderRowOf(sliderNamed(slider->objectName().toStdString())).spokenName),
                sliderDescription(*slider)};
        }
        if (const auto* box = qobject_cast<const ValueLabel*>(&control)) return valueWordsOf(*box);
        if (const CaptionRow* caption = captionNamed(control.objectName())) {
            return AccessibleWords{QString::fromUtf8(caption->spokenName), QString::fromUtf8(caption->description)};
        }
        const ControlText* row = controlTextNamed(kSimulationScreen, control.objectName());
        if (row == nullptr) return std::nullopt;
        if (const auto* plot = qobject_cast<const PlotSurface*>(&control)) {
            return AccessibleWords{QString::fromUtf8(row->name),
                                   plotDescription(plot->account(), QLocale().decimalPoint())};
        }
        return AccessibleWords{QString::fromUtf8(row->name), QString::fromUtf8(row->description)};
    }
    if (screenName == QLatin1String("Form2")) {
        const ControlText* row = controlTextNamed(kTitleScreen, control.objectName());
        if (row == nullptr) return std::nullopt;
        return AccessibleWords{QString::fromUtf8(row->name), QString::fromUtf8(row->description)};
    }
    return std::nullopt;
}

QString shownValueOf(const ValueLabel& box)
{
    if (const auto* label = std::get_if<ReadoutLabel>(&box.meaning())) {
        if (!box.wasWritten()) return QStringLiteral("sin resultado todavía");
        return withUnit(box.text(), readoutRowOf(*label));
    }
    return box.text();
}

void describeSimulationScreen(QWidget& form1)
{
    for (auto* slider : form1.findChildren<ParameterSlider*>(Qt::FindDirectChildrenOnly)) {
        const SliderRow& row = sliderRowOf(sliderNamed(slider->objectName().toStdString()));
        slider->setToolTip(QString::fromUtf8(row.spokenName) + QLatin1Char('\n') + sliderExplanation(row, *slider));
    }
    for (auto* box : form1.findChildren<ValueLabel*>(Qt::FindDirectChildrenOnly)) {
        const AccessibleWords words = valueWordsOf(*box);
        QString more;
        if (const auto* label = std::get_if<ReadoutLabel>(&box->meaning())) {
            more = QStringLiteral(" %1 en la pantalla, con un decimal.")
                       .arg(QString::fromUtf8(quantityOf(readoutRowOf(*label)).caption));
        }
        if (!words.name.isEmpty()) box->setToolTip(words.name + QLatin1Char('\n') + words.description + more);
    }
    setTips(form1, kSimulationScreen);
    for (const CaptionRow& row : kCaptionRows) {
        controlNamed(form1, row.name).setToolTip(tipOf(QString::fromUtf8(row.spokenName), row.description, row.more));
    }
}

void describeTitleScreen(QWidget& form2)
{
    setTips(form2, kTitleScreen);
}

QString readoutSummary(const std::array<QString, 8>& captions, bool written)
{
    if (!written) return noResultYet();
    // Projectile by projectile, as the columns read: each quantity named.
    const auto projectile = [&captions](int number) {
        QStringList parts;
        for (const ReadoutQuantity& quantity : kReadoutQuantities) {
            const QString& value = captions.at(static_cast<std::size_t>(readoutLabelOf(number, quantity.row)));
            parts << QString::fromUtf8(quantity.words) + QLatin1Char(' ') + withUnit(value, quantity.row);
        }
        return QStringLiteral("Proyectil %1: %2.").arg(number).arg(parts.join(QStringLiteral("; ")));
    };
    return QStringLiteral("Resultado en el instante final. %1 %2").arg(projectile(1), projectile(2));
}

QString runSentence(const RunOutcome& outcome, const std::array<QString, 8>& captions)
{
    switch (outcome.result) {
    case RunResult::Refused:
        return QStringLiteral("No se ha dibujado nada: %1. La pantalla sigue como estaba.")
            .arg(noCurvesReason(outcome));
    case RunResult::FrameOnly:
        return QStringLiteral("Solo se han dibujado los ejes, sin trayectorias: %1. La lectura sigue como estaba.")
            .arg(noCurvesReason(outcome));
    case RunResult::Drawn:
        break;
    }
    return readoutSummary(captions, true);
}

QString noCurvesReason(const RunOutcome& outcome)
{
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

QString plotDescription(const std::optional<PlotAccount>& account, const QString& decimalSeparator)
{
    if (!account) return QStringLiteral("Vacío: Aceptar dibuja en él.");
    const std::string separator = decimalSeparator.toStdString();
    const ScaleNumbers& scale = account->scale;
    const auto number = [&separator](double value) { return QString::fromStdString(numberText(value, separator)); };
    QStringList sentences;
    sentences << QStringLiteral("En horizontal, de %1 a %2; en vertical, de %3 a %4.")
                     .arg(number(scale.horizontal.front()), number(scale.horizontal.back()),
                          number(scale.vertical.back()), number(scale.vertical.front()));
    sentences << QStringLiteral("Números del eje horizontal, de izquierda a derecha: %1.")
                     .arg(listOf(scale.horizontal, separator));
    sentences
        << QStringLiteral("Números del eje vertical, de arriba abajo: %1.").arg(listOf(scale.vertical, separator));
    const bool traced =
        account->curves[0].seen || account->curves[0].covered || account->curves[1].seen || account->curves[1].covered;
    if (!traced) {
        sentences << QStringLiteral("Ninguna trayectoria.");
    } else {
        sentences << curveText(account->curves[0], 1, separator) << curveText(account->curves[1], 2, separator);
    }
    return sentences.join(QLatin1Char(' '));
}

}  // namespace balvento
