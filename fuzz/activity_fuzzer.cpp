// libFuzzer over the activities read from outside: the input's bytes as an
// activity file and as a link's fragment. Either reading gives an activity or
// faults, never both; every fault is a UTF-8 sentence; an activity read
// writes back, as a file and as a link, to a text that reads as the same
// activity. Any broken rule aborts, and so does any sanitizer report.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "run/activity.h"

namespace {

using balvento::activity::Reading;

[[noreturn]] void broken(const char* rule, std::string_view detail)
{
    std::fprintf(stderr, "broken rule: %s\n  %.*s\n", rule, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

void check(const Reading& reading)
{
    if (reading.ok() == !reading.faults.empty()) broken("an activity or faults, never both nor neither", "");
    if (reading.faults.size() > balvento::activity::kMaxListedFaults + 1) broken("faults beyond the list", "");
    for (const auto& fault : reading.faults) {
        if (fault.message.empty() || !balvento::activity::isUtf8(fault.message)) {
            broken("a fault is a UTF-8 sentence", fault.message);
        }
    }
    if (!reading.ok()) return;
    const auto& activity = *reading.activity;
    if (activity.steps.empty()) broken("an activity has a step", "");
    for (const auto& step : activity.steps) {
        for (std::size_t i = 0; i < balvento::kSliderCount; ++i) {
            const balvento::SliderRange& range = balvento::kSliders.at(i).range;
            if (step.sliders.at(i) < range.minimum || step.sliders.at(i) > range.maximum) {
                broken("every slider in its range", balvento::activity::sliderKeys().at(i));
            }
        }
    }
    const std::string file = balvento::activity::writeFile(activity);
    const Reading again = balvento::activity::parseFile(file);
    if (!again.ok() || *again.activity != activity) broken("a written file reads back as the activity", file);
    const std::string link = balvento::activity::writeLink(activity);
    const Reading linked = balvento::activity::parseLink(link);
    if (!linked.ok() || *linked.activity != activity) broken("a written link reads back as the activity", link);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);  // NOLINT: bytes as text
    check(balvento::activity::parseFile(text));
    check(balvento::activity::parseLink(text));
    return 0;
}
