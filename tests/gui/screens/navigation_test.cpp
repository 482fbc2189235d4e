// Moving between the title screen and the simulation screen, and ending the
// program, as the user does it: with the buttons and the close boxes.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "gui/gui_support.h"
#include "gui/layout/window_frame.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"
#include "gui/screens/navigation.h"
#include "gui/widgets/plot_surface.h"
#include "gui/widgets/value_label.h"

using balvento::Form1;
using balvento::Form2;
using balvento::Navigation;
using balvento::testing::child;
using balvento::testing::plotIsBlank;
using balvento::testing::twips;

namespace {

// Counts the events of one kind that reach a window: close events (each one
// runs its closing handler), show events.
class EventCounter final : public QObject {
public:
    // The kind is fixed for the counter's life, so one counter can watch several windows in turn
    // and add up what they all receive.
    explicit EventCounter(QEvent::Type counted) : counted_(counted) {}

    // Read directly by the tests. It grows over the counter's whole life and is not reset when a
    // watched window goes away.
    int count = 0;

protected:
    // Qt calls this before the window handles the event, so a close is counted even if the window
    // were to refuse it.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == counted_) ++count;
        // Returning false passes the event on. Returning true would swallow it, and the window's
        // own closing handler would not run.
        return false;
    }

private:
    QEvent::Type counted_;
};

// Carries out deletions requested with deleteLater(). Those wait for control to return to the
// event loop, which does not happen between two statements of a test, so a closed screen could
// otherwise still be found by the next check.
void finishDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every simulation screen there is, shown or not.
QList<Form1*> simulationScreens()
{
    QList<Form1*> screens;
    // Qt lists hidden top-level windows here too, so a screen put away by "Regresar" is found, as
    // is one whose deletion is still pending.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<Form1*>(window)) screens << screen;
    }
    return screens;
}

// A screen as it is built: sliders at 0, every label "0", an empty plot.
bool isFresh(const Form1& screen)
{
    const auto sliders = screen.findChildren<QScrollBar*>();
    const auto values = screen.findChildren<balvento::ValueLabel*>();
    // The counts keep the loops below from passing for want of anything to look at: with no
    // sliders or labels found, neither would report a difference.
    if (sliders.size() != 15 || values.size() != 23) return false;
    for (const QScrollBar* slider : sliders) {
        if (slider->value() != 0) return false;
    }
    for (const QLabel* value : values) {
        if (value->text() != QStringLiteral("0")) return false;
    }
    return plotIsBlank(screen);
}

// The middle of the window as it was placed, with the border (3 pixels a side)
// and caption bar (23 pixels) the layout was drawn for.
QPoint centreOf(const QWidget& window)
{
    // 6 is the border on both sides (3 + 3), 29 the caption bar and both borders (23 + 3 + 3). A
    // client area of 596 x 490 gives 602 x 519, whose middle lies 301, 259 from pos(). The halves
    // round down, so callers allow a small distance.
    const QSize outer = window.size() + QSize(6, 29);
    return window.pos() + QPoint(outer.width() / 2, outer.height() / 2);
}

}  // namespace

// Each navigation test makes its own Navigation and hands it a function that takes the exit code.
// That function notes or ignores the code instead of quitting, so the test goes on running after
// the program has "ended" and can look at what is left.
class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is a space-separated list of steps and the state expected after the last one. Where
    // simulationBuilt is false, speed and plotted are not compared and their 0 and false merely
    // fill the columns.
    void movesBetweenTheScreens_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("titleShown");
        QTest::addColumn<bool>("simulationBuilt");
        QTest::addColumn<bool>("simulationShown");
        QTest::addColumn<int>("speed");        // HScroll7 when built
        QTest::addColumn<bool>("plotted");     // the plot holds a drawing, when built
        QTest::addColumn<int>("ended");        // times the program was ended
        QTest::addColumn<int>("titleCloses");  // close events the title screen saw
        QTest::addColumn<int>("simulationCloses");

        QTest::newRow("start") << "" << true << false << false << 0 << false << 0 << 0 << 0;
        QTest::newRow("Continuar builds a fresh screen")
            << "Continuar" << false << true << true << 0 << false << 0 << 0 << 0;
        // The "run" step sets HScroll7 to 35, so 35 here and in the next rows shows that the
        // slider outlived being hidden.
        QTest::newRow("Regresar keeps everything")
            << "Continuar run Regresar" << true << true << false << 35 << true << 0 << 0 << 0;
        QTest::newRow("Continuar shows it as it was left")
            << "Continuar run Regresar Continuar" << false << true << true << 35 << true << 0 << 0 << 0;
        QTest::newRow("back and forth many times")
            << "Continuar run Regresar Continuar Regresar Continuar Regresar Continuar" << false << true << true << 35
            << true << 0 << 0 << 0;
        // The one close event is the simulation's own. The title comes back and the program is not
        // ended.
        QTest::newRow("close box of the simulation discards it")
            << "Continuar run closeSimulation" << true << false << false << 0 << false << 0 << 0 << 1;
        QTest::newRow("Continuar after the close box builds it afresh")
            << "Continuar run closeSimulation Continuar" << false << true << true << 0 << false << 0 << 0 << 1;
        // "Salir" ends the program without a close event reaching the title. The close box rows
        // below expect one close event and still a single ending, so closing must not report the
        // end twice.
        QTest::newRow("Salir at start") << "Salir" << false << false << false << 0 << false << 1 << 0 << 0;
        // The hidden simulation goes too, but its closing handler is not run: simulationCloses
        // stays 0.
        QTest::newRow("Salir after Regresar")
            << "Continuar run Regresar Salir" << false << false << false << 0 << false << 1 << 0 << 0;
        QTest::newRow("close box of the title at start")
            << "closeTitle" << false << false << false << 0 << false << 1 << 1 << 0;
        QTest::newRow("close box of the title with the simulation hidden")
            << "Continuar run Regresar closeTitle" << false << false << false << 0 << false << 1 << 1 << 0;
    }

    void movesBetweenTheScreens()
    {
        QFETCH(QString, steps);
        QFETCH(bool, titleShown);
        QFETCH(bool, simulationBuilt);
        QFETCH(bool, simulationShown);
        QFETCH(int, speed);
        QFETCH(bool, plotted);
        QFETCH(int, ended);
        QFETCH(int, titleCloses);
        QFETCH(int, simulationCloses);

        // Declared before the navigation, which holds a reference to it through the lambda, so
        // that it is destroyed after it.
        QList<int> endings;
        Navigation navigation([&endings](int code) { endings << code; });
        EventCounter titleCounter(QEvent::Close);
        EventCounter simulationCounter(QEvent::Close);
        navigation.titleScreen().installEventFilter(&titleCounter);
        navigation.start();

        // A QPointer turns null when its screen is deleted. With a plain pointer, a new screen
        // built at the old one's address would look already watched, and its close events would go
        // uncounted.
        QPointer<Form1> watched;
        for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
            // Fetched anew for each step, since the step before may have built or deleted the
            // simulation. The pointer is null until "Continuar", so a row must put the steps that
            // use it after that one.
            Form2& title = navigation.titleScreen();
            Form1* simulation = navigation.simulationScreen();
            if (step == "Continuar") {
                QTest::mouseClick(child<QPushButton>(&title, "Command1"), Qt::LeftButton);
            } else if (step == "Salir") {
                QTest::mouseClick(child<QPushButton>(&title, "Command2"), Qt::LeftButton);
            } else if (step == "closeTitle") {
                title.close();
            } else if (step == "Regresar") {
                QTest::mouseClick(child<QPushButton>(simulation, "Command4"), Qt::LeftButton);
            } else if (step == "closeSimulation") {
                simulation->close();
            } else if (step == "run") {
                // The first pair is spelled out so that the list's element type can be deduced;
                // the braces after it then convert to the same type.
                for (const auto& [name, value] : {std::pair{"HScroll7", 35}, {"HScroll9", 45}, {"HScroll14", 5}}) {
                    child<QScrollBar>(simulation, name)->setValue(value);
                }
                // Both windows have a Command1: here it runs the simulation, on the title screen
                // it is "Continuar".
                QTest::mouseClick(child<QPushButton>(simulation, "Command1"), Qt::LeftButton);
                // Checked at once, so that a plot found blank at the end means it was lost on the
                // way, not that it was never drawn.
                QVERIFY(!plotIsBlank(*simulation));
            } else {
                // A misspelt step would otherwise do nothing, and the row might pass without
                // testing what it names.
                QFAIL(qPrintable("unknown step " + step));
            }
            finishDeletions();
            Form1* now = navigation.simulationScreen();
            // A screen can be watched only once it exists, so the counter is put on after the step
            // that built it, in time for the next step to close it.
            if (now != nullptr && now != watched) {
                now->installEventFilter(&simulationCounter);
                watched = now;
            }
            // Never two windows at once, and never none while the program runs.
            const bool shownTitle = navigation.titleScreen().isVisible();
            const bool shownSimulation = now != nullptr && now->isVisible();
            // Unequal means that exactly one is visible. Once the program has ended both are
            // hidden, so the rule is dropped then.
            if (endings.isEmpty()) QVERIFY(shownTitle != shownSimulation);
        }

        QCOMPARE(navigation.titleScreen().isVisible(), titleShown);
        Form1* simulation = navigation.simulationScreen();
        QCOMPARE(simulation != nullptr, simulationBuilt);
        if (simulation != nullptr) {
            QCOMPARE(simulation->isVisible(), simulationShown);
            QCOMPARE(child<QScrollBar>(simulation, "HScroll7")->value(), speed);
            // The label beside the slider must agree with it, also after the screen was hidden and
            // shown again.
            QCOMPARE(child<QLabel>(simulation, "Label17")->text(), QString::number(speed));
            QCOMPARE(!plotIsBlank(*simulation), plotted);
            // The readout is kept or empty together with the plot: "0" before a run, something
            // else after it.
            QCOMPARE(child<QLabel>(simulation, "Label27")->text() != QStringLiteral("0"), plotted);
        }
        QCOMPARE(endings.size(), ended);
        // Passes when there are no endings; their number is compared just above.
        for (const int code : endings) QCOMPARE(code, 0);
        QCOMPARE(titleCounter.count, titleCloses);
        QCOMPARE(simulationCounter.count, simulationCloses);
        if (ended > 0) {
            // No hidden window stays behind.
            for (const QWidget* window : QApplication::topLevelWidgets()) {
                QVERIFY(qobject_cast<const Form1*>(window) == nullptr);
                QVERIFY(!window->isVisible());
            }
        }
    }

    // The simulation screen is built when "Continuar" first needs it, not
    // while the title screen waits, and shown fresh.
    void simulationScreenIsBuiltAtContinuar()
    {
        Navigation navigation([](int) {});
        navigation.start();
        // Lets the event loop run, so that a screen built late, by a timer or a posted event,
        // would show up in the next checks.
        QTest::qWait(50);
        // Asks the application as well as the navigation, so a screen built ahead but not yet
        // handed out would be noticed.
        QVERIFY(simulationScreens().isEmpty());
        QVERIFY(navigation.simulationScreen() == nullptr);

        QTest::mouseClick(child<QPushButton>(&navigation.titleScreen(), "Command1"), Qt::LeftButton);
        Form1* simulation = navigation.simulationScreen();
        QVERIFY(simulation != nullptr);
        // Comparing whole lists checks two things: there is exactly one screen, and it is the one
        // the navigation returns.
        QCOMPARE(simulationScreens(), QList<Form1*>{simulation});
        QVERIFY(simulation->isVisible());
        QVERIFY(!navigation.titleScreen().isVisible());
        QVERIFY(isFresh(*simulation));
        // "Regresar" goes back and keeps it.
        QTest::mouseClick(child<QPushButton>(simulation, "Command4"), Qt::LeftButton);
        QVERIFY(navigation.titleScreen().isVisible());
        QVERIFY(!simulation->isVisible());
        QCOMPARE(simulationScreens(), QList<Form1*>{simulation});
    }

    // Never a second screen while one exists; after its close box none is
    // left, and the next "Continuar" builds a fresh one.
    void noSecondScreenWhileOneExistsAndFreshAfterTheCloseBox()
    {
        Navigation navigation([](int) {});
        navigation.start();
        QTest::mouseClick(child<QPushButton>(&navigation.titleScreen(), "Command1"), Qt::LeftButton);
        Form1* simulation = navigation.simulationScreen();
        child<QScrollBar>(simulation, "HScroll7")->setValue(35);
        QTest::mouseClick(child<QPushButton>(simulation, "Command1"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(simulation, "Command4"), Qt::LeftButton);
        // Time for a spare screen to appear while the first is hidden; none may.
        QTest::qWait(50);
        QCOMPARE(simulationScreens(), QList<Form1*>{simulation});

        QTest::mouseClick(child<QPushButton>(&navigation.titleScreen(), "Command1"), Qt::LeftButton);
        simulation->close();
        finishDeletions();
        QVERIFY(navigation.simulationScreen() == nullptr);
        QTest::qWait(50);
        QVERIFY(simulationScreens().isEmpty());
        QTest::mouseClick(child<QPushButton>(&navigation.titleScreen(), "Command1"), Qt::LeftButton);
        QVERIFY(navigation.simulationScreen() != nullptr);
        QVERIFY(navigation.simulationScreen()->isVisible());
        // The slider at 35 and the plot of the discarded screen must not reappear in the new one.
        QVERIFY(isFresh(*navigation.simulationScreen()));
        QCOMPARE(simulationScreens().size(), 1);
    }

    // "Salir" and the title's close box end the program at once, before or
    // after a simulation screen was built, and take it with them.
    void endingDiscardsTheSimulationScreen_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("built");
        QTest::newRow("Salir, screen built") << false << true;
        QTest::newRow("close box of the title, screen built") << true << true;
        QTest::newRow("Salir at once") << false << false;
    }

    void endingDiscardsTheSimulationScreen()
    {
        QFETCH(bool, closeBox);
        QFETCH(bool, built);
        QList<int> endings;
        {
            Navigation navigation([&endings](int code) { endings << code; });
            navigation.start();
            if (built) {
                QTest::mouseClick(child<QPushButton>(&navigation.titleScreen(), "Command1"), Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(navigation.simulationScreen(), "Command4"), Qt::LeftButton);
                // Makes sure there is a hidden screen to discard; without one the checks for none
                // below would prove nothing.
                QCOMPARE(simulationScreens().size(), 1);
            }
            if (closeBox) {
                navigation.titleScreen().close();
            } else {
                QTest::mouseClick(child<QPushButton>(&navigation.titleScreen(), "Command2"), Qt::LeftButton);
            }
            QCOMPARE(endings, QList<int>{0});
            // No finishDeletions() first: the screen has to be gone by the time the click or close
            // returns. The wait that follows checks that none is built again.
            QVERIFY(simulationScreens().isEmpty());
            QTest::qWait(50);
            QVERIFY(simulationScreens().isEmpty());
            QVERIFY(navigation.simulationScreen() == nullptr);
            QVERIFY(!navigation.titleScreen().isVisible());
        }
        QVERIFY(simulationScreens().isEmpty());
    }

    // Both windows are moved by more than the 2 pixels allowed for rounding, so a window left in
    // place can be told from one centred again.
    void simulationIsCentredWheneverBuiltAndTitleOnlyAtFirst()
    {
        Navigation navigation([](int) {});
        navigation.start();
        Form2& title = navigation.titleScreen();
        const QPoint middle = title.screen()->availableGeometry().center();
        QVERIFY((centreOf(title) - middle).manhattanLength() <= 2);

        title.move(title.pos() + QPoint(-40, -30));
        // Read back rather than calculated, in case the platform placed the window a little
        // differently.
        const QPoint titlePlace = title.pos();
        QTest::mouseClick(child<QPushButton>(&title, "Command1"), Qt::LeftButton);
        Form1* simulation = navigation.simulationScreen();
        // Measured from the middle of the screen, not of the title, which now lies 40 and 30
        // pixels off it.
        QVERIFY((centreOf(*simulation) - middle).manhattanLength() <= 2);

        simulation->move(simulation->pos() + QPoint(25, 10));
        QTest::mouseClick(child<QPushButton>(simulation, "Command4"), Qt::LeftButton);
        QCOMPARE(title.pos(), titlePlace);
        QTest::mouseClick(child<QPushButton>(&title, "Command1"), Qt::LeftButton);
        QCOMPARE(navigation.simulationScreen(), simulation);
        // Moved by 25 and 10, it is about 35 from the middle by this measure. Still being more
        // than 2 away shows that showing it again did not centre it.
        QVERIFY((centreOf(*simulation) - middle).manhattanLength() > 2);

        simulation->close();
        finishDeletions();
        QTest::mouseClick(child<QPushButton>(&title, "Command1"), Qt::LeftButton);
        QVERIFY((centreOf(*navigation.simulationScreen()) - middle).manhattanLength() <= 2);
    }

    void titleScreenHasItsControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("points");  // 0: the desktop's own font
        QTest::newRow("Image1") << "Image1" << twips(3120, 240, 2430, 2130) << "" << 0.0;
        QTest::newRow("Label2") << "Label2" << twips(1680, 2760, 5415, 1455) << "Corvanel" << 18.0;
        // The leading space is part of the text, which is compared exactly.
        QTest::newRow("Label1") << "Label1" << twips(1560, 4560, 5655, 855) << " Balvento" << 18.0;
        QTest::newRow("Label3") << "Label3" << twips(2520, 5760, 4095, 495) << "Tesmorel" << 15.75;
        QTest::newRow("Command1") << "Command1" << twips(840, 6600, 2895, 615) << "Continuar" << 0.0;
        QTest::newRow("Command2") << "Command2" << twips(5160, 6600, 2895, 615) << "Salir" << 0.0;
    }

    void titleScreenHasItsControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(qreal, points);
        Form2 title;
        // Looked up as a plain QWidget because the rows name controls of different kinds; the
        // casts below choose the checks that suit each.
        auto* control = title.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), place);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            QVERIFY(label->wordWrap());
            QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));
            QCOMPARE(label->font().family(), QStringLiteral("Arial"));
            QCOMPARE(label->font().pointSizeF(), points);
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), text);
            // Asks for the application's font for this kind of widget, since a platform may give
            // buttons a font of their own.
            QCOMPARE(button->font(), QApplication::font(button));
        }
    }

    void titleWindowIsResizableWithFixedControls()
    {
        Form2 title;
        QCOMPARE(title.windowTitle(), QStringLiteral("Balvento. Tesmorel."));
        const Qt::WindowFlags flags = title.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The application's icon, the program's (setUpApplication): none of
        // its own, which would be its pictures decoded once more.
        QVERIFY(!title.testAttribute(Qt::WA_SetWindowIcon));
        QVERIFY(balvento::programIcon().availableSizes().contains(QSize(32, 32)));
        // Equal minimum and maximum sizes would fix the window's size.
        QVERIFY(title.minimumSize() != title.maximumSize());
        // The outer size as laid out, less a frame.
        QCOMPARE(title.size(), QSize(602 - 6, 519 - 29));

        auto* salir = child<QPushButton>(&title, "Command2");
        const QRect before = salir->geometry();
        // Tried both larger and smaller than the window's first size, since a layout could move
        // the button in either case.
        title.resize(900, 700);
        QCOMPARE(salir->geometry(), before);
        title.resize(300, 200);
        QCOMPARE(salir->geometry(), before);
    }
};

// Supplies main(), which makes the QApplication and runs the private slots. The include after it
// brings in the code moc generates for a Q_OBJECT class defined in a source file.
QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
