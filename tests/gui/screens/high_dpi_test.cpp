// At a device pixel ratio of 2 (QT_SCALE_FACTOR=2, set by the test's
// registration) the screens keep their size in logical pixels, and what they
// draw is drawn at the device's resolution: the plot raster, the emblem and
// the icon, none of them a small picture blown up.
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/gui_support.h"
#include "gui/layout/window_frame.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"
#include "gui/widgets/plot_surface.h"

using balvento::Form1;
using balvento::Form2;
using balvento::PlotSurface;
using balvento::testing::child;

namespace {

constexpr qreal kRatio = 2.0;

// A picture of the artwork, as the build rendered it, over a background.
QImage over(const QString& picture, qreal ratio, QColor background)
{
    QImage source(picture);
    Q_ASSERT(!source.isNull());
    source.setDevicePixelRatio(ratio);
    QImage image(source.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    painter.drawImage(QPointF(0, 0), source);
    return image;
}

// The 1x picture blown up to the device's pixels.
QImage blownUp(const QString& picture, QSize logical, QColor background)
{
    return over(picture, 1.0, background).scaled(logical * kRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage comparable(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(1.0);
    return out;
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Everything below is about ratio 2; anywhere else it would prove nothing.
        QCOMPARE(qApp->devicePixelRatio(), kRatio);
    }

    void plotRasterHasTheDevicePixels()
    {
        Form1 form;
        const PlotSurface& plot = form.plot();
        QCOMPARE(form.devicePixelRatioF(), kRatio);
        QCOMPARE(plot.raster().devicePixelRatio(), kRatio);
        QCOMPARE(plot.raster().size(), PlotSurface::kInterior * kRatio);
        QCOMPARE(plot.contentsRect().size(), PlotSurface::kInterior);

        // And still after a run has cleared and drawn it.
        for (const auto& [name, value] : {std::pair{"HScroll7", 35}, {"HScroll9", 60}, {"HScroll14", 7}}) {
            child<QScrollBar>(&form, name)->setValue(value);
        }
        QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
        QCOMPARE(plot.raster().devicePixelRatio(), kRatio);
        QCOMPARE(plot.raster().size(), PlotSurface::kInterior * kRatio);
    }

    void screensKeepTheirLogicalSize()
    {
        // The layout's pixels are logical ones: twice the device pixels, the
        // same inches on a screen of twice the density.
        Form1 form;
        QCOMPARE(form.width(), 722 - 6);
        Form2 title;
        QCOMPARE(title.size(), QSize(602 - 6, 519 - 29));
        QCOMPARE(child<QWidget>(&form, "HScroll1")->size(), QSize(65, 17));
        const QPixmap shown = form.grab();
        QCOMPARE(shown.devicePixelRatio(), kRatio);
        QCOMPARE(shown.size(), form.size() * kRatio);
    }

    void emblemIsDrawnAtTheDeviceResolution()
    {
        Form2 title;
        auto* emblem = child<QWidget>(&title, "Image1");
        QVERIFY(emblem != nullptr);
        QCOMPARE(emblem->size(), QSize(162, 142));
        const QImage shown = emblem->grab().toImage();
        QCOMPARE(shown.devicePixelRatio(), kRatio);
        QCOMPARE(shown.size(), QSize(324, 284));
        const QColor background = emblem->palette().color(QPalette::Window);
        QCOMPARE(comparable(shown), comparable(over(QStringLiteral(":/balvento/emblem@2x.png"), kRatio, background)));
        QVERIFY(comparable(shown)
                != comparable(blownUp(QStringLiteral(":/balvento/emblem.png"), emblem->size(), background)));
    }

    void iconHasTheDevicePixels()
    {
        const QPixmap icon = balvento::programIcon().pixmap(QSize(32, 32), kRatio);
        QCOMPARE(icon.devicePixelRatio(), kRatio);
        QCOMPARE(icon.size(), QSize(64, 64));
        const QImage sharp(QStringLiteral(":/balvento/icons/balvento-64.png"));
        QCOMPARE(sharp.size(), QSize(64, 64));
        QCOMPARE(comparable(icon.toImage()), comparable(sharp));
        QVERIFY(
            comparable(icon.toImage())
            != comparable(blownUp(QStringLiteral(":/balvento/icons/balvento-32.png"), QSize(32, 32), Qt::transparent)));
    }
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
