// A slider must look exactly as the scroll bar draws itself with its thumb
// filled and, with the focus, the focus frame, after every change of value,
// focus or colours.
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include "gui/gui_support.h"
#include "gui/widgets/focus_frame.h"
#include "gui/widgets/parameter_slider.h"

using balvento::ParameterSlider;
using balvento::testing::firstDifference;

namespace {

// The scroll bar as Qt draws it, with the slider's thumb, and its focus frame
// on top when it has the focus.
class PlainSlider final : public QScrollBar {
public:
    explicit PlainSlider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

    bool framed = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        QStyleOptionSlider option;
        initStyleOption(&option);
        balvento::paintSliderThumb(*this, option);
        if (framed) balvento::drawFocusFrame(*this);
    }
};

struct Pair {
    QWidget window;
    ParameterSlider* slider;
    PlainSlider* plain;

    Pair()
        : slider(new ParameterSlider(QStringLiteral("HScroll1"), {-100, 100, 5, 20}, QRect(10, 10, 65, 17), &window)),
          plain(new PlainSlider(&window))
    {
        plain->setGeometry(10, 40, 65, 17);
        plain->setRange(-100, 100);
        plain->setSingleStep(5);
        plain->setPageStep(20);
        window.resize(100, 70);
    }

    void setValue(int value)
    {
        slider->setValue(value);
        plain->setValue(value);
    }

    QString difference()
    {
        plain->framed = slider->hasFocus();
        return firstDifference(slider->grab().toImage(), plain->grab().toImage());
    }
};

}  // namespace

class ParameterSliderTest : public QObject {
    Q_OBJECT

private slots:
    void atRestLooksAsTheScrollBarDrawsItself()
    {
        Pair pair;
        pair.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pair.window));
        QCOMPARE(pair.difference(), QString());
        for (const int value : {-100, -35, 0, 1, 99, 100}) {
            pair.setValue(value);
            QVERIFY2(pair.difference().isEmpty(),
                     qPrintable(QStringLiteral("value %1: %2").arg(value).arg(pair.difference())));
        }
        // With the focus and without: the frame comes and goes.
        pair.slider->setFocus();
        QTRY_VERIFY(pair.slider->hasFocus());
        QCOMPARE(pair.difference(), QString());
        pair.slider->clearFocus();
        QVERIFY(!pair.slider->hasFocus());
        QCOMPARE(pair.difference(), QString());

        QPalette colours = pair.window.palette();
        colours.setColor(QPalette::Button, QColor(40, 90, 160));
        colours.setColor(QPalette::Window, QColor(30, 30, 30));
        pair.window.setPalette(colours);
        QCOMPARE(pair.difference(), QString());
        pair.slider->setEnabled(false);
        pair.plain->setEnabled(false);
        QCOMPARE(pair.difference(), QString());
    }

    void thumbShowsItIsHeld()
    {
        // Darker (on a light palette) while the thumb is held, as the style
        // would show it pressed, and back when it is let go.
        Pair pair;
        pair.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pair.window));
        const QPoint thumb = balvento::testing::partOf(pair.slider, QStyle::SC_ScrollBarSlider).center();
        const auto thumbColour = [&] {
            const QImage shown = pair.slider->grab().toImage();
            return QColor(shown.pixel(thumb * shown.devicePixelRatio())).lightness();
        };
        const int resting = thumbColour();
        QTest::mousePress(pair.slider, Qt::LeftButton, Qt::NoModifier, thumb);
        QVERIFY(pair.slider->isSliderDown());
        QVERIFY(thumbColour() < resting);
        QTest::mouseRelease(pair.slider, Qt::LeftButton, Qt::NoModifier, thumb);
        QCOMPARE(thumbColour(), resting);
    }
};

QTEST_MAIN(ParameterSliderTest)
#include "parameter_slider_test.moc"
