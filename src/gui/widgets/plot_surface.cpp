#include "gui/widgets/plot_surface.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include "gui/accessibility/picture_accessibility.h"
#include "gui/application/twips.h"

namespace balvento {
namespace {

// The centre of a surface pixel: a one-pixel pen drawn through centres covers
// whole pixels at every device pixel ratio.
QPointF pixelCentre(SurfacePoint at)
{
    return {surfacePixel(at.x) + 0.5, surfacePixel(at.y) + 0.5};
}

}  // namespace

PlotSurface::PlotSurface(const QString& name, const QPoint& topLeft, QWidget* parent) : QFrame(parent)
{
    usePictureAccessibility();
    setObjectName(name);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const int border = frameWidth();
    setGeometry(QRect(topLeft, kInterior + QSize(2 * border, 2 * border)));
    setFixedSize(size());
    // The raster is made when something is first drawn or looked at: a
    // fresh screen shows an empty plot without one.
}

const QImage& PlotSurface::raster() const
{
    ensureRaster();
    writePendingPoints();
    endFramePainting();
    return raster_;
}

void PlotSurface::makeRaster() const
{
    const qreal ratio = devicePixelRatioF();
    endFramePainting();
    const QSize device(static_cast<int>(std::ceil(kInterior.width() * ratio)),
                       static_cast<int>(std::ceil(kInterior.height() * ratio)));
    raster_ = QImage(device, QImage::Format_RGB32);
    raster_.setDevicePixelRatio(ratio);
    raster_.fill(palette().color(QPalette::Window));
    wholeRatio_ = ratio == std::floor(ratio) ? static_cast<int>(ratio) : 0;
}

void PlotSurface::ensureRaster() const
{
    if (raster_.isNull()) makeRaster();
}

void PlotSurface::blank()
{
    // Whatever was drawn is erased anyway.
    points_.clear();
    endFramePainting();
    if (raster_.isNull() || raster_.devicePixelRatio() != devicePixelRatioF()) {
        makeRaster();
    } else {
        raster_.fill(palette().color(QPalette::Window));
    }
}

void PlotSurface::writePendingPoints() const
{
    if (points_.empty()) return;
    ensureRaster();
    endFramePainting();
    points_.writeInto(raster_, kInterior);
}

QPainter& PlotSurface::framePainter()
{
    // The points drawn before lie under the lines and numbers drawn now.
    writePendingPoints();
    ensureRaster();
    if (!painter_.isActive()) {
        painter_.begin(&raster_);
        painter_.setFont(font());
        textAscent_ = QFontMetricsF(font(), &raster_).ascent();
    }
    return painter_;
}

void PlotSurface::endFramePainting() const
{
    if (painter_.isActive()) painter_.end();
}

void PlotSurface::fillBlack(const QRect& pixels)
{
    // The points drawn before lie under it.
    writePendingPoints();
    const QRect device = QRect(pixels.topLeft() * wholeRatio_, pixels.size() * wholeRatio_) & raster_.rect();
    if (device.isEmpty()) return;
    auto* const bits = reinterpret_cast<QRgb*>(raster_.bits());
    const qsizetype perLine = raster_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    for (int row = device.top(); row <= device.bottom(); ++row) {
        QRgb* const line = bits + row * perLine;
        std::fill(line + device.left(), line + device.right() + 1, qRgb(0, 0, 0));
    }
}

void PlotSurface::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        // The numbers' glyphs are the font's.
        numberGlyphs_.reset();
        break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        borderPieces_.clear();
        break;
    default:
        break;
    }
    QFrame::changeEvent(event);
}

void PlotSurface::paintBorder(QPainter& painter)
{
    const QRegion border = QRegion(rect()).subtracted(contentsRect());
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        // The style may fill the panel inside too; the raster covers that
        // anyway, so the frame is drawn on the border alone.
        painter.save();
        painter.setClipRegion(border);
        painter.fillRect(rect(), palette().window());
        drawFrame(&painter);
        painter.restore();
        return;
    }
    if (borderPieces_.empty() || borderRatio_ != ratio) {
        // The style's frame on the window's colour, drawn once a piece at a
        // time and kept: the style strokes the whole outline for every paint.
        borderPieces_.clear();
        borderRatio_ = ratio;
        for (const QRect& piece : border) {
            QImage image(piece.size() * static_cast<int>(ratio), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            QPainter piecePainter(&image);
            piecePainter.translate(-piece.topLeft());
            piecePainter.fillRect(rect(), palette().window());
            drawFrame(&piecePainter);
            piecePainter.end();
            borderPieces_.push_back({piece.topLeft(), std::move(image)});
        }
    }
    for (const BorderPiece& piece : borderPieces_) painter.drawImage(piece.at, piece.image);
}

void PlotSurface::paintEvent(QPaintEvent* /*event*/)
{
    repaintPending_ = false;
    writePendingPoints();
    endFramePainting();
    QPainter painter(this);
    // The surface paints every one of its pixels (it is marked opaque), so
    // Qt lays no background under it first.
    paintBorder(painter);
    if (raster_.isNull()) {
        painter.fillRect(contentsRect(), palette().window());
    } else {
        painter.drawImage(contentsRect().topLeft(), raster_);
    }
}

void PlotSurface::paintClear()
{
    // Everything is erased anyway, so this is where the raster follows the
    // window to a screen of another pixel ratio.
    blank();
    scheduleRepaint();
}

void PlotSurface::paintLine(SurfacePoint from, SurfacePoint to)
{
    // A line of no length only moves the current position; it leaves no dot
    // under the number printed there.
    if (from == to) return;
    ensureRaster();
    const QPoint first(surfacePixel(from.x), surfacePixel(from.y));
    const QPoint last(surfacePixel(to.x), surfacePixel(to.y));
    if (wholeRatio_ != 0 && first != last && (first.x() == last.x() || first.y() == last.y())) {
        // The frame's axes and marks: a pen one pixel wide through pixel
        // centres covers exactly the pixels from one end to the other, so
        // they are filled straight into the scanlines.
        fillBlack(QRect(QPoint(std::min(first.x(), last.x()), std::min(first.y(), last.y())),
                        QPoint(std::max(first.x(), last.x()), std::max(first.y(), last.y()))));
        scheduleRepaint();
        return;
    }
    QPainter& painter = framePainter();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(pixelCentre(from), pixelCentre(to));
    scheduleRepaint();
}

void PlotSurface::paintPoint(float x, float y, Rgb colour)
{
    if (points_.full()) {
        // Full before the first point ever, when there is nothing to write.
        if (points_.empty()) {
            points_.makeRoom();
        } else {
            writePendingPoints();
        }
    }
    points_.add(x, y, qRgb(colour.r, colour.g, colour.b));
    scheduleRepaint();
}

void PlotSurface::paintText(SurfacePoint at, std::string_view utf8)
{
    QPainter& painter = framePainter();
    painter.setPen(palette().color(QPalette::WindowText));
    const QPointF baseline(surfacePixel(at.x), surfacePixel(at.y) + textAscent_);
    if (!numberGlyphs_) numberGlyphs_.emplace(font(), &raster_);
    if (const QGlyphRun* glyphs = numberGlyphs_->layOut(utf8)) {
        painter.drawGlyphRun(baseline, *glyphs);
    } else {
        painter.drawText(baseline, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }
    scheduleRepaint();
}

}  // namespace balvento
