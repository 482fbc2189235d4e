// A classroom leaves the program open all lesson long: thousands of runs must
// not make it grow. Under the address sanitizer build the same test is also
// checked for leaks when the process ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "run/run.h"
#include "sweep/random_settings.h"
#include "run/slider_table.h"

namespace balvento::sweep {
namespace {

// Resident set size, from the second field of /proc/self/statm (in pages).
std::int64_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Keeps what a screen keeps between runs: the points, the scale numbers and
// the captions.
class KeepingCanvas : public PlotCanvas {
public:
    std::vector<SurfacePoint> points;
    std::vector<std::string> texts;

protected:
    void paintClear() override
    {
        points.clear();
        texts.clear();
    }
    void paintLine(SurfacePoint, SurfacePoint) override {}
    void paintPoint(float x, float y, Rgb) override { points.push_back({x, y}); }
    void paintText(SurfacePoint, std::string_view text) override { texts.emplace_back(text); }
};

class KeepingReadout : public ReadoutSink {
public:
    std::array<std::string, 8> captions;

    void setCaption(ReadoutLabel label, std::string_view text) override
    {
        captions[static_cast<std::size_t>(label)].assign(text);
    }
};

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
