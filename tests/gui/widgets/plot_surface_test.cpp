// Picture1's axes, marks and scale numbers stand where the twips put them:
// every line and number checked pixel for pixel against a painter drawing it
// from the twips on a raster of the same size and pixel ratio.
#include <cmath>
#include <optional>
#include <string>

#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTest>

#include "gui/gui_support.h"
#include "gui/widgets/plot_surface.h"

using balvento::PlotSurface;
using balvento::testing::dotSpan;
using balvento::testing::firstDifference;

namespace {

struct Twips {
    float x;
    float y;
};

QPointF centreOf(Twips at)
{
    return {std::floor(at.x / 15.0) + 0.5, std::floor(at.y / 15.0) + 0.5};
}

// A blank raster like the surface's, and a painter on it set up the way the
// surface is expected to draw.
class Reference {
public:
    explicit Reference(const PlotSurface& surface) : image_(surface.raster().size(), QImage::Format_RGB32)
    {
        image_.setDevicePixelRatio(surface.raster().devicePixelRatio());
        image_.fill(surface.palette().color(QPalette::Window));
        painter_.begin(&image_);
        painter_.setFont(surface.font());
        painter_.setPen(surface.palette().color(QPalette::WindowText));
    }

    void line(Twips from, Twips to)
    {
        const auto pixel = [](float twips) { return static_cast<int>(std::floor(twips / 15.0)); };
        const int x1 = pixel(from.x), x2 = pixel(to.x), y1 = pixel(from.y), y2 = pixel(to.y);
        if (x1 == x2 || y1 == y2) {
            // An axis or a mark: as thick as a point, from the device pixels
            // of its first pixel to those of its last, cut at the surface's
            // edge.
            const QRect pixels =
                QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                & QRect(QPoint(0, 0), image_.deviceIndependentSize().toSize());
            if (pixels.isEmpty()) return;
            const qreal ratio = image_.devicePixelRatio();
            const QPoint first(dotSpan(pixels.left(), ratio, image_.width()).first,
                               dotSpan(pixels.top(), ratio, image_.height()).first);
            const QPoint end(dotSpan(pixels.right(), ratio, image_.width()).second,
                             dotSpan(pixels.bottom(), ratio, image_.height()).second);
            painter_.fillRect(QRectF(QPointF(first) / ratio, QPointF(end) / ratio), Qt::black);
            return;
        }
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap));
        painter_.drawLine(centreOf(from), centreOf(to));
        painter_.restore();
    }

    void text(Twips at, const QString& text)
    {
        const qreal ascent = QFontMetricsF(painter_.font(), &image_).ascent();
        painter_.drawText(QPointF(std::floor(at.x / 15.0), std::floor(at.y / 15.0) + ascent), text);
    }

    const QImage& image()
    {
        if (painter_.isActive()) painter_.end();
        return image_;
    }

private:
    QImage image_;
    QPainter painter_;
};

// What is wrong with a surface's border in a picture of it, against the
// same picture of a plain frame of its kind (logical places in both), there
// or `shift` device pixels further right and down, or nothing: every device
// pixel in the extent not wholly inside the interior is the frame's (at a
// fractional ratio those along the interior's edge are shared, and the
// border must not be painted over there), and each of the four sides has
// ink.
QString borderFault(const QImage& shown, const QImage& expected, const QRectF& extent, const QRectF& interior,
                    QRgb background, QPoint shift = {})
{
    if (!QRect(QPoint(0, 0), expected.size()).contains(QRect(shift, shown.size()))) {
        return QStringLiteral("sizes differ");
    }
    const qreal ratio = shown.devicePixelRatio();
    bool inked[4] = {false, false, false, false};  // left, top, right, bottom
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRectF covered(x / ratio, y / ratio, 1 / ratio, 1 / ratio);
            if (!extent.intersects(covered) || interior.contains(covered)) continue;
            const QRgb frame = expected.pixel(x + shift.x(), y + shift.y());
            if (shown.pixel(x, y) != frame) return QStringLiteral("device pixel %1,%2").arg(x).arg(y);
            if (frame == background) continue;
            if (covered.left() < interior.left()) inked[0] = true;
            if (covered.top() < interior.top()) inked[1] = true;
            if (covered.right() > interior.right()) inked[2] = true;
            if (covered.bottom() > interior.bottom()) inked[3] = true;
        }
    }
    if (!(inked[0] && inked[1] && inked[2] && inked[3])) return QStringLiteral("a side of the border is missing");
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Twips)

class PlotSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void linesCoverWhatThePainterWould_data()
    {
        QTest::addColumn<Twips>("from");
        QTest::addColumn<Twips>("to");
        QTest::newRow("horizontal axis") << Twips{500.0f, 2750.0f} << Twips{7500.0f, 2750.0f};
        QTest::newRow("vertical axis, drawn upwards") << Twips{3000.0f, 5500.0f} << Twips{3000.0f, 500.0f};
        QTest::newRow("horizontal, leftwards") << Twips{7000.0f, 1234.5f} << Twips{100.0f, 1234.5f};
        QTest::newRow("mark") << Twips{2000.0f, 2750.0f} << Twips{2000.0f, 2850.0f};
        QTest::newRow("within one pixel") << Twips{1500.0f, 1500.0f} << Twips{1514.0f, 1514.0f};
        QTest::newRow("along the top and left edges") << Twips{0.0f, 0.0f} << Twips{7999.0f, 0.0f};
        QTest::newRow("along the bottom edge") << Twips{0.0f, 5499.0f} << Twips{7999.0f, 5499.0f};
        QTest::newRow("past the surface") << Twips{-300.0f, 3000.0f} << Twips{9000.0f, 3000.0f};
        QTest::newRow("wholly outside") << Twips{8100.0f, 100.0f} << Twips{8100.0f, 5000.0f};
        QTest::newRow("slanted") << Twips{600.0f, 700.0f} << Twips{7300.0f, 5100.0f};
    }

    void linesCoverWhatThePainterWould()
    {
        QFETCH(Twips, from);
        QFETCH(Twips, to);
        PlotSurface surface(QStringLiteral("Picture1"), QPoint(0, 0), nullptr);
        balvento::PlotCanvas& canvas = surface;
        canvas.clear();
        canvas.drawLine(from.x, from.y, to.x, to.y);

        Reference expected(surface);
        expected.line(from, to);
        const QString difference = firstDifference(surface.raster(), expected.image());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void numbersLookAsTheTextLayoutDrawsThem_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* number : {"0.0", "-27.9", "122.5", "-7.5", "46.9", "90,0", "-0,5", "1234567.8", "-"}) {
            QTest::newRow(number) << QString::fromLatin1(number);
        }
    }

    void numbersLookAsTheTextLayoutDrawsThem()
    {
        QFETCH(QString, text);
        PlotSurface surface(QStringLiteral("Picture1"), QPoint(0, 0), nullptr);
        balvento::PlotCanvas& canvas = surface;
        canvas.clear();
        const Twips at{1000.0f, 2000.0f};
        canvas.drawLine(at.x, at.y, at.x, at.y);
        const std::string utf8 = text.toStdString();
        canvas.printText(utf8);
        // A second number on the same painter, over a line.
        canvas.drawLine(200.0f, 4000.0f, 7000.0f, 4000.0f);
        canvas.printText(utf8);

        Reference expected(surface);
        expected.text(at, text);
        expected.line({200.0f, 4000.0f}, {7000.0f, 4000.0f});
        expected.text({7000.0f, 4000.0f}, text);
        const QString difference = firstDifference(surface.raster(), expected.image());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The numbers of a vertical axis on the right stand 350 twips from the
    // surface's edge, less than their widest need: each is moved left until
    // it is whole, and looks as the same number drawn where it has room.
    void numbersByTheRightEdgeAreWhole_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* number : {"-7410.0", "129,1", "-13.9"}) QTest::newRow(number) << QString::fromLatin1(number);
    }

    void numbersByTheRightEdgeAreWhole()
    {
        QFETCH(QString, text);
        PlotSurface surface(QStringLiteral("Picture1"), QPoint(0, 0), nullptr);
        balvento::PlotCanvas& canvas = surface;
        const std::string utf8 = text.toStdString();
        // Where it has room, then by the right edge, on rows apart.
        canvas.clear();
        canvas.drawLine(1000.0f, 1000.0f, 1000.0f, 1000.0f);
        canvas.printText(utf8);
        canvas.drawLine(7650.0f, 3000.0f, 7650.0f, 3000.0f);
        canvas.printText(utf8);

        const QImage& raster = surface.raster();
        const QRgb background = surface.palette().color(QPalette::Window).rgb();
        const qreal ratio = raster.devicePixelRatio();
        const int height = static_cast<int>(std::ceil(QFontMetricsF(surface.font()).height() * ratio));
        // The device columns of the ink in the line of text from a twips row.
        struct Ink {
            int left;
            int right;
        };
        const auto inkFrom = [&](float twipsRow) {
            const int top = static_cast<int>(std::floor(std::floor(twipsRow / 15.0) * ratio));
            Ink ink{raster.width(), -1};
            for (int y = top; y < top + height; ++y) {
                for (int x = 0; x < raster.width(); ++x) {
                    if (raster.pixel(x, y) == background) continue;
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                }
            }
            return ink;
        };
        const Ink roomy = inkFrom(1000.0f);
        const Ink byTheEdge = inkFrom(3000.0f);
        QVERIFY(roomy.right >= roomy.left);
        // Whole: as wide as where it has room (a device pixel either way at a
        // fractional ratio); cut at the edge, it would be narrower.
        QVERIFY2(std::abs((byTheEdge.right - byTheEdge.left) - (roomy.right - roomy.left)) <= 1,
                 qPrintable(QStringLiteral("%1 device pixels wide by the edge, %2 with room")
                                .arg(byTheEdge.right - byTheEdge.left + 1)
                                .arg(roomy.right - roomy.left + 1)));
    }

    void borderLooksAsTheStyleDrawsIt()
    {
        PlotSurface surface(QStringLiteral("Picture1"), QPoint(0, 0), nullptr);
        for (const bool recoloured : {false, true}) {
            if (recoloured) {
                // A change of theme: the border follows it.
                QPalette palette = surface.palette();
                palette.setColor(QPalette::Window, QColor(40, 44, 52));
                surface.setPalette(palette);
            }
            // A plain frame of the same kind, painted by Qt and the style alone.
            QFrame plain;
            plain.setFrameStyle(surface.frameStyle());
            plain.setPalette(surface.palette());
            plain.setFixedSize(surface.size());
            const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage expected = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QString fault = borderFault(shown, expected, QRectF(surface.rect()), QRectF(surface.contentsRect()),
                                              surface.palette().color(QPalette::Window).rgb());
            QVERIFY2(fault.isEmpty(), qPrintable(fault + (recoloured ? QStringLiteral(", recoloured") : QString())));
        }
    }

    // At every pixel ratio every point is as large as every other, in device
    // pixels, and every line of the frame as thick, wherever it stands: at a
    // fractional ratio a pixel's own device pixels are one and two in turn.
    void pointsAndLinesAreEvenlyThick()
    {
        PlotSurface surface(QStringLiteral("Picture1"), QPoint(0, 0), nullptr);
        balvento::PlotCanvas& canvas = surface;
        const QImage& raster = surface.raster();
        const qreal ratio = raster.devicePixelRatio();
        const QSize pixels = surface.interior();
        // The extent of a colour's ink in the device pixels from one before
        // a pixel's first to one past a point's size, which no ink three
        // pixels away reaches.
        const int window = static_cast<int>(std::ceil(ratio)) + 2;
        const auto extent = [&](int column, int row, QRgb colour) {
            const int left = dotSpan(column, ratio, raster.width()).first - 1;
            const int top = dotSpan(row, ratio, raster.height()).first - 1;
            QRect ink;
            for (int y = std::max(top, 0); y < std::min(top + window, raster.height()); ++y) {
                for (int x = std::max(left, 0); x < std::min(left + window, raster.width()); ++x) {
                    if (raster.pixel(x, y) == colour) ink |= QRect(x, y, 1, 1);
                }
            }
            return ink.size();
        };
        const QRgb blue = qRgb(0, 0, 225);
        // Points three pixels apart, so that each stands alone, at every
        // column and row but the last (cut by the raster's edge).
        std::optional<QSize> pointSize;
        for (int offset = 0; offset < 3; ++offset) {
            canvas.clear();
            for (int row = offset; row < pixels.height() - 1; row += 3) {
                for (int column = offset; column < pixels.width() - 1; column += 3) {
                    canvas.drawPoint(column * 15.0f + 7.0f, row * 15.0f + 7.0f, balvento::kFirstTrace);
                }
            }
            for (int row = offset; row < pixels.height() - 1; row += 3) {
                for (int column = offset; column < pixels.width() - 1; column += 3) {
                    const QSize size = extent(column, row, blue);
                    if (!pointSize) pointSize = size;
                    QVERIFY2(size == *pointSize, qPrintable(QStringLiteral("the point on %1,%2 is %3x%4 device pixels, "
                                                                           "the first %5x%6")
                                                                .arg(column)
                                                                .arg(row)
                                                                .arg(size.width())
                                                                .arg(size.height())
                                                                .arg(pointSize->width())
                                                                .arg(pointSize->height())));
                }
            }
        }
        // No smaller than a pixel: the ratio's device pixels, rounded up.
        QCOMPARE(pointSize->width(), static_cast<int>(std::ceil(ratio)));
        QCOMPARE(pointSize->height(), pointSize->width());
        // Lines three pixels apart: each one's thickness where it crosses a
        // column (or a row) far from its ends.
        const QRgb black = qRgb(0, 0, 0);
        for (int offset = 0; offset < 3; ++offset) {
            canvas.clear();
            // The horizontal ones above, the vertical ones below.
            constexpr int kVerticalFrom = 300;
            for (int row = offset; row < kVerticalFrom - 3; row += 3) {
                canvas.drawLine(100.0f, row * 15.0f + 7.0f, 4000.0f, row * 15.0f + 7.0f);
            }
            for (int column = offset; column < pixels.width() - 1; column += 3) {
                canvas.drawLine(column * 15.0f + 7.0f, kVerticalFrom * 15.0f, column * 15.0f + 7.0f, 5400.0f);
            }
            for (int row = offset; row < kVerticalFrom - 3; row += 3) {
                QCOMPARE(extent(150, row, black).height(), pointSize->height());
            }
            for (int column = offset; column < pixels.width() - 1; column += 3) {
                QCOMPARE(extent(column, 340, black).width(), pointSize->width());
            }
        }
    }

    // The border whole on its four sides wherever the surface stands in its
    // window and at every scale: at a fractional pixel ratio a place an odd
    // number of pixels in starts between two device pixels.
    void borderIsWholeAtEveryPlaceAndScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("topLeft");
        // The zoom steps from scale 1 and from that of a desktop's larger
        // font, each at an even and an odd place.
        for (const double desktop : {1.0, 1.0833}) {
            for (const double zoom : {1.0, 1.25, 1.5, 1.75, 2.0}) {
                const double scale = desktop * zoom;
                const int corner = static_cast<int>(std::lround(2520 * scale / 15));
                for (const QPoint& at : {QPoint(corner, corner), QPoint(corner + 1, corner), QPoint(corner, corner + 1),
                                         QPoint(corner + 1, corner + 1)}) {
                    QTest::addRow("scale %.4f at %d,%d", scale, at.x(), at.y()) << scale << at;
                }
            }
        }
    }

    void borderIsWholeAtEveryPlaceAndScale()
    {
        QFETCH(double, scale);
        QFETCH(QPoint, topLeft);
        QWidget window;
        auto* surface = new PlotSurface(QStringLiteral("Picture1"), QPoint(0, 0), &window);
        surface->setScale(scale, topLeft);
        window.resize(QSize(surface->geometry().right() + 5, surface->geometry().bottom() + 5));
        balvento::PlotCanvas& canvas = *surface;
        canvas.clear();
        canvas.drawLine(500.0f, 2750.0f, 7500.0f, 2750.0f);
        for (float x = 0.0f; x < 8000.0f; x += 7.0f) canvas.drawPoint(x, 2000.0f + x / 4.0f, {0, 0, 225});
        // A plain frame of the same kind in a window of its own, painted by
        // Qt and the style alone. The window's clip starts at the device
        // pixel nearest the surface's corner: where that lies past the
        // corner, which would cut the style's top or left line away, the
        // border starts there, as a plain frame's does at a place on a whole
        // device pixel; elsewhere in place.
        const qreal ratio = window.devicePixelRatioF();
        struct Start {
            int plainAt;  // in pixels
            int shift;    // from the surface's border to the plain frame's, in device pixels
            qreal from;   // where the surface's border starts, in pixels
        };
        const auto startOf = [ratio](int at) {
            const qreal device = at * ratio;
            const qreal nearest = std::floor(device + 0.5 + 1e-6);
            if (nearest <= device + 1e-6) return Start{at, 0, static_cast<qreal>(at)};
            int plainAt = at;
            while (std::abs(plainAt * ratio - std::round(plainAt * ratio)) > 1e-6) ++plainAt;
            return Start{plainAt, static_cast<int>(std::lround(plainAt * ratio - nearest)), nearest / ratio};
        };
        const Start across = startOf(topLeft.x());
        const Start down = startOf(topLeft.y());
        const QPoint plainAt(across.plainAt, down.plainAt);
        const QPoint shift(across.shift, down.shift);
        QWidget plainWindow;
        auto* plain = new QFrame(&plainWindow);
        plain->setFrameStyle(surface->frameStyle());
        plain->setGeometry(QRect(plainAt, surface->size()));
        plainWindow.resize(window.size() + QSize(4, 4));
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = plainWindow.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRectF interior(surface->contentsRect().translated(surface->pos()));
        // The surface's extent from where its border starts (a hair of
        // rounding error aside).
        const QRectF extent = QRectF(QPointF(across.from, down.from), QRectF(surface->geometry()).bottomRight())
                                  .adjusted(1e-6, 1e-6, 0, 0);
        const QString fault =
            borderFault(shown, expected, extent, interior, window.palette().color(QPalette::Window).rgb(), shift);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Inside, the raster as it is, from the first device pixel wholly
        // inside the border to the last.
        const QPoint first(static_cast<int>(std::ceil(interior.left() * ratio - 1e-6)),
                           static_cast<int>(std::ceil(interior.top() * ratio - 1e-6)));
        const QPoint last(static_cast<int>(std::floor(interior.right() * ratio + 1e-6)) - 1,
                          static_cast<int>(std::floor(interior.bottom() * ratio + 1e-6)) - 1);
        const QRect inside(first, last);
        const QImage& raster = surface->raster();
        QCOMPARE(firstDifference(shown.copy(inside), raster.copy(QRect(QPoint(0, 0), inside.size()))), QString());
    }

    void numbersFollowAChangeOfFont()
    {
        PlotSurface surface(QStringLiteral("Picture1"), QPoint(0, 0), nullptr);
        balvento::PlotCanvas& canvas = surface;
        canvas.clear();
        canvas.printText("-27.9");
        QFont larger = surface.font();
        larger.setPointSizeF(larger.pointSizeF() * 2.0);
        surface.setFont(larger);
        canvas.clear();
        canvas.printText("-27.9");

        Reference expected(surface);
        expected.text({0.0f, 0.0f}, QStringLiteral("-27.9"));
        const QString difference = firstDifference(surface.raster(), expected.image());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(PlotSurfaceTest)
#include "plot_surface_test.moc"
