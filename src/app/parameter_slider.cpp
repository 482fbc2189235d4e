#include "app/parameter_slider.h"

#include <QKeyEvent>
#include <QLabel>

namespace balvento {

ParameterSlider::ParameterSlider(const QString& name, Range range, const QRect& place, QWidget* parent)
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

void ParameterSlider::echoInto(QLabel* label)
{
    connect(this, &QScrollBar::valueChanged, label, [label](int value) { label->setText(QString::number(value)); });
}

void ParameterSlider::keyPressEvent(QKeyEvent* event)
{
    // Qt's scroll bars turn the keys round so that Up and Page Up scroll a
    // document back, and Left and Right come out backwards with them. Left
    // and Right move the thumb the way they point; Up, Down, Page Up and Page
    // Down keep the scroll-bar sense (Page Down towards the right end, like a
    // click in the track to the right of the thumb).
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
        const bool towardsMaximum = (event->key() == Qt::Key_Right) != isRightToLeft();
        triggerAction(towardsMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

}  // namespace balvento
