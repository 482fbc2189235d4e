#include "gui/accessibility/accessible_texts.h"

#include <cstddef>

#include <QScrollBar>
#include <QWidget>

#include "gui/widgets/value_label.h"
#include "run/slider_table.h"

namespace balvento {
namespace {

// One control's accessible name and description. An empty name keeps the one
// Qt gives (a button's text, a window's caption); with a tip, the tooltip
// says the same: the name, then the description.
struct ControlText {
    const char* control;  // objectName; the screen itself goes by its own
    const char* name;
    const char* description;
    bool tip;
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
     false},

    {"captionTo", "to: tiempo de lanzamiento", "Encabeza la columna de los proyectiles 1 y 2.", true},
    {"captionXo", "Xo: posición horizontal de lanzamiento", "Encabeza la columna de los proyectiles 1 y 2.", true},
    {"captionYo", "Yo: altura de lanzamiento", "Encabeza la columna de los proyectiles 1 y 2.", true},
    {"captionVo", "Vo: rapidez de lanzamiento", "Encabeza la columna de los proyectiles 1 y 2.", true},
    {"captionOo", "Oo: ángulo de lanzamiento, en grados", "Encabeza la columna de los proyectiles 1 y 2.", true},
    {"rowMarkerFirst", "Proyectil 1", "Fila de los controles del proyectil 1, azul como su trayectoria.", true},
    {"rowMarkerSecond", "Proyectil 2", "Fila de los controles del proyectil 2, roja como su trayectoria.", true},
    {"captionM", "m: masa", "Encabeza la columna de las masas de los proyectiles 1 y 2.", true},
    {"captionC1", "C1: coeficiente de resistencia del aire del proyectil 1", "Encabeza el control de debajo.", true},
    {"captionC2", "C2: coeficiente de resistencia del aire del proyectil 2", "Encabeza el control de debajo.", true},
    {"captionT", "t: tiempo final, común a los dos proyectiles", "Encabeza el control de debajo.", true},
    {"rowMarkerFirstLower", "Proyectil 1",
     "Fila de la masa y la resistencia del proyectil 1; en ella están también C2 y t.", true},
    {"rowMarkerSecondLower", "Proyectil 2", "Fila de la masa del proyectil 2.", true},

    {"readoutFirst", "Proyectil 1", "Columna de los valores del proyectil 1 en el instante final.", true},
    {"readoutSecond", "Proyectil 2", "Columna de los valores del proyectil 2 en el instante final.", true},
    {"readoutX", "X: posición horizontal", "Fila de las posiciones horizontales en el instante final.", true},
    {"readoutY", "Y: altura", "Fila de las alturas en el instante final.", true},
    {"readoutV", "V: rapidez", "Fila de las rapideces en el instante final.", true},
    {"readoutO", "O: dirección del movimiento, en grados",
     "Fila de las direcciones del movimiento en el instante final.", true},
    {"Label27", "Posición horizontal X del proyectil 1 en el instante final",
     "Se escribe al pulsar Aceptar, con un decimal.", true},
    {"Label28", "Altura Y del proyectil 1 en el instante final", "Se escribe al pulsar Aceptar, con un decimal.", true},
    {"Label29", "Rapidez V del proyectil 1 en el instante final", "Se escribe al pulsar Aceptar, con un decimal.",
     true},
    {"Label30", "Dirección O del movimiento del proyectil 1 en el instante final",
     "En grados, entre -90 y 90; se escribe al pulsar Aceptar, con un decimal.", true},
    {"Label35", "Posición horizontal X del proyectil 2 en el instante final",
     "Se escribe al pulsar Aceptar, con un decimal.", true},
    {"Label36", "Altura Y del proyectil 2 en el instante final", "Se escribe al pulsar Aceptar, con un decimal.", true},
    {"Label37", "Rapidez V del proyectil 2 en el instante final", "Se escribe al pulsar Aceptar, con un decimal.",
     true},
    {"Label38", "Dirección O del movimiento del proyectil 2 en el instante final",
     "En grados, entre -90 y 90; se escribe al pulsar Aceptar, con un decimal.", true},

    {"Command1", "Aceptar",
     "Dibuja el vuelo de los dos proyectiles, el 1 en azul y el 2 en rojo, y escribe X, Y, V y O en el instante "
     "final. Intro lo pulsa desde cualquier control.",
     true},
    {"Command4", "Regresar", "Vuelve a la pantalla de título; esta pantalla queda como está. También con Esc.", true},
    // No tooltip over the plot: it would cover the curves a teacher points at.
    {"Picture1", "Gráfico de las trayectorias",
     "El vuelo del proyectil 1 en azul y el del proyectil 2 en rojo, con los ejes y sus números de escala; "
     "Aceptar lo dibuja de nuevo.",
     false},
};

constexpr ControlText kTitleScreen[] = {
    {"Form2", "", "Pantalla de título de Balvento.", false},
    {"Image1", "Emblema de Balvento",
     "Un gráfico con el vuelo de dos proyectiles, uno azul y otro rojo, que salen de un cañón.", false},
    {"Label2", "Corvanel", "El fabricante.", false},
    {"Label1", "Balvento", "El programa: simula el vuelo de dos proyectiles, con y sin resistencia del aire.", false},
    {"Label3", "Tesmorel", "El autor.", false},
    {"Command1", "Continuar", "Pasa a la pantalla de simulación. Intro lo pulsa.", true},
    {"Command2", "Salir", "Cierra el programa.", true},
};

QWidget* controlOf(QWidget& screen, const char* name)
{
    const QString wanted = QString::fromUtf8(name);
    if (screen.objectName() == wanted) return &screen;
    QWidget* control = screen.findChild<QWidget*>(wanted, Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(control != nullptr, "describe", name);
    return control;
}

void describe(QWidget* control, const QString& name, const QString& description, bool tip)
{
    if (control == nullptr) return;
    if (auto* value = qobject_cast<ValueLabel*>(control)) {
        value->setMeaning(name);
    } else if (!name.isEmpty()) {
        control->setAccessibleName(name);
    }
    control->setAccessibleDescription(description);
    if (tip) control->setToolTip(name + QLatin1Char('\n') + description);
}

template <std::size_t N>
void describeAll(QWidget& screen, const ControlText (&table)[N])
{
    for (const ControlText& row : table) {
        describe(controlOf(screen, row.control), QString::fromUtf8(row.name), QString::fromUtf8(row.description),
                 row.tip);
    }
}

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

}  // namespace

void describeSimulationScreen(QWidget& form1)
{
    for (const SliderText& text : kSliderTexts) {
        auto* slider = qobject_cast<QScrollBar*>(controlOf(form1, text.slider));
        if (slider == nullptr) continue;
        describe(slider, QString::fromUtf8(text.name), sliderDescription(text, *slider), true);
        describe(controlOf(form1, sliderNamed(text.slider).echo), QString::fromUtf8(text.echoName),
                 QString::fromUtf8(kEchoDescription), true);
    }
    describeAll(form1, kSimulationScreen);
}

void describeTitleScreen(QWidget& form2)
{
    describeAll(form2, kTitleScreen);
}

}  // namespace balvento
