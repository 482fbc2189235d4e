#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace balvento {

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Trace colours: a shade darker than the blue and red of the captions.
inline constexpr Rgb kFirstTrace{0, 0, 225};
inline constexpr Rgb kSecondTrace{225, 0, 0};

struct SurfacePoint {
    float x;
    float y;

    friend bool operator==(const SurfacePoint&, const SurfacePoint&) = default;
};

// A point of a trace: where it lies and its colour.
struct TracePoint {
    SurfacePoint at;
    Rgb colour;
};

// What a scale number belongs to, for a surface that sets it against its
// axis: the frame's two axes and their marks, in twips, the side of each axis
// its numbers stand on, which axis and mark the number labels, and the texts
// of all six numbers of that axis (so that a surface can give them one size).
// The frame's lines are drawn where the layout puts them whatever a surface
// does with it.
struct ScaleNumberPlace {
    enum class Axis { Vertical, Horizontal };

    Axis axis;
    float mark;  // the row of its mark on the vertical axis, the column on the horizontal one
    // The axis's numbers as the frame prints them, from the top mark down on
    // the vertical axis, from the left mark on on the horizontal one.
    std::array<std::string, 6> axisNumbers;

    float verticalAxis;       // the vertical axis's column
    float verticalMarksFrom;  // the columns its marks span
    float verticalMarksTo;
    bool numbersRight;          // its numbers stand right of it (otherwise left)
    float horizontalAxis;       // the horizontal axis's row
    float horizontalMarksFrom;  // the rows its marks span
    float horizontalMarksTo;
    bool numbersAbove;  // its numbers stand above the plot area (otherwise below the axis)
};

// The plot surface: 8000 x 5500 twips, origin at the top-left of its
// interior, y growing downwards, single-precision coordinates. The surface
// keeps the current position that text output starts from; a concrete surface
// implements only the painting.
class PlotCanvas {
public:
    virtual ~PlotCanvas() = default;

    // Paints the whole surface in the background colour; the current position
    // becomes (0, 0).
    void clear();

    // A black line one pixel wide; afterwards the current position is (x2, y2).
    void drawLine(float x1, float y1, float x2, float y2);

    // Sets the single point (x, y) to the colour.
    void drawPoint(float x, float y, Rgb colour) { paintPoint(x, y, colour); }

    // Sets each point in turn, in the order given: of two on one pixel, the
    // later shows.
    void drawPoints(std::span<const TracePoint> points) { paintPoints(points); }

    // The text in the foreground colour, the top-left corner of its first
    // character cell at the current position, background left unpainted.
    void printText(std::string_view text) { paintText(position_, text); }

    // A scale number, as printText() prints it unless the surface sets it
    // against its axis.
    void printScaleNumber(std::string_view text, const ScaleNumberPlace& place)
    {
        paintScaleNumber(position_, text, place);
    }

    SurfacePoint currentPosition() const noexcept { return position_; }

protected:
    virtual void paintClear() = 0;
    virtual void paintLine(SurfacePoint from, SurfacePoint to) = 0;
    virtual void paintPoint(float x, float y, Rgb colour) = 0;
    // One paintPoint() a point, unless the surface sets them faster together.
    virtual void paintPoints(std::span<const TracePoint> points);
    virtual void paintText(SurfacePoint at, std::string_view text) = 0;
    virtual void paintScaleNumber(SurfacePoint at, std::string_view text, const ScaleNumberPlace& /*place*/)
    {
        paintText(at, text);
    }

private:
    SurfacePoint position_{0.0f, 0.0f};
};

}  // namespace balvento
