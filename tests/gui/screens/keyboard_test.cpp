// Both screens without a mouse: the focus order, the default buttons, Enter,
// Space and Esc, a whole session from the title screen and back out, and the
// wheel and Ctrl+arrow steps of exactly 1 on every slider.
#include <algorithm>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "gui/application/accessible_interfaces.h"
#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"
#include "gui/screens/navigation.h"
#include "gui/widgets/plot_surface.h"
#include "gui/widgets/value_label.h"

using balvento::Form1;
using balvento::Form2;
using balvento::Navigation;
using balvento::ValueLabel;
using balvento::testing::child;
using balvento::testing::partOf;
using balvento::testing::plotIsBlank;
using balvento::testing::readoutOf;
using balvento::testing::showActive;

namespace {

// The key a new line typed by a tool arrives as: X's Linefeed, which Qt
// reports as the character itself.
constexpr auto kTypedNewLine = static_cast<Qt::Key>('\n');

// A key pressed, released or both, as the keyboard sends it. QTest finds the
// text of a key in its own table, which has no Linefeed: that one carries its
// character.
void sendKey(QTest::KeyAction action, QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    if (key == kTypedNewLine) {
        QTest::sendKeyEvent(action, widget, key, QStringLiteral("\n"), modifiers);
    } else {
        QTest::sendKeyEvent(action, widget, key, QTest::keyToAscii(key), modifiers);
    }
}

// A launch worth drawing: projectile 1 at 20 and 45 degrees, t = 5.
void setDrawableLaunch(Form1& form)
{
    // Only the first element names its type; the other braces are converted to the same pair.
    // setValue changes the sliders and starts no run, so the readout still shows its eight zeros
    // after this.
    for (const auto& [name, value] : {std::pair{"HScroll7", 20}, {"HScroll9", 45}, {"HScroll14", 5}}) {
        child<QScrollBar>(&form, name)->setValue(value);
    }
}

// The readout "Aceptar" writes for that launch, pressed with the mouse.
QStringList readoutOfAceptar()
{
    // The reference run has a form of its own, so a run started by key can be compared with one
    // started by mouse while the two share nothing but the launch values.
    Form1 form;
    setDrawableLaunch(form);
    QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
    return readoutOf(form);
}

QString focusName()
{
    QWidget* focused = QApplication::focusWidget();
    // With no focus at all the caller's comparison fails and prints "(none)", where reading the
    // name of a null widget would crash.
    return focused != nullptr ? focused->objectName() : QStringLiteral("(none)");
}

// A key as the keyboard sends it: to whatever has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The focus is looked up again for every key, so a sequence of calls follows the focus as the
    // earlier keys move it.
    QWidget* focused = QApplication::focusWidget();
    // A failed check returns from this helper only: the case is marked as failed, but the caller
    // goes on to its next statement.
    QVERIFY2(focused != nullptr, "nothing has the focus");
    QTest::keyClick(focused, key, modifiers);
}

// One notch or part of one, in eighths of a degree.
void roll(QScrollBar* bar, QPoint angle)
{
    const QPointF at = QRectF(bar->rect()).center();
    // The pixel delta is left empty, so the bar has just the angle to go by. 120 eighths of a
    // degree are the 15 degrees of one usual notch; -40 is a third of one.
    QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // sendEvent delivers before it returns, so the caller can check the value at once without
    // running the event loop.
    QCoreApplication::sendEvent(bar, &event);
}

// "wheel:-120" rolls towards the user, "wheelx:-120" swipes right,
// "ctrl+Left" is Left with Ctrl held; other words are plain keys.
void act(QScrollBar* bar, const QString& action)
{
    static const QHash<QString, Qt::Key> keys{{"Right", Qt::Key_Right},   {"Left", Qt::Key_Left},
                                              {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
                                              {"PageUp", Qt::Key_PageUp}, {"End", Qt::Key_End}};
    // The order of the two wheel tests does not matter: "wheelx:" has an x where "wheel:" has its
    // colon. The numbers 6, 7 and 5 passed to mid are the lengths of the prefixes. A number that
    // cannot be parsed becomes 0, a roll of no angle.
    if (action.startsWith(QLatin1String("wheel:"))) {
        roll(bar, QPoint(0, action.mid(6).toInt()));
    } else if (action.startsWith(QLatin1String("wheelx:"))) {
        roll(bar, QPoint(action.mid(7).toInt(), 0));
    } else if (action.startsWith(QLatin1String("ctrl+")) && keys.contains(action.mid(5))) {
        QTest::keyClick(bar, keys.value(action.mid(5)), Qt::ControlModifier);
    } else if (keys.contains(action)) {
        QTest::keyClick(bar, keys.value(action));
    } else {
        // "ctrl+" with a key outside the table ends up here too, since its branch also asks for a
        // known key. QFAIL leaves act alone, so the caller's loop still plays the remaining
        // actions.
        QFAIL(qPrintable("unknown action " + action));
    }
}

}  // namespace

// The cases come in two kinds. Those that depend on the focus show a window and wait until it is
// active, because the application's focus widget belongs to the active window. The others send
// their events straight to a widget of a form that is not shown. Apart from the accessible
// interfaces installed at the start, the cases share no state: each builds its own screens, and a
// slot ending in _data supplies the rows for the slot of the same name.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this once, ahead of the first case, so the interfaces are in place before
    // fineStepsMoveByOne asks for a label's accessible name.
    void initTestCase()
    {
        // As the program does at start-up.
        balvento::installAccessibleInterfaces();
    }

    // QTest calls this after every case, and after every row of a case with data. Objects given to
    // deleteLater normally wait for the event loop; the null receiver here means those of all
    // objects are deleted now.
    void cleanup()
    {
        // Nothing of one case's windows is left to the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void focusFollowsTheRows_data()
    {
        QTest::addColumn<QString>("walk");
        QTest::newRow("focus chain") << "chain";
        QTest::newRow("Tab") << "Tab";
        // The test compares the word with "chain" and "Tab" only; this third one takes the
        // backward branch by being neither.
        QTest::newRow("Shift+Tab") << "Backtab";
    }

    // The expected order is worked out from the positions of the controls, so moving a control on
    // the screen without changing its place in the focus chain fails here. The chain row reads the
    // links between widgets and needs no active window; the two key rows do.
    void focusFollowsTheRows()
    {
        QFETCH(QString, walk);
        Form1 form;
        // Reading order, from where the controls stand: the rows at y 600,
        // 1080, 2040 and 2520, each left to right, then "Aceptar" and
        // "Regresar", the readout block and the plot, to be read again.
        const QStringList order = balvento::testing::readingOrder(form);
        // 15 sliders, two buttons, the readout block and the plot. The fixed count keeps a reading
        // order that has lost a control from agreeing with a focus chain that has lost the same
        // one.
        QCOMPARE(order.size(), 19);
        QStringList visited;
        if (walk == QLatin1String("chain")) {
            // Every control the Tab key stops at, once round from the first slider.
            QWidget* first = child<QWidget>(&form, "HScroll1");
            QWidget* at = first;
            // The chain is a ring that also holds widgets Tab passes over, hence the filter on the
            // focus policy. The size limit ends a walk that collects more stops than expected
            // without meeting the first slider again: it gives up at 20 names, and the comparison
            // then fails.
            do {
                if (at->focusPolicy() & Qt::TabFocus) visited << at->objectName();
                at = at->nextInFocusChain();
            } while (at != first && visited.size() <= order.size());
            QCOMPARE(visited, order);
            return;
        }
        QVERIFY(showActive(form));
        // A fresh screen starts at the first slider.
        QCOMPARE(focusName(), QStringLiteral("HScroll1"));
        const bool forwards = walk == QLatin1String("Tab");
        for (qsizetype i = 0; i < order.size(); ++i) {
            // Key_Backtab is what Shift+Tab arrives as, so no Shift modifier is added.
            press(forwards ? Qt::Key_Tab : Qt::Key_Backtab);
            // The name is noted after the key, so the list begins with the control next to the
            // start and ends, 19 keys later, with the start itself.
            visited << focusName();
        }
        QStringList expected = order;
        // Round once and back at the start.
        expected.append(expected.takeFirst());
        if (!forwards) {
            // Backwards from A the walk gives C B A: the plain reversal already ends at the start,
            // so nothing is moved round.
            expected = order;
            std::reverse(expected.begin(), expected.end());
        }
        QCOMPARE(visited, expected);
    }

    // In a dialog, a push button with autoDefault takes over the default mark when it gets the
    // focus. That is why the marks are checked again after real moves of the focus and not just on
    // a fresh screen.
    void defaultButtonsStayDefault()
    {
        Form1 form;
        QVERIFY(showActive(form));
        auto* aceptar = child<QPushButton>(&form, "Command1");
        auto* regresar = child<QPushButton>(&form, "Command4");
        QVERIFY(aceptar->isDefault());
        QVERIFY(!regresar->isDefault());
        // Through "Aceptar" and on: it keeps its mark, and "Regresar" takes none.
        aceptar->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Command4"));
        QVERIFY(aceptar->isDefault());
        QVERIFY(!regresar->isDefault());
        // This Tab leaves the buttons for the readout block, so the mark is also checked while no
        // button has the focus.
        press(Qt::Key_Tab);
        QVERIFY(aceptar->isDefault());

        Form2 title;
        QVERIFY(showActive(title));
        QCOMPARE(focusName(), QStringLiteral("Command1"));
        QVERIFY(child<QPushButton>(&title, "Command1")->isDefault());
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Command2"));
        QVERIFY(child<QPushButton>(&title, "Command1")->isDefault());
        QVERIFY(!child<QPushButton>(&title, "Command2")->isDefault());
    }

    // The slider is compared with its neighbour. The other rows name the same control twice, and
    // there the picture without the focus is one taken of the control itself a moment earlier.
    void focusIsSeen_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("twin");  // alike, without the focus
        QTest::newRow("slider") << "HScroll1"
                                << "HScroll2";
        QTest::newRow("default button") << "Command1"
                                        << "Command1";
        QTest::newRow("other button") << "Command4"
                                      << "Command4";
        QTest::newRow("readout") << "readoutGroup"
                                 << "readoutGroup";
        QTest::newRow("plot") << "Picture1"
                              << "Picture1";
    }

    void focusIsSeen()
    {
        QFETCH(QString, focused);
        QFETCH(QString, twin);
        Form1 form;
        QVERIFY(showActive(form));
        auto* control = form.findChild<QWidget*>(focused);
        auto* other = form.findChild<QWidget*>(twin);
        QVERIFY(control != nullptr);
        QVERIFY(other != nullptr);
        // With the focus elsewhere, then on the control: the two must differ.
        child<QWidget>(&form, "HScroll14")->setFocus(Qt::TabFocusReason);
        // This picture has to be taken before the focus moves: in four of the five rows it shows
        // the very control that is focused next.
        const QImage without = other->grab().toImage();
        // The reason matters: some styles draw the focus frame only once the focus has been moved
        // by keyboard, and Tab counts as that.
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusName(), focused);
        QVERIFY(control->grab().toImage() != without);
    }

    // Keypad Enter carries the keypad modifier, so a check for "no modifiers at all" would wrongly
    // turn it away; its row guards against that. The rows with Shift and Ctrl hold the other side,
    // where a modifier must stop the run.
    void enterOnASliderRunsTheSimulation_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("runs");
        QTest::newRow("Return on the first slider") << "HScroll1" << Qt::Key_Return << Qt::KeyboardModifiers() << true;
        QTest::newRow("Return on the last slider") << "HScroll12" << Qt::Key_Return << Qt::KeyboardModifiers() << true;
        QTest::newRow("keypad Enter") << "HScroll14" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                      << true;
        QTest::newRow("Enter") << "HScroll9" << Qt::Key_Enter << Qt::KeyboardModifiers() << true;
        // X's Linefeed, which xdotool's "type" sends for a new line.
        QTest::newRow("a typed new line") << "HScroll14" << kTypedNewLine << Qt::KeyboardModifiers() << true;
        QTest::newRow("Shift and a typed new line is not Enter")
            << "HScroll14" << kTypedNewLine << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("Shift+Return is not Enter")
            << "HScroll7" << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Return is not Enter")
            << "HScroll7" << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    }

    // The key goes straight to the slider. A run is recognised by its results, compared with those
    // of a click on "Aceptar"; the absence of one by a readout and a plot still untouched,
    // although the launch was worth drawing.
    void enterOnASliderRunsTheSimulation()
    {
        QFETCH(QString, slider);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, runs);
        Form1 form;
        setDrawableLaunch(form);
        auto* bar = form.findChild<QScrollBar*>(slider);
        QVERIFY(bar != nullptr);
        const int before = bar->value();
        sendKey(QTest::Click, bar, key, modifiers);
        // Whether it starts a run or not, the key must not move the slider it is pressed on.
        QCOMPARE(bar->value(), before);
        if (runs) {
            QCOMPARE(readoutOf(form), readoutOfAceptar());
            QVERIFY(!plotIsBlank(form));
        } else {
            // The readout has eight entries, so eight zeros mean that none of them was written.
            QCOMPARE(readoutOf(form).count(QStringLiteral("0")), 8);
            QVERIFY(plotIsBlank(form));
        }
    }

    // The outcome names the one effect the key may have. Return on "Regresar" must press that
    // button and not the default "Aceptar". The Escape row is the exception among the rows: it
    // leaves the screen although "Aceptar" has the focus.
    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Space on Aceptar") << "Form1"
                                          << "Command1" << Qt::Key_Space << "run";
        QTest::newRow("Return on Aceptar") << "Form1"
                                           << "Command1" << Qt::Key_Return << "run";
        QTest::newRow("Space on Regresar") << "Form1"
                                           << "Command4" << Qt::Key_Space << "return";
        QTest::newRow("Return on Regresar") << "Form1"
                                            << "Command4" << Qt::Key_Return << "return";
        QTest::newRow("Space on Continuar") << "Form2"
                                            << "Command1" << Qt::Key_Space << "continue";
        QTest::newRow("Return on Continuar") << "Form2"
                                             << "Command1" << Qt::Key_Return << "continue";
        QTest::newRow("keypad Enter on Continuar") << "Form2"
                                                   << "Command1" << Qt::Key_Enter << "continue";
        QTest::newRow("a typed new line on Regresar") << "Form1"
                                                      << "Command4" << kTypedNewLine << "return";
        QTest::newRow("Space on Salir") << "Form2"
                                        << "Command2" << Qt::Key_Space << "exit";
        QTest::newRow("Return on Salir") << "Form2"
                                         << "Command2" << Qt::Key_Return << "exit";
        QTest::newRow("Escape on Aceptar") << "Form1"
                                           << "Command1" << Qt::Key_Escape << "return";
    }

    // Both screens exist in every row and all three signals are watched, so a key that sets off
    // the wrong action fails as surely as one that does nothing. Press and release are sent apart
    // to show which of the two acts.
    void keysPressTheFocusedButton()
    {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(Qt::Key, key);
        QFETCH(QString, outcome);
        Form1 form1;
        Form2 form2;
        setDrawableLaunch(form1);
        QSignalSpy returned(&form1, &Form1::returnRequested);
        QSignalSpy continued(&form2, &Form2::continueRequested);
        QSignalSpy exited(&form2, &Form2::exitRequested);
        // The two forms have no common type for the conditional to pick, so the first is cast to
        // the base class and the second converts to it.
        QWidget& window = screen == QLatin1String("Form1") ? static_cast<QWidget&>(form1) : form2;
        QVERIFY(showActive(window));
        auto* pushButton = window.findChild<QPushButton*>(button);
        QVERIFY(pushButton != nullptr);
        pushButton->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusName(), button);
        // Held down, the key has done nothing yet; it acts when released, as a
        // screen reader is done with it.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        sendKey(QTest::Press, pushButton, key, modifiers);
        QCOMPARE(readoutOf(form1), QStringList(8, QStringLiteral("0")));
        // This holds for Escape as well: it asks to return on release, not on press.
        QCOMPARE(returned.count() + continued.count() + exited.count(), 0);
        // Escape is let off because it does not push the focused button down; every other key in
        // the table must.
        QVERIFY(pushButton->isDown() || key == Qt::Key_Escape);
        sendKey(QTest::Release, pushButton, key, modifiers);

        QVERIFY(!pushButton->isDown());
        // Both sides are booleans: the readout has to change when the outcome is "run" and has to
        // stay at zeros in all other rows.
        QCOMPARE(readoutOf(form1) != QStringList(8, QStringLiteral("0")), outcome == QLatin1String("run"));
        // Exactly one signal is asked for, so a key handled twice, once by the button and once by
        // the window, would fail with a count of 2.
        QCOMPARE(returned.count(), outcome == QLatin1String("return") ? 1 : 0);
        QCOMPARE(continued.count(), outcome == QLatin1String("continue") ? 1 : 0);
        QCOMPARE(exited.count(), outcome == QLatin1String("exit") ? 1 : 0);
    }

    // Esc asks to go back by a signal and leaves the form's state alone. The run by Return comes
    // first so that there is a written readout to lose, and 45 is the angle setDrawableLaunch gave
    // the slider.
    void escapeGoesBackKeepingEverything()
    {
        Form1 form;
        QSignalSpy returned(&form, &Form1::returnRequested);
        setDrawableLaunch(form);
        auto* bar = child<QScrollBar>(&form, "HScroll9");
        QTest::keyClick(bar, Qt::Key_Return);
        const QStringList readout = readoutOf(form);
        QTest::keyClick(bar, Qt::Key_Escape);
        QCOMPARE(returned.count(), 1);
        QCOMPARE(bar->value(), 45);
        QCOMPARE(readoutOf(form), readout);
        // Nothing on the title screen answers Esc: leaving takes "Salir".
        Form2 title;
        QSignalSpy exited(&title, &Form2::exitRequested);
        QSignalSpy continued(&title, &Form2::continueRequested);
        // The key is sent to the default button, the likeliest one to react to it.
        QTest::keyClick(child<QPushButton>(&title, "Command1"), Qt::Key_Escape);
        QCOMPARE(exited.count() + continued.count(), 0);
    }

    // Every key goes to whatever has the focus, so each step relies on where the last one left it.
    // After each change of screen the case waits for the new window to be active; without that,
    // the next key could find no focus or reach the old window.
    void wholeSessionWithoutAMouse()
    {
        // The exit code is collected here and the test keeps running. The list is declared before
        // the navigation because the callback holds a reference to it.
        QList<int> endings;
        Navigation navigation([&endings](int code) { endings << code; });
        navigation.start();
        QVERIFY(QTest::qWaitForWindowActive(&navigation.titleScreen()));
        QCOMPARE(focusName(), QStringLiteral("Command1"));
        press(Qt::Key_Return);  // "Continuar"
        Form1* simulation = navigation.simulationScreen();
        QVERIFY(simulation != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(simulation));
        QCOMPARE(focusName(), QStringLiteral("HScroll1"));

        // Vo 20 and Oo 45 of projectile 1, then t = 5.
        for (int i = 0; i < 3; ++i) press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("HScroll7"));
        // PageDown raises the value of a horizontal slider: twice 10 makes 20.
        press(Qt::Key_PageDown), press(Qt::Key_PageDown);
        press(Qt::Key_Tab);
        // The fifth stop is the angle, where a page is 5: nine of them make 45.
        for (int i = 0; i < 9; ++i) press(Qt::Key_PageDown);
        // From the fifth stop to the fourteenth.
        for (int i = 0; i < 9; ++i) press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("HScroll14"));
        // One fine step and four plain ones: 1 + 4 = 5, as the plain step of this slider is also
        // 1.
        press(Qt::Key_Right, Qt::ControlModifier);
        for (int i = 0; i < 4; ++i) press(Qt::Key_Right);
        press(Qt::Key_Return);  // "Aceptar", from the slider
        const QStringList readout = readoutOf(*simulation);
        QCOMPARE(readout, readoutOfAceptar());
        QCOMPARE(child<QLabel>(simulation, "Label25")->text(), QStringLiteral("5"));

        press(Qt::Key_Escape);  // "Regresar"
        QVERIFY(QTest::qWaitForWindowActive(&navigation.titleScreen()));
        // The screen is hidden and not destroyed, so the pointer taken above stays valid and the
        // second "Continuar" has to bring back this same window.
        QVERIFY(simulation->isHidden());
        press(Qt::Key_Return);  // "Continuar" again: as it was left
        QVERIFY(QTest::qWaitForWindowActive(simulation));
        QCOMPARE(readoutOf(*simulation), readout);
        // HScroll15, "Aceptar", "Regresar": three Tabs arrive there only if the focus, too, was
        // kept on HScroll14 while the screen was hidden.
        press(Qt::Key_Tab), press(Qt::Key_Tab), press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Command4"));
        press(Qt::Key_Space);  // "Regresar"
        QVERIFY(QTest::qWaitForWindowActive(&navigation.titleScreen()));
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Command2"));
        press(Qt::Key_Space);  // "Salir"
        // Comparing the whole list checks both that the program ended with code 0 and that it was
        // told to end just once.
        QCOMPARE(endings, QList<int>{0});
    }

    // A negative angle, towards the user or to the right, adds to the value and a positive one
    // takes from it. The words of a row are played in order on a fresh form, and the count of
    // changes tells single steps from one larger jump: two notches at once must give 2 in two
    // changes.
    void fineStepsMoveByOne_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("changes");  // committed changes, each one echoed
        QTest::newRow("wheel towards the user") << "HScroll7"
                                                << "Label17"
                                                << "wheel:-120" << 1 << 1;
        QTest::newRow("wheel away from the user") << "HScroll3"
                                                  << "Label14"
                                                  << "wheel:120" << -1 << 1;
        QTest::newRow("two notches at once") << "HScroll3"
                                             << "Label14"
                                             << "wheel:-240" << 2 << 2;
        QTest::newRow("part of a notch") << "HScroll9"
                                         << "Label19"
                                         << "wheel:-40 wheel:-40" << 0 << 0;
        QTest::newRow("parts add up to a notch") << "HScroll9"
                                                 << "Label19"
                                                 << "wheel:-40 wheel:-40 wheel:-40" << 1 << 1;
        // Simply added up, -100 + 20 - 100 = -180 would be a full notch. Each turn drops what was
        // collected before it, so no part here reaches 120 and the value stays.
        QTest::newRow("turning back drops the part") << "HScroll9"
                                                     << "Label19"
                                                     << "wheel:-100 wheel:20 wheel:-100" << 0 << 0;
        QTest::newRow("swipe right") << "HScroll4"
                                     << "Label18"
                                     << "wheelx:-120" << 1 << 1;
        QTest::newRow("swipe left") << "HScroll4"
                                    << "Label18"
                                    << "wheelx:120" << -1 << 1;
        // The first notch is lost at the minimum and is not saved up: the second moves the value
        // from 0 to 1, the only change.
        QTest::newRow("wheel at the minimum") << "HScroll1"
                                              << "Label13"
                                              << "wheel:120 wheel:-120" << 1 << 1;
        // End goes to the maximum of 30, the next notch has no effect, and the last one comes back
        // to 29: two changes from three actions.
        QTest::newRow("wheel at the maximum") << "HScroll1"
                                              << "Label13"
                                              << "End wheel:-120 wheel:120" << 29 << 2;
        QTest::newRow("Ctrl+Right") << "HScroll8"
                                    << "Label21"
                                    << "ctrl+Right ctrl+Right" << 2 << 2;
        QTest::newRow("Ctrl+Down") << "HScroll7"
                                   << "Label17"
                                   << "ctrl+Down ctrl+Down ctrl+Down" << 3 << 3;
        QTest::newRow("Ctrl+Up") << "HScroll5"
                                 << "Label15"
                                 << "ctrl+Up" << -1 << 1;
        QTest::newRow("Ctrl+Left at the minimum") << "HScroll15"
                                                  << "Label41"
                                                  << "ctrl+Left" << 0 << 0;
        // Two plain steps of 5 make 10, and three fine ones back give 7.
        QTest::newRow("7 on a slider of fives") << "HScroll3"
                                                << "Label14"
                                                << "Right Right ctrl+Left ctrl+Left ctrl+Left" << 7 << 5;
        // Three pages of 10 and a step of 5 give -35, and two fine steps up end at -33. All six
        // actions change the value.
        QTest::newRow("-33 on a slider of fives") << "HScroll4"
                                                  << "Label18"
                                                  << "PageUp PageUp PageUp Left ctrl+Right ctrl+Right" << -33 << 6;
        // 5 + 1 + 5 = 11: the plain step is added to wherever the value stands, without rounding
        // to a multiple of 5.
        QTest::newRow("plain arrows keep their step") << "HScroll7"
                                                      << "Label17"
                                                      << "Right ctrl+Right Down" << 11 << 3;
        QTest::newRow("every integer of the angle") << "HScroll10"
                                                    << "Label22"
                                                    << "wheel:-120 Right" << 2 << 2;
    }

    void fineStepsMoveByOne()
    {
        QFETCH(QString, slider);
        QFETCH(QString, echo);
        QFETCH(QString, actions);
        QFETCH(int, value);
        QFETCH(int, changes);
        Form1 form;
        auto* bar = form.findChild<QScrollBar*>(slider);
        auto* label = form.findChild<ValueLabel*>(echo);
        QVERIFY(bar != nullptr);
        QVERIFY(label != nullptr);
        // The spy is attached once the form is built, so values set during construction are not
        // counted.
        QSignalSpy committed(bar, &QScrollBar::valueChanged);
        for (const QString& action : actions.split(' ')) act(bar, action);
        QCOMPARE(bar->value(), value);
        QCOMPARE(label->text(), QString::number(value));
        // A screen reader reads the box as what it holds, then the new value.
        const QString read = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        // Only the two ends of the name are checked, as the part between them depends on which
        // value the label shows.
        QVERIFY2(read.startsWith(QStringLiteral("Valor ")) && read.endsWith(QStringLiteral(", ") + label->text()),
                 qPrintable(read));
        QCOMPARE(committed.count(), changes);
        // A change of value and nothing more: no run.
        QCOMPARE(readoutOf(form).count(QStringLiteral("0")), 8);
        QVERIFY(plotIsBlank(form));
    }

    // While the thumb is held, the mouse owns the slider: wheel and Ctrl+arrow must have no effect
    // at that time, nor be saved up and applied on release.
    void wheelWaitsForADraggedThumb()
    {
        Form1 form;
        auto* bar = child<QScrollBar>(&form, "HScroll7");
        const QPoint grip = partOf(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip);
        // Makes sure that the press took hold of the thumb; otherwise the steps below would be
        // tried on a slider that is not being dragged.
        QVERIFY(bar->isSliderDown());
        roll(bar, QPoint(0, -120));
        QTest::keyClick(bar, Qt::Key_Right, Qt::ControlModifier);
        // The slider position is checked here because it follows the thumb during a drag, when the
        // value may lag behind. The value and its label are checked after the release.
        QCOMPARE(bar->sliderPosition(), 0);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, grip);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(child<QLabel>(&form, "Label17")->text(), QStringLiteral("0"));
    }
};

// The class is declared in a source file, so the code moc generates for it has to be included
// here, after the full declaration.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
