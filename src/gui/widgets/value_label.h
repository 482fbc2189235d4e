#pragma once

#include <variant>

#include <QLabel>

#include "run/run.h"
#include "run/slider_table.h"

namespace balvento {

// A white box with a thin border that shows one value: the echo of a slider or
// one number of the readout. Starts at "0".
class ValueLabel final : public QLabel {
    Q_OBJECT

public:
    // What the box shows: the echo of a slider or a value of the readout.
    using Meaning = std::variant<std::monostate, const SliderSpec*, ReadoutLabel>;

    ValueLabel(const QString& name, const QRect& place, QWidget* parent);

    // A screen reader reads the box as what the value stands for, then the
    // value: the accessibility layer names it (accessibleWordsOf()).
    void showValue(const QString& text);

    void standFor(Meaning meaning) noexcept { meaning_ = meaning; }
    const Meaning& meaning() const noexcept { return meaning_; }

    // Whether anything but the first "0" was ever shown: a readout box that
    // was never written holds no result yet.
    bool wasWritten() const noexcept { return written_; }

private:
    Meaning meaning_;
    bool written_ = false;
};

}  // namespace balvento
