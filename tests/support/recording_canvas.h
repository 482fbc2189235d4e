/*
 * Turns what a run draws and writes into plain data that a test can compare once the run is over.
 * RecordingCanvas receives its calls through the protected paint overrides and hands them back
 * through filters that return copies in drawing order, while RecordingReadout stores captions by
 * label. Neither empties itself, so a second run on the same object adds to the first.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "plot/plot_canvas.h"
#include "run/run.h"

namespace balvento::testing {

// One canvas operation as the run issued it.
struct CanvasCall {
    enum class Kind { Clear, Line, Point, Text } kind;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    Rgb colour{0, 0, 0};
    std::string text{};

    // Coordinates compare exactly, with no tolerance, and a NaN makes a call unequal even to
    // itself.
    friend bool operator==(const CanvasCall&, const CanvasCall&) = default;
};

// Keeps every call in order, so a test can check the exact sequence.
class RecordingCanvas : public PlotCanvas {
public:
    std::vector<CanvasCall> calls;

    std::vector<CanvasCall> ofKind(CanvasCall::Kind kind) const
    {
        std::vector<CanvasCall> out;
        for (const CanvasCall& c : calls) {
            if (c.kind == kind) out.push_back(c);
        }
        return out;
    }

    std::vector<CanvasCall> pointsIn(Rgb colour) const
    {
        std::vector<CanvasCall> out;
        for (const CanvasCall& c : calls) {
            if (c.kind == CanvasCall::Kind::Point && c.colour == colour) out.push_back(c);
        }
        return out;
    }

protected:
    void paintClear() override { calls.push_back({CanvasCall::Kind::Clear}); }
    void paintLine(SurfacePoint from, SurfacePoint to) override
    {
        calls.push_back({CanvasCall::Kind::Line, from.x, from.y, to.x, to.y});
    }
    void paintPoint(float x, float y, Rgb colour) override
    {
        // The position fills both ends, so an expected point must repeat it: (3, 4) is kept as 3,
        // 4, 3, 4.
        calls.push_back({CanvasCall::Kind::Point, x, y, x, y, colour});
    }
    void paintText(SurfacePoint at, std::string_view text) override
    {
        calls.push_back({CanvasCall::Kind::Text, at.x, at.y, at.x, at.y, {0, 0, 0}, std::string(text)});
    }
};

// Keeps the captions and the order they were written in.
class RecordingReadout : public ReadoutSink {
public:
    std::map<ReadoutLabel, std::string> captions;
    std::vector<ReadoutLabel> order;

    void setCaption(ReadoutLabel label, std::string_view text) override
    {
        // A label written twice keeps its last text here but appears twice in order.
        captions[label] = std::string(text);
        order.push_back(label);
    }
};

}  // namespace balvento::testing
