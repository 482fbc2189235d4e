// The points of a run reach the raster in groups worked out side by side, and
// the last few one by one: each must land on the pixel its twips fall in,
// floor(twips / 15), whatever place it has in the batch, and a point off the
// surface (NaN and infinities included) on none.
#include <cmath>
#include <limits>
#include <optional>

#include <QImage>
#include <QTest>

#include "gui/widgets/point_batch.h"

using balvento::PointBatch;

namespace {

constexpr QSize kSurface{534, 367};
const QRgb kBackground = qRgb(255, 255, 255);
const QRgb kColour = qRgb(0, 0, 225);
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

QImage blankRaster(int ratio)
{
    QImage raster(kSurface * ratio, QImage::Format_RGB32);
    raster.setDevicePixelRatio(ratio);
    raster.fill(kBackground);
    return raster;
}

// Where a raster differs from the background: nothing, or the one block of
// device pixels that a surface pixel covers.
std::optional<QRect> inked(const QImage& raster)
{
    QRect found;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            if (raster.pixel(x, y) == kBackground) continue;
            if (raster.pixel(x, y) != kColour) return QRect(-1, -1, 0, 0);
            found |= QRect(x, y, 1, 1);
        }
    }
    if (found.isEmpty()) return std::nullopt;
    return found;
}

}  // namespace

class PointBatchTest : public QObject {
    Q_OBJECT

private slots:
    void wholeTwipsFallInTheirPixel()
    {
        for (int twips = 0; twips <= 20000; ++twips) {
            QCOMPARE(balvento::pixelOfWholeTwips(twips), twips / 15);
        }
    }

    void pointLandsWhereItsTwipsFall_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QPoint>("pixel");  // (-1, -1): off the surface
        const QPoint off(-1, -1);
        QTest::newRow("origin") << 0.0f << 0.0f << QPoint(0, 0);
        QTest::newRow("negative zero") << -0.0f << -0.0f << QPoint(0, 0);
        QTest::newRow("just below a pixel edge") << 14.999999f << 29.999998f << QPoint(0, 1);
        QTest::newRow("on a pixel edge") << 15.0f << 30.0f << QPoint(1, 2);
        QTest::newRow("inside") << 3750.4f << 2749.9f << QPoint(250, 183);
        QTest::newRow("last pixel") << 8009.9995f << 5504.9995f << QPoint(533, 366);
        QTest::newRow("just left") << -1.0e-7f << 100.0f << off;
        QTest::newRow("just above") << 100.0f << -1.0e-7f << off;
        QTest::newRow("right edge") << 8010.0f << 100.0f << off;
        QTest::newRow("bottom edge") << 100.0f << 5505.0f << off;
        QTest::newRow("far out") << 3.0e9f << -3.0e9f << off;
        QTest::newRow("NaN") << kNaN << 100.0f << off;
        QTest::newRow("NaN y") << 100.0f << kNaN << off;
        QTest::newRow("infinite") << kInfinity << 100.0f << off;
        QTest::newRow("minus infinite") << 100.0f << -kInfinity << off;
    }

    void pointLandsWhereItsTwipsFall()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QPoint, pixel);
        PointBatch batch;
        batch.makeRoom();
        for (const int ratio : {1, 2}) {
            // Nine in the batch, the rest off the surface: places 0 to 7 go
            // in groups, place 8 alone.
            for (int place = 0; place < 9; ++place) {
                QImage raster = blankRaster(ratio);
                for (int i = 0; i < 9; ++i) {
                    if (i == place) {
                        batch.add(x, y, kColour);
                    } else {
                        batch.add(kNaN, -1.0f, qRgb(1, 2, 3));
                    }
                }
                batch.writeInto(raster, kSurface);
                QVERIFY(batch.empty());
                const std::optional<QRect> drawn = inked(raster);
                const QString where = QStringLiteral("ratio %1, place %2").arg(ratio).arg(place);
                if (pixel.x() < 0) {
                    QVERIFY2(!drawn, qPrintable(where));
                } else {
                    QVERIFY2(drawn.has_value(), qPrintable(where));
                    QCOMPARE(*drawn, QRect(pixel * ratio, QSize(ratio, ratio)));
                }
            }
        }
    }

    void laterPointsCoverEarlierOnes()
    {
        PointBatch batch;
        batch.makeRoom();
        QImage raster = blankRaster(1);
        batch.add(100.0f, 100.0f, qRgb(225, 0, 0));
        batch.add(101.0f, 102.0f, kColour);
        batch.writeInto(raster, kSurface);
        QCOMPARE(raster.pixel(6, 6), kColour);
    }

    void fullBatchWritesEveryPoint()
    {
        PointBatch batch;
        // Full before it has room for any point.
        QVERIFY(batch.full() && batch.empty());
        batch.makeRoom();
        QVERIFY(!batch.full());
        QImage raster = blankRaster(1);
        std::size_t added = 0;
        for (int y = 0; y < kSurface.height() && !batch.full(); ++y) {
            for (int x = 0; x < kSurface.width() && !batch.full(); x += 7) {
                batch.add(15.0f * x + 7.5f, 15.0f * y + 7.5f, kColour);
                ++added;
            }
        }
        QCOMPARE(added, PointBatch::kCapacity);
        batch.writeInto(raster, kSurface);
        QVERIFY(batch.empty());
        int coloured = 0;
        for (int y = 0; y < raster.height(); ++y) {
            for (int x = 0; x < raster.width(); ++x) coloured += raster.pixel(x, y) == kColour ? 1 : 0;
        }
        QCOMPARE(static_cast<std::size_t>(coloured), added);
    }
};

QTEST_APPLESS_MAIN(PointBatchTest)
#include "point_batch_test.moc"
