#include "gui/widgets/point_batch.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "gui/application/twips.h"

namespace balvento {

// The surface in twips: points land on it from 0 up to, not including, its
// width and height.
struct SurfaceExtent {
    float width;
    float height;

    explicit SurfaceExtent(QSize surface)
        : width(static_cast<float>(kTwipsPerPixel * surface.width())),
          height(static_cast<float>(kTwipsPerPixel * surface.height()))
    {
    }

    // False for NaN too.
    bool holds(float x, float y) const noexcept { return x >= 0.0f && x < width && y >= 0.0f && y < height; }
};

namespace {

// Four points worked out side by side, in the vector registers every
// processor the program runs on has (the compiler's vector types: SSE2 on
// x86-64, NEON on ARM, plain code elsewhere).
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
constexpr std::size_t kSideBySide = 4;

// The device pixels [first, last) that cover surface pixel p at a ratio.
struct DeviceSpan {
    int first;
    int last;
};

DeviceSpan deviceSpan(int p, qreal ratio, int limit)
{
    const int first = static_cast<int>(std::floor(p * ratio));
    const int last = static_cast<int>(std::floor((p + 1) * ratio));
    return {first, last < limit ? last : limit};
}

// The offsets in the raster of the pixels four points land on, or -1 for a
// point off the surface (NaN included). Every value converted to an integer
// is a whole number of twips on the surface or 0, and every product and sum
// of whole numbers below 2^24 is exact in floats.
Ints landingOffsets(Floats x, Floats y, const SurfaceExtent& extent, float perLine) noexcept
{
    const Ints lands = (x >= 0.0f) & (x < extent.width) & (y >= 0.0f) & (y < extent.height);
    // Off the surface, +0.0 stands in: its bits are all zero.
    const Floats onX = reinterpret_cast<Floats>(reinterpret_cast<Ints>(x) & lands);
    const Floats onY = reinterpret_cast<Floats>(reinterpret_cast<Ints>(y) & lands);
    const auto pixels = [](Floats twips) {
        const Floats whole = __builtin_convertvector(__builtin_convertvector(twips, Ints), Floats);
        return __builtin_convertvector(__builtin_convertvector(whole * kPixelsPerTwip, Ints), Floats);
    };
    const Ints offsets = __builtin_convertvector(pixels(onY) * perLine + pixels(onX), Ints);
    return offsets | ~lands;
}

}  // namespace

void PointBatch::makeRoom()
{
    storage_ = std::make_unique<Storage>();
    capacity_ = kCapacity;
}

void PointBatch::writeInto(QImage& raster, QSize surface)
{
    if (count_ == 0) return;
    // bits() detaches the raster from any copy taken of it since.
    auto* const pixels = reinterpret_cast<QRgb*>(raster.bits());
    const qsizetype perLine = raster.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const SurfaceExtent extent(surface);
    if (raster.devicePixelRatio() == 1.0) {
        writeAtRatioOne(pixels, perLine, extent);
    } else {
        writeScaled(raster, pixels, perLine, extent);
    }
    count_ = 0;
}

void PointBatch::writeAtRatioOne(QRgb* pixels, qsizetype perLine, const SurfaceExtent& extent) const
{
    const Storage& s = *storage_;
    const auto line = static_cast<float>(perLine);
    std::size_t i = 0;
    for (; i + kSideBySide <= count_; i += kSideBySide) {
        Floats x;
        Floats y;
        std::memcpy(&x, &s.x[i], sizeof x);
        std::memcpy(&y, &s.y[i], sizeof y);
        const Ints offsets = landingOffsets(x, y, extent, line);
        for (std::size_t k = 0; k < kSideBySide; ++k) {
            if (offsets[k] >= 0) pixels[offsets[k]] = s.colour[i + k];
        }
    }
    // The last few, one by one.
    for (; i < count_; ++i) {
        if (!extent.holds(s.x[i], s.y[i])) continue;
        pixels[pixelOfWholeTwips(static_cast<int>(s.y[i])) * perLine + pixelOfWholeTwips(static_cast<int>(s.x[i]))] =
            s.colour[i];
    }
}

void PointBatch::writeScaled(QImage& raster, QRgb* pixels, qsizetype perLine, const SurfaceExtent& extent) const
{
    const Storage& s = *storage_;
    const qreal ratio = raster.devicePixelRatio();
    for (std::size_t i = 0; i < count_; ++i) {
        if (!extent.holds(s.x[i], s.y[i])) continue;
        const DeviceSpan columns = deviceSpan(pixelOfWholeTwips(static_cast<int>(s.x[i])), ratio, raster.width());
        const DeviceSpan rows = deviceSpan(pixelOfWholeTwips(static_cast<int>(s.y[i])), ratio, raster.height());
        for (int row = rows.first; row < rows.last; ++row) {
            QRgb* const line = pixels + row * perLine;
            for (int column = columns.first; column < columns.last; ++column) line[column] = s.colour[i];
        }
    }
}

}  // namespace balvento
