#include "gui/widgets/plot_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QTransform>

#include "gui/widgets/contrast.h"
#include "gui/widgets/focus_frame.h"
#include "plot/frame.h"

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

// The device pixels [first, last) that a point or a line drawn on surface
// pixel p covers at a ratio, within a raster `length` device pixels long:
// from the device pixel nearest the pixel's first edge, which is where the
// painter starts filling a rectangle there, and as many as the ratio rounded
// up, the same for every pixel. At a fractional ratio the pixels' own spans
// are one and two device pixels in turn (at 1.5), which made a curve's dots
// and the frame's lines thick and thin in turn; a pixel of the same size
// everywhere overlaps its neighbour's first device pixel instead.
struct DeviceSpan {
    int first;
    int last;
};

DeviceSpan deviceSpan(int p, qreal ratio, int length)
{
    const int first = static_cast<int>(std::floor(p * ratio + 0.5));
    return {first, std::min(first + static_cast<int>(std::ceil(ratio)), length)};
}

// Fills device pixels of a raster directly, its pixel ratio aside: its
// pixels from the first, perLine of them a line.
void fillDevicePixels(QRgb* first, qsizetype perLine, const DeviceSpan& columns, const DeviceSpan& rows, QRgb pixel)
{
    for (int line = rows.first; line < rows.last; ++line) {
        QRgb* const pixels = first + line * perLine;
        std::fill(pixels + columns.first, pixels + columns.last, pixel);
    }
}

// How far a scale number's ink keeps from the frame's lines and from the
// other numbers (3 pixels at a layout scale of 1), and from the surface's edge
// (2 pixels: one stays blank inside the border whatever the smoothing of the
// glyphs' edges), in twips.
constexpr double kNumberGapTwips = 45.0;
constexpr double kNumberMarginTwips = 30.0;

// How far along its axis a number may move off its mark to stay clear of the
// other axis and the other numbers: a third of the marks' spacing on the
// vertical axis, half of it on the horizontal one, so that it still stands
// beside its own mark.
constexpr double kVerticalReachTwips = 300.0;
constexpr double kHorizontalReachTwips = 700.0;

// The smallest a number is made to stay on its side: three quarters of the
// plot's font, never below 7 pixels. Smaller, a digit's strokes no longer
// read apart from a yard away; a number that needs more goes to the other
// side of its axis, at its full size.
constexpr double kSmallestNumberShare = 0.75;
constexpr double kSmallestNumberPixels = 7.0;

// The pixels a line of the surface covers, as drawLineOnRaster() draws it: a
// pixel wide, from its first pixel to its last.
QRectF lineCover(SurfacePoint from, SurfacePoint to, double twipsPerPixel)
{
    const int x1 = surfacePixel(from.x, twipsPerPixel);
    const int x2 = surfacePixel(to.x, twipsPerPixel);
    const int y1 = surfacePixel(from.y, twipsPerPixel);
    const int y2 = surfacePixel(to.y, twipsPerPixel);
    return {QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2) + 1, std::max(y1, y2) + 1)};
}

// Both axes and their twelve marks, in surface pixels.
std::vector<QRectF> frameCover(const ScaleNumberPlace& place, double twipsPerPixel)
{
    std::vector<QRectF> cover;
    cover.push_back(lineCover({place.verticalAxis, 500.0f}, {place.verticalAxis, 5000.0f}, twipsPerPixel));
    cover.push_back(lineCover({500.0f, place.horizontalAxis}, {7500.0f, place.horizontalAxis}, twipsPerPixel));
    for (int i = 0; i <= 5; ++i) {
        const auto row = static_cast<float>(markRow(i));
        const auto column = static_cast<float>(markColumn(i));
        cover.push_back(lineCover({place.verticalMarksFrom, row}, {place.verticalMarksTo, row}, twipsPerPixel));
        cover.push_back(
            lineCover({column, place.horizontalMarksFrom}, {column, place.horizontalMarksTo}, twipsPerPixel));
    }
    return cover;
}

// The room of one axis's scale numbers on the surface: the frame's lines and
// marks, the gap kept from them and from the other numbers, the surface's
// edge, and how far along the axis a number may move off its mark.
class NumberRoom {
public:
    NumberRoom(const ScaleNumberPlace& place, const QSize& interior, double perPixel)
        : perPixel_(perPixel), gap_(std::ceil(kNumberGapTwips / perPixel)), lines_(frameCover(place, perPixel)),
          vertical_(place.axis == ScaleNumberPlace::Axis::Vertical),
          // After the axis: right of a vertical one, below a horizontal one.
          namedAfter_(vertical_ ? place.numbersRight : !place.numbersAbove),
          // Along the axis: away from the other axis's numbers first.
          along_(vertical_ ? QPointF(0.0, place.numbersAbove ? 1.0 : -1.0)
                           : QPointF(place.numbersRight ? -1.0 : 1.0, 0.0)),
          reach_(static_cast<int>((vertical_ ? kVerticalReachTwips : kHorizontalReachTwips) / perPixel))
    {
        const qreal margin = std::ceil(kNumberMarginTwips / perPixel);
        inside_ = QRectF(QPointF(margin, margin), QPointF(interior.width() - margin, interior.height() - margin));
    }

    // Whether the layout puts the axis's numbers after it.
    bool namedAfter() const noexcept { return namedAfter_; }

    // The origin of a number with this ink against its axis, on one side,
    // beside the mark (a row or a column, in twips).
    QPointF beside(const QRectF& ink, const QFontMetricsF& metrics, float mark, bool after) const
    {
        const QRectF& axis = vertical_ ? lines_[0] : lines_[1];
        const QRectF& marks = lines_[vertical_ ? 2 : 3];
        if (vertical_) {
            // The digits' middle on the mark's.
            return {after ? std::ceil(std::max(axis.right(), marks.right()) + gap_ - ink.left())
                          : std::floor(std::min(axis.left(), marks.left()) - gap_ - ink.right()),
                    std::round(surfacePixel(mark, perPixel_) + 0.5 + metrics.capHeight() / 2.0)};
        }
        return {static_cast<qreal>(surfacePixel(mark - 100.0f, perPixel_)),
                after ? std::ceil(std::max(axis.bottom(), marks.bottom()) + gap_ - ink.top())
                      : std::floor(std::min(axis.top(), marks.top()) - gap_ - ink.bottom())};
    }

    // The origin nearest to `origin` along the axis, within reach, at which
    // the ink is inside the surface's margin and a gap away from the frame's
    // lines and from the inks taken, away from the other axis's numbers if
    // there is one that way, else towards them; none when there is no such
    // origin. Away first even where the other way is a pixel nearer: a
    // number that dodges the other axis towards its numbers lands in their
    // row and reads as one of them.
    std::optional<QPointF> clearOf(const QPointF& origin, const QRectF& ink, const std::vector<QRectF>& taken) const
    {
        for (const double sign : {1.0, -1.0}) {
            for (int step = sign > 0.0 ? 0 : 1; step <= reach_; ++step) {
                const QPointF moved = origin + along_ * (sign * step);
                if (clear(ink.translated(moved), taken)) return moved;
            }
        }
        return std::nullopt;
    }

private:
    bool clear(const QRectF& ink, const std::vector<QRectF>& taken) const
    {
        if (!inside_.contains(ink)) return false;
        const QRectF kept = ink.adjusted(-gap_, -gap_, gap_, gap_);
        const auto crosses = [&kept](const QRectF& other) { return kept.intersects(other); };
        return std::none_of(lines_.begin(), lines_.end(), crosses) && std::none_of(taken.begin(), taken.end(), crosses);
    }

    double perPixel_;
    qreal gap_;
    QRectF inside_;
    std::vector<QRectF> lines_;
    bool vertical_;
    bool namedAfter_;
    QPointF along_;
    int reach_;
};

// The row or column of the i-th mark of the axis.
float markOf(const ScaleNumberPlace& place, int i)
{
    return static_cast<float>(place.axis == ScaleNumberPlace::Axis::Vertical ? markRow(i) : markColumn(i));
}

}  // namespace

PlotSurface::PlotSurface(const QString& name, const QPoint& topLeft, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    lightenPaletteIfDark();
    const int border = frameWidth();
    setGeometry(QRect(topLeft, kInterior + QSize(2 * border, 2 * border)));
    setFixedSize(size());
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
    // Any device pixel of the point's: at a fractional ratio a later point
    // on a neighbouring pixel may take some of them.
    const qreal ratio = raster_.devicePixelRatio();
    const DeviceSpan columns = deviceSpan(column, ratio, raster_.width());
    const DeviceSpan rows = deviceSpan(row, ratio, raster_.height());
    const QRgb wanted = qRgb(colour.r, colour.g, colour.b);
    for (int y = rows.first; y < rows.last; ++y) {
        for (int x = columns.first; x < columns.last; ++x) {
            if (raster_.pixel(x, y) == wanted) return true;
        }
    }
    return false;
}

const QImage& PlotSurface::raster() const
{
    points_ = {};
    makeRasterIfNone();
    return raster_;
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

void PlotSurface::lightenPaletteIfDark()
{
    // The frame's lines are black and the traces dark blue and dark red: on a
    // dark theme's background they would vanish, so the surface then looks as
    // on a light one, as the white value boxes do.
    settingPalette_ = true;
    if (paletteLightened_) {
        // Back to the desktop's colours, to look at them afresh.
        setPalette(QPalette());
        paletteLightened_ = false;
    }
    QPalette colours = palette();
    if (isDarkPalette(colours)) {
        colours.setColor(QPalette::Window, kLightBackground);
        colours.setColor(QPalette::WindowText, Qt::black);
        setPalette(colours);
        paletteLightened_ = true;
    }
    settingPalette_ = false;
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

QImage PlotSurface::blankRaster(qreal ratio) const
{
    QImage raster(rasterSize(ratio), QImage::Format_RGB32);
    raster.setDevicePixelRatio(ratio);
    raster.fill(background());
    return raster;
}

QColor PlotSurface::background() const
{
    return QColor::fromRgb(palette().color(QPalette::Window).rgb());
}

void PlotSurface::makeRasterIfNone() const
{
    if (raster_.isNull()) raster_ = blankRaster(devicePixelRatioF());
}

void PlotSurface::paintEvent(QPaintEvent* event)
{
    // The window has moved to a screen of another pixel ratio since the
    // raster was drawn: what it shows is drawn again at the new one rather
    // than scaled.
    if (!rasterFits()) redraw();
    // The plot over the device pixels that lie wholly inside the border, its
    // first pixel on the first of them. At a fractional ratio the device
    // pixels along the interior's edge are shared with the border, which
    // keeps them on all four sides; where the widget stands an odd number of
    // pixels in, its own edges already fall between device pixels, so they
    // are found where the painter puts them, not from the widget's origin.
    {
        QPainter painter(this);
        const QTransform toDevice = painter.deviceTransform();
        const QRectF interior = toDevice.mapRect(QRectF(contentsRect()));
        // A hair of rounding error aside, the device pixels' edges.
        constexpr double kHair = 1.0e-6;
        const QRectF whole(QPointF(std::ceil(interior.left() - kHair), std::ceil(interior.top() - kHair)),
                           QPointF(std::floor(interior.right() + kHair), std::floor(interior.bottom() + kHair)));
        const QTransform fromDevice = toDevice.inverted();
        // The border, as the style draws it, unless none of its pixels is to
        // be painted: a run repaints the interior alone, and where that ends
        // on device pixels' edges it holds none of the border's.
        if (whole != interior || !contentsRect().contains(event->rect())) {
            // The style draws the border from the widget's corner, and the
            // window's clip starts at the device pixel nearest it. Where the
            // layout scale puts the corner half a device pixel or more before
            // that one (an odd place at 1.5), the style's top and left lines
            // fall on the device pixel the clip leaves out: there the border
            // is drawn from the clip's first device pixel, as where the
            // corner falls on a whole one.
            const QPointF corner = toDevice.map(QPointF(0.0, 0.0));
            const auto start = [](qreal at) { return std::max(at, std::floor(at + 0.5 + kHair)); };
            const QPointF first(start(corner.x()), start(corner.y()));
            painter.save();
            painter.translate(fromDevice.map(first));
            drawFrame(&painter);
            painter.restore();
        }
        painter.setClipRect(fromDevice.mapRect(whole));
        if (raster_.isNull()) {
            // Nothing drawn yet: the pixels a blank raster would show.
            painter.fillRect(fromDevice.mapRect(whole), background());
        } else {
            painter.drawImage(fromDevice.map(whole.topLeft()), raster_);
        }
    }
    // A keyboard user must see that the plot has the focus, as the readout
    // block shows it.
    paintFocusFrame(*this);
}

void PlotSurface::drawDotsOnRaster(std::span<const TracePoint> dots)
{
    if (dots.empty()) return;
    if (points_.first == nullptr) {
        // The first points since anything else drew on the raster: its
        // pixels, its own (bits() detaches them if shared), for every point
        // until then.
        points_.first = reinterpret_cast<QRgb*>(raster_.bits());
        points_.perLine = raster_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        points_.ratio = raster_.devicePixelRatio();
        points_.size = raster_.size();
    }
    const double perPixel = twipsPerPixel_;
    const double width = interior_.width();
    const double height = interior_.height();
    QRgb* const pixels = points_.first;
    const qsizetype perLine = points_.perLine;
    const bool onePixel = points_.ratio == 1.0;
    for (const TracePoint& dot : dots) {
        // The pixel surfacePixel() finds, without its guards for far-off
        // values: a point lies on the surface exactly when its quotient lies
        // in the interior's range (no value fails one test and passes the
        // other), and there the quotient truncated is its floor.
        const double columnPixels = static_cast<double>(dot.at.x) / perPixel;
        const double rowPixels = static_cast<double>(dot.at.y) / perPixel;
        if (!(columnPixels >= 0.0 && columnPixels < width && rowPixels >= 0.0 && rowPixels < height)) continue;
        const int column = static_cast<int>(columnPixels);
        const int row = static_cast<int>(rowPixels);
        const QRgb pixel = qRgb(dot.colour.r, dot.colour.g, dot.colour.b);
        if (onePixel) {
            // The span of one pixel, without working it out.
            pixels[row * perLine + column] = pixel;
        } else {
            drawDotAtRatio(column, row, pixel);
        }
    }
}

// Apart from the points at a ratio of 1, so that those take no registers and
// stack of its own.
[[gnu::noinline]] void PlotSurface::drawDotAtRatio(int column, int row, QRgb pixel)
{
    const DeviceSpan columns = deviceSpan(column, points_.ratio, points_.size.width());
    const DeviceSpan rows = deviceSpan(row, points_.ratio, points_.size.height());
    fillDevicePixels(points_.first, points_.perLine, columns, rows, pixel);
}

void PlotSurface::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (settingPalette_) return;
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        lightenPaletteIfDark();
        redraw();
        update();
    } else if (event->type() == QEvent::FontChange) {
        redraw();
        update();
    }
}

void PlotSurface::redraw()
{
    points_ = {};
    numbers_.clear();
    axisNumbers_ = {};
    // Still blank since it was made: it stays without a raster.
    if (raster_.isNull() && strokes_.empty() && dots_.empty()) return;
    raster_ = blankRaster(devicePixelRatioF());
    drawKept();
}

QImage PlotSurface::pictureAt(qreal ratio)
{
    // The raster and the numbers' places as they are shown, kept aside.
    points_ = {};
    QImage shown = std::exchange(raster_, blankRaster(ratio));
    std::vector<PlacedNumber> placed = std::exchange(numbers_, {});
    std::array<std::vector<PlacedNumber>, 2> axes = std::exchange(axisNumbers_, {});
    drawKept();
    points_ = {};
    numbers_ = std::move(placed);
    axisNumbers_ = std::move(axes);
    return std::exchange(raster_, std::move(shown));
}

void PlotSurface::drawKept()
{
    const std::span<const TracePoint> dots(dots_);
    std::size_t dotsDrawn = 0;
    for (const Stroke& stroke : strokes_) {
        drawDotsOnRaster(dots.subspan(dotsDrawn, stroke.dotsBefore - dotsDrawn));
        dotsDrawn = stroke.dotsBefore;
        if (stroke.text.isEmpty()) {
            drawLineOnRaster(stroke.from, stroke.to);
        } else if (stroke.place) {
            drawNumberOnRaster(stroke.text, *stroke.place);
        } else {
            drawTextOnRaster(stroke.from, stroke.text);
        }
    }
    drawDotsOnRaster(dots.subspan(dotsDrawn));
}

void PlotSurface::updateInterior()
{
    // What a run draws shows only inside the border, which stays as it is.
    update(contentsRect());
}

void PlotSurface::paintClear()
{
    points_ = {};
    strokes_.clear();
    dots_.clear();
    numbers_.clear();
    axisNumbers_ = {};
    // A fresh raster only when the window has moved to a screen of another
    // pixel ratio; otherwise the same one, filled.
    if (rasterFits()) {
        raster_.fill(background());
    } else {
        raster_ = blankRaster(devicePixelRatioF());
    }
    updateInterior();
}

void PlotSurface::paintLine(SurfacePoint from, SurfacePoint to)
{
    // A line of no length only moves the current position; it leaves no dot
    // under the number printed there.
    if (from == to) return;
    makeRasterIfNone();
    strokes_.push_back({from, to, QString(), dots_.size(), std::nullopt});
    drawLineOnRaster(from, to);
    updateInterior();
}

void PlotSurface::drawLineOnRaster(SurfacePoint from, SurfacePoint to)
{
    points_ = {};  // the pixels may be detached here
    const QRectF cover = lineCover(from, to, twipsPerPixel_);
    if (cover.width() == 1.0 || cover.height() == 1.0) {
        // An axis or a mark: the device pixels of its first pixel to those of
        // its last, as thick as a point, cut at the surface's edge.
        const QRect pixels = cover.toRect() & QRect(QPoint(0, 0), interior_);
        if (pixels.isEmpty()) return;
        const qreal ratio = raster_.devicePixelRatio();
        const auto span = [ratio](int first, int last, int length) {
            return DeviceSpan{deviceSpan(first, ratio, length).first, deviceSpan(last, ratio, length).last};
        };
        fillDevicePixels(reinterpret_cast<QRgb*>(raster_.bits()),
                         raster_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)),
                         span(pixels.left(), pixels.right(), raster_.width()),
                         span(pixels.top(), pixels.bottom(), raster_.height()), qRgb(0, 0, 0));
        return;
    }
    QPainter painter(&raster_);
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(pixelCentre(from, twipsPerPixel_), pixelCentre(to, twipsPerPixel_));
}

void PlotSurface::paintPoint(float x, float y, Rgb colour)
{
    const TracePoint point{{x, y}, colour};
    paintPoints({&point, 1});
}

void PlotSurface::paintPoints(std::span<const TracePoint> points)
{
    // No update() for a run's thousands of points: a run that draws starts
    // with a clear, which has asked for the repaint, and the whole run is
    // done before the event loop paints.
    makeRasterIfNone();
    dots_.insert(dots_.end(), points.begin(), points.end());
    drawDotsOnRaster(points);
}

void PlotSurface::paintText(SurfacePoint at, std::string_view utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (text.isEmpty()) return;
    makeRasterIfNone();
    strokes_.push_back({at, at, text, dots_.size(), std::nullopt});
    drawTextOnRaster(at, text);
    updateInterior();
}

void PlotSurface::paintScaleNumber(SurfacePoint at, std::string_view utf8, const ScaleNumberPlace& place)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (text.isEmpty()) return;
    makeRasterIfNone();
    strokes_.push_back({at, at, text, dots_.size(), place});
    drawNumberOnRaster(text, place);
    updateInterior();
}

void PlotSurface::drawNumberOnRaster(const QString& text, const ScaleNumberPlace& place)
{
    points_ = {};  // a painter may detach the pixels
    // The axis's six numbers are placed together, at its first.
    int index = 0;
    while (index < 5 && markOf(place, index) != place.mark) ++index;
    std::vector<PlacedNumber>& axis = axisNumbers_.at(place.axis == ScaleNumberPlace::Axis::Vertical ? 0 : 1);
    if (index == 0 || axis.empty()) axis = placeAxis(place);
    PlacedNumber placed = axis.at(static_cast<std::size_t>(index));
    QPainter painter(&raster_);
    painter.setPen(palette().color(QPalette::WindowText));
    // Its glyphs one after another at their own advances, as the painter
    // sets a number's digits, sign and separator, which no font shapes: a
    // second shaping, after the one that measured it, cost a third of every
    // number. A glyph the font lacks goes through the painter, which finds
    // it in another font.
    const QRawFont font = QRawFont::fromFont(placed.font);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    if (glyphs.contains(0)) {
        painter.setFont(placed.font);
        painter.drawText(placed.origin, text);
    } else {
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        QPointF at;
        for (const QPointF& advance : font.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances)) {
            positions.push_back(at);
            at += advance;
        }
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(placed.origin, run);
    }
    numbers_.push_back(std::move(placed));
}

std::vector<PlotSurface::PlacedNumber> PlotSurface::placeAxis(const ScaleNumberPlace& place) const
{
    // The layout prints each number at a fixed offset from its mark, made for
    // short numbers in a small font: longer ones ran into the axes. Here
    // each is set against its axis, on the side the layout names, beside its
    // mark; where that side has no room, in a smaller size, down to the
    // smallest above; failing that, on the other side of its axis, whole.
    // Along its axis it moves only as far as it must to stay clear of the
    // other axis, its marks and the numbers already drawn. The six numbers
    // of an axis share one size, the smallest any of them needs: numbers of
    // one scale in two sizes read as careless.
    const NumberRoom room(place, interior_, twipsPerPixel_);
    const QFont full = font();
    const qreal pixels = full.pixelSize() > 0 ? full.pixelSize() : full.pointSizeF() * raster_.logicalDpiY() / 72.0;
    std::vector<QFont> sizes{full};
    const qreal smallest = std::max(kSmallestNumberPixels, kSmallestNumberShare * pixels);
    for (int size = static_cast<int>(std::ceil(pixels)) - 1; size >= smallest; --size) {
        QFont smaller = full;
        smaller.setPixelSize(size);
        sizes.push_back(smaller);
    }
    // Measured in a size only when a number is tried in it.
    std::vector<std::optional<QFontMetricsF>> metrics(sizes.size());
    const auto metricsOf = [&](std::size_t size) -> const QFontMetricsF& {
        if (!metrics[size]) metrics[size].emplace(sizes[size], &raster_);
        return *metrics[size];
    };

    std::vector<QRectF> drawn;
    drawn.reserve(numbers_.size() + place.axisNumbers.size());
    for (const PlacedNumber& number : numbers_) drawn.push_back(number.ink);
    // The i-th number at the size, on a side, clear of what is drawn; or on
    // the named side where it stands unmoved, when `anyway`.
    const auto at = [&](int i, std::size_t size, bool after, bool anyway) -> std::optional<PlacedNumber> {
        const QString text = QString::fromStdString(place.axisNumbers.at(static_cast<std::size_t>(i)));
        const QFontMetricsF& measure = metricsOf(size);
        const QRectF ink = measure.boundingRect(text);
        const QPointF beside = room.beside(ink, measure, markOf(place, i), after);
        const std::optional<QPointF> origin = anyway ? beside : room.clearOf(beside, ink, drawn);
        if (!origin) return std::nullopt;
        return PlacedNumber{text, sizes[size], *origin, ink.translated(*origin)};
    };
    // Each number as the rule for one number places it: on the named side in
    // the largest size clear there, else on the other side likewise. A
    // number clear nowhere, which no box of the sliders' ranges comes to (the
    // tests try the cases that come nearest), stays on its side at its size.
    std::vector<PlacedNumber> placed;
    std::vector<std::size_t> sizeOf;
    for (int i = 0; i < 6; ++i) {
        std::optional<PlacedNumber> number;
        for (const bool after : {room.namedAfter(), !room.namedAfter()}) {
            for (std::size_t size = 0; size < sizes.size() && !number; ++size) {
                number = at(i, size, after, false);
                if (number) sizeOf.push_back(size);
            }
            if (number) break;
        }
        if (!number) number = at(i, 0, room.namedAfter(), true);
        drawn.push_back(number->ink);
        placed.push_back(std::move(*number));
    }
    const std::size_t shared = sizeOf.empty() ? 0 : *std::max_element(sizeOf.begin(), sizeOf.end());
    if (sizeOf.size() == placed.size()
        && std::all_of(sizeOf.begin(), sizeOf.end(), [shared](std::size_t size) { return size == shared; })) {
        return placed;
    }
    // Again, every number in the shared size: on its named side when clear
    // there, else on the other side.
    drawn.resize(numbers_.size());
    placed.clear();
    for (int i = 0; i < 6; ++i) {
        std::optional<PlacedNumber> number = at(i, shared, room.namedAfter(), false);
        if (!number) number = at(i, shared, !room.namedAfter(), false);
        if (!number) number = at(i, shared, room.namedAfter(), true);
        drawn.push_back(number->ink);
        placed.push_back(std::move(*number));
    }
    return placed;
}

void PlotSurface::drawTextOnRaster(SurfacePoint at, const QString& text)
{
    points_ = {};  // a painter may detach the pixels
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
