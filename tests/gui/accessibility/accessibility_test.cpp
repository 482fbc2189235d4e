// What a screen reader reads out on both screens, and the tooltips that say
// the same: every control that matters has a Spanish name and description,
// both windows are frames, the sliders are sliders with their values, and
// the readout is one group whose name holds its values and that tells them
// after a run that writes them. The session through a real accessibility bus
// is atspi_session_test.py.
#include <algorithm>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "gui/accessibility/readout_group.h"
#include "gui/application/accessible_interfaces.h"
#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"
#include "gui/widgets/value_label.h"
#include "model/launch_spec.h"
#include "support/launch.h"

using balvento::Form1;
using balvento::Form2;
using balvento::ReadoutGroup;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
using balvento::ResultNotice;
#endif
using balvento::RunInputs;
using balvento::ValueLabel;
using balvento::testing::child;
using balvento::testing::kReadoutLabels;
using balvento::testing::readoutOf;
using balvento::testing::setSliders;
using balvento::testing::showActive;

namespace {

using balvento::testing::launch;

QAccessibleInterface* accessibleOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QWidget* controlOf(QWidget& screen, const QString& name)
{
    return screen.objectName() == name ? &screen : screen.findChild<QWidget*>(name);
}

// Counts the times a widget is shown.
class ShowCounter final : public QObject {
public:
    explicit ShowCounter(QWidget* watched) { watched->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Show) ++shown;
        return false;
    }
};

// Projectile 1 at 20 and 45 degrees, t = 5: drawn and read out.
const RunInputs kDrawn{launch(0, 0, 0, 20, 45), launch(0, 0, 0, 0, 0), 5};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program does at start-up, before any window.
        balvento::installAccessibleInterfaces();
    }

    void slidersSayWhatTheyAreTheirRangeAndSteps_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");  // how the description starts
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QString>("echoName");
        const auto row = [](const char* slider, const char* name, const char* caption, const char* range,
                            const char* steps, const char* echo, const char* echoName) {
            QTest::newRow(slider) << QString::fromLatin1(slider) << QString::fromUtf8(name)
                                  << QString::fromUtf8(caption) << QString::fromUtf8(range) << QString::fromUtf8(steps)
                                  << QString::fromLatin1(echo) << QString::fromUtf8(echoName);
        };
        const char* const fine = "de 1 en 1. Re Pág, Av Pág o un clic en la barra, de 5 en 5";
        const char* const coarse = "de 5 en 5. Re Pág, Av Pág o un clic en la barra, de 10 en 10";
        row("HScroll1", "Tiempo de lanzamiento del proyectil 1", "to ", "de 0 a 30", fine, "Label13",
            "Valor del tiempo de lanzamiento del proyectil 1");
        row("HScroll2", "Tiempo de lanzamiento del proyectil 2", "to ", "de 0 a 30", fine, "Label16",
            "Valor del tiempo de lanzamiento del proyectil 2");
        row("HScroll3", "Posición horizontal de lanzamiento del proyectil 1", "Xo ", "de -100 a 100", coarse, "Label14",
            "Valor de la posición horizontal de lanzamiento del proyectil 1");
        row("HScroll4", "Posición horizontal de lanzamiento del proyectil 2", "Xo ", "de -100 a 100", coarse, "Label18",
            "Valor de la posición horizontal de lanzamiento del proyectil 2");
        row("HScroll5", "Altura de lanzamiento del proyectil 1", "Yo ", "de -100 a 100", coarse, "Label15",
            "Valor de la altura de lanzamiento del proyectil 1");
        row("HScroll6", "Altura de lanzamiento del proyectil 2", "Yo ", "de -100 a 100", coarse, "Label20",
            "Valor de la altura de lanzamiento del proyectil 2");
        row("HScroll7", "Rapidez de lanzamiento del proyectil 1", "Vo ", "de 0 a 100", coarse, "Label17",
            "Valor de la rapidez de lanzamiento del proyectil 1");
        row("HScroll8", "Rapidez de lanzamiento del proyectil 2", "Vo ", "de 0 a 100", coarse, "Label21",
            "Valor de la rapidez de lanzamiento del proyectil 2");
        row("HScroll9", "Ángulo de lanzamiento del proyectil 1", "Oo en la pantalla, en grados", "de -90 a 90", fine,
            "Label19", "Valor del ángulo de lanzamiento del proyectil 1");
        row("HScroll10", "Ángulo de lanzamiento del proyectil 2", "Oo en la pantalla, en grados", "de -90 a 90", fine,
            "Label22", "Valor del ángulo de lanzamiento del proyectil 2");
        row("HScroll11", "Masa del proyectil 1", "m ", "de 0 a 100", fine, "Label23",
            "Valor de la masa del proyectil 1");
        row("HScroll12", "Masa del proyectil 2", "m ", "de 0 a 100", fine, "Label26",
            "Valor de la masa del proyectil 2");
        row("HScroll13", "Coeficiente de resistencia del aire del proyectil 1", "C1 ", "de 0 a 200", fine, "Label24",
            "Valor del coeficiente de resistencia del aire del proyectil 1");
        row("HScroll15", "Coeficiente de resistencia del aire del proyectil 2", "C2 ", "de 0 a 200", fine, "Label41",
            "Valor del coeficiente de resistencia del aire del proyectil 2");
        row("HScroll14", "Tiempo final, común a los dos proyectiles", "t ", "de 0 a 30", fine, "Label25",
            "Valor del tiempo final");
    }

    void slidersSayWhatTheyAreTheirRangeAndSteps()
    {
        QFETCH(QString, slider);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, range);
        QFETCH(QString, steps);
        QFETCH(QString, echo);
        QFETCH(QString, echoName);
        Form1 form;
        auto* bar = form.findChild<QScrollBar*>(slider);
        auto* label = form.findChild<QLabel*>(echo);
        QVERIFY(bar != nullptr);
        QVERIFY(label != nullptr);

        // A slider, whose value is a number, not a scroll bar's place in a page.
        QAccessibleInterface* reader = accessibleOf(bar);
        QCOMPARE(reader->role(), QAccessible::Slider);
        QCOMPARE(reader->text(QAccessible::Name), name);
        // One short sentence: the range and the arrows' step.
        const QString description = reader->text(QAccessible::Description);
        QCOMPARE(description,
                 QStringLiteral("%1, las flechas %2.")
                     .arg(QString(range).replace(0, 1, QLatin1Char('D')), steps.section(QLatin1Char('.'), 0, 0)));
        // Hovering tells a student more: what the caption stands for and
        // every way it moves.
        const QString tip = bar->toolTip();
        QVERIFY2(tip.startsWith(name + QLatin1Char('\n') + caption), qPrintable(tip));
        QVERIFY(tip.contains(QStringLiteral("Números enteros ") + range + QLatin1Char('.')));
        QVERIFY(tip.contains(QStringLiteral("Las flechas, ") + steps));
        QVERIFY(tip.contains(QStringLiteral("La rueda del ratón, o Control con las flechas, de uno en uno.")));

        // Its value, range and small step, as the keys move it.
        QAccessibleValueInterface* value = reader->valueInterface();
        QVERIFY(value != nullptr);
        QCOMPARE(value->minimumValue().toInt(), bar->minimum());
        QCOMPARE(value->maximumValue().toInt(), bar->maximum());
        QCOMPARE(value->minimumStepSize().toInt(), bar->singleStep());
        QCOMPARE(value->currentValue().toInt(), 0);

        // The echo is read as what it holds, then the value it shows now.
        QCOMPARE(accessibleOf(label)->role(), QAccessible::StaticText);
        QCOMPARE(accessibleOf(label)->text(QAccessible::Name), echoName + QStringLiteral(", 0"));
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(value->currentValue().toInt(), bar->maximum());
        QCOMPARE(accessibleOf(label)->text(QAccessible::Name), echoName + QStringLiteral(", ") + label->text());
        QCOMPARE(label->text(), QString::number(bar->maximum()));
        const QString echoDescription = accessibleOf(label)->text(QAccessible::Description);
        QVERIFY(!echoDescription.isEmpty());
        QCOMPARE(label->toolTip(), echoName + QLatin1Char('\n') + echoDescription);
    }

    void slidersTakeWholeValuesInTheirRange_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<double>("asked");
        QTest::addColumn<int>("value");
        QTest::newRow("any whole number, not only steps") << "HScroll3" << 7.0 << 7;
        QTest::newRow("rounded") << "HScroll7" << 7.6 << 8;
        QTest::newRow("rounded, negative") << "HScroll9" << -33.4 << -33;
        QTest::newRow("held at the minimum") << "HScroll4" << -250.0 << -100;
        QTest::newRow("held at the maximum") << "HScroll13" << 1000.0 << 200;
    }

    void slidersTakeWholeValuesInTheirRange()
    {
        QFETCH(QString, slider);
        QFETCH(double, asked);
        QFETCH(int, value);
        Form1 form;
        auto* bar = form.findChild<QScrollBar*>(slider);
        QVERIFY(bar != nullptr);
        accessibleOf(bar)->valueInterface()->setCurrentValue(asked);
        QCOMPARE(bar->value(), value);
        // Committed as a key would commit it: the echo follows.
        QCOMPARE(child<QLabel>(&form, qPrintable(QString::fromLatin1(balvento::sliderNamed(slider.toStdString()).echo)))
                     ->text(),
                 QString::number(value));
    }

    void slidersStepThroughTheirActions()
    {
        Form1 form;
        auto* bar = child<QScrollBar>(&form, "HScroll7");
        QAccessibleActionInterface* actions = accessibleOf(bar)->actionInterface();
        QVERIFY(actions != nullptr);
        actions->doAction(QAccessibleActionInterface::increaseAction());
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(bar->value(), 2 * bar->singleStep());
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(bar->value(), bar->singleStep());
    }

    void otherControlsAreNamedAndDescribed_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");  // words of the description
        QTest::addColumn<QString>("tip");   // "": none; "name": the name, then the description; "description"
        const auto row = [](const char* screen, const char* control, const char* name, const char* said,
                            const char* tip) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(screen), QLatin1String(control))))
                << QString::fromLatin1(screen) << QString::fromLatin1(control) << QString::fromUtf8(name)
                << QString::fromUtf8(said) << QString::fromLatin1(tip);
        };
        row("Form1", "Form1", "Balvento. Tesmorel.", "Pantalla de simulación", "");
        row("Form1", "Label27", "Posición horizontal del proyectil 1 en el instante final", "Aceptar", "name");
        row("Form1", "Label28", "Altura del proyectil 1 en el instante final", "Aceptar", "name");
        row("Form1", "Label29", "Rapidez del proyectil 1 en el instante final", "Aceptar", "name");
        row("Form1", "Label30", "Dirección del proyectil 1 en el instante final", "Aceptar", "name");
        row("Form1", "Label35", "Posición horizontal del proyectil 2 en el instante final", "Aceptar", "name");
        row("Form1", "Label36", "Altura del proyectil 2 en el instante final", "Aceptar", "name");
        row("Form1", "Label37", "Rapidez del proyectil 2 en el instante final", "Aceptar", "name");
        row("Form1", "Label38", "Dirección del proyectil 2 en el instante final", "Aceptar", "name");
        row("Form1", "captionTo", "to, tiempo de lanzamiento", "columna", "name");
        row("Form1", "captionXo", "Xo, posición horizontal de lanzamiento", "columna", "name");
        row("Form1", "captionYo", "Yo, altura de lanzamiento", "columna", "name");
        row("Form1", "captionVo", "Vo, rapidez de lanzamiento", "columna", "name");
        row("Form1", "captionOo", "Oo, ángulo de lanzamiento, en grados", "columna", "name");
        row("Form1", "captionM", "m, masa", "masas", "name");
        row("Form1", "captionC1", "C1, coeficiente de resistencia del aire del proyectil 1", "control", "name");
        row("Form1", "captionC2", "C2, coeficiente de resistencia del aire del proyectil 2", "control", "name");
        row("Form1", "captionT", "t, tiempo final, común a los dos proyectiles", "control", "name");
        row("Form1", "rowMarkerFirst", "Fila del proyectil 1", "Azul", "name");
        row("Form1", "rowMarkerSecond", "Fila del proyectil 2", "Roja", "name");
        row("Form1", "rowMarkerFirstLower", "Fila de la masa y la resistencia del proyectil 1", "C2 y t", "name");
        row("Form1", "rowMarkerSecondLower", "Fila de la masa del proyectil 2", "Roja", "name");
        row("Form1", "readoutFirst", "Columna del proyectil 1", "Azul", "name");
        row("Form1", "readoutSecond", "Columna del proyectil 2", "Roja", "name");
        row("Form1", "readoutX", "Fila de la posición horizontal", "X en la pantalla", "name");
        row("Form1", "readoutY", "Fila de la altura", "Y en la pantalla", "name");
        row("Form1", "readoutV", "Fila de la rapidez", "V en la pantalla", "name");
        row("Form1", "readoutO", "Fila de la dirección del movimiento", "grados", "name");
        row("Form1", "readoutGroup", "Todavía no hay resultado", "", "");
        row("Form1", "Command1", "Aceptar", "Dibuja el vuelo", "description");
        row("Form1", "Command4", "Regresar", "pantalla de título", "description");
        row("Form1", "Picture1", "Gráfico de las trayectorias", "Vacío", "");
        row("Form2", "Form2", "Balvento. Tesmorel.", "Pantalla de título", "");
        row("Form2", "Image1", "Emblema de Balvento", "Dos proyectiles", "");
        row("Form2", "Label2", "Corvanel", "fabricante", "");
        row("Form2", "Label1", "Balvento", "El programa", "");
        row("Form2", "Label3", "Tesmorel", "autor", "");
        row("Form2", "Command1", "Continuar", "pantalla de simulación", "description");
        row("Form2", "Command2", "Salir", "Cierra el programa", "description");
    }

    void otherControlsAreNamedAndDescribed()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, said);
        QFETCH(QString, tip);
        Form1 form1;
        Form2 form2;
        QWidget* widget = controlOf(screen == QLatin1String("Form1") ? static_cast<QWidget&>(form1) : form2, control);
        QVERIFY(widget != nullptr);

        QAccessibleInterface* reader = accessibleOf(widget);
        // A readout box's name goes on with its value, none before any run;
        // the group's name is the readout.
        const QString read = reader->text(QAccessible::Name);
        if (qobject_cast<ValueLabel*>(widget) != nullptr) {
            QCOMPARE(read, name + QStringLiteral(", sin resultado todavía"));
        } else if (qobject_cast<ReadoutGroup*>(widget) != nullptr) {
            QVERIFY2(read.startsWith(name), qPrintable(read));
        } else {
            QCOMPARE(read, name);
        }
        const QString description = reader->text(QAccessible::Description);
        // None for the readout group, whose name says it all.
        QVERIFY2(said.isEmpty() ? description.isEmpty() : description.contains(said), qPrintable(description));
        // One short sentence; the tooltip may say more after it.
        QVERIFY2(description.count(QLatin1Char('.')) <= 1 && !description.contains(QLatin1Char('\n')),
                 qPrintable(description));
        if (tip == QLatin1String("name")) {
            QVERIFY2(widget->toolTip().startsWith(name + QLatin1Char('\n') + description),
                     qPrintable(widget->toolTip()));
        } else if (tip == QLatin1String("description")) {
            // A button shows its name already.
            QVERIFY2(widget->toolTip().startsWith(description), qPrintable(widget->toolTip()));
        } else {
            QCOMPARE(widget->toolTip(), QString());
        }
    }

    void buildingAScreenSetsNoWordsOnItsControls()
    {
        // The words are read from the interfaces when asked for. Set on the
        // widgets, each would be announced as a change while the screen is
        // built, a flood a running screen reader drops events from.
        Form1 form1;
        Form2 form2;
        for (QWidget* screen : {static_cast<QWidget*>(&form1), static_cast<QWidget*>(&form2)}) {
            QList<QWidget*> controls = screen->findChildren<QWidget*>();
            controls << screen;
            for (const QWidget* control : std::as_const(controls)) {
                QVERIFY2(control->accessibleName().isEmpty(), qPrintable(control->objectName()));
                QVERIFY2(control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
            }
        }
    }

    void windowsAreFramesNamedByTheirCaption()
    {
        // Screen readers read the title of a frame only; the descriptions
        // tell the two alike captions apart.
        Form1 form1;
        Form2 form2;
        QAccessibleInterface* simulation = accessibleOf(&form1);
        QAccessibleInterface* title = accessibleOf(&form2);
        for (QAccessibleInterface* window : {simulation, title}) {
            QCOMPARE(window->role(), QAccessible::Window);
            QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Balvento. Tesmorel."));
        }
        QVERIFY(simulation->text(QAccessible::Description) != title->text(QAccessible::Description));
    }

    void noTwoControlsOfAScreenShareAName()
    {
        // "1" and "2" each stand for a projectile three times on the
        // simulation screen; read out, each says what it is.
        Form1 form1;
        Form2 form2;
        for (QWidget* screen : {static_cast<QWidget*>(&form1), static_cast<QWidget*>(&form2)}) {
            QAccessibleInterface* window = accessibleOf(screen);
            QSet<QString> names;
            for (int i = 0; i < window->childCount(); ++i) {
                const QString name = window->child(i)->text(QAccessible::Name);
                if (name.isEmpty()) continue;  // the notice before it told anything
                QVERIFY2(!names.contains(name), qPrintable(name));
                names.insert(name);
            }
            QVERIFY(names.size() > 5);
        }
    }

    void visibleCaptionsStayAsTheyWere()
    {
        // Names are for the screen reader only; what the screen shows is the
        // layout's own text.
        Form1 form;
        QCOMPARE(child<QLabel>(&form, "captionC1")->text(), QStringLiteral("C1"));
        QCOMPARE(child<QLabel>(&form, "rowMarkerFirst")->text(), QStringLiteral("1"));
        QCOMPARE(child<QPushButton>(&form, "Command1")->text(), QStringLiteral("Aceptar"));
        QCOMPARE(child<QLabel>(&form, "Label27")->text(), QStringLiteral("0"));
        Form2 title;
        QCOMPARE(child<QLabel>(&title, "Label1")->text(), QStringLiteral(" Balvento"));
    }

    void picturesAreReadAsPictures()
    {
        Form1 form;
        Form2 title;
        QCOMPARE(accessibleOf(child<QWidget>(&form, "Picture1"))->role(), QAccessible::Graphic);
        QCOMPARE(accessibleOf(child<QWidget>(&title, "Image1"))->role(), QAccessible::Graphic);
    }

    void readoutIsOneGroupNamedByItsValues()
    {
        Form1 form;
        auto* group = child<ReadoutGroup>(&form, "readoutGroup");
        QVERIFY(group != nullptr);
        QAccessibleInterface* reader = accessibleOf(group);
        QCOMPARE(reader->role(), QAccessible::Grouping);
        QVERIFY(reader->state().focusable);
        // Before any run: no result, not eight zeros.
        const QString before = reader->text(QAccessible::Name);
        QVERIFY2(!before.contains(QLatin1Char('0')), qPrintable(before));
        setSliders(form, kDrawn);
        QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
        const QString read = reader->text(QAccessible::Name);
        // Every value, projectile by projectile, each after the words of
        // its quantity, as the box reads it; no letter of the captions.
        qsizetype at = 0;
        for (const balvento::ReadoutCell& cell : balvento::kReadoutCells) {
            auto* label = child<ValueLabel>(&form, cell.name);
            QVERIFY(label != nullptr);
            QVERIFY(label->text() != QStringLiteral("0"));
            const QString box = accessibleOf(label)->text(QAccessible::Name);
            const QString value = box.section(QStringLiteral(", "), 1);
            QVERIFY2(value.startsWith(label->text()), qPrintable(box));
            const QString said = QString::fromUtf8(balvento::quantityOf(cell.row).words) + QLatin1Char(' ') + value;
            at = read.indexOf(said, at);
            QVERIFY2(at >= 0, qPrintable(read + QStringLiteral(" lacks ") + said));
        }
        for (const balvento::ReadoutQuantity& quantity : balvento::kReadoutQuantities) {
            QVERIFY(!read.contains(QLatin1Char(' ') + QString::fromUtf8(quantity.caption) + QLatin1Char(' ')));
        }
        // It covers the block and leaves the mouse to the labels underneath.
        for (const char* name : kReadoutLabels)
            QVERIFY(group->geometry().contains(child<QWidget>(&form, name)->geometry()));
        QVERIFY(group->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void everyAceptarIsTold_data()
    {
        QTest::addColumn<RunInputs>("run");
        // The whole sentence; for a drawn run, how it begins (the readout
        // group's name, checked below, is the rest).
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("writes");  // the readout
        QTest::newRow("drawn") << kDrawn << "Resultado en el instante final. Proyectil 1, " << true;
        QTest::newRow("refused: both launched at the end time")
            << RunInputs{launch(0, 0, 0, 20, 45), launch(0, 0, 0, 0, 0), 0}
            << "No se ha dibujado nada, porque los dos proyectiles se lanzan en el instante final o después. La "
               "pantalla "
               "sigue como estaba."
            << false;
        QTest::newRow("refused: projectile 2 launched at the end time")
            << RunInputs{launch(0, 0, 0, 20, 45), launch(3, 0, 0, 20, 45), 3}
            << "No se ha dibujado nada, porque el proyectil 2 se lanza en el instante final o después. La pantalla "
               "sigue "
               "como estaba."
            << false;
        QTest::newRow("refused: no width") << RunInputs{launch(0, 5, 0, 0, 0), launch(0, 5, 0, 0, 0), 4}
                                           << "No se ha dibujado nada, porque el gráfico no tendría anchura, pues todo "
                                              "está en la misma posición horizontal. La "
                                              "pantalla sigue como estaba."
                                           << false;
        // Resistance without mass: the frame is drawn, the readout stays.
        QTest::newRow("frame only") << RunInputs{launch(0, 0, 0, 20, 45, 0, 10), launch(0, 0, 0, 30, 30), 5}
                                    << "Solo se han dibujado los ejes, sin trayectorias, porque el proyectil 1 tiene "
                                       "resistencia del aire y masa 0. La lectura sigue como estaba."
                                    << false;
    }

    void everyAceptarIsTold()
    {
        QFETCH(RunInputs, run);
        QFETCH(QString, says);
        QFETCH(bool, writes);
        Form1 form;
        QVERIFY(showActive(form));
        auto* group = child<ReadoutGroup>(&form, "readoutGroup");
        // Enter on a slider presses "Aceptar" and leaves the focus where it is.
        QWidget* focused = child<QWidget>(&form, "HScroll14");
        focused->setFocus(Qt::TabFocusReason);
        setSliders(form, run);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        auto* notice = child<ResultNotice>(&form, "resultNotice");
        QVERIFY(notice != nullptr);
        ShowCounter shows(notice);
        QCOMPARE(accessibleOf(notice)->role(), QAccessible::Notification);
        // In a status bar: a screen reader reads it without its role.
        QCOMPARE(accessibleOf(notice)->parent()->role(), QAccessible::StatusBar);
#endif
        QTest::keyClick(focused, Qt::Key_Return);
        QTest::keyClick(focused, Qt::Key_Return);
        const QString told = group->told();
        if (writes) {
            QVERIFY2(told.startsWith(says), qPrintable(told));
        } else {
            QCOMPARE(told, says);
        }
        QCOMPARE(readoutOf(form) != QStringList(8, QStringLiteral("0")), writes);
        // A run that writes the readout tells what the readout group reads.
        QCOMPARE(told == accessibleOf(group)->text(QAccessible::Name), writes);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Shown for a moment at each press: a screen reader reads it as it shows.
        QCOMPARE(shows.shown, 2);
        QVERIFY(notice->isHidden());
        QCOMPARE(accessibleOf(notice)->text(QAccessible::Name), told);
#endif
        // Told without the focus moving.
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    void plotIsAStopThatSaysWhatItShows()
    {
        Form1 form;
        QWidget* plot = child<QWidget>(&form, "Picture1");
        QAccessibleInterface* reader = accessibleOf(plot);
        QVERIFY(reader->state().focusable);
        QVERIFY(plot->focusPolicy() & Qt::TabFocus);
        const QString empty = reader->text(QAccessible::Description);
        setSliders(form, kDrawn);
        QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
        const QString drawn = reader->text(QAccessible::Description);
        QVERIFY(drawn != empty);
        // A refused run leaves the plot, and what it says, as they were.
        setSliders(form, RunInputs{launch(0, 0, 0, 20, 45), launch(0, 0, 0, 0, 0), 0});
        QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
        QCOMPARE(reader->text(QAccessible::Description), drawn);
        // The name stays what it is.
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Gráfico de las trayectorias"));
    }

    void defaultButtonsAreAnnouncedAsDefault()
    {
        Form1 form;
        Form2 title;
        QVERIFY(accessibleOf(child<QWidget>(&form, "Command1"))->state().defaultButton);
        QVERIFY(!accessibleOf(child<QWidget>(&form, "Command4"))->state().defaultButton);
        QVERIFY(accessibleOf(child<QWidget>(&title, "Command1"))->state().defaultButton);
        QVERIFY(!accessibleOf(child<QWidget>(&title, "Command2"))->state().defaultButton);
    }

    void shiftF1GivesTheLongerExplanation()
    {
        Form1 form;
        QVERIFY(showActive(form));
        QSignalSpy spoken(child<ReadoutGroup>(&form, "readoutGroup"), &ReadoutGroup::spoken);
        auto* slider = child<QWidget>(&form, "HScroll1");
        slider->setFocus(Qt::TabFocusReason);
        QTest::keyClick(slider, Qt::Key_F1, Qt::ShiftModifier);
        const QString explanation = QStringLiteral(
            "Tiempo de lanzamiento del proyectil 1. to en la pantalla, el instante en que sale el proyectil 1. "
            "Números enteros de 0 a 30. Las flechas, de 1 en 1. Re Pág, Av Pág o un clic en la barra, de 5 en 5. "
            "Inicio y Fin, a los extremos. La rueda del ratón, o Control con las flechas, de uno en uno.");
        // Told to a screen reader, and shown as the tooltip.
        QCOMPARE(spoken.size(), 1);
        QCOMPARE(spoken.at(0).at(0).toString(), explanation);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), slider->toolTip());
        QToolTip::hideText();
        // The focus stays; a run told afterwards is still what the status bar says.
        QCOMPARE(QApplication::focusWidget(), slider);
        QVERIFY(child<ReadoutGroup>(&form, "readoutGroup")->told().isEmpty());
    }

    void noTextHasASignReadOutAsAWord_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("decimal point") << QLocale::c();
        QTest::newRow("decimal comma") << QLocale(QLocale::Spanish, QLocale::Spain);
    }

    void noTextHasASignReadOutAsAWord()
    {
        // Every text a screen reader can be given, on both screens, before
        // any run and after runs of every outcome: names, descriptions, the
        // texts a review reads, tooltips, what each Aceptar tells and every
        // detail of the plot under the arrow keys. Sentences with commas and
        // full stops only: a screen reader's default punctuation level says
        // these signs as words.
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        const QRegularExpression spokenSign(QStringLiteral("[;:()\\[\\]{}<>\"+*/=&#@|_%]"));
        Form1 form;
        Form2 title;
        auto* group = child<ReadoutGroup>(&form, "readoutGroup");
        QSignalSpy spoken(group, &ReadoutGroup::spoken);
        QStringList texts;
        const auto readAll = [&texts](QWidget& screen) {
            QList<QWidget*> widgets = screen.findChildren<QWidget*>();
            widgets.prepend(&screen);
            for (QWidget* widget : widgets) {
                QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
                if (reader == nullptr) continue;
                texts << reader->text(QAccessible::Name) << reader->text(QAccessible::Description)
                      << reader->text(QAccessible::Help) << widget->toolTip() << widget->whatsThis();
                if (QAccessibleTextInterface* text = reader->textInterface())
                    texts << text->text(0, text->characterCount());
            }
        };
        readAll(title);
        readAll(form);
        auto* plot = child<QWidget>(&form, "Picture1");
        const std::vector<RunInputs> runs{
            kDrawn,
            RunInputs{launch(0, 0, 0, 30, 60), launch(0, 0, 0, 30, 60), 3},  // the blue curve covered
            RunInputs{launch(0, 0, 0, 20, 45), launch(0, 0, 0, 0, 0), 0},
            RunInputs{launch(0, 0, 0, 20, 45), launch(3, 0, 0, 20, 45), 3},
            RunInputs{launch(4, 0, 0, 20, 45), launch(0, 0, 0, 20, 45), 3},
            RunInputs{launch(0, 5, 0, 0, 0), launch(0, 5, 0, 0, 0), 4},
            RunInputs{launch(0, 0, 0, 20, 45, 0, 10), launch(0, 0, 0, 30, 30), 5},
            RunInputs{launch(0, 0, 0, 20, 45, 0, 10), launch(0, 0, 0, 30, 30, 0, 3), 5},
            RunInputs{launch(0, -30, 20, 40, -30, 5, 2), launch(2, 40, -10, 60, 80), 9},
        };
        for (const RunInputs& run : runs) {
            setSliders(form, run);
            QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
            readAll(form);
            // Down each line of the details, along each to its end.
            for (int line = 0; line < 6; ++line) {
                QTest::keyClick(plot, Qt::Key_Down);
                for (int sentence = 0; sentence < 8; ++sentence) QTest::keyClick(plot, Qt::Key_Right);
            }
        }
        for (const QList<QVariant>& arguments : spoken) texts << arguments.at(0).toString();
        QVERIFY(spoken.size() > 100);
        for (const QString& text : texts) {
            QVERIFY2(!text.contains(spokenSign), qPrintable(text));
        }
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
