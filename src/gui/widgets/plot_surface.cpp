#include "gui/widgets/plot_surface.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include "gui/widgets/contrast.h"
#include "gui/widgets/focus_frame.h"

namespace balvento {
namespace {

// The centre of a surface pixel: a one-pixel pen drawn through centres covers
// whole pixels.
QPointF pixelCentre(SurfacePoint at, double twipsPerPixel)
{
    return {surfacePixel(at.x, twipsPerPixel) + 0.5, surfacePixel(at.y, twipsPerPixel) + 0.5};
}

QSize interiorAt(double scale)
{
    return {pixelsHolding(8000, scale), pixelsHolding(5500, scale)};
}

// The device pixels [first, last) that cover surface pixel p at a ratio: the
// pixel's edges rounded to the nearest device pixel edge, which is what the
// painter fills for a rectangle and covers with a line one pixel wide, so that
// at a fractional ratio points, lines and numbers share one grid. For
// 0 <= p < n the span lies inside a raster of ceil(n * ratio) pixels.
struct DeviceSpan {
    int first;
    int last;
};

DeviceSpan deviceSpan(int p, qreal ratio)
{
    return {static_cast<int>(std::floor(p * ratio + 0.5)), static_cast<int>(std::floor((p + 1) * ratio + 0.5))};
}

}  // namespace

PlotSurface::PlotSurface(const QString& name, const QPoint& topLeft, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    keepLight();
    const int border = frameWidth();
    setGeometry(QRect(topLeft, kInterior + QSize(2 * border, 2 * border)));
    setFixedSize(size());
    raster_ = blankRaster();
    // A stop of the Tab key, for a screen reader to read what the plot shows.
    setFocusPolicy(Qt::TabFocus);
}

void PlotSurface::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Up:
            emit detailsStepped(-1, 0);
            return;
        case Qt::Key_Down:
            emit detailsStepped(1, 0);
            return;
        case Qt::Key_Left:
            emit detailsStepped(0, -1);
            return;
        case Qt::Key_Right:
            emit detailsStepped(0, 1);
            return;
        default:
            break;
        }
    }
    QFrame::keyPressEvent(event);
}

void PlotSurface::showAccount(const PlotAccount& account)
{
    account_ = account;
}

bool PlotSurface::shows(SurfacePoint at, Rgb colour) const
{
    const int column = surfacePixel(at.x, twipsPerPixel_);
    const int row = surfacePixel(at.y, twipsPerPixel_);
    if (column < 0 || row < 0 || column >= interior_.width() || row >= interior_.height()) return false;
    // The first device pixel of the surface pixel: a point fills them all.
    const qreal ratio = raster_.devicePixelRatio();
    const QRgb pixel = raster_.pixel(deviceSpan(column, ratio).first, deviceSpan(row, ratio).first);
    return pixel == qRgb(colour.r, colour.g, colour.b);
}

QRect PlotSurface::extentAt(double scale, const QPoint& topLeft) const
{
    const int border = frameWidth();
    return {topLeft, interiorAt(scale) + QSize(2 * border, 2 * border)};
}

void PlotSurface::setScale(double scale, const QPoint& topLeft)
{
    const QRect extent = extentAt(scale, topLeft);
    if (extent.size() != size()) {
        interior_ = interiorAt(scale);
        twipsPerPixel_ = kTwipsPerPixel / scale;
        // What the plot shows, drawn again at the new scale: as sharp as a run
        // drawn there.
        redraw();
        setFixedSize(extent.size());
        update();
    }
    move(extent.topLeft());
}

void PlotSurface::keepLight()
{
    // The frame's lines are black and the traces dark blue and dark red: on a
    // dark theme's background they would vanish, so the surface then looks as
    // on a light one, as the white value boxes do.
    recolouring_ = true;
    if (keptLight_) {
        // Back to the desktop's colours, to look at them afresh.
        setPalette(QPalette());
        keptLight_ = false;
    }
    QPalette colours = palette();
    if (isDarkPalette(colours)) {
        colours.setColor(QPalette::Window, kLightBackground);
        colours.setColor(QPalette::WindowText, Qt::black);
        setPalette(colours);
        keptLight_ = true;
    }
    recolouring_ = false;
}

QSize PlotSurface::rasterSize(qreal ratio) const
{
    return {static_cast<int>(std::ceil(interior_.width() * ratio)),
            static_cast<int>(std::ceil(interior_.height() * ratio))};
}

bool PlotSurface::rasterFits() const
{
    const qreal ratio = devicePixelRatioF();
    return raster_.devicePixelRatio() == ratio && raster_.size() == rasterSize(ratio);
}

QImage PlotSurface::blankRaster() const
{
    const qreal ratio = devicePixelRatioF();
    QImage raster(rasterSize(ratio), QImage::Format_RGB32);
    raster.setDevicePixelRatio(ratio);
    raster.fill(palette().color(QPalette::Window));
    return raster;
}

void PlotSurface::paintEvent(QPaintEvent* event)
{
    // The window has moved to a screen of another pixel ratio since the
    // raster was drawn: what it shows is drawn again at the new one rather
    // than scaled.
    if (!rasterFits()) redraw();
    // The border, as the style draws it.
    QFrame::paintEvent(event);
    // The plot over the device pixels that lie wholly inside the border. At a
    // fractional ratio the pixels along the interior's edge are shared with
    // the border, and the border keeps them, whole on all four sides.
    const qreal ratio = devicePixelRatioF();
    const QRect interior = contentsRect();
    const auto inward = [ratio](int edge) { return std::ceil(edge * ratio) / ratio; };
    const auto outward = [ratio](int edge) { return std::floor(edge * ratio) / ratio; };
    {
        QPainter painter(this);
        painter.setClipRect(
            QRectF(QPointF(inward(interior.left()), inward(interior.top())),
                   QPointF(outward(interior.left() + interior.width()), outward(interior.top() + interior.height()))));
        painter.drawImage(interior.topLeft(), raster_);
    }
    // A keyboard user must see that the plot has the focus, as the readout
    // block shows it.
    paintFocusFrame(*this);
}

// Inlined into paintPoint() whatever the compiler would choose: called for
// each of a run's points, a call of its own costs a tenth of the run's time
// on the raster.
[[gnu::always_inline]] inline void PlotSurface::drawDotOnRaster(SurfacePoint at, QRgb pixel)
{
    const int column = surfacePixel(at.x, twipsPerPixel_);
    const int row = surfacePixel(at.y, twipsPerPixel_);
    if (column < 0 || row < 0 || column >= interior_.width() || row >= interior_.height()) return;
    const qreal ratio = raster_.devicePixelRatio();
    if (ratio == 1.0) {
        // The span of one pixel, without working it out.
        reinterpret_cast<QRgb*>(raster_.scanLine(row))[column] = pixel;
        return;
    }
    const DeviceSpan columns = deviceSpan(column, ratio);
    const DeviceSpan rows = deviceSpan(row, ratio);
    uchar* const bits = raster_.bits();
    const qsizetype stride = raster_.bytesPerLine();
    for (int line = rows.first; line < rows.last; ++line) {
        auto* const pixels = reinterpret_cast<QRgb*>(bits + line * stride);
        std::fill(pixels + columns.first, pixels + columns.last, pixel);
    }
}

void PlotSurface::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (recolouring_) return;
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        keepLight();
        redraw();
        update();
    } else if (event->type() == QEvent::FontChange) {
        redraw();
        update();
    }
}

void PlotSurface::redraw()
{
    raster_ = blankRaster();
    std::size_t dotsDrawn = 0;
    for (const Stroke& stroke : strokes_) {
        for (; dotsDrawn < stroke.dotsBefore; ++dotsDrawn) drawDotOnRaster(dots_[dotsDrawn].at, dots_[dotsDrawn].pixel);
        if (stroke.text.isEmpty()) {
            drawLineOnRaster(stroke.from, stroke.to);
        } else {
            drawTextOnRaster(stroke.from, stroke.text);
        }
    }
    for (; dotsDrawn < dots_.size(); ++dotsDrawn) drawDotOnRaster(dots_[dotsDrawn].at, dots_[dotsDrawn].pixel);
}

void PlotSurface::paintClear()
{
    strokes_.clear();
    dots_.clear();
    // A fresh raster only when the window has moved to a screen of another
    // pixel ratio; otherwise the same one, filled.
    if (rasterFits()) {
        raster_.fill(palette().color(QPalette::Window));
    } else {
        raster_ = blankRaster();
    }
    update();
}

void PlotSurface::paintLine(SurfacePoint from, SurfacePoint to)
{
    // A line of no length only moves the current position; it leaves no dot
    // under the number printed there.
    if (from == to) return;
    strokes_.push_back({from, to, QString(), dots_.size()});
    drawLineOnRaster(from, to);
    update();
}

void PlotSurface::drawLineOnRaster(SurfacePoint from, SurfacePoint to)
{
    QPainter painter(&raster_);
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(pixelCentre(from, twipsPerPixel_), pixelCentre(to, twipsPerPixel_));
}

void PlotSurface::paintPoint(float x, float y, Rgb colour)
{
    // No update() for each of a run's thousands of points: a run that draws
    // starts with a clear, which has asked for the repaint, and the whole run
    // is done before the event loop paints.
    const QRgb pixel = qRgb(colour.r, colour.g, colour.b);
    dots_.push_back({{x, y}, pixel});
    drawDotOnRaster({x, y}, pixel);
}

void PlotSurface::paintText(SurfacePoint at, std::string_view utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (text.isEmpty()) return;
    strokes_.push_back({at, at, text, dots_.size()});
    drawTextOnRaster(at, text);
    update();
}

void PlotSurface::drawTextOnRaster(SurfacePoint at, const QString& text)
{
    QPainter painter(&raster_);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // The top-left corner of the first character cell at the position. A
    // number that would run past the surface's right edge (those of a
    // vertical axis on the right, 350 twips from it) is moved left until its
    // ink ends inside: a number cut short reads as another number.
    const QFontMetricsF metrics(font(), &raster_);
    qreal x = surfacePixel(at.x, twipsPerPixel_);
    const qreal overrun = x + metrics.boundingRect(text).right() - interior_.width();
    if (overrun > 0.0) x = std::max(0.0, x - std::ceil(overrun));
    painter.drawText(QPointF(x, surfacePixel(at.y, twipsPerPixel_) + metrics.ascent()), text);
}

}  // namespace balvento
