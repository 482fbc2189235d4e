#include "app/plot_surface.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "app/picture_accessibility.h"
#include "app/twips.h"

namespace balvento {
namespace {

// The device pixels [first, last) that cover logical pixel p at a ratio.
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
    const int border = frameWidth();
    setGeometry(QRect(topLeft, kInterior + QSize(2 * border, 2 * border)));
    setFixedSize(size());
    blank();
}

void PlotSurface::blank()
{
    const qreal ratio = devicePixelRatioF();
    if (raster_.isNull() || raster_.devicePixelRatio() != ratio) {
        const QSize device(static_cast<int>(std::ceil(kInterior.width() * ratio)),
                           static_cast<int>(std::ceil(kInterior.height() * ratio)));
        raster_ = QImage(device, QImage::Format_RGB32);
        raster_.setDevicePixelRatio(ratio);
        wholeRatio_ = ratio == std::floor(ratio) ? static_cast<int>(ratio) : 0;
    }
    raster_.fill(palette().color(QPalette::Window));
}

void PlotSurface::scheduleRepaint()
{
    if (repaintPending_) return;
    repaintPending_ = true;
    update();
}

void PlotSurface::paintEvent(QPaintEvent* event)
{
    repaintPending_ = false;
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), raster_);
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
    QPainter painter(&raster_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(pixelCentre(from), pixelCentre(to));
    scheduleRepaint();
}

void PlotSurface::paintPoint(float x, float y, Rgb colour)
{
    // Thousands of points a run: straight into the scanlines, no painter.
    const int px = surfacePixel(x);
    const int py = surfacePixel(y);
    if (px < 0 || py < 0 || px >= kInterior.width() || py >= kInterior.height()) return;
    const QRgb value = qRgb(colour.r, colour.g, colour.b);
    if (wholeRatio_ == 1) {
        reinterpret_cast<QRgb*>(raster_.scanLine(py))[px] = value;
    } else {
        const qreal ratio = raster_.devicePixelRatio();
        const DeviceSpan columns = deviceSpan(px, ratio, raster_.width());
        const DeviceSpan rows = deviceSpan(py, ratio, raster_.height());
        for (int row = rows.first; row < rows.last; ++row) {
            QRgb* line = reinterpret_cast<QRgb*>(raster_.scanLine(row));
            for (int column = columns.first; column < columns.last; ++column) line[column] = value;
        }
    }
    scheduleRepaint();
}

void PlotSurface::paintText(SurfacePoint at, std::string_view utf8)
{
    QPainter painter(&raster_);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(font(), &raster_);
    const QPointF baseline(surfacePixel(at.x), surfacePixel(at.y) + metrics.ascent());
    painter.drawText(baseline, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    scheduleRepaint();
}

}  // namespace balvento
