// A window moved between two screens of pixel ratios 1 and 2 (the offscreen
// platform given both by two_screens.json, side by side, and Qt's per-screen
// scale factors; see tests/gui/CMakeLists.txt): the plot already
// shown is drawn again at the new ratio, as sharp as a run made there, and
// the next run draws at the new ratio too.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/widgets/plot_surface.h"
#include "support/launch.h"

using balvento::Form1;
using balvento::RunInputs;
using balvento::testing::child;
using balvento::testing::firstDifference;
using balvento::testing::launch;
using balvento::testing::setSliders;

namespace {

// Two runs whose plots differ in every part: axes, numbers and both curves.
const RunInputs kFirstRun{launch(0, 0, 0, 20, 45), launch(1, -30, 10, 35, 70, 5, 2), 5};
const RunInputs kSecondRun{launch(2, 40, -20, 60, 20), launch(0, 10, 0, 45, 60), 9};

QScreen* screenOfRatio(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio) return screen;
    }
    return nullptr;
}

// Moves a shown window onto a screen, as a user dragging it there would, and
// waits until it is painted there.
bool moveTo(Form1& form, qreal ratio)
{
    form.move(screenOfRatio(ratio)->geometry().topLeft() + QPoint(40, 40));
    return QTest::qWaitFor([&] { return form.devicePixelRatioF() == ratio; }) && QTest::qWaitForWindowExposed(&form);
}

void press(Form1& form, const RunInputs& run)
{
    setSliders(form, run);
    QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
}

// What the plot shows, as it paints itself into the window.
QImage shown(const Form1& form)
{
    return const_cast<balvento::PlotSurface&>(form.plot()).grab().toImage();
}

// A run made on the screen of a ratio from the start, never moved: what
// sharp is there. The window is put on that screen before it is first shown,
// so that it is never painted, nor its plot drawn, at another ratio.
struct Reference {
    QImage raster;
    QImage shown;
};

Reference madeOn(qreal ratio, const RunInputs& run)
{
    Form1 form;
    form.setScreen(screenOfRatio(ratio));
    form.move(screenOfRatio(ratio)->geometry().topLeft() + QPoint(40, 40));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) || form.devicePixelRatioF() != ratio) return {};
    press(form, run);
    return {form.plot().raster().copy(), shown(form)};
}

}  // namespace

class ScreenMoveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without both screens nothing below would move anywhere.
        QVERIFY(screenOfRatio(1.0) != nullptr);
        QVERIFY(screenOfRatio(2.0) != nullptr);
    }

    void plotFollowsTheWindowToAnotherScreen_data()
    {
        QTest::addColumn<qreal>("from");
        QTest::addColumn<qreal>("to");
        QTest::newRow("onto a screen of twice the density") << 1.0 << 2.0;
        QTest::newRow("back onto an ordinary one") << 2.0 << 1.0;
    }

    void plotFollowsTheWindowToAnotherScreen()
    {
        QFETCH(qreal, from);
        QFETCH(qreal, to);
        const Reference before = madeOn(from, kFirstRun);
        const Reference after = madeOn(to, kFirstRun);
        const Reference next = madeOn(to, kSecondRun);
        for (const Reference* made : {&before, &after, &next}) QVERIFY(!made->raster.isNull() && !made->shown.isNull());
        QCOMPARE(after.raster.devicePixelRatio(), to);
        QVERIFY(!firstDifference(before.raster, after.raster).isEmpty());

        Form1 form;
        form.show();
        QVERIFY(moveTo(form, from));
        press(form, kFirstRun);
        QCOMPARE(form.plot().raster().devicePixelRatio(), from);

        // The plot already shown: drawn again at the new ratio, not scaled.
        QVERIFY(moveTo(form, to));
        QString difference = firstDifference(shown(form), after.shown);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        difference = firstDifference(form.plot().raster(), after.raster);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // The next run, at the new ratio.
        press(form, kSecondRun);
        difference = firstDifference(form.plot().raster(), next.raster);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        difference = firstDifference(shown(form), next.shown);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(ScreenMoveTest)
#include "screen_move_test.moc"
