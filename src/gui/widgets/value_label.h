#pragma once

#include <QLabel>

namespace balvento {

// A white box with a thin border that shows one value: the echo of a slider or
// one number of the readout. Starts at "0".
class ValueLabel final : public QLabel {
    Q_OBJECT

public:
    ValueLabel(const QString& name, const QRect& place, QWidget* parent);

    // What the value stands for, in words. A screen reader reads an accessible
    // name instead of a label's text, so the name is this meaning followed by
    // the value, and follows every value shown.
    void setMeaning(const QString& meaning);
    const QString& meaning() const noexcept { return meaning_; }

    void showValue(const QString& text);

private:
    void nameAfterValue();

    QString meaning_;
};

}  // namespace balvento
