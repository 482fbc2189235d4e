// The plot's twelve scale numbers whole and uncrossed in every case of the
// axes, in the fonts of real desktops at 9 to 12 points, at layout scales 1,
// 1.5 and 2 and at the device pixel ratio of the run (see
// tests/gui/CMakeLists.txt): on the raster, each number's ink and a pixel
// around it look exactly as the number drawn alone, so no axis, mark or other
// number crosses or touches it; its ink lies a pixel or more inside the
// surface's border, so none is cut; the six numbers of an axis are drawn in
// one font; and none of the vertical axis's stands among the horizontal
// axis's numbers.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/widgets/plot_surface.h"
#include "plot/frame.h"
#include "plot/plot_box.h"
#include "support/launch.h"

using balvento::Form1;
using balvento::PlotBox;
using balvento::PlotSurface;
using balvento::RunInputs;
using balvento::testing::launch;

Q_DECLARE_METATYPE(RunInputs)

namespace {

// Which side of zero the box lies on, told apart here from the box alone.
QString axesOf(const PlotBox& box)
{
    const QString vertical = box.xMin >= 0   ? QStringLiteral("left")
                             : box.xMax >= 0 ? QStringLiteral("zero")
                                             : QStringLiteral("right");
    const QString horizontal = box.yMin >= 0   ? QStringLiteral("bottom")
                               : box.yMax >= 0 ? QStringLiteral("zero")
                                               : QStringLiteral("top");
    return vertical + QLatin1Char('/') + horizontal;
}

PlotBox boxOf(const RunInputs& run)
{
    return balvento::combinePlotBoxes(balvento::computePlotBox(run.first, run.t),
                                      balvento::computePlotBox(run.second, run.t));
}

// The runs: every case of the two axes, the long numbers of a whole fall and
// those of a box wholly left of and below zero among them.
struct Case {
    const char* axes;  // vertical / horizontal, as the box gives them
    RunInputs run;
};

const Case kCases[] = {
    {"left/bottom", {launch(0, 0, 0, 20, 45), launch(0, 0, 0, 20, 45), 2}},
    {"left/zero", {launch(0, 0, 0, 20, 45), launch(0, 0, 0, 20, 45), 5}},
    {"left/zero", {launch(0, 0, 0, 5, 0), launch(0, 0, 0, 0, 0), 30}},
    // The guide's drag: "-13,9" and "-23,1" need a smaller size than "23,0"
    // to stay left of the axis.
    {"left/zero", {launch(0, 0, 0, 30, 45), launch(0, 0, 0, 30, 45, 2, 1), 5}},
    {"left/top", {launch(0, 0, -10, 20, 0), launch(0, 0, -10, 20, 0), 5}},
    {"zero/bottom", {launch(0, -50, 10, 20, 60), launch(0, 50, 10, 20, 60), 2}},
    {"zero/zero", {launch(0, -100, 100, 100, 0), launch(0, -100, 100, 100, 0), 30}},
    {"zero/zero", {launch(0, -20, 10, 30, 60), launch(0, 10, 0, 45, 60), 9}},
    {"zero/top", {launch(0, -50, -10, 20, 0), launch(0, -50, -10, 20, 0), 5}},
    {"right/bottom", {launch(0, -50, 10, 0, 0), launch(0, -80, 10, 0, 0), 1}},
    {"right/zero", {launch(0, -50, 10, 0, 0), launch(0, -80, 10, 0, 0), 5}},
    {"right/top", {launch(0, -100, -100, 100, -90), launch(0, -100, -100, 100, -90), 30}},
};

// A picture of the raster's device pixels from `area` on, of its ratio, with
// the number drawn there alone: a whole number of device pixels from the
// raster's origin, so that its glyphs fall on the device pixels alike.
QImage alone(const PlotSurface& surface, const PlotSurface::PlacedNumber& number, const QRect& area)
{
    const qreal ratio = surface.raster().devicePixelRatio();
    QImage image(area.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(surface.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.translate(-area.left() / ratio, -area.top() / ratio);
    painter.setFont(number.font);
    painter.setPen(surface.palette().color(QPalette::WindowText));
    painter.drawText(number.origin, number.text);
    return image;
}

// What is wrong with one number on the raster, or nothing.
QString faultOf(const PlotSurface& surface, const PlotSurface::PlacedNumber& number)
{
    const QImage& raster = surface.raster();
    const qreal ratio = raster.devicePixelRatio();
    const QRgb background = surface.palette().color(QPalette::Window).rgb();
    // Room enough around where the number was set for all of its ink.
    const int spare = static_cast<int>(std::ceil(8 * ratio));
    const QRect area = QRect(static_cast<int>(std::floor(number.ink.left() * ratio)) - spare,
                             static_cast<int>(std::floor(number.ink.top() * ratio)) - spare,
                             static_cast<int>(std::ceil(number.ink.width() * ratio)) + 2 * spare,
                             static_cast<int>(std::ceil(number.ink.height() * ratio)) + 2 * spare);
    const QImage own = alone(surface, number, area);
    QRect ink;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            if (own.pixel(x, y) != background) ink |= QRect(area.left() + x, area.top() + y, 1, 1);
        }
    }
    const QString name = QStringLiteral("\"%1\" (%2 px font)").arg(number.text).arg(QFontInfo(number.font).pixelSize());
    if (ink.isEmpty()) return name + QStringLiteral(": no ink");
    // A pixel of the surface's own: a logical one, in device pixels.
    const int pixel = static_cast<int>(std::ceil(ratio));
    const QRect inside = QRect(QPoint(0, 0), raster.size()).adjusted(pixel, pixel, -pixel, -pixel);
    if (!inside.contains(ink)) {
        return name
               + QStringLiteral(": ink %1,%2 %3x%4 not a pixel inside the %5x%6 surface")
                     .arg(ink.left())
                     .arg(ink.top())
                     .arg(ink.width())
                     .arg(ink.height())
                     .arg(raster.width())
                     .arg(raster.height());
    }
    const QRect around = ink.adjusted(-pixel, -pixel, pixel, pixel);
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (raster.pixel(x, y) != own.pixel(x - area.left(), y - area.top())) {
                return name + QStringLiteral(": crossed or touched at device pixel %1,%2").arg(x).arg(y);
            }
        }
    }
    return {};
}

// The numbers of an axis (the first six drawn, then the other six) not all
// in one font, or nothing.
QString unevenSizes(const std::vector<PlotSurface::PlacedNumber>& numbers)
{
    for (std::size_t axis = 0; axis < 2; ++axis) {
        const PlotSurface::PlacedNumber& first = numbers.at(6 * axis);
        for (std::size_t i = 6 * axis + 1; i < 6 * axis + 6; ++i) {
            if (!(numbers.at(i).font == first.font)) {
                return QStringLiteral("\"%1\" in a %2 px font, \"%3\" of the same axis in a %4 px one")
                    .arg(first.text)
                    .arg(QFontInfo(first.font).pixelSize())
                    .arg(numbers.at(i).text)
                    .arg(QFontInfo(numbers.at(i).font).pixelSize());
            }
        }
    }
    return {};
}

// A number of the vertical axis that dodged a horizontal axis on the area's
// edge into the row of that axis's numbers (above a top one, below a bottom
// one), where it reads as one of them; or nothing. Only over the horizontal
// axis's span: beyond it nothing is dodged.
QString inTheOtherAxissRow(const PlotSurface& surface, const PlotBox& box)
{
    const bool top = box.yMax < 0;
    if (!top && box.yMin < 0) return {};
    const double perPixel = surface.twipsPerPixel();
    const double axis = std::floor((top ? 500.0 : 5000.0) / perPixel);
    const double left = std::floor(500.0 / perPixel);
    const double right = std::floor(7500.0 / perPixel) + 1.0;
    for (std::size_t i = 0; i < 6; ++i) {
        const PlotSurface::PlacedNumber& number = surface.numbers().at(i);
        if (number.ink.right() <= left || number.ink.left() >= right) continue;
        if (top ? number.ink.top() < axis : number.ink.bottom() > axis + 1.0) {
            return QStringLiteral("\"%1\" of the vertical axis stands %2 the horizontal axis, among its numbers")
                .arg(number.text)
                .arg(top ? QStringLiteral("above") : QStringLiteral("below"));
        }
    }
    return {};
}

}  // namespace

class PlotNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void casesAreTheAxesTheySay()
    {
        // The table's names are the boxes' own cases, all nine among them.
        QStringList seen;
        for (const Case& c : kCases) {
            QCOMPARE(axesOf(boxOf(c.run)), QString::fromLatin1(c.axes));
            if (!seen.contains(QString::fromLatin1(c.axes))) seen << QString::fromLatin1(c.axes);
        }
        QCOMPARE(seen.size(), 9);
    }

    void numbersAreWholeAndApart_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        const std::pair<const char*, qreal> fonts[] = {
            {"DejaVu Sans", 9}, {"Noto Sans", 10}, {"Cantarell", 11}, {"DejaVu Sans", 12}, {"Noto Sans", 12}};
        for (const auto& [family, points] : fonts) {
            QTest::addRow("%s %g pt", family, points) << QString::fromLatin1(family) << points;
        }
    }

    void numbersAreWholeAndApart()
    {
        QFETCH(QString, family);
        QFETCH(qreal, points);
        const QFont desktop = QApplication::font();
        QFont font(family);
        font.setPointSizeF(points);
        QApplication::setFont(font);
        QCOMPARE(QFontInfo(QApplication::font()).family(), family);
        {
            Form1 form;
            form.centreOn(nullptr);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            auto& surface = const_cast<PlotSurface&>(form.plot());
            // Zoomed in to 1.5 and 2 as far as the screen holds the window.
            for (const double zoom : {1.0, 1.5, 2.0}) {
                double before = 0;
                while (form.zoom() < zoom && form.zoom() != before) {
                    before = form.zoom();
                    form.zoomIn();
                }
                for (const Case& c : kCases) {
                    for (const char* separator : {".", ","}) {
                        surface.clear();
                        balvento::drawFrame(surface, boxOf(c.run), separator);
                        QCOMPARE(surface.numbers().size(), std::size_t{12});
                        const QString where = QStringLiteral("%1, zoom %2 (scale %3), '%4'")
                                                  .arg(QString::fromLatin1(c.axes))
                                                  .arg(zoom)
                                                  .arg(form.layoutScale())
                                                  .arg(QString::fromLatin1(separator));
                        const QString uneven = unevenSizes(surface.numbers());
                        QVERIFY2(uneven.isEmpty(), qPrintable(where + QStringLiteral(": ") + uneven));
                        const QString astray = inTheOtherAxissRow(surface, boxOf(c.run));
                        QVERIFY2(astray.isEmpty(), qPrintable(where + QStringLiteral(": ") + astray));
                        for (const PlotSurface::PlacedNumber& number : surface.numbers()) {
                            const QString fault = faultOf(surface, number);
                            QVERIFY2(fault.isEmpty(), qPrintable(where + QStringLiteral(": ") + fault));
                        }
                    }
                }
            }
        }
        QApplication::setFont(desktop);
    }
};

QTEST_MAIN(PlotNumbersTest)
#include "plot_numbers_test.moc"
