#include "gui/widgets/plot_surface.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "gui/accessibility/picture_accessibility.h"

namespace balvento {
namespace {

// The centre of a surface pixel: a one-pixel pen drawn through centres covers
// whole pixels.
QPointF pixelCentre(SurfacePoint at)
{
    return {surfacePixel(at.x) + 0.5, surfacePixel(at.y) + 0.5};
}

// The device pixels [first, last) that cover surface pixel p at a ratio: at
// a fractional ratio every device pixel belongs to exactly one surface pixel.
struct DeviceSpan {
    int first;
    int last;
};

DeviceSpan deviceSpan(int p, qreal ratio, int limit)
{
    return {static_cast<int>(std::floor(p * ratio)), std::min(static_cast<int>(std::floor((p + 1) * ratio)), limit)};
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
    raster_ = blankRaster();
}

QImage PlotSurface::blankRaster() const
{
    const qreal ratio = devicePixelRatioF();
    QImage raster(static_cast<int>(std::ceil(kInterior.width() * ratio)),
                  static_cast<int>(std::ceil(kInterior.height() * ratio)), QImage::Format_RGB32);
    raster.setDevicePixelRatio(ratio);
    raster.fill(palette().color(QPalette::Window));
    return raster;
}

void PlotSurface::paintEvent(QPaintEvent* event)
{
    // The border, as the style draws it.
    QFrame::paintEvent(event);
    QPainter painter(this);
    // At a fractional ratio the raster's last device column and row may reach
    // past the interior; the border stays whole over them.
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), raster_);
}

void PlotSurface::paintClear()
{
    // A fresh raster, so this is also where the plot follows the window to a
    // screen of another pixel ratio.
    raster_ = blankRaster();
    update();
}

void PlotSurface::paintLine(SurfacePoint from, SurfacePoint to)
{
    // A line of no length only moves the current position; it leaves no dot
    // under the number printed there.
    if (from == to) return;
    QPainter painter(&raster_);
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(pixelCentre(from), pixelCentre(to));
    update();
}

void PlotSurface::paintPoint(float x, float y, Rgb colour)
{
    const int column = surfacePixel(x);
    const int row = surfacePixel(y);
    if (column < 0 || row < 0 || column >= kInterior.width() || row >= kInterior.height()) return;
    const qreal ratio = raster_.devicePixelRatio();
    const DeviceSpan columns = deviceSpan(column, ratio, raster_.width());
    const DeviceSpan rows = deviceSpan(row, ratio, raster_.height());
    const QRgb pixel = qRgb(colour.r, colour.g, colour.b);
    for (int line = rows.first; line < rows.last; ++line) {
        auto* const pixels = reinterpret_cast<QRgb*>(raster_.scanLine(line));
        std::fill(pixels + columns.first, pixels + columns.last, pixel);
    }
    update();
}

void PlotSurface::paintText(SurfacePoint at, std::string_view utf8)
{
    QPainter painter(&raster_);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // The top-left corner of the first character cell at the position.
    const qreal ascent = QFontMetricsF(font(), &raster_).ascent();
    painter.drawText(QPointF(surfacePixel(at.x), surfacePixel(at.y) + ascent),
                     QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    update();
}

}  // namespace balvento
