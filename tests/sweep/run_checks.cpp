/*
 * Judges a simulation run while it draws, keeping counters and the first fault text instead of a
 * record of the calls. checkRun hands checking surfaces to runSimulation; their overrides test
 * each call, then ruleBroken works out the gate and the configuration again from the inputs and
 * compares them with the result and the counts. An empty fault means the run passed, and Outcomes
 * tallies results over many runs.
 */
#include "sweep/run_checks.h"

#include <cmath>

#include "plot/plot_box.h"

namespace balvento::sweep {
namespace {

// The visibility window and its allowance for rounding, in twips.
constexpr double kAllowance = 1e-6;
// Each bound moves outward by the allowance, so a point exactly on the edge passes.
constexpr double kLeft = 500.0 - kAllowance;
constexpr double kRight = 7500.0 + kAllowance;
constexpr double kTop = 500.0 - kAllowance;
constexpr double kBottom = 5500.0 + kAllowance;

// Two axes and six marks on each, every mark followed by the zero-length
// line that places its number.
constexpr std::size_t kFrameLines = 2 + (2 * 6 * 2);
constexpr std::size_t kFrameTexts = 2 * 6;
constexpr std::size_t kMaxPoints = 2 * 7001;

bool finite(SurfacePoint p) noexcept
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

}  // namespace

bool isNumberText(std::string_view text) noexcept
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t digitsFrom = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == digitsFrom) return false;
    // For "-12.5" the digits end at index 3 and the length must be 3 + 2 = 5; this keeps both
    // reads in range and rejects "12" and "1.25".
    return text.size() == i + 2 && text[i] == '.' && isDigit(text[i + 1]);
}

void CheckingCanvas::broken(std::string what)
{
    if (fault.empty()) fault = std::move(what);
}

void CheckingCanvas::paintClear()
{
    // The check runs before the count, and an earlier clear is itself a call, so a second clear is
    // a fault too.
    if (calls() != 0) broken("clear after other drawing");
    ++clears;
}

void CheckingCanvas::paintLine(SurfacePoint from, SurfacePoint to)
{
    ++lines;
    if (!finite(from) || !finite(to)) {
        broken("line with a coordinate that is not finite: (" + std::to_string(from.x) + ", " + std::to_string(from.y)
               + ") to (" + std::to_string(to.x) + ", " + std::to_string(to.y) + ")");
    }
}

void CheckingCanvas::paintPoint(float x, float y, Rgb colour)
{
    ++points;
    const double X = x;
    const double Y = y;
    // Comparisons with NaN are false, so negating the whole condition also reports a coordinate
    // that is not a number; testing directly for outside would let it through.
    if (!(X >= kLeft && X <= kRight && Y >= kTop && Y <= kBottom)) {
        broken("point outside the visibility window: (" + std::to_string(X) + ", " + std::to_string(Y) + ")");
    }
    if (colour != kFirstTrace && colour != kSecondTrace) broken("point in neither trace colour");
}

void CheckingCanvas::paintText(SurfacePoint at, std::string_view text)
{
    ++texts;
    if (!finite(at)) broken("text at a position that is not finite");
    if (!isNumberText(text)) broken("scale number \"" + std::string(text) + "\"");
}

void CheckingReadout::setCaption(ReadoutLabel label, std::string_view text)
{
    ++calls;
    ++writes[static_cast<std::size_t>(label)];
    if (!isNumberText(text) && fault.empty()) fault = "readout caption \"" + std::string(text) + "\"";
}

namespace {

std::string ruleBroken(const RunInputs& inputs, RunResult result, const CheckingCanvas& canvas,
                       const CheckingReadout& readout)
{
    // Faults seen during the run come first, since they describe the call that broke a rule; the
    // checks below see only totals.
    if (!canvas.fault.empty()) return canvas.fault;
    if (!readout.fault.empty()) return readout.fault;

    const PlotBox combined =
        combinePlotBoxes(computePlotBox(inputs.first, inputs.t), computePlotBox(inputs.second, inputs.t));
    const bool passes = passesDrawingGate(inputs, combined);
    switch (result) {
    case RunResult::Refused:
        if (passes) return "refused although the gate passes";
        if (canvas.calls() != 0) return "refused, yet drew on the canvas";
        if (readout.calls != 0) return "refused, yet wrote the readout";
        return {};
    case RunResult::FrameOnly:
    case RunResult::Drawn:
        break;
    }
    if (!passes) return "drew although the gate refuses";
    if (canvas.clears != 1) return "drew without clearing first";
    // The counts are exact, 26 lines and 12 numbers, and hold for a drawn run as well, so its
    // traces may add points but no lines or texts.
    if (canvas.lines != kFrameLines || canvas.texts != kFrameTexts) {
        return "frame of " + std::to_string(canvas.lines) + " lines and " + std::to_string(canvas.texts) + " numbers";
    }
    // This is a ceiling only; a drawn run without a single point passes.
    if (canvas.points > kMaxPoints) return std::to_string(canvas.points) + " points";
    if (result == RunResult::FrameOnly) {
        if (selectDragConfiguration(inputs)) return "stopped after the frame with a configuration";
        if (canvas.points != 0) return "traced without a configuration";
        if (readout.calls != 0) return "wrote the readout without a configuration";
        return {};
    }
    if (!selectDragConfiguration(inputs)) return "traced without a configuration";
    // The array starts at zero and each entry must end at exactly one, so a missing caption fails
    // as well as a repeated one.
    for (const int writes : readout.writes) {
        if (writes != 1) return "a readout label written " + std::to_string(writes) + " times";
    }
    return {};
}

}  // namespace

CheckedRun checkRun(const RunInputs& inputs)
{
    // Each run needs new surfaces, because their counts and fault are never reset.
    CheckingCanvas canvas;
    CheckingReadout readout;
    const RunResult result = runSimulation(inputs, canvas, readout);
    return {result, ruleBroken(inputs, result, canvas, readout)};
}

void Outcomes::count(RunResult r) noexcept
{
    switch (r) {
    case RunResult::Refused:
        ++refused;
        break;
    case RunResult::FrameOnly:
        ++frameOnly;
        break;
    case RunResult::Drawn:
        ++drawn;
        break;
    }
}

std::string Outcomes::summary() const
{
    return std::to_string(refused) + " refused by the gate, " + std::to_string(frameOnly) + " frame only, "
           + std::to_string(drawn) + " drawn";
}

}  // namespace balvento::sweep
