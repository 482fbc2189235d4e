// What a screen reader reads out on both screens, and the tooltips that say
// the same: every control that matters has a Spanish name and description.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/screens/form1.h"
#include "gui/screens/form2.h"
#include "gui/widgets/value_label.h"
#include "gui/gui_support.h"

using balvento::Form1;
using balvento::Form2;
using balvento::ValueLabel;
using balvento::testing::child;

namespace {

const char* const kReadoutLabels[] = {"Label27", "Label28", "Label29", "Label30",
                                      "Label35", "Label36", "Label37", "Label38"};

QAccessibleInterface* accessibleOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QWidget* controlOf(QWidget& screen, const QString& name)
{
    return screen.objectName() == name ? &screen : screen.findChild<QWidget*>(name);
}

// The name as set, before a value label adds its value.
QString meaningOf(QWidget* control)
{
    if (auto* value = qobject_cast<ValueLabel*>(control)) return value->meaning();
    return control->accessibleName();
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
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
                                  << QString::fromUtf8(caption) << QString::fromUtf8(range)
                                  << QString::fromUtf8(steps) << QString::fromLatin1(echo)
                                  << QString::fromUtf8(echoName);
        };
        const char* const fine = "de 1 en 1; Re Pág, Av Pág o clic en la barra: de 5 en 5";
        const char* const coarse = "de 5 en 5; Re Pág, Av Pág o clic en la barra: de 10 en 10";
        row("HScroll1", "Tiempo de lanzamiento del proyectil 1", "to ", "de 0 a 30", fine, "Label13",
            "Valor del tiempo de lanzamiento del proyectil 1");
        row("HScroll2", "Tiempo de lanzamiento del proyectil 2", "to ", "de 0 a 30", fine, "Label16",
            "Valor del tiempo de lanzamiento del proyectil 2");
        row("HScroll3", "Posición horizontal de lanzamiento del proyectil 1", "Xo ", "de -100 a 100", coarse,
            "Label14", "Valor de la posición horizontal de lanzamiento del proyectil 1");
        row("HScroll4", "Posición horizontal de lanzamiento del proyectil 2", "Xo ", "de -100 a 100", coarse,
            "Label18", "Valor de la posición horizontal de lanzamiento del proyectil 2");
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

        QAccessibleInterface* reader = accessibleOf(bar);
        QCOMPARE(reader->role(), QAccessible::ScrollBar);
        QCOMPARE(reader->text(QAccessible::Name), name);
        const QString description = reader->text(QAccessible::Description);
        QCOMPARE(bar->accessibleDescription(), description);
        QVERIFY2(description.startsWith(caption), qPrintable(description));
        QVERIFY(description.contains(QStringLiteral("Números enteros ") + range + QLatin1Char('.')));
        QVERIFY(description.contains(QStringLiteral("Flechas: ") + steps));
        QVERIFY(description.contains(QStringLiteral("Rueda del ratón o Ctrl+flechas: de uno en uno.")));
        // Hovering tells a student the same.
        QCOMPARE(bar->toolTip(), name + QLatin1Char('\n') + description);

        // The echo is read as what it holds, then the value it shows now.
        QCOMPARE(accessibleOf(label)->role(), QAccessible::StaticText);
        QCOMPARE(accessibleOf(label)->text(QAccessible::Name), echoName + QStringLiteral(": 0"));
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(accessibleOf(label)->text(QAccessible::Name), echoName + QStringLiteral(": ") + label->text());
        QCOMPARE(label->text(), QString::number(bar->maximum()));
        QVERIFY(!accessibleOf(label)->text(QAccessible::Description).isEmpty());
        QCOMPARE(label->toolTip(), echoName + QLatin1Char('\n') + label->accessibleDescription());
    }

    void otherControlsAreNamedAndDescribed_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");  // words of the description
        QTest::addColumn<bool>("tip");
        const auto row = [](const char* screen, const char* control, const char* name, const char* said, bool tip) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(screen), QLatin1String(control))))
                << QString::fromLatin1(screen) << QString::fromLatin1(control) << QString::fromUtf8(name)
                << QString::fromUtf8(said) << tip;
        };
        row("Form1", "Form1", "Balvento. Tesmorel.", "Pantalla de simulación", false);
        row("Form1", "Label27", "Posición horizontal X del proyectil 1 en el instante final", "Aceptar", true);
        row("Form1", "Label28", "Altura Y del proyectil 1 en el instante final", "un decimal", true);
        row("Form1", "Label29", "Rapidez V del proyectil 1 en el instante final", "un decimal", true);
        row("Form1", "Label30", "Dirección O del movimiento del proyectil 1 en el instante final", "En grados", true);
        row("Form1", "Label35", "Posición horizontal X del proyectil 2 en el instante final", "un decimal", true);
        row("Form1", "Label36", "Altura Y del proyectil 2 en el instante final", "un decimal", true);
        row("Form1", "Label37", "Rapidez V del proyectil 2 en el instante final", "un decimal", true);
        row("Form1", "Label38", "Dirección O del movimiento del proyectil 2 en el instante final", "En grados", true);
        row("Form1", "captionTo", "to: tiempo de lanzamiento", "columna", true);
        row("Form1", "captionXo", "Xo: posición horizontal de lanzamiento", "columna", true);
        row("Form1", "captionYo", "Yo: altura de lanzamiento", "columna", true);
        row("Form1", "captionVo", "Vo: rapidez de lanzamiento", "columna", true);
        row("Form1", "captionOo", "Oo: ángulo de lanzamiento, en grados", "columna", true);
        row("Form1", "captionM", "m: masa", "masas", true);
        row("Form1", "captionC1", "C1: coeficiente de resistencia del aire del proyectil 1", "control", true);
        row("Form1", "captionC2", "C2: coeficiente de resistencia del aire del proyectil 2", "control", true);
        row("Form1", "captionT", "t: tiempo final, común a los dos proyectiles", "control", true);
        row("Form1", "rowMarkerFirst", "Proyectil 1", "azul", true);
        row("Form1", "rowMarkerSecond", "Proyectil 2", "roja", true);
        row("Form1", "rowMarkerFirstLower", "Proyectil 1", "C2 y t", true);
        row("Form1", "rowMarkerSecondLower", "Proyectil 2", "masa", true);
        row("Form1", "readoutFirst", "Proyectil 1", "instante final", true);
        row("Form1", "readoutSecond", "Proyectil 2", "instante final", true);
        row("Form1", "readoutX", "X: posición horizontal", "instante final", true);
        row("Form1", "readoutY", "Y: altura", "instante final", true);
        row("Form1", "readoutV", "V: rapidez", "instante final", true);
        row("Form1", "readoutO", "O: dirección del movimiento, en grados", "instante final", true);
        row("Form1", "Command1", "Aceptar", "Dibuja el vuelo", true);
        row("Form1", "Command4", "Regresar", "pantalla de título", true);
        row("Form1", "Picture1", "Gráfico de las trayectorias", "azul", false);
        row("Form2", "Form2", "Balvento. Tesmorel.", "Pantalla de título", false);
        row("Form2", "Image1", "Emblema de Balvento", "dos proyectiles", false);
        row("Form2", "Label2", "Corvanel", "fabricante", false);
        row("Form2", "Label1", "Balvento", "simula el vuelo", false);
        row("Form2", "Label3", "Tesmorel", "autor", false);
        row("Form2", "Command1", "Continuar", "pantalla de simulación", true);
        row("Form2", "Command2", "Salir", "Cierra el programa", true);
    }

    void otherControlsAreNamedAndDescribed()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, said);
        QFETCH(bool, tip);
        Form1 form1;
        Form2 form2;
        QWidget* widget = controlOf(screen == QLatin1String("Form1") ? static_cast<QWidget&>(form1) : form2, control);
        QVERIFY(widget != nullptr);

        QAccessibleInterface* reader = accessibleOf(widget);
        // A value label's name goes on with the value it shows.
        auto* value = qobject_cast<ValueLabel*>(widget);
        const QString shown = value != nullptr ? QStringLiteral(": ") + value->text() : QString();
        QCOMPARE(reader->text(QAccessible::Name), name + shown);
        const QString description = reader->text(QAccessible::Description);
        QCOMPARE(widget->accessibleDescription(), description);
        QVERIFY2(description.contains(said), qPrintable(description));
        QCOMPARE(widget->toolTip(), tip ? meaningOf(widget) + QLatin1Char('\n') + description : QString());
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

    void readoutIsReadWithItsValues()
    {
        Form1 form;
        for (const auto& [name, value] : {std::pair{"HScroll7", 20}, {"HScroll9", 45}, {"HScroll14", 5}}) {
            child<QScrollBar>(&form, name)->setValue(value);
        }
        QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
        for (const char* name : kReadoutLabels) {
            auto* label = child<ValueLabel>(&form, name);
            QVERIFY(label != nullptr);
            QVERIFY(label->text() != QStringLiteral("0"));
            QCOMPARE(accessibleOf(label)->text(QAccessible::Name),
                     label->meaning() + QStringLiteral(": ") + label->text());
        }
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
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
