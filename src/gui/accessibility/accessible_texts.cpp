#include "gui/accessibility/accessible_texts.h"

#include <cstddef>

#include <QScrollBar>
#include <QWidget>

#include "run/slider_table.h"

namespace balvento {
namespace {

// How a control's tooltip reads.
enum class Tip {
    None,
    NameAndDescription,  // what a caption such as "C1" stands for, then what it does
    Description,         // a button: its caption is its name
};

// One control's accessible name and description. An empty name keeps the one
// Qt gives (a button's text, a window's caption).
struct ControlText {
    const char* control;  // objectName; the screen itself goes by its own
    const char* name;
    const char* description;
    Tip tip;
};

// A slider and its echo label. The slider's description continues with its
// range and steps, read from the slider itself so that the words cannot
// drift from what the keys do.
struct SliderText {
    const char* slider;
    const char* name;
    const char* about;  // what the caption above it stands for
    const char* echoName;
};

constexpr SliderText kSliderTexts[] = {
    {"HScroll1", "Tiempo de lanzamiento del proyectil 1", "to en la pantalla: el instante en que sale el proyectil 1.",
     "Valor del tiempo de lanzamiento del proyectil 1"},
    {"HScroll3", "Posición horizontal de lanzamiento del proyectil 1",
     "Xo en la pantalla: desde dónde sale, a lo largo del eje horizontal.",
     "Valor de la posición horizontal de lanzamiento del proyectil 1"},
    {"HScroll5", "Altura de lanzamiento del proyectil 1", "Yo en la pantalla: la posición vertical desde la que sale.",
     "Valor de la altura de lanzamiento del proyectil 1"},
    {"HScroll7", "Rapidez de lanzamiento del proyectil 1", "Vo en la pantalla: la rapidez con la que sale.",
     "Valor de la rapidez de lanzamiento del proyectil 1"},
    {"HScroll9", "Ángulo de lanzamiento del proyectil 1",
     "Oo en la pantalla, en grados: 0 es horizontal, 90 hacia arriba y -90 hacia abajo.",
     "Valor del ángulo de lanzamiento del proyectil 1"},
    {"HScroll2", "Tiempo de lanzamiento del proyectil 2", "to en la pantalla: el instante en que sale el proyectil 2.",
     "Valor del tiempo de lanzamiento del proyectil 2"},
    {"HScroll4", "Posición horizontal de lanzamiento del proyectil 2",
     "Xo en la pantalla: desde dónde sale, a lo largo del eje horizontal.",
     "Valor de la posición horizontal de lanzamiento del proyectil 2"},
    {"HScroll6", "Altura de lanzamiento del proyectil 2", "Yo en la pantalla: la posición vertical desde la que sale.",
     "Valor de la altura de lanzamiento del proyectil 2"},
    {"HScroll8", "Rapidez de lanzamiento del proyectil 2", "Vo en la pantalla: la rapidez con la que sale.",
     "Valor de la rapidez de lanzamiento del proyectil 2"},
    {"HScroll10", "Ángulo de lanzamiento del proyectil 2",
     "Oo en la pantalla, en grados: 0 es horizontal, 90 hacia arriba y -90 hacia abajo.",
     "Valor del ángulo de lanzamiento del proyectil 2"},
    {"HScroll11", "Masa del proyectil 1", "m en la pantalla, en la fila del proyectil 1.",
     "Valor de la masa del proyectil 1"},
    {"HScroll13", "Coeficiente de resistencia del aire del proyectil 1",
     "C1 en la pantalla: 0 es sin resistencia del aire.",
     "Valor del coeficiente de resistencia del aire del proyectil 1"},
    {"HScroll15", "Coeficiente de resistencia del aire del proyectil 2",
     "C2 en la pantalla: 0 es sin resistencia del aire.",
     "Valor del coeficiente de resistencia del aire del proyectil 2"},
    {"HScroll14", "Tiempo final, común a los dos proyectiles",
     "t en la pantalla: el instante en que termina la simulación, al que se refieren X, Y, V y O.",
     "Valor del tiempo final"},
    {"HScroll12", "Masa del proyectil 2", "m en la pantalla, en la fila del proyectil 2.",
     "Valor de la masa del proyectil 2"},
};

constexpr const char* kEchoDescription = "Muestra el valor del control de su izquierda.";

constexpr ControlText kSimulationScreen[] = {
    {"Form1", "",
     "Pantalla de simulación: arriba los controles de los dos proyectiles, a la izquierda sus valores en el "
     "instante final y a la derecha el gráfico de las trayectorias.",
     Tip::None},

    {"captionTo", "to: tiempo de lanzamiento", "Encabeza la columna de los proyectiles 1 y 2.",
     Tip::NameAndDescription},
    {"captionXo", "Xo: posición horizontal de lanzamiento", "Encabeza la columna de los proyectiles 1 y 2.",
     Tip::NameAndDescription},
    {"captionYo", "Yo: altura de lanzamiento", "Encabeza la columna de los proyectiles 1 y 2.",
     Tip::NameAndDescription},
    {"captionVo", "Vo: rapidez de lanzamiento", "Encabeza la columna de los proyectiles 1 y 2.",
     Tip::NameAndDescription},
    {"captionOo", "Oo: ángulo de lanzamiento, en grados", "Encabeza la columna de los proyectiles 1 y 2.",
     Tip::NameAndDescription},
    // The captions "1" and "2" stand three times each for a projectile: as
    // row markers of the upper and lower panel and as readout columns.
    {"rowMarkerFirst", "Fila del proyectil 1", "Los controles del proyectil 1, azul como su trayectoria.",
     Tip::NameAndDescription},
    {"rowMarkerSecond", "Fila del proyectil 2", "Los controles del proyectil 2, roja como su trayectoria.",
     Tip::NameAndDescription},
    {"captionM", "m: masa", "Encabeza la columna de las masas de los proyectiles 1 y 2.", Tip::NameAndDescription},
    {"captionC1", "C1: coeficiente de resistencia del aire del proyectil 1", "Encabeza el control de debajo.",
     Tip::NameAndDescription},
    {"captionC2", "C2: coeficiente de resistencia del aire del proyectil 2", "Encabeza el control de debajo.",
     Tip::NameAndDescription},
    {"captionT", "t: tiempo final, común a los dos proyectiles", "Encabeza el control de debajo.",
     Tip::NameAndDescription},
    {"rowMarkerFirstLower", "Fila de la masa y la resistencia del proyectil 1",
     "Azul como su trayectoria; en ella están también C2 y t.", Tip::NameAndDescription},
    {"rowMarkerSecondLower", "Fila de la masa del proyectil 2", "Roja como su trayectoria.", Tip::NameAndDescription},

    {"readoutFirst", "Columna del proyectil 1", "Los valores del proyectil 1 en el instante final.",
     Tip::NameAndDescription},
    {"readoutSecond", "Columna del proyectil 2", "Los valores del proyectil 2 en el instante final.",
     Tip::NameAndDescription},
    {"readoutX", "X: posición horizontal", "Fila de las posiciones horizontales en el instante final.",
     Tip::NameAndDescription},
    {"readoutY", "Y: altura", "Fila de las alturas en el instante final.", Tip::NameAndDescription},
    {"readoutV", "V: rapidez", "Fila de las rapideces en el instante final.", Tip::NameAndDescription},
    {"readoutO", "O: dirección del movimiento, en grados",
     "Fila de las direcciones del movimiento en el instante final.", Tip::NameAndDescription},
    {"Label27", "Posición horizontal X del proyectil 1 en el instante final",
     "Se escribe al pulsar Aceptar, con un decimal.", Tip::NameAndDescription},
    {"Label28", "Altura Y del proyectil 1 en el instante final", "Se escribe al pulsar Aceptar, con un decimal.",
     Tip::NameAndDescription},
    {"Label29", "Rapidez V del proyectil 1 en el instante final", "Se escribe al pulsar Aceptar, con un decimal.",
     Tip::NameAndDescription},
    {"Label30", "Dirección O del movimiento del proyectil 1 en el instante final",
     "En grados, entre -90 y 90; se escribe al pulsar Aceptar, con un decimal.", Tip::NameAndDescription},
    {"Label35", "Posición horizontal X del proyectil 2 en el instante final",
     "Se escribe al pulsar Aceptar, con un decimal.", Tip::NameAndDescription},
    {"Label36", "Altura Y del proyectil 2 en el instante final", "Se escribe al pulsar Aceptar, con un decimal.",
     Tip::NameAndDescription},
    {"Label37", "Rapidez V del proyectil 2 en el instante final", "Se escribe al pulsar Aceptar, con un decimal.",
     Tip::NameAndDescription},
    {"Label38", "Dirección O del movimiento del proyectil 2 en el instante final",
     "En grados, entre -90 y 90; se escribe al pulsar Aceptar, con un decimal.", Tip::NameAndDescription},
    // Its name is the readout itself (readoutSummary). It lies over the
    // labels it reads and lets the mouse through to their tooltips.
    {"readoutGroup", "",
     "Los valores de la izquierda en una frase: X es la posición horizontal, Y la altura, V la rapidez y O la "
     "dirección del movimiento en grados. Aceptar los escribe y los anuncia. Tab llega aquí después de Regresar.",
     Tip::None},

    {"Command1", "",
     "Dibuja el vuelo de los dos proyectiles, el 1 en azul y el 2 en rojo, y escribe X, Y, V y O en el instante "
     "final. Intro lo pulsa desde cualquier control.",
     Tip::Description},
    {"Command4", "", "Vuelve a la pantalla de título; esta pantalla queda como está. También con Esc.",
     Tip::Description},
    // No tooltip over the plot: it would cover the curves a teacher points at.
    {"Picture1", "Gráfico de las trayectorias",
     "El vuelo del proyectil 1 en azul y el del proyectil 2 en rojo, con los ejes y sus números de escala; "
     "Aceptar lo dibuja de nuevo.",
     Tip::None},
};

constexpr ControlText kTitleScreen[] = {
    {"Form2", "", "Pantalla de título de Balvento.", Tip::None},
    {"Image1", "Emblema de Balvento",
     "Un gráfico con el vuelo de dos proyectiles, uno azul y otro rojo, que salen de un cañón.", Tip::None},
    {"Label2", "Corvanel", "El fabricante.", Tip::None},
    {"Label1", "Balvento", "El programa: simula el vuelo de dos proyectiles, con y sin resistencia del aire.",
     Tip::None},
    {"Label3", "Tesmorel", "El autor.", Tip::None},
    {"Command1", "", "Pasa a la pantalla de simulación. Intro lo pulsa.", Tip::Description},
    {"Command2", "", "Cierra el programa.", Tip::Description},
};

// "de 5 en 5"
QString stepsOf(int step)
{
    return QStringLiteral("de %1 en %1").arg(step);
}

QString sliderDescription(const SliderText& text, const QScrollBar& slider)
{
    return QString::fromUtf8(text.about) + QLatin1Char('\n')
           + QStringLiteral("Números enteros de %1 a %2.").arg(slider.minimum()).arg(slider.maximum())
           + QLatin1Char('\n')
           + QStringLiteral("Flechas: %1; Re Pág, Av Pág o clic en la barra: %2; Inicio y Fin: a los extremos.")
                 .arg(stepsOf(slider.singleStep()), stepsOf(slider.pageStep()))
           + QLatin1Char('\n') + QStringLiteral("Rueda del ratón o Ctrl+flechas: de uno en uno.");
}

template <std::size_t N>
const ControlText* rowOf(const ControlText (&table)[N], const QString& control)
{
    for (const ControlText& row : table) {
        if (control == QLatin1String(row.control)) return &row;
    }
    return nullptr;
}

// The simulation screen's sliders and echo labels, by object name.
std::optional<AccessibleWords> sliderWordsOf(const QWidget& control)
{
    const QString name = control.objectName();
    for (const SliderText& text : kSliderTexts) {
        if (name == QLatin1String(text.slider)) {
            const auto* slider = qobject_cast<const QScrollBar*>(&control);
            if (slider == nullptr) return std::nullopt;
            return AccessibleWords{QString::fromUtf8(text.name), sliderDescription(text, *slider)};
        }
        if (name == QLatin1String(sliderNamed(text.slider).echo)) {
            return AccessibleWords{QString::fromUtf8(text.echoName), QString::fromUtf8(kEchoDescription)};
        }
    }
    return std::nullopt;
}

// Every control of the screen with words of its own gets its tooltip.
template <std::size_t N>
void setTips(QWidget& screen, const ControlText (&table)[N])
{
    for (const ControlText& row : table) {
        if (row.tip == Tip::None) continue;
        auto* control = screen.findChild<QWidget*>(QString::fromUtf8(row.control), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(control != nullptr, "describe", row.control);
        if (control == nullptr) continue;
        const QString description = QString::fromUtf8(row.description);
        control->setToolTip(
            row.tip == Tip::Description ? description : QString::fromUtf8(row.name) + QLatin1Char('\n') + description);
    }
}

}  // namespace

std::optional<AccessibleWords> accessibleWordsOf(const QWidget& control)
{
    const QWidget* screen = control.window();
    if (screen == nullptr) return std::nullopt;
    const QString screenName = screen->objectName();
    const ControlText* row = nullptr;
    if (screenName == QLatin1String("Form1")) {
        if (std::optional<AccessibleWords> words = sliderWordsOf(control)) return words;
        row = rowOf(kSimulationScreen, control.objectName());
    } else if (screenName == QLatin1String("Form2")) {
        row = rowOf(kTitleScreen, control.objectName());
    }
    if (row == nullptr) return std::nullopt;
    return AccessibleWords{QString::fromUtf8(row->name), QString::fromUtf8(row->description)};
}

void describeSimulationScreen(QWidget& form1)
{
    for (const SliderText& text : kSliderTexts) {
        for (const char* name : {text.slider, sliderNamed(text.slider).echo}) {
            auto* control = form1.findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
            Q_ASSERT_X(control != nullptr, "describe", name);
            if (control == nullptr) continue;
            const std::optional<AccessibleWords> words = sliderWordsOf(*control);
            if (words) control->setToolTip(words->name + QLatin1Char('\n') + words->description);
        }
    }
    setTips(form1, kSimulationScreen);
}

void describeTitleScreen(QWidget& form2)
{
    setTips(form2, kTitleScreen);
}

QString readoutSummary(const std::array<QString, 8>& captions)
{
    // Column by column as the block is read: X, Y, V and O of each projectile.
    const auto projectile = [&captions](int number, std::size_t first) {
        return QStringLiteral("proyectil %1, X %2, Y %3, V %4, O %5")
            .arg(number)
            .arg(captions.at(first), captions.at(first + 1), captions.at(first + 2), captions.at(first + 3));
    };
    return QStringLiteral("Resultado en el instante final: %1; %2.").arg(projectile(1, 0), projectile(2, 4));
}

}  // namespace balvento
