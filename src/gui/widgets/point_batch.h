#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include <QImage>
#include <QSize>

namespace balvento {

// The surface pixel a whole number of twips on the surface falls in, as a
// product of floats: exact for every whole number of twips up to 20000 (the
// tests check each), and unlike a division it has a vector instruction.
inline constexpr float kPixelsPerTwip = 1.0f / 15.0f;

inline int pixelOfWholeTwips(int twips) noexcept
{
    return static_cast<int>(static_cast<float>(twips) * kPixelsPerTwip);
}

struct SurfaceExtent;

// The points drawn on the plot surface but not yet written into its raster.
// A run draws thousands of them amid its computation; kept here and written
// in together, a few at a time side by side, they cost a fraction of what
// writing each one as it comes does.
class PointBatch {
public:
    // A run draws at most 2 x 7001 points.
    static constexpr std::size_t kCapacity = 16384;

    bool empty() const noexcept { return count_ == 0; }
    // Full also before the first point: the storage is made only when a
    // point comes, since a screen that never plots needs none.
    bool full() const noexcept { return count_ == capacity_; }

    // Makes the storage; for a batch that is full and empty.
    void makeRoom();

    // A point at (x, y) twips on the surface; the batch must not be full.
    void add(float x, float y, QRgb colour) noexcept
    {
        Storage& s = *storage_;
        s.x[count_] = x;
        s.y[count_] = y;
        s.colour[count_] = colour;
        ++count_;
    }

    void clear() noexcept { count_ = 0; }

    // Writes every point that lands on a surface of `surface` pixels into
    // the raster, surface pixel (x / 15, y / 15) as the block of device
    // pixels that covers it; points off the surface are left out. The raster
    // must not be shared or painted on meanwhile. Leaves the batch empty.
    void writeInto(QImage& raster, QSize surface);

private:
    struct Storage {
        std::array<float, kCapacity> x;
        std::array<float, kCapacity> y;
        std::array<QRgb, kCapacity> colour;
    };

    void writeAtRatioOne(QRgb* pixels, qsizetype perLine, const SurfaceExtent& extent) const;
    void writeScaled(QImage& raster, QRgb* pixels, qsizetype perLine, const SurfaceExtent& extent) const;

    std::unique_ptr<Storage> storage_;
    std::size_t capacity_ = 0;
    std::size_t count_ = 0;
};

}  // namespace balvento
