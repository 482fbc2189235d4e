#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plot/plot_canvas.h"
#include "run/run.h"

namespace balvento::testing {

// Keeps what a screen keeps between runs, in buffers that outlive the runs as
// a real surface's pixels would: the points and the scale numbers.
class KeepingCanvas : public PlotCanvas {
public:
    explicit KeepingCanvas(std::size_t expectedPoints = 0) { points.reserve(expectedPoints); }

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

// Keeps the eight captions as labels would.
class KeepingReadout : public ReadoutSink {
public:
    std::array<std::string, 8> captions;

    void setCaption(ReadoutLabel label, std::string_view text) override
    {
        captions[static_cast<std::size_t>(label)].assign(text);
    }
};

}  // namespace balvento::testing
