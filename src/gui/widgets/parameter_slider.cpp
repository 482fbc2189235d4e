#include "gui/widgets/parameter_slider.h"

#include <cstdlib>

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "gui/widgets/contrast.h"
#include "gui/widgets/focus_frame.h"
#include "gui/widgets/value_label.h"

namespace balvento {

ParameterSlider::ParameterSlider(const QString& name, SliderRange range, const QRect& place, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setObjectName(name);
    setGeometry(place);
    setRange(range.minimum, range.maximum);
    setSingleStep(range.smallStep);
    setPageStep(range.largeStep);
    setValue(0);
    // Without tracking, valueChanged() fires on every committed change but
    // not while the thumb is being dragged: that is exactly when the echo
    // changes.
    setTracking(false);
    // Scroll bars inside scroll areas never take focus; these are controls of
    // their own and answer the arrow, page, Home and End keys.
    setFocusPolicy(Qt::StrongFocus);
}

void ParameterSlider::echoInto(ValueLabel* label)
{
    label->standFor(&sliderNamed(objectName().toStdString()));
    connect(this, &QScrollBar::valueChanged, label, [label](int value) { label->showValue(QString::number(value)); });
}

void ParameterSlider::nudge(int towardsMaximum)
{
    // setValue() commits at once, tracking or not, and stops at the ends.
    setValue(value() + towardsMaximum);
}

void ParameterSlider::keyPressEvent(QKeyEvent* event)
{
    // Qt's scroll bars turn the keys round so that Up and Page Up scroll a
    // document back, and Left and Right come out backwards with them. Left
    // and Right move the thumb the way they point; Up, Down, Page Up and Page
    // Down keep the scroll-bar sense (Page Down towards the right end, like a
    // click in the track to the right of the thumb). With Ctrl held, every
    // arrow moves by exactly 1.
    const bool fine = event->modifiers().testFlag(Qt::ControlModifier);
    int towardsMaximum = 0;
    switch (event->key()) {
    case Qt::Key_Right:
        towardsMaximum = isRightToLeft() ? -1 : 1;
        break;
    case Qt::Key_Left:
        towardsMaximum = isRightToLeft() ? 1 : -1;
        break;
    case Qt::Key_Down:
        if (fine) towardsMaximum = 1;
        break;
    case Qt::Key_Up:
        if (fine) towardsMaximum = -1;
        break;
    default:
        break;
    }
    if (towardsMaximum == 0) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!fine) {
        triggerAction(towardsMaximum > 0 ? SliderSingleStepAdd : SliderSingleStepSub);
    } else if (!isSliderDown()) {
        // A thumb being dragged has the say until it is let go.
        nudge(towardsMaximum);
    }
}

void ParameterSlider::wheelEvent(QWheelEvent* event)
{
    // Each whole notch of the wheel (120 eighths of a degree) is one change of
    // exactly 1; the finer deltas of touchpads and free-spinning wheels add up
    // to notches. The sense is Qt's for a horizontal scroll bar and the Up key's:
    // rolling away moves the thumb left, a sideways swipe moves it the way it goes.
    event->accept();
    if (isSliderDown()) return;
    const QPoint angle = event->angleDelta();
    const bool sideways = std::abs(angle.x()) > std::abs(angle.y());
    int delta = sideways ? -angle.x() : -angle.y();
    if (sideways && isRightToLeft()) delta = -delta;
    if (delta == 0) return;
    // Turning back drops what was left of a notch the other way.
    if (wheelRemainder_ != 0 && (wheelRemainder_ > 0) != (delta > 0)) wheelRemainder_ = 0;
    wheelRemainder_ += delta;
    const int notches = wheelRemainder_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    for (int i = 0; i < std::abs(notches); ++i) nudge(notches > 0 ? 1 : -1);
}

void ParameterSlider::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    QStyleOptionSlider option;
    initStyleOption(&option);
    paintSliderThumb(*this, option);
    // A keyboard user must see which slider the keys move.
    paintFocusFrame(*this);
}

void paintSliderThumb(QScrollBar& slider, const QStyleOptionSlider& option)
{
    // Some styles draw the thumb in nearly the colour of its track (Fusion:
    // 1.2:1), and a slider at one end then reads as if at the other. Inside
    // the style's outline the thumb is filled in a shade of the face moved
    // towards its text colour until it stands out from the face, which the
    // track is drawn in. The two rows under the focus frame keep the style's
    // light face, so that the frame stands out there too.
    const QRect thumb =
        slider.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &slider);
    if (thumb.width() < 3 || thumb.height() < 7) return;
    // The thumb against the face it slides on: WCAG's level for text, which
    // leaves the 3:1 a control's parts need against a track shaded a little
    // lighter or darker than the face.
    constexpr double kThumbContrast = 4.5;
    // Held, a shade further, where the style would show it pressed.
    constexpr double kHeldThumbContrast = 7.0;
    const QColor face = slider.palette().color(QPalette::Button);
    QPainter painter(&slider);
    painter.fillRect(thumb.adjusted(1, 3, -1, -3),
                     contrastingMix(face, slider.palette().color(QPalette::ButtonText), face,
                                    slider.isSliderDown() ? kHeldThumbContrast : kThumbContrast));
}

}  // namespace balvento
