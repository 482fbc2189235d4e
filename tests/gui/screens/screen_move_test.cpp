// A window moved between two screens of pixel ratios 1 and 2 (the offscreen
// platform given both by two_screens.json, side by side, and Qt's per-screen
// scale factors; see tests/gui/CMakeLists.txt): the plot already
// shown is drawn again at the new ratio, as sharp as a run made there, and
// the next run draws at the new ratio too.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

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

// Moves a shown window onto a screen in one jump, as a window manager does
// when the user drags it across: the native window keeps its size in device
// pixels, whatever the new screen's ratio (so its size in Qt's pixels
// changes by the ratios' quotient), and the program is only told.
bool jumpTo(Form1& form, qreal ratio)
{
    QWindow* window = form.windowHandle();
    const QSize keptPixels = window->size() * window->devicePixelRatio();
    window->setGeometry(QRect(screenOfRatio(ratio)->geometry().topLeft() + QPoint(40, 40), keptPixels / ratio));
    return QTest::qWaitFor([&] { return form.devicePixelRatioF() == ratio; }) && QTest::qWaitForWindowExposed(&form);
}

// Where a window's controls do not lie wholly inside it, or nothing.
QString outside(const QWidget& window)
{
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden() || window.rect().contains(control->geometry())) continue;
        return QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7")
            .arg(control->objectName())
            .arg(control->x())
            .arg(control->y())
            .arg(control->width())
            .arg(control->height())
            .arg(window.width())
            .arg(window.height());
    }
    return {};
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

    // A jump onto a screen of twice the density and back: each time the
    // native window takes, at once, the device pixels of the size the
    // window has there (that of one made there from the start), with every
    // control inside it.
    void windowTakesItsSizeAtEachJump()
    {
        QSize madeThere;
        {
            Form1 reference;
            reference.setScreen(screenOfRatio(2.0));
            reference.move(screenOfRatio(2.0)->geometry().topLeft() + QPoint(40, 40));
            reference.show();
            QVERIFY(QTest::qWaitForWindowExposed(&reference));
            madeThere = reference.size();
        }
        Form1 form;
        form.show();
        QVERIFY(moveTo(form, 1.0));
        const QSize madeHere = form.size();
        for (const qreal ratio : {2.0, 1.0, 2.0}) {
            QVERIFY(jumpTo(form, ratio));
            const QSize expected = ratio == 2.0 ? madeThere : madeHere;
            QTRY_COMPARE(form.size(), expected);
            QTRY_COMPARE(form.windowHandle()->size(), expected);
            const QString wrong = outside(form);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
    }
};

QTEST_MAIN(ScreenMoveTest)
#include "screen_move_test.moc"
