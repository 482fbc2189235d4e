#include "app/point_batch.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "app/twips.h"

namespace balvento {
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
Ints landingOffsets(Floats x, Floats y, float width, float height, float perLine) noexcept
{
    const Ints lands = (x >= 0.0f) & (x < width) & (y >= 0.0f) & (y < height);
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

void PointBatch::writeInto(QImage& raster, QSize surface)
{
    if (count_ == 0) return;
    // bits() detaches the raster from any copy taken of it since.
    auto* const pixels = reinterpret_cast<QRgb*>(raster.bits());
    const qsizetype perLine = raster.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    if (raster.devicePixelRatio() == 1.0) {
        writeAtRatioOne(pixels, perLine, surface);
    } else {
        writeScaled(raster, pixels, perLine, surface);
    }
    count_ = 0;
}

void PointBatch::writeAtRatioOne(QRgb* pixels, qsizetype perLine, QSize surface) const
{
    const Storage& s = *storage_;
    const float width = static_cast<float>(kTwipsPerPixel * surface.width());
    const float height = static_cast<float>(kTwipsPerPixel * surface.height());
    const auto line = static_cast<float>(perLine);
    std::size_t i = 0;
    for (; i + kSideBySide <= count_; i += kSideBySide) {
        Floats x;
        Floats y;
        std::memcpy(&x, &s.x[i], sizeof x);
        std::memcpy(&y, &s.y[i], sizeof y);
        const Ints offsets = landingOffsets(x, y, width, height, line);
        for (std::size_t k = 0; k < kSideBySide; ++k) {
            if (offsets[k] >= 0) pixels[offsets[k]] = s.colour[i + k];
        }
    }
    // The last few, one by one.
    for (; i < count_; ++i) {
        const float x = s.x[i];
        const float y = s.y[i];
        if (!(x >= 0.0f && x < width && y >= 0.0f && y < height)) continue;
        pixels[pixelOfWholeTwips(static_cast<int>(y)) * perLine + pixelOfWholeTwips(static_cast<int>(x))] = s.colour[i];
    }
}

void PointBatch::writeScaled(QImage& raster, QRgb* pixels, qsizetype perLine, QSize surface) const
{
    const Storage& s = *storage_;
    const qreal ratio = raster.devicePixelRatio();
    const float width = static_cast<float>(kTwipsPerPixel * surface.width());
    const float height = static_cast<float>(kTwipsPerPixel * surface.height());
    for (std::size_t i = 0; i < count_; ++i) {
        const float x = s.x[i];
        const float y = s.y[i];
        if (!(x >= 0.0f && x < width && y >= 0.0f && y < height)) continue;
        const DeviceSpan columns = deviceSpan(pixelOfWholeTwips(static_cast<int>(x)), ratio, raster.width());
        const DeviceSpan rows = deviceSpan(pixelOfWholeTwips(static_cast<int>(y)), ratio, raster.height());
        for (int row = rows.first; row < rows.last; ++row) {
            QRgb* const line = pixels + row * perLine;
            for (int column = columns.first; column < columns.last; ++column) line[column] = s.colour[i];
        }
    }
}

}  // namespace balvento
