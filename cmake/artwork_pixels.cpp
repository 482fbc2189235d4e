// Run by the build, never shipped: turns a PNG that rsvg-convert rendered
// from the artwork into the pixels the program keeps as a resource, so that
// showing a picture at start needs no decoding and no image plugin.
//
//   artwork_pixels IN.png OUT.pixels
//
// OUT holds a header of four 32-bit words ("BVPX", width, height, bytes per
// line) and then the rows, premultiplied ARGB32 in the byte order of the
// machine the build is for (Debian builds on it).
#include <cstdint>
#include <cstdio>

#include <QFile>
#include <QImage>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: artwork_pixels IN.png OUT.pixels\n");
        return 2;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        std::fprintf(stderr, "artwork_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "artwork_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    const std::uint32_t header[4] = {0x58505642u, static_cast<std::uint32_t>(picture.width()),
                                     static_cast<std::uint32_t>(picture.height()),
                                     static_cast<std::uint32_t>(picture.width()) * 4u};
    bool written = out.write(reinterpret_cast<const char*>(header), sizeof header) == sizeof header;
    const qsizetype row = static_cast<qsizetype>(picture.width()) * 4;
    for (int y = 0; written && y < picture.height(); ++y) {
        written = out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), row) == row;
    }
    if (!written || !out.flush()) {
        std::fprintf(stderr, "artwork_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
