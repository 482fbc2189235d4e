#pragma once

#include <array>
#include <string_view>

#include "run/run.h"

namespace balvento {

class ValueLabel;

// The readout block's eight value labels as the run's readout sink.
class LabelReadout final : public ReadoutSink {
public:
    // The labels in the order of ReadoutLabel: Label27, 28, 29, 30, 35, 36, 37, 38.
    explicit LabelReadout(const std::array<ValueLabel*, 8>& labels) : labels_(labels) {}

    void setCaption(ReadoutLabel label, std::string_view text) override;

    const std::array<ValueLabel*, 8>& labels() const noexcept { return labels_; }

private:
    std::array<ValueLabel*, 8> labels_;
};

}  // namespace balvento
