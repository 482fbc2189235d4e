#pragma once

#include <QScrollBar>

class QKeyEvent;
class QLabel;

namespace balvento {

// One of the fifteen launch parameters: a horizontal scroll bar with whole
// number positions whose echo label shows the committed value.
class ParameterSlider final : public QScrollBar {
    Q_OBJECT

public:
    struct Range {
        int minimum;
        int maximum;
        int smallStep;  // an end arrow or an arrow key
        int largeStep;  // a click in the track or a page key
    };

    ParameterSlider(const QString& name, Range range, const QRect& place, QWidget* parent);

    // From now on the label shows the slider's value whenever a change is
    // committed: an arrow or track click, a key, the wheel, or the release of
    // a dragged thumb. While the thumb is dragged the label keeps the old value.
    void echoInto(QLabel* label);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace balvento
