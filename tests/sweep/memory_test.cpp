// A classroom leaves the program open all lesson long: thousands of runs must
// not make it grow. Under the address sanitizer build the same test is also
// checked for leaks when the process ends.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "run/run.h"
#include "run/slider_table.h"
#include "support/keeping_canvas.h"
#include "support/resident_memory.h"
#include "sweep/random_settings.h"

namespace balvento::sweep {
namespace {

using testing::KeepingCanvas;
using testing::KeepingReadout;
using testing::residentBytes;

// Random settings that mostly pass the gate: both launches before the end.
RunInputs drawableRun(SplitMix64& rng)
{
    SliderValues v = randomSliderValues(rng);
    v[14] = rng.between(1, 30);
    v[0] = rng.between(0, v[14] - 1);
    v[7] = rng.between(0, v[14] - 1);
    return runInputsOf(v);
}

TEST(RunMemory, TenThousandRunsLeaveResidentMemoryFlat)
{
    SplitMix64 rng(4);
    KeepingCanvas canvas;
    KeepingReadout readout;
    int drawn = 0;
    for (int i = 0; i < 200; ++i) runSimulation(drawableRun(rng), canvas, readout);
    const std::int64_t before = residentBytes();
    for (int i = 0; i < 10000; ++i) {
        if (runSimulation(drawableRun(rng), canvas, readout) == RunResult::Drawn) ++drawn;
    }
    const std::int64_t growth = residentBytes() - before;
    std::cout << "resident " << before << " bytes after warm-up, growth " << growth << " bytes over 10000 runs, "
              << drawn << " drawn\n";
    EXPECT_GT(before, 0);
    EXPECT_GT(drawn, 9000);
    EXPECT_LT(growth, std::int64_t{1} << 20) << "resident memory grew by " << growth << " bytes over 10000 runs";
}

}  // namespace
}  // namespace balvento::sweep
