/*
 * Decides what a run does, then carries it out. outcomeOf builds and joins the two plot boxes,
 * applies the drawing gate and looks for a drag configuration, touching neither canvas nor
 * readout. runSimulation acts on that verdict: a refused run returns at once, otherwise the canvas
 * is cleared and framed, and only a drawn run goes on to the tracing and then to writeReadout. No
 * state is kept between calls.
 */
#include "run/run.h"

#include "model/free_flight.h"
#include "model/linear_drag.h"
#include "plot/frame.h"
#include "plot/number_text.h"
#include "plot/tracing.h"
#include "run/readout_cells.h"

namespace balvento {
namespace {

// The drag flag picks the end-state formula and, through shownStateOf, how the speed's squares are
// formed, so it must match the model chosen for this spec.
void readOut(const LaunchSpec& spec, std::int16_t t, bool drag, int projectile, ReadoutSink& readout,
             std::string_view separator)
{
    const auto label = [projectile](ReadoutRow row) { return readoutLabelOf(projectile, row); };
    const ShownState end = shownStateOf(drag ? LinearDrag::endState(spec, t) : FreeFlight::endState(spec, t), drag);
    readout.setCaption(label(ReadoutRow::X), numberText(end.state.x, separator));
    readout.setCaption(label(ReadoutRow::Y), numberText(end.state.y, separator));
    readout.setCaption(label(ReadoutRow::O), numberText(end.O, separator));
    readout.setCaption(label(ReadoutRow::V), numberText(end.V, separator));
}

}  // namespace

// The test for zero is exact and the sign of vy plays no part: a projectile falling with vx 0 also
// shows 90, not -90.
ShownState shownStateOf(const FlightState& state, bool drag) noexcept
{
    // No horizontal motion at all reads as straight up or down.
    return {state, speedOf(state, drag ? SquareForm::Power : SquareForm::Product),
            state.vx == 0.0 ? 90.0 : directionOf(state)};
}

FlightState stateAt(const LaunchSpec& spec, bool drag, double tau) noexcept
{
    return drag ? LinearDrag::stateAt(spec, tau) : FreeFlight::stateAt(spec, tau);
}

std::int16_t tStart(const RunInputs& inputs) noexcept
{
    return inputs.first.to <= inputs.second.to ? inputs.first.to : inputs.second.to;
}

// Mass counts only where there is resistance, so C 0 with m 0 still flies free. The result is
// empty exactly when at least one projectile has a non-zero C and m 0: C 5, m 0 for the first
// matches none of the four cases, whatever the second has.
std::optional<DragConfiguration> selectDragConfiguration(const RunInputs& inputs) noexcept
{
    const LaunchSpec& a = inputs.first;
    const LaunchSpec& b = inputs.second;
    if (a.C == 0 && b.C == 0) return DragConfiguration::BothFree;
    if (a.C != 0 && a.m != 0 && b.C == 0) return DragConfiguration::FirstDrag;
    if (a.C == 0 && b.C != 0 && b.m != 0) return DragConfiguration::SecondDrag;
    if (a.C != 0 && a.m != 0 && b.C != 0 && b.m != 0) return DragConfiguration::BothDrag;
    return std::nullopt;
}

GateFailures drawingGateFailures(const RunInputs& inputs, const PlotBox& combined) noexcept
{
    GateFailures failures;
    // A launch at the end time itself fails: with t 5, to 5 is refused and to 4 passes.
    failures.firstNotBeforeEnd = !(inputs.first.to < inputs.t);
    failures.secondNotBeforeEnd = !(inputs.second.to < inputs.t);
    failures.noHeight = combined.yMax == combined.yMin;
    failures.noWidth = combined.xMax == combined.xMin;
    return failures;
}

bool passesDrawingGate(const RunInputs& inputs, const PlotBox& combined) noexcept
{
    return !drawingGateFailures(inputs, combined).any();
}

void writeReadout(const RunInputs& inputs, DragConfiguration configuration, ReadoutSink& readout,
                  std::string_view decimalSeparator)
{
    readOut(inputs.first, inputs.t, firstHasDrag(configuration), 1, readout, decimalSeparator);
    readOut(inputs.second, inputs.t, secondHasDrag(configuration), 2, readout, decimalSeparator);
}

RunOutcome outcomeOf(const RunInputs& inputs) noexcept
{
    RunOutcome outcome;
    const PlotBox first = computePlotBox(inputs.first, inputs.t);
    const PlotBox second = computePlotBox(inputs.second, inputs.t);
    const PlotBox combined = combinePlotBoxes(first, second);
    outcome.refused = drawingGateFailures(inputs, combined);
    // The result still has its default, Refused, and the box its default too.
    if (outcome.refused.any()) return outcome;
    outcome.box = combined;
    if (!selectDragConfiguration(inputs)) {
        outcome.result = RunResult::FrameOnly;
        outcome.firstWithoutMass = inputs.first.C != 0 && inputs.first.m == 0;
        outcome.secondWithoutMass = inputs.second.C != 0 && inputs.second.m == 0;
        return outcome;
    }
    outcome.result = RunResult::Drawn;
    return outcome;
}

RunOutcome runSimulation(const RunInputs& inputs, PlotCanvas& canvas, ReadoutSink& readout,
                         std::string_view decimalSeparator, TraceListener* listener)
{
    const RunOutcome outcome = outcomeOf(inputs);
    if (outcome.result == RunResult::Refused) return outcome;
    canvas.clear();
    drawFrame(canvas, outcome.box, decimalSeparator);
    if (outcome.result == RunResult::FrameOnly) return outcome;
    // Drawn implies a value here, since outcomeOf found one for the same inputs.
    const DragConfiguration configuration = *selectDragConfiguration(inputs);
    traceTrajectories(inputs, tStart(inputs), outcome.box, configuration, canvas, listener);
    writeReadout(inputs, configuration, readout, decimalSeparator);
    return outcome;
}

}  // namespace balvento
