// A long random session, the way a restless student uses the program: arrow
// and track clicks, keys and thumb drags on the sliders, "Aceptar",
// "Regresar", "Continuar", the close boxes and "Salir"; when the program ends,
// it starts again, until the actions are spent. After every action: exactly
// one screen shown (none once the program has ended), every echo equal to its
// slider, and the readout and the plot exactly as a replay of the same run
// through the core says they must be.
//
//   BALVENTO_MONKEY_SEED      the seed (printed; default fixed, so CI repeats)
//   BALVENTO_MONKEY_ACTIONS   how many actions (default 10000)
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"
#include "gui/screens/navigation.h"
#include "gui/widgets/plot_surface.h"
#include "run/run.h"
#include "run/slider_table.h"
#include "support/recording_canvas.h"
#include "support/split_mix64.h"

using balvento::Form1;
using balvento::Navigation;
using balvento::RunResult;
using balvento::testing::child;
using balvento::testing::kReadoutLabels;
using balvento::testing::partOf;
using balvento::testing::plotIsBlank;
using balvento::testing::readoutOf;
using balvento::testing::RecordingCanvas;
using balvento::testing::RecordingReadout;
using balvento::testing::SplitMix64;

namespace {

// Filled in when the filter is installed; quietRaiseWarnings hands on to it the messages it does
// not drop.
QtMessageHandler previousHandler = nullptr;

// Base 0 lets the text choose its own base, so 0x10 is read as 16 and 010 as 8. A variable that is
// unset, empty or not wholly a number gives the fallback.
std::uint64_t settingFromEnvironment(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok, 0);
    return ok ? value : fallback;
}

// Numbers run from 1 to 15; another number finds no child and gives null.
QScrollBar* slider(const Form1& form, int number)
{
    return form.findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(number));
}

// Delivers the event at once, before returning. button is the one whose state changes and held are
// those down afterwards, so a move in a drag passes NoButton with the left button held, and a
// release passes the left button with none held.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// What the user sees of the simulation screen that must survive moving away
// and back, and any run the gate turns away.
struct ScreenState {
    QStringList readout;
    QImage plot;
};

// Each call of act() picks one random action for whichever screen is shown, lets its events and
// deletions finish, and has check() compare the screens with what the action left in pendingRun_,
// kept_ and expectShownAsLeft_. The same seed and number of actions give the same choices.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    int sessions = 0;
    // Counts every press of the run button. It can exceed refused plus drawn, because a FrameOnly
    // result adds to neither.
    int runs = 0;
    int refused = 0;
    int drawn = 0;

    // One action; false (with the reason in failure) when a check fails.
    bool act()
    {
        // Null at the very first action and again after check() has cleared away an ended program,
        // so the action that follows an ending opens the next session.
        if (navigation_ == nullptr) startSession();
        Form1* simulation = navigation_->simulationScreen();
        if (simulation != nullptr && simulation->isVisible()) {
            actOnSimulation(*simulation);
        } else {
            actOnTitle();
        }
        QCoreApplication::processEvents();
        // Carries out pending deleteLater() calls, which processEvents() may leave waiting.
        // Without it a closed screen could still be there when check() looks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return check();
    }

    QString failure;

private:
    void startSession()
    {
        ended_ = false;
        // The callback only takes notes. Destroying the Navigation here would pull it away from
        // under its own call, so check() does that later.
        navigation_ = std::make_unique<Navigation>([this](int code) {
            ended_ = true;
            endCode_ = code;
        });
        navigation_->start();
        // What an earlier session left on its simulation screen says nothing about the new one.
        kept_.reset();
        ++sessions;
    }

    void actOnTitle()
    {
        balvento::Form2& title = navigation_->titleScreen();
        const int choice = random_.below(100);
        // Out of 100 draws, 0 to 93 open the simulation screen, 94 to 96 press the exit button and
        // 97 to 99 use the close box, so about six in a hundred title actions end the program.
        if (choice < 94) {
            // Has to be read before the click: the click builds a missing screen, and afterwards
            // the pointer would be set in both cases.
            const bool wasBuilt = navigation_->simulationScreen() != nullptr;
            QTest::mouseClick(child<QPushButton>(&title, "Command1"), Qt::LeftButton);
            expectShownAsLeft_ = wasBuilt;
        } else if (choice < 97) {
            QTest::mouseClick(child<QPushButton>(&title, "Command2"), Qt::LeftButton);
        } else {
            title.close();
        }
    }

    void actOnSimulation(Form1& form)
    {
        const int choice = random_.below(100);
        // The shares are 70 in 100 for a slider, 20 for a run, 7 for going back and 3 for the
        // close box.
        if (choice < 70) {
            // The end time more often than the others: with it at 0 the gate
            // turns every run away.
            const int number = random_.below(4) == 0 ? 14 : 1 + random_.below(15);
            actOnSlider(slider(form, number));
        } else if (choice < 90) {
            pressAceptar(form);
        } else if (choice < 97) {
            // Taken before the click, while the screen still shows what the user leaves. copy()
            // makes a separate image, so later drawing on the surface cannot alter the one kept.
            kept_ = ScreenState{readoutOf(form), form.plot().raster().copy()};
            QTest::mouseClick(child<QPushButton>(&form, "Command4"), Qt::LeftButton);
        } else {
            form.close();
            // The closed screen is gone for good, so its state must not be held against the fresh
            // one built next.
            kept_.reset();
        }
    }

    void actOnSlider(QScrollBar* bar)
    {
        // Works out the point at the moment of use, because the thumb and the track on either side
        // of it move with the slider's value.
        const auto centreOf = [bar](QStyle::SubControl part) { return partOf(bar, part).center(); };
        switch (random_.below(5)) {
        case 0:  // an end arrow
            QTest::mouseClick(
                bar, Qt::LeftButton, Qt::NoModifier,
                centreOf(random_.below(2) == 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine));
            break;
        case 1: {  // the track on either side of the thumb, where there is any
            const QRect track =
                partOf(bar, random_.below(2) == 0 ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
            // With the thumb hard against one end, the track on that side is empty. The action
            // then does nothing, yet it is counted and checked like the others.
            if (!track.isEmpty()) QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, track.center());
            break;
        }
        case 2:
        case 3: {  // a key
            static constexpr std::array<Qt::Key, 8> kKeys{Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                                          Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            const Qt::Key key = kKeys.at(static_cast<std::size_t>(random_.below(static_cast<int>(kKeys.size()))));
            const Qt::KeyboardModifiers modifiers = random_.below(4) == 0 ? Qt::ControlModifier : Qt::NoModifier;
            QTest::keyClick(bar, key, modifiers);
            break;
        }
        default: {  // the thumb dragged somewhere along the bar and let go
            const QRect thumb = partOf(bar, QStyle::SC_ScrollBarSlider);
            const QPoint from = thumb.center();
            sendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            QPoint at = from;
            for (int step = 1 + random_.below(3); step > 0; --step) {
                // Reaches 20 pixels past either end, so a bar 200 wide gets positions from -20 to
                // 219 and the thumb is also pulled beyond its range. The height stays that of the
                // thumb.
                at = QPoint(random_.below(bar->width() + 40) - 20, from.y());
                sendMouse(bar, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            }
            sendMouse(bar, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
            break;
        }
        }
    }

    // Replays the run through the core with the form's present inputs, writing to recorders
    // instead of the form, and only then clicks. The forecast and the state before the click wait
    // in pendingRun_ until check() compares them with the screen.
    void pressAceptar(Form1& form)
    {
        const ScreenState before{readoutOf(form), form.plot().raster().copy()};
        RecordingCanvas canvas;
        RecordingReadout readout;
        // The texts written depend on the decimal sign, so the replay uses that of the default
        // locale.
        const std::string separator = QLocale().decimalPoint().toStdString();
        const RunResult expected = balvento::runSimulation(form.runInputs(), canvas, readout, separator);
        QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
        ++runs;
        pendingRun_ = PendingRun{expected, before, std::move(canvas), std::move(readout)};
    }

    bool fail(const QString& why)
    {
        failure = why;
        return false;
    }

    // Judges the latest run by the result the core forecast. Refused must leave readout and plot
    // untouched, FrameOnly must leave the readout untouched, and Drawn must put each recorded
    // caption on its label. The last two go on to the check of the points.
    bool checkRun(const Form1& form)
    {
        if (!pendingRun_) return true;
        const PendingRun run = std::move(*pendingRun_);
        // Cleared before any check, so that a run is judged once and not again after later
        // actions.
        pendingRun_.reset();
        const QStringList readout = readoutOf(form);
        const QImage& plot = form.plot().raster();
        if (run.expected == RunResult::Refused) {
            ++refused;
            if (readout != run.before.readout) return fail("a refused run changed the readout");
            if (plot != run.before.plot) return fail("a refused run changed the plot");
            return true;
        }
        if (run.expected == RunResult::FrameOnly && readout != run.before.readout) {
            return fail("a run without a configuration changed the readout");
        }
        if (run.expected == RunResult::Drawn) {
            ++drawn;
            for (std::size_t i = 0; i < kReadoutLabels.size(); ++i) {
                // The position in kReadoutLabels doubles as the ReadoutLabel value and as the
                // index into the readout, so all three must keep the same order. A caption the run
                // never wrote counts as a failure too.
                const auto it = run.readout.captions.find(static_cast<balvento::ReadoutLabel>(i));
                if (it == run.readout.captions.end()
                    || readout.at(static_cast<qsizetype>(i)) != QString::fromStdString(it->second)) {
                    return fail(QStringLiteral("readout %1 is %2, the run wrote otherwise")
                                    .arg(kReadoutLabels.at(i), readout.at(static_cast<qsizetype>(i))));
                }
            }
        }
        // Every point the run drew lies on the surface in a trace colour
        // (a later point of the other projectile may cover it).
        const qreal ratio = plot.devicePixelRatio();
        for (const balvento::testing::CanvasCall& call : run.canvas.calls) {
            if (call.kind != balvento::testing::CanvasCall::Kind::Point) continue;
            const int x = balvento::surfacePixel(call.x1);
            const int y = balvento::surfacePixel(call.y1);
            // Points outside the surface have no pixel to look up. With a width of w the last
            // valid x is w - 1.
            if (x < 0 || y < 0 || x >= balvento::PlotSurface::kInterior.width()
                || y >= balvento::PlotSurface::kInterior.height())
                continue;
            const QRgb pixel = plot.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
            if (pixel != qRgb(0, 0, 225) && pixel != qRgb(225, 0, 0))
                return fail("a point of the run is missing from the plot");
        }
        return true;
    }

    // An ended program is checked first and on its own, since the rules after it assume a running
    // one. The echoes and any pending run are compared even while the simulation screen is hidden;
    // the shown-again and freshly-built checks need it visible.
    bool check()
    {
        Form1* simulation = navigation_->simulationScreen();
        if (ended_) {
            if (endCode_ != 0) return fail("the program ended with a code other than 0");
            if (simulation != nullptr) return fail("the simulation screen outlived the end of the program");
            for (const QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible()) return fail("a window stayed shown after the end of the program");
            }
            // Done here, outside any call from the Navigation itself; the null pointer left behind
            // makes the next act() start again.
            navigation_.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return true;
        }
        const bool titleShown = navigation_->titleScreen().isVisible();
        const bool simulationShown = simulation != nullptr && simulation->isVisible();
        // Equal flags mean either both screens at once or none at all.
        if (titleShown == simulationShown) return fail("not exactly one screen shown");
        if (simulation == nullptr) return true;

        for (const balvento::SliderSpec& spec : balvento::kSliders) {
            const QString value = QString::number(child<QScrollBar>(simulation, spec.name)->value());
            const QString echo = child<QLabel>(simulation, spec.echo)->text();
            if (echo != value)
                return fail(QStringLiteral("%1 is at %2, its echo shows %3").arg(spec.name, value, echo));
        }
        if (!checkRun(*simulation)) return false;

        // Set by the title's button when the screen already existed, and used up by the first
        // check that finds it shown; from then on the user may change the screen again.
        if (simulationShown && expectShownAsLeft_) {
            expectShownAsLeft_ = false;
            if (!kept_) return fail("shown again, yet never left");
            if (readoutOf(*simulation) != kept_->readout)
                return fail("the readout changed while the screen was hidden");
            if (simulation->plot().raster() != kept_->plot) return fail("the plot changed while the screen was hidden");
        } else if (simulationShown && simulation != built_) {
            // Freshly built: every slider and label at 0, an empty plot.
            built_ = simulation;
            for (int number = 1; number <= 15; ++number) {
                if (slider(*simulation, number)->value() != 0) return fail("a fresh screen has a slider away from 0");
            }
            if (readoutOf(*simulation)
                != QStringList(static_cast<qsizetype>(kReadoutLabels.size()), QStringLiteral("0"))) {
                return fail("a fresh screen's readout is not all 0");
            }
            if (!plotIsBlank(*simulation)) return fail("a fresh screen's plot is not empty");
        }
        return true;
    }

    struct PendingRun {
        RunResult expected;
        ScreenState before;
        RecordingCanvas canvas;
        RecordingReadout readout;
    };

    SplitMix64 random_;
    std::unique_ptr<Navigation> navigation_;
    bool ended_ = false;
    int endCode_ = 0;
    bool expectShownAsLeft_ = false;
    std::optional<ScreenState> kept_;
    std::optional<PendingRun> pendingRun_;
    // Turns null by itself when the screen is destroyed. A plain pointer could match a new screen
    // built at the same address, and the fresh-screen checks would then be skipped.
    QPointer<Form1> built_;
};

// The offscreen platform says so at every "Continuar" and "Regresar".
void quietRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only this exact text is dropped; other warnings still reach the log.
    if (message == QStringLiteral("This plugin does not support raise()")) return;
    previousHandler(type, context, message);
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomSessionKeepsEveryRule()
    {
        const std::uint64_t seed = settingFromEnvironment("BALVENTO_MONKEY_SEED", 20261222);
        const std::uint64_t actions = settingFromEnvironment("BALVENTO_MONKEY_ACTIONS", 10000);
        // Printed before the first action, so that the seed is in the log even if an action brings
        // the test down.
        qInfo("monkey: seed %llu (BALVENTO_MONKEY_SEED), %llu actions (BALVENTO_MONKEY_ACTIONS)",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(actions));
        previousHandler = qInstallMessageHandler(quietRaiseWarnings);
        Monkey monkey(seed);
        for (std::uint64_t i = 0; i < actions; ++i) {
            // Stops at the first broken rule. The action's number together with the printed seed
            // is enough to reach the same point again.
            if (!monkey.act()) QFAIL(qPrintable(QStringLiteral("action %1: %2").arg(i).arg(monkey.failure)));
        }
        qInfo("monkey: %d sessions, %d runs (%d refused by the gate, %d drawn)", monkey.sessions, monkey.runs,
              monkey.refused, monkey.drawn);
        // A session that never drew would have checked little.
        QVERIFY(monkey.drawn > 0);
        QVERIFY(monkey.refused > 0);
        // At least one ending and restart must have happened, so a run set to a single action
        // cannot pass.
        QVERIFY(monkey.sessions > 1);
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
