#include "run/run.h"

#include "model/free_flight.h"
#include "model/linear_drag.h"
#include "plot/frame.h"
#include "plot/number_text.h"
#include "plot/tracing.h"

namespace balvento {
namespace {

struct ProjectileLabels {
    ReadoutLabel x;
    ReadoutLabel y;
    ReadoutLabel v;
    ReadoutLabel o;
};

constexpr ProjectileLabels kFirstLabels{ReadoutLabel::Label27, ReadoutLabel::Label28, ReadoutLabel::Label29,
                                        ReadoutLabel::Label30};
constexpr ProjectileLabels kSecondLabels{ReadoutLabel::Label35, ReadoutLabel::Label36, ReadoutLabel::Label37,
                                         ReadoutLabel::Label38};

void readOut(const LaunchSpec& spec, std::int16_t t, bool drag, const ProjectileLabels& labels, ReadoutSink& readout,
             std::string_view separator)
{
    const FlightState end = drag ? LinearDrag::endState(spec, t) : FreeFlight::endState(spec, t);
    readout.setCaption(labels.x, numberText(end.x, separator));
    readout.setCaption(labels.y, numberText(end.y, separator));
    // No horizontal motion at all reads as straight up or down.
    readout.setCaption(labels.o, end.vx == 0.0 ? numberText(90.0, separator) : numberText(directionOf(end), separator));
    readout.setCaption(labels.v, numberText(speedOf(end, drag ? SquareForm::Power : SquareForm::Product), separator));
}

}  // namespace

std::int16_t tStart(const RunInputs& inputs) noexcept
{
    return inputs.first.to <= inputs.second.to ? inputs.first.to : inputs.second.to;
}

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

bool passesDrawingGate(const RunInputs& inputs, const PlotBox& combined) noexcept
{
    return inputs.first.to < inputs.t && inputs.second.to < inputs.t && combined.yMax != combined.yMin
           && combined.xMax != combined.xMin;
}

void writeReadout(const RunInputs& inputs, DragConfiguration configuration, ReadoutSink& readout,
                  std::string_view decimalSeparator)
{
    readOut(inputs.first, inputs.t, firstHasDrag(configuration), kFirstLabels, readout, decimalSeparator);
    readOut(inputs.second, inputs.t, secondHasDrag(configuration), kSecondLabels, readout, decimalSeparator);
}

RunResult runSimulation(const RunInputs& inputs, PlotCanvas& canvas, ReadoutSink& readout,
                        std::string_view decimalSeparator)
{
    const std::int16_t start = tStart(inputs);
    const PlotBox first = computePlotBox(inputs.first, inputs.t);
    const PlotBox second = computePlotBox(inputs.second, inputs.t);
    const PlotBox combined = combinePlotBoxes(first, second);
    if (!passesDrawingGate(inputs, combined)) {
        return RunResult::Refused;
    }
    canvas.clear();
    drawFrame(canvas, combined, decimalSeparator);
    const std::optional<DragConfiguration> configuration = selectDragConfiguration(inputs);
    if (!configuration) {
        return RunResult::FrameOnly;
    }
    traceTrajectories(inputs, start, combined, *configuration, canvas);
    writeReadout(inputs, *configuration, readout, decimalSeparator);
    return RunResult::Drawn;
}

}  // namespace balvento
