#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "plot/plot_canvas.h"
#include "run/run.h"

// What every run must satisfy, whatever the sliders say, checked as the run
// goes rather than recorded: a sweep makes hundreds of thousands of runs.
namespace balvento::sweep {

// "-?digits.digit": the only form a number takes on screen.
bool isNumberText(std::string_view text) noexcept;

// Counts the calls and keeps the first broken rule: a non-finite coordinate,
// a point outside the visibility window, a trace colour that is neither
// projectile's, a text that is not a number.
class CheckingCanvas : public PlotCanvas {
public:
    std::size_t clears = 0;
    std::size_t lines = 0;
    std::size_t points = 0;
    std::size_t texts = 0;
    std::string fault;

    std::size_t calls() const noexcept { return clears + lines + points + texts; }

protected:
    void paintClear() override;
    void paintLine(SurfacePoint from, SurfacePoint to) override;
    void paintPoint(float x, float y, Rgb colour) override;
    void paintText(SurfacePoint at, std::string_view text) override;

private:
    void broken(std::string what);
};

// Counts the captions per label and keeps the first that is not a number.
class CheckingReadout : public ReadoutSink {
public:
    std::array<int, 8> writes{};
    std::size_t calls = 0;
    std::string fault;

    void setCaption(ReadoutLabel label, std::string_view text) override;
};

struct CheckedRun {
    RunResult result;
    std::string fault;  // empty when every rule held
};

// Runs the inputs against the checking surfaces. Besides the surfaces' own
// rules: a run the gate refuses makes no call at all; a run without
// configuration clears, draws the frame and stops; a drawn run writes each of
// the eight labels once.
CheckedRun checkRun(const RunInputs& inputs);

// How many runs ended which way, for the sweeps' reports.
struct Outcomes {
    long refused = 0;
    long frameOnly = 0;
    long drawn = 0;

    void count(RunResult r) noexcept;
    std::string summary() const;
};

}  // namespace balvento::sweep
