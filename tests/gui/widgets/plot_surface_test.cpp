// Picture1's axes, marks and scale numbers stand where the twips put them:
// every line and number checked pixel for pixel against a painter drawing it
// from the twips on a raster of the same size and pixel ratio.
#include <cmath>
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
            QCOMPARE(shown.size(), expected.size());
            // Every device pixel not wholly inside the interior is the
            // frame's: at a fractional ratio those along the interior's edge
            // are shared, and the border must not be painted over there.
            const QRectF interior(surface.contentsRect());
            const qreal ratio = shown.devicePixelRatio();
            const QRgb background = surface.palette().color(QPalette::Window).rgb();
            bool inked[4] = {false, false, false, false};  // left, top, right, bottom
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    const QRectF covered(x / ratio, y / ratio, 1 / ratio, 1 / ratio);
                    if (interior.contains(covered)) continue;
                    QVERIFY2(shown.pixel(x, y) == expected.pixel(x, y),
                             qPrintable(QStringLiteral("device pixel %1,%2%3")
                                            .arg(x)
                                            .arg(y)
                                            .arg(recoloured ? ", recoloured" : "")));
                    if (expected.pixel(x, y) == background) continue;
                    if (covered.left() < interior.left()) inked[0] = true;
                    if (covered.top() < interior.top()) inked[1] = true;
                    if (covered.right() > interior.right()) inked[2] = true;
                    if (covered.bottom() > interior.bottom()) inked[3] = true;
                }
            }
            QVERIFY2(inked[0] && inked[1] && inked[2] && inked[3], "a side of the border is missing");
        }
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
