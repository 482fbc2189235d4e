#pragma once

#include <cstdint>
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

    // The text in the foreground colour, the top-left corner of its first
    // character cell at the current position, background left unpainted.
    void printText(std::string_view text) { paintText(position_, text); }

    SurfacePoint currentPosition() const noexcept { return position_; }

protected:
    virtual void paintClear() = 0;
    virtual void paintLine(SurfacePoint from, SurfacePoint to) = 0;
    virtual void paintPoint(float x, float y, Rgb colour) = 0;
    virtual void paintText(SurfacePoint at, std::string_view text) = 0;

private:
    SurfacePoint position_{0.0f, 0.0f};
};

}  // namespace balvento
