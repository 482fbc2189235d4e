/*
 * Shows each text a run reports in the value label at its ReadoutLabel's index, decoded from
 * UTF-8.
 */
#include "gui/screens/label_readout.h"

#include <cstddef>

#include <QString>

#include "gui/widgets/value_label.h"

namespace balvento {

void LabelReadout::setCaption(ReadoutLabel label, std::string_view text)
{
    labels_.at(static_cast<std::size_t>(label))
        ->showValue(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace balvento
