// The layout scale of both screens: the zoom keys, centring on a screen, and
// a window moved to a screen that holds less, on the three screens of
// tests/support/screens.json.
#include <memory>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "gui/layout/window_frame.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"

using balvento::Form1;
using balvento::Form2;
using balvento::Screen;

namespace {

// Finds a screen by its exact name and returns null when there is none. initTestCase checks the
// three names used here, so the tests pass the result on without checking it again.
QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return screen;
    }
    return nullptr;
}

// The window with its frame.
QRect outerOf(const Screen& window)
{
    return window.frameGeometry();
}

// Inside its screen's free area, and so even with a desktop's caption bar and
// border, which may be larger than the offscreen platform's own.
bool inside(const Screen& window)
{
    const QRect area = window.screen()->availableGeometry();
    // The two size comparisons look at width and height alone, not at position; where the window
    // stands is covered by outerOf, which uses the frame the platform really gives it.
    const QSize decorated = window.size().grownBy(balvento::kNominalFrame);
    return area.contains(outerOf(window)) && decorated.width() <= area.width() && decorated.height() <= area.height();
}

void press(Screen& window, Qt::Key key)
{
    QTest::keyClick(&window, key, Qt::ControlModifier);
}

}  // namespace

// Font size is what most of these tests vary. useFont changes it for the whole application, and
// cleanup puts the saved font back after each test function or data row, failed ones included, so
// no size leaks into the next.
class LayoutScaleTest : public QObject {
    Q_OBJECT

    QFont defaultFont_;

    static void useFont(qreal points)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }

private slots:
    void initTestCase()
    {
        defaultFont_ = QApplication::font();
        QVERIFY(screenNamed(QStringLiteral("Desk")) != nullptr);
        QVERIFY(screenNamed(QStringLiteral("Laptop")) != nullptr);
        QVERIFY(screenNamed(QStringLiteral("Projector")) != nullptr);
    }

    void zoomKeysStepTheScale_data()
    {
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"Desk", "Laptop"}) {
            QTest::addRow("simulation screen on %s", screen) << true << QString::fromLatin1(screen);
            QTest::addRow("title screen on %s", screen) << false << QString::fromLatin1(screen);
        }
    }

    void zoomKeysStepTheScale()
    {
        QFETCH(bool, simulation);
        QFETCH(QString, screen);
        // Held through the common base, so that one sequence of key presses serves both screens.
        std::unique_ptr<Screen> window;
        if (simulation) {
            window = std::make_unique<Form1>();
        } else {
            window = std::make_unique<Form2>();
        }
        window->centreOn(screenNamed(screen));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const double desktop = window->desktopScale();
        QCOMPARE(desktop, 1.0);
        QCOMPARE(window->layoutScale(), desktop);
        // The font at zoom 1.0, compared again after Ctrl+0 to show that no zoomed size stays
        // behind.
        const QFont font = window->font();

        // Down from the desktop's own scale does nothing.
        press(*window, Qt::Key_Minus);
        QCOMPARE(window->layoutScale(), desktop);

        // Up by steps, never off the screen, the texts in proportion, until
        // the screen is full; then a further step changes nothing.
        press(*window, Qt::Key_Plus);
        QCOMPARE(window->zoom(), 1.25);
        QCOMPARE(window->layoutScale(), 1.25);
        QVERIFY(inside(*window));
        QCOMPARE(QFontInfo(window->font()).pixelSize(), 15);  // 12 pixels, times 1.25
        double before = window->layoutScale();
        // A press may leave the scale as it is but must not lower it, so the loop passes however
        // early the screen fills up. Afterwards before holds the last scale reached, which the
        // next press must not change.
        for (int i = 0; i < 10; ++i) {
            press(*window, Qt::Key_Plus);
            QVERIFY(window->layoutScale() >= before);
            QVERIFY(inside(*window));
            before = window->layoutScale();
        }
        QVERIFY(window->layoutScale() > 1.25);
        press(*window, Qt::Key_Plus);
        QCOMPARE(window->layoutScale(), before);

        // Down again, then back to the desktop's scale at once.
        press(*window, Qt::Key_Minus);
        // A single press has to take effect, so presses made against a full screen must not pile
        // up as zoom steps that would need undoing first.
        QVERIFY(window->layoutScale() < before);
        QVERIFY(inside(*window));
        press(*window, Qt::Key_0);
        QCOMPARE(window->layoutScale(), desktop);
        QCOMPARE(window->zoom(), 1.0);
        QCOMPARE(window->font(), font);
        QVERIFY(inside(*window));
    }

    void aScreenIsCentredOnItsScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<qreal>("points");
        for (const char* screen : {"Desk", "Laptop", "Projector"}) {
            for (const qreal points : {9.0, 12.0})
                QTest::addRow("%s, %g pt", screen, points) << QString::fromLatin1(screen) << points;
        }
    }

    void aScreenIsCentredOnItsScreen()
    {
        QFETCH(QString, screen);
        QFETCH(qreal, points);
        // Set before either window exists, so that no later font change takes part in the placing.
        useFont(points);
        QScreen* target = screenNamed(screen);
        const QRect area = target->availableGeometry();
        Form1 form;
        Form2 title;
        for (Screen* window : {static_cast<Screen*>(&form), static_cast<Screen*>(&title)}) {
            window->centreOn(target);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(window->screen(), target);
            QVERIFY(inside(*window));
            // The window with a desktop's caption bar and border in the middle.
            const QSize outer = window->size().grownBy(balvento::kNominalFrame);
            // Both halves are integer divisions and the comparison below is exact, so centreOn has
            // to round the same way: 101 spare pixels put the corner 50 in.
            const QPoint corner =
                area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
            QCOMPARE(window->frameGeometry().topLeft(), corner);
        }
    }

    void aNewDesktopFontLaysTheScreensOutAgain()
    {
        Form1 form;
        Form2 title;
        for (Screen* window : {static_cast<Screen*>(&form), static_cast<Screen*>(&title)}) {
            window->centreOn(screenNamed(QStringLiteral("Laptop")));
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(window->layoutScale(), 1.0);
        }
        // The size at scale 1.0, used both for the growth and for the way back.
        const QSize before = form.size();
        useFont(12.0);
        for (Screen* window : {static_cast<Screen*>(&form), static_cast<Screen*>(&title)}) {
            // A font change reaches the windows through events, so the QTRY macros run the event
            // loop until the condition holds or time runs out. At 9 points the scale is 1.0, so 12
            // points should give about 12 / 9 = 1.33, just above the limit.
            QTRY_VERIFY(window->desktopScale() > 1.3);
            QCOMPARE(window->layoutScale(), window->desktopScale());
            QVERIFY(inside(*window));
        }
        QVERIFY(form.width() > before.width() * 1.3);
        // The readout follows the new font at its own size.
        QCOMPARE(form.findChild<QWidget*>(QStringLiteral("Label28"))->font().pointSizeF(), 12.0);
        useFont(9.0);
        QTRY_COMPARE(form.layoutScale(), 1.0);
        // The size must match to the pixel, so rounding on the way up must leave no trace on the
        // way down.
        QCOMPARE(form.size(), before);
    }

    void aWindowMovedToAnotherScreenIsLaidOutForIt()
    {
        // At 14 points the simulation screen is taller than a 768-pixel screen.
        useFont(14.0);
        Form1 form;
        form.centreOn(screenNamed(QStringLiteral("Desk")));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const double desktop = form.desktopScale();
        // By the same proportion, 14 points give about 14 / 9 = 1.56.
        QVERIFY(desktop > 1.5);
        QCOMPARE(form.layoutScale(), desktop);

        QScreen* projector = screenNamed(QStringLiteral("Projector"));
        form.move(projector->geometry().topLeft() + QPoint(100, 100));
        // The change of screen is awaited first, so that a failure tells a window that never
        // changed screens from one that was not laid out again.
        QTRY_COMPARE(form.screen(), projector);
        // The font is still at 14 points, so only the smaller screen can account for a lower
        // scale.
        QTRY_VERIFY(form.layoutScale() < desktop);
        QVERIFY(inside(form));

        form.move(screenNamed(QStringLiteral("Desk"))->geometry().topLeft() + QPoint(100, 100));
        // Back on the larger screen the full scale returns: the reduction belongs to the screen
        // and must not stick to the window.
        QTRY_COMPARE(form.layoutScale(), desktop);
        QVERIFY(inside(form));
    }

    void cleanup() { QApplication::setFont(defaultFont_); }
};

QTEST_MAIN(LayoutScaleTest)
#include "layout_scale_test.moc"
