#pragma once

#include <QLabel>

namespace balvento {

// A white box with a thin border that shows one value: the echo of a slider or
// one number of the readout. Starts at "0".
class ValueLabel final : public QLabel {
    Q_OBJECT

public:
    ValueLabel(const QString& name, const QRect& place, QWidget* parent);

    // A screen reader reads the box as what the value stands for, then the
    // value: the accessibility layer names it (accessibleWordsOf()).
    void showValue(const QString& text);
};

}  // namespace balvento
