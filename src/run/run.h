#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/drag_configuration.h"
#include "model/flight_state.h"
#include "model/launch_spec.h"
#include "plot/plot_box.h"
#include "plot/plot_canvas.h"
#include "plot/tracing.h"

namespace balvento {

// The earlier of the two launch times: the start of the run's time window.
std::int16_t tStart(const RunInputs& inputs) noexcept;

// Which model each projectile uses; none when a projectile has resistance but
// no mass.
std::optional<DragConfiguration> selectDragConfiguration(const RunInputs& inputs) noexcept;

// What the drawing gate found wrong with a run: each of its conditions that
// failed.
struct GateFailures {
    bool firstNotBeforeEnd = false;   // projectile 1 launched at t or later
    bool secondNotBeforeEnd = false;  // projectile 2 launched at t or later
    bool noHeight = false;            // the combined box has no height
    bool noWidth = false;             // the combined box has no width

    bool any() const noexcept { return firstNotBeforeEnd || secondNotBeforeEnd || noHeight || noWidth; }
};

GateFailures drawingGateFailures(const RunInputs& inputs, const PlotBox& combined) noexcept;

// A plot is drawn only when both projectiles are launched strictly before t
// and the combined box has non-zero width and height.
bool passesDrawingGate(const RunInputs& inputs, const PlotBox& combined) noexcept;

// The eight value labels of the readout block.
enum class ReadoutLabel { Label27, Label28, Label29, Label30, Label35, Label36, Label37, Label38 };

// One projectile's state as the readout shows it, as numbers: the position,
// the velocity, the speed (its squares formed as the projectile's model forms
// them) and the direction, 90 when there is no horizontal motion at all.
struct ShownState {
    FlightState state;
    double V;
    double O;
};

ShownState shownStateOf(const FlightState& state, bool drag) noexcept;

// The state of a projectile at an instant at or after its launch, in the
// end-time form of its model: at t, the readout's.
FlightState stateAt(const LaunchSpec& spec, bool drag, double tau) noexcept;

// Where the readout writes its captions: the screen's labels, or a recorder.
class ReadoutSink {
public:
    virtual ~ReadoutSink() = default;
    virtual void setCaption(ReadoutLabel label, std::string_view text) = 0;
};

// X, Y, O and V of projectile 1, then of projectile 2, at the end time, each
// written once, in that order.
void writeReadout(const RunInputs& inputs, DragConfiguration configuration, ReadoutSink& readout,
                  std::string_view decimalSeparator = ".");

// What a run did, for the screens and the tests.
enum class RunResult {
    Refused,    // the gate failed: nothing was touched
    FrameOnly,  // cleared and framed, no configuration: readout untouched
    Drawn,      // traced and read out
};

// What a run did and why, as values: what the screens tell a student.
struct RunOutcome {
    RunResult result = RunResult::Refused;
    GateFailures refused;  // Refused: every condition of the gate that failed
    // FrameOnly: the projectiles with resistance and no mass.
    bool firstWithoutMass = false;
    bool secondWithoutMass = false;
    PlotBox box;  // the combined box the frame was drawn for

    // Most callers only ask what happened.
    operator RunResult() const noexcept { return result; }  // NOLINT(google-explicit-constructor)
};

// What a run of these inputs does, drawing nothing: the boxes, the gate and
// the configuration.
RunOutcome outcomeOf(const RunInputs& inputs) noexcept;

// One press of "Aceptar" on a snapshot of the sliders: boxes, gate, clear,
// frame, tracing and readout. A listener, when given, hears every sample the
// tracing takes.
RunOutcome runSimulation(const RunInputs& inputs, PlotCanvas& canvas, ReadoutSink& readout,
                         std::string_view decimalSeparator = ".", TraceListener* listener = nullptr);

}  // namespace balvento
