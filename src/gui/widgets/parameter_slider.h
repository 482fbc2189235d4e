#pragma once

#include <QRect>
#include <QScrollBar>

#include "run/slider_table.h"

class QKeyEvent;
class QPaintEvent;
class QStyleOptionSlider;
class QWheelEvent;

namespace balvento {

class ValueLabel;

// Paints a scroll bar's thumb over the style's, in a shade that stands out
// from its track at least 3:1 in every palette, where the style's option for
// the scroll bar puts it. Called in the scroll bar's paintEvent(), after the
// style has drawn it.
void paintSliderThumb(QScrollBar& slider, const QStyleOptionSlider& option);

// One of the fifteen launch parameters: a horizontal scroll bar with whole
// number positions whose echo label shows the committed value.
class ParameterSlider final : public QScrollBar {
    Q_OBJECT

public:
    ParameterSlider(const QString& name, SliderRange range, const QRect& place, QWidget* parent);

    // From now on the label shows the slider's value whenever a change is
    // committed: an arrow or track click, a key, the wheel, or the release of
    // a dragged thumb. While the thumb is dragged the label keeps the old value.
    void echoInto(ValueLabel* label);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // One committed change of exactly 1: a thumb 11 pixels long cannot be
    // dragged to every whole number, and the small step may be 5.
    void nudge(int towardsMaximum);

    int wheelRemainder_ = 0;  // eighths of a degree short of a whole notch
};

}  // namespace balvento
