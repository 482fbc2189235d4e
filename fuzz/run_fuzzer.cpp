// libFuzzer over a whole run: the input's bytes become the fifteen slider
// positions, two bytes each, clamped to the slider's range (missing bytes
// read as 0). Any broken rule aborts, and so does any sanitizer report.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "sweep/run_checks.h"
#include "sweep/sweep_support.h"

namespace {

balvento::SliderValues decode(const std::uint8_t* data, std::size_t size)
{
    using balvento::kSliders;
    balvento::SliderValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t at = 2 * i;
        const auto low = at < size ? data[at] : std::uint8_t{0};
        const auto high = at + 1 < size ? data[at + 1] : std::uint8_t{0};
        const auto raw = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8U)));
        values[i] = balvento::sweep::clampToSlider(raw, kSliders[i].range);
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const balvento::RunInputs inputs = balvento::runInputsOf(decode(data, size));
    const balvento::sweep::CheckedRun run = balvento::sweep::checkRun(inputs);
    if (!run.fault.empty()) {
        std::fprintf(stderr, "broken rule: %s\n  run %s\n", run.fault.c_str(),
                     balvento::sweep::describe(inputs).c_str());
        std::abort();
    }
    return 0;
}
