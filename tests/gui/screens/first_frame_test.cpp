// A screen made ready off the screen: still hidden and unchanged, its pixel
// buffer already the window's size, and it looks exactly as a screen that was
// not made ready once it is shown.
#include <QBackingStore>
#include <QImage>
#include <QTest>

#include "gui/screens/first_frame.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"

namespace {

QImage pictureOf(QWidget& window)
{
    return window.grab().toImage();
}

}  // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void readyWindowStaysHiddenAndUnchanged()
    {
        balvento::Form1 ready;
        balvento::Form1 plain;
        balvento::prepareFirstFrame(ready);
        QVERIFY(!ready.isVisible());
        QVERIFY(!ready.testAttribute(Qt::WA_WState_ExplicitShowHide));
        QVERIFY(ready.backingStore() != nullptr);
        QCOMPARE(ready.backingStore()->size(), ready.size());
        QCOMPARE(pictureOf(ready), pictureOf(plain));
    }

    void readyWindowShowsAsAnyOther()
    {
        // One after the other, each the only window shown.
        const auto shownPicture = [](bool makeReady) {
            balvento::Form2 window;
            if (makeReady) balvento::prepareFirstFrame(window);
            window.show();
            if (!QTest::qWaitForWindowExposed(&window)) return QImage();
            QImage picture = pictureOf(window);
            // Once shown, making it ready again changes nothing.
            balvento::prepareFirstFrame(window);
            if (!window.isVisible() || pictureOf(window) != picture) return QImage();
            return picture;
        };
        const QImage ready = shownPicture(true);
        QVERIFY(!ready.isNull());
        QCOMPARE(ready, shownPicture(false));
    }
};

QTEST_MAIN(FirstFrameTest)
#include "first_frame_test.moc"
