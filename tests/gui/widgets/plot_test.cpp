// "Aceptar" on the simulation screen and what the plot surface then holds:
// every trace point where the run put it, in its colour, one logical pixel
// large at any device pixel ratio and as large as every other; refused runs
// change nothing at all.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "gui/desktop_palettes.h"
#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/widgets/plot_surface.h"
#include "run/run.h"
#include "support/launch.h"
#include "support/recording_canvas.h"

using balvento::Form1;
using balvento::LaunchSpec;
using balvento::PlotSurface;
using balvento::RunInputs;
using balvento::RunResult;
using balvento::testing::CanvasCall;
using balvento::testing::child;
using balvento::testing::dotSpan;
using balvento::testing::firstDifference;
using balvento::testing::labelOf;
using balvento::testing::launch;
using balvento::testing::readoutOf;
using balvento::testing::RecordingCanvas;
using balvento::testing::RecordingReadout;
using balvento::testing::setSliders;
using balvento::testing::showActive;

Q_DECLARE_METATYPE(RunInputs)

namespace {

constexpr QSize kSurface{534, 367};  // 8000 x 5500 twips in whole pixels
const QRgb kBlueTrace = qRgb(0, 0, 225);
const QRgb kRedTrace = qRgb(225, 0, 0);

int pixelOf(float twips)
{
    return static_cast<int>(std::floor(twips / 15.0));
}

RunInputs inputs(LaunchSpec first, LaunchSpec second, int t)
{
    return RunInputs{first, second, balvento::i16(t)};
}

void pressAceptar(Form1& form)
{
    QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
}

// The same run on recorders: what the screen must show.
struct Replay {
    RecordingCanvas canvas;
    RecordingReadout readout;
    RunResult result;
};

std::unique_ptr<Replay> replay(const RunInputs& run)
{
    auto out = std::make_unique<Replay>();
    const std::string separator = QLocale().decimalPoint().toStdString();
    out->result = balvento::runSimulation(run, out->canvas, out->readout, separator);
    return out;
}

// Whether all device pixels of logical pixel (x, y) have the colour: those
// from its first to the next pixel's first.
bool blockIs(const QImage& raster, int x, int y, QRgb colour)
{
    const qreal ratio = raster.devicePixelRatio();
    const int right = std::min(dotSpan(x + 1, ratio, raster.width()).first, raster.width());
    const int bottom = std::min(dotSpan(y + 1, ratio, raster.height()).first, raster.height());
    for (int dy = dotSpan(y, ratio, raster.height()).first; dy < bottom; ++dy) {
        for (int dx = dotSpan(x, ratio, raster.width()).first; dx < right; ++dx) {
            if (raster.pixel(dx, dy) != colour) return false;
        }
    }
    return true;
}

// How many logical pixels the run's points fall on.
std::size_t tracePixelCount(const RecordingCanvas& canvas)
{
    std::set<std::pair<int, int>> pixels;
    for (const CanvasCall& call : canvas.ofKind(CanvasCall::Kind::Point)) {
        pixels.emplace(pixelOf(call.x1), pixelOf(call.y1));
    }
    return pixels.size();
}

bool anyTraceColour(const QImage& raster)
{
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const QRgb c = raster.pixel(x, y);
            if (c == kBlueTrace || c == kRedTrace) return true;
        }
    }
    return false;
}

// The colour every device pixel must have where the run drew: the last
// point drawn over it, or black on a frame line no point covers; 0 where it
// drew nothing.
std::vector<QRgb> expectedInk(const QImage& raster, const RecordingCanvas& canvas)
{
    const qreal ratio = raster.devicePixelRatio();
    std::vector<QRgb> ink(static_cast<std::size_t>(raster.width()) * static_cast<std::size_t>(raster.height()), 0);
    const auto fill = [&](int left, int top, int right, int bottom, QRgb colour) {
        const int lastX = dotSpan(right, ratio, raster.width()).second;
        const int lastY = dotSpan(bottom, ratio, raster.height()).second;
        for (int y = dotSpan(top, ratio, raster.height()).first; y < lastY; ++y) {
            for (int x = dotSpan(left, ratio, raster.width()).first; x < lastX; ++x) {
                ink.at(static_cast<std::size_t>(y * raster.width() + x)) = colour;
            }
        }
    };
    for (const CanvasCall& line : canvas.ofKind(CanvasCall::Kind::Line)) {
        if (line.x1 == line.x2 && line.y1 == line.y2) continue;  // only moves the position
        const int x1 = pixelOf(line.x1), x2 = pixelOf(line.x2), y1 = pixelOf(line.y1), y2 = pixelOf(line.y2);
        [&] { QVERIFY(x1 == x2 || y1 == y2); }();  // the frame has only axis-parallel lines
        fill(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), qRgb(0, 0, 0));
    }
    for (const CanvasCall& call : canvas.ofKind(CanvasCall::Kind::Point)) {
        const int x = pixelOf(call.x1), y = pixelOf(call.y1);
        fill(x, y, x, y, qRgb(call.colour.r, call.colour.g, call.colour.b));
    }
    return ink;
}

// Every trace point where the run drew it, in its colour, and nowhere else;
// every frame line black where no trace point covers it.
void checkRasterAgainst(const QImage& raster, const RecordingCanvas& canvas)
{
    QCOMPARE(raster.deviceIndependentSize().toSize(), kSurface);
    const std::vector<QRgb> ink = expectedInk(raster, canvas);
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const QRgb expected = ink.at(static_cast<std::size_t>(y * raster.width() + x));
            const QRgb shown = raster.pixel(x, y);
            const bool traced = shown == kBlueTrace || shown == kRedTrace;
            if (expected == 0 && !traced) continue;
            QVERIFY2(shown == expected, qPrintable(QStringLiteral("device pixel %1,%2: %3, expected %4")
                                                       .arg(x)
                                                       .arg(y)
                                                       .arg(shown, 8, 16, QLatin1Char('0'))
                                                       .arg(expected, 8, 16, QLatin1Char('0'))));
        }
    }
}

// The device pixels of the window's backing store, as last painted.
QImage storedPixels(const QWidget& window)
{
    const auto* stored = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    return stored != nullptr ? stored->convertToFormat(QImage::Format_RGB32) : QImage();
}

// The sides of the plot's border that the window does not show whole: on
// each side, one device row or column among those the border's pixels
// touch must differ from the window's background all along the side,
// corners aside. Worked out from the plot's place in the window and the
// ratio alone.
QStringList missingBorderLines(const QImage& shown, const QWidget& window, const PlotSurface& plot)
{
    const qreal ratio = shown.devicePixelRatio();
    const QRectF outer(QRectF(QPointF(plot.mapTo(&window, QPoint(0, 0))), QSizeF(plot.size())));
    const QRectF edge(outer.topLeft() * ratio, outer.size() * ratio);
    const qreal border = plot.frameWidth() * ratio;
    constexpr qreal kHair = 1.0e-6;
    const auto first = [](qreal at) { return static_cast<int>(std::floor(at + kHair)); };
    const auto end = [](qreal at) { return static_cast<int>(std::ceil(at - kHair)); };
    // Along a side, the device pixels wholly inside the border's corners.
    const int alongX0 = end(edge.left() + border), alongX1 = first(edge.right() - border);
    const int alongY0 = end(edge.top() + border), alongY1 = first(edge.bottom() - border);
    const QRgb background = window.palette().color(QPalette::Window).rgb();
    const auto rowShows = [&](int y) {
        for (int x = alongX0; x < alongX1; ++x) {
            if (shown.pixel(x, y) == background) return false;
        }
        return true;
    };
    const auto columnShows = [&](int x) {
        for (int y = alongY0; y < alongY1; ++y) {
            if (shown.pixel(x, y) == background) return false;
        }
        return true;
    };
    const auto anyOf = [](int from, int to, const auto& shows) {
        for (int i = from; i < to; ++i) {
            if (shows(i)) return true;
        }
        return false;
    };
    QStringList missing;
    if (!anyOf(first(edge.top()), end(edge.top() + border), rowShows)) missing << QStringLiteral("top");
    if (!anyOf(first(edge.bottom() - border), end(edge.bottom()), rowShows)) missing << QStringLiteral("bottom");
    if (!anyOf(first(edge.left()), end(edge.left() + border), columnShows)) missing << QStringLiteral("left");
    if (!anyOf(first(edge.right() - border), end(edge.right()), columnShows)) missing << QStringLiteral("right");
    return missing;
}

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return screen;
    }
    return nullptr;
}

}  // namespace

class PlotTest : public QObject {
    Q_OBJECT

private slots:
    void runDrawsWhereTheCorePutsItsPoints_data()
    {
        QTest::addColumn<RunInputs>("run");
        QTest::newRow("both free") << inputs(launch(0, 0, 0, 20, 45), launch(0, 10, 0, 30, 60), 5);
        QTest::newRow("first against the air") << inputs(launch(0, 0, 0, 20, 45, 1, 1), launch(2, -50, 20, 40, 30), 8);
        QTest::newRow("second against the air") << inputs(launch(1, 5, 5, 50, 80), launch(0, 0, 0, 100, 20, 10, 5), 12);
        QTest::newRow("both against the air")
            << inputs(launch(0, -100, -100, 100, 70, 50, 3), launch(3, 100, 100, 60, -30, 20, 8), 30);
        QTest::newRow("vertical launches") << inputs(launch(0, 0, 0, 50, 90), launch(0, 10, 0, 0, 0), 10);
        QTest::newRow("left of and below zero")
            << inputs(launch(0, -100, -20, 10, -30), launch(0, -60, -40, 5, -80), 2);
    }

    void runDrawsWhereTheCorePutsItsPoints()
    {
        QFETCH(RunInputs, run);
        const auto expected = replay(run);
        QCOMPARE(expected->result, RunResult::Drawn);
        QVERIFY(tracePixelCount(expected->canvas) > 100);

        Form1 form;
        // The raster follows the screen: 2 x 2 device pixels a point at ratio 2.
        QCOMPARE(form.plot().raster().devicePixelRatio(), form.devicePixelRatioF());
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        QCOMPARE(form.devicePixelRatioF(), scale.toDouble());
        // An earlier, different plot: the run must clear it away entirely.
        setSliders(form, inputs(launch(0, 50, 50, 30, 10), launch(0, -50, 0, 70, 85), 3));
        pressAceptar(form);
        QVERIFY(anyTraceColour(form.plot().raster()));

        setSliders(form, run);
        pressAceptar(form);
        checkRasterAgainst(form.plot().raster(), expected->canvas);
        // What the widget paints is that raster, pixel for pixel, but for the
        // last device column and row at a fractional ratio: the border's.
        auto* plot = child<PlotSurface>(&form, "Picture1");
        const QImage shown = plot->grab(plot->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = plot->devicePixelRatioF();
        const int shared = ratio == std::floor(ratio) ? 0 : 1;
        const QRect inside = QRect(QPoint(0, 0), plot->raster().size()).adjusted(0, 0, -shared, -shared);
        QCOMPARE(firstDifference(shown.copy(inside), plot->raster().copy(inside)), QString());
        QCOMPARE(expected->readout.captions.size(), std::size_t{8});
        for (const auto& [label, text] : expected->readout.captions) {
            QCOMPARE(child<QLabel>(&form, labelOf(label))->text(), QString::fromStdString(text));
        }
    }

    // Before any run the plot shows its background alone, over every device
    // pixel inside its border (but for the last column and row at a
    // fractional ratio: the border's), under each desktop palette: the
    // window's colour, or on a dark one the light grey the plot keeps there.
    void plotBeforeAnyRunShowsItsBackground_data()
    {
        QTest::addColumn<int>("palette");
        using balvento::testing::kDesktopPalettes;
        for (std::size_t i = 0; i < kDesktopPalettes.size(); ++i) {
            QTest::addRow("%s", kDesktopPalettes.at(i).name) << static_cast<int>(i);
        }
    }

    void plotBeforeAnyRunShowsItsBackground()
    {
        QFETCH(int, palette);
        const balvento::testing::DesktopPalette& desktop =
            balvento::testing::kDesktopPalettes.at(static_cast<std::size_t>(palette));
        const QPalette before = QApplication::palette();
        QApplication::setPalette(balvento::testing::paletteOf(desktop));
        QImage shown;
        qreal ratio = 1.0;
        {
            Form1 form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            auto* plot = child<PlotSurface>(&form, "Picture1");
            shown = plot->grab(plot->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
            ratio = plot->devicePixelRatioF();
        }
        QApplication::setPalette(before);
        const QRgb background = desktop.dark ? 0xffefefefU : desktop.window;
        const int shared = ratio == std::floor(ratio) ? 0 : 1;
        QCOMPARE(shown.size(), (QSizeF(PlotSurface::kInterior) * ratio).toSize());
        for (int y = 0; y < shown.height() - shared; ++y) {
            for (int x = 0; x < shown.width() - shared; ++x) {
                if (shown.pixel(x, y) != background) {
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not the background %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(shown.pixel(x, y), 8, 16)
                                         .arg(background, 8, 16)));
                }
            }
        }
    }

    // A drawn plot under one desktop palette, the palette switched: the plot
    // is as one drawn under the new palette from the start, no colour of the
    // old one left.
    void paletteSwitchedUnderADrawnPlot_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        using balvento::testing::kDesktopPalettes;
        // The background a palette gives the plot: its window's, or on a dark
        // one the light grey the plot keeps there. Only switches between two
        // backgrounds tell a plot drawn again from one left as it was.
        const auto background = [](const balvento::testing::DesktopPalette& p) {
            return p.dark ? 0xffefefefU : p.window;
        };
        for (std::size_t from = 0; from < kDesktopPalettes.size(); ++from) {
            for (std::size_t to = 0; to < kDesktopPalettes.size(); ++to) {
                if (background(kDesktopPalettes.at(to)) == background(kDesktopPalettes.at(from))) continue;
                QTest::addRow("%s to %s", kDesktopPalettes.at(from).name, kDesktopPalettes.at(to).name)
                    << static_cast<int>(from) << static_cast<int>(to);
            }
        }
    }

    void paletteSwitchedUnderADrawnPlot()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        using balvento::testing::kDesktopPalettes;
        using balvento::testing::paletteOf;
        const QPalette before = paletteOf(kDesktopPalettes.at(static_cast<std::size_t>(from)));
        const QPalette after = paletteOf(kDesktopPalettes.at(static_cast<std::size_t>(to)));
        const RunInputs run = inputs(launch(0, 0, 0, 20, 45), launch(0, 10, 0, 30, 60), 5);
        const QPalette desktop = QApplication::palette();

        QApplication::setPalette(after);
        QImage expected;
        {
            Form1 fresh;
            fresh.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fresh));
            setSliders(fresh, run);
            pressAceptar(fresh);
            expected = fresh.plot().raster().copy();
        }
        QApplication::setPalette(before);
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        setSliders(form, run);
        pressAceptar(form);
        const QImage drawnBefore = form.plot().raster().copy();
        QApplication::setPalette(after);
        // Qt hands the new palette to the widgets through the event loop.
        QCoreApplication::processEvents();
        const QImage switched = form.plot().raster().copy();
        QApplication::setPalette(desktop);

        // The two palettes draw different plots, or the case tells nothing.
        QVERIFY(!firstDifference(drawnBefore, expected).isEmpty());
        QCOMPARE(firstDifference(switched, expected), QString());
    }

    void refusedRunLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<RunInputs>("refused");
        QTest::newRow("fresh sliders") << RunInputs{};
        QTest::newRow("launched at the end time") << inputs(launch(3, 0, 0, 20, 45), launch(0, 0, 0, 20, 45), 3);
        QTest::newRow("no width") << inputs(launch(0, 5, 0, 0, 0), launch(1, 5, 10, 0, 0), 4);
        QTest::newRow("resistance without mass on both")
            << inputs(launch(0, 0, 0, 20, 45, 0, 10), launch(0, 0, 0, 20, 45, 0, 3), 5);
    }

    void refusedRunLeavesEverythingAsItWas()
    {
        QFETCH(RunInputs, refused);
        QCOMPARE(replay(refused)->result, RunResult::Refused);

        Form1 form;
        setSliders(form, inputs(launch(0, 0, 0, 20, 45), launch(1, 10, 0, 30, 60), 5));
        pressAceptar(form);
        const QImage before = form.plot().raster().copy();
        const QStringList readoutBefore = readoutOf(form);
        QVERIFY(anyTraceColour(before));

        setSliders(form, refused);
        pressAceptar(form);
        QVERIFY(form.plot().raster() == before);
        QCOMPARE(readoutOf(form), readoutBefore);
    }

    void runWithoutConfigurationDrawsTheFrameOnly()
    {
        const RunInputs frameOnly = inputs(launch(0, 0, 0, 20, 45, 0, 10), launch(0, 10, 0, 30, 60), 5);
        const auto expected = replay(frameOnly);
        QCOMPARE(expected->result, RunResult::FrameOnly);

        Form1 form;
        setSliders(form, inputs(launch(0, 0, 0, 20, 45), launch(1, 10, 0, 30, 60), 5));
        pressAceptar(form);
        const QImage before = form.plot().raster().copy();
        const QStringList readoutBefore = readoutOf(form);
        QCOMPARE(readoutBefore.count(QStringLiteral("0")), 0);

        setSliders(form, frameOnly);
        pressAceptar(form);
        const QImage& after = form.plot().raster();
        QVERIFY(after != before);
        QVERIFY(!anyTraceColour(after));
        QVERIFY(!expected->canvas.ofKind(CanvasCall::Kind::Line).empty());
        checkRasterAgainst(after, expected->canvas);
        QCOMPARE(readoutOf(form), readoutBefore);
    }

    // A run repaints only what it changed (the plot's interior, the readout,
    // the button), and the button's press and release are painted in the
    // event loop's next pass: what the window shows after each run of a
    // series, by mouse and by keyboard, the plot focused or not, is the
    // window painted whole at that moment.
    void windowShownAfterARunIsTheWindowPaintedWhole()
    {
        Form1 form;
        QVERIFY(showActive(form));
        auto* aceptar = child<QPushButton>(&form, "Command1");
        auto* plot = child<PlotSurface>(&form, "Picture1");
        const std::vector<RunInputs> runs{
            inputs(launch(0, 0, 0, 20, 45), launch(0, 10, 0, 30, 60), 5),
            inputs(launch(0, -100, -100, 100, 70, 50, 3), launch(3, 100, 100, 60, -30, 20, 8), 30),
            inputs(launch(3, 0, 0, 20, 45), launch(0, 0, 0, 20, 45), 3),          // refused
            inputs(launch(0, 0, 0, 20, 45, 0, 10), launch(0, 10, 0, 30, 60), 5),  // the frame alone
            inputs(launch(1, 5, 5, 50, 80), launch(0, 0, 0, 100, 20, 10, 5), 12),
        };
        for (std::size_t i = 0; i < runs.size(); ++i) {
            setSliders(form, runs.at(i));
            if (i % 2 == 0) {
                QTest::mousePress(aceptar, Qt::LeftButton);
                QTest::qWait(1);  // the press painted, as under a finger
                QTest::mouseRelease(aceptar, Qt::LeftButton);
            } else {
                aceptar->setFocus(Qt::TabFocusReason);
                QTest::keyClick(aceptar, Qt::Key_Space);
            }
            if (i == 3) plot->setFocus(Qt::TabFocusReason);
            QTest::qWait(1);
            // What was painted into the window's backing store and flushed,
            // every device pixel, against everything painted afresh.
            const QImage shown = storedPixels(form);
            QVERIFY(!shown.isNull());
            const QImage whole = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(firstDifference(shown, whole), QString());
        }
        QVERIFY(anyTraceColour(form.plot().raster()));
    }

    // The plot's four border lines in what the window shows, at every zoom
    // step on each screen: at the desktop's scale, zoomed, and shrunk to fit
    // the laptop or the projector, where the plot stands at a place that
    // falls between device pixels at a fractional ratio. Shown afresh, then
    // after a run, which repaints the plot's interior alone.
    void borderShowsWholeAtEveryLayoutScale_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("zoomSteps");
        for (const char* screen : {"Desk", "Laptop", "Projector"}) {
            for (int steps = 0; steps < static_cast<int>(std::size(balvento::Screen::kZoomSteps)); ++steps) {
                QTest::addRow("%s, %d steps in", screen, steps) << QString::fromLatin1(screen) << steps;
            }
        }
    }

    void borderShowsWholeAtEveryLayoutScale()
    {
        QFETCH(QString, screen);
        QFETCH(int, zoomSteps);
        QScreen* target = screenNamed(screen);
        QVERIFY(target != nullptr);
        Form1 form;
        form.centreOn(target);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (int i = 0; i < zoomSteps; ++i) form.zoomIn();
        auto* plot = child<PlotSurface>(&form, "Picture1");
        QTRY_COMPARE(storedPixels(form).deviceIndependentSize().toSize(), form.size());
        QTest::qWait(1);
        QCOMPARE(missingBorderLines(storedPixels(form), form, *plot).join(QStringLiteral(", ")), QString());

        setSliders(form, inputs(launch(0, 0, 0, 20, 45), launch(0, 10, 0, 30, 60), 5));
        pressAceptar(form);
        QTest::qWait(1);
        const QImage shown = storedPixels(form);
        QVERIFY(anyTraceColour(form.plot().raster()));
        QCOMPARE(missingBorderLines(shown, form, *plot).join(QStringLiteral(", ")), QString());
    }

    void readoutUsesTheUsersDecimalSeparator()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        Form1 form;
        setSliders(form, inputs(launch(0, 0, 0, 20, 45), launch(0, 10, 0, 30, 60), 5));
        pressAceptar(form);
        QLocale::setDefault(previous);
        // 70.710548 with Spain's decimal comma, and no grouping anywhere.
        QCOMPARE(child<QLabel>(&form, "Label27")->text(), QStringLiteral("70,7"));
        for (const QString& text : readoutOf(form)) QCOMPARE(text.count(QLatin1Char(',')), 1);
    }

    void darkThemeKeepsThePlotReadable()
    {
        const QPalette light = QApplication::palette();
        {
            // A light theme: the surface keeps the desktop's colours.
            Form1 form;
            QCOMPARE(form.plot().palette().color(QPalette::Window), light.color(QPalette::Window));
            QCOMPARE(form.plot().palette().color(QPalette::WindowText), light.color(QPalette::WindowText));
        }
        QPalette dark = light;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            dark.setColor(group, QPalette::Window, QColor(53, 53, 53));
            dark.setColor(group, QPalette::WindowText, QColor(230, 230, 230));
            dark.setColor(group, QPalette::Base, QColor(42, 42, 42));
            dark.setColor(group, QPalette::Text, QColor(230, 230, 230));
        }
        QApplication::setPalette(dark);
        Form1 form;
        QApplication::setPalette(light);
        QCOMPARE(form.palette().color(QPalette::Window), QColor(53, 53, 53));

        setSliders(form, inputs(launch(0, 0, 0, 20, 45), launch(0, 10, 0, 30, 60), 5));
        pressAceptar(form);
        const QImage& raster = form.plot().raster();
        const QColor background = raster.pixelColor(raster.width() - 1, 0);
        const QColor numbers = form.plot().palette().color(QPalette::WindowText);
        // Contrast as the web's accessibility guidelines measure it: at least
        // 3 to 1 for lines and marks, 4.5 to 1 for text.
        const auto luminance = [](const QColor& c) {
            const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const auto contrast = [&](const QColor& a, const QColor& b) {
            const qreal la = luminance(a), lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        QVERIFY(contrast(Qt::black, background) >= 3.0);
        QVERIFY(contrast(QColor(kBlueTrace), background) >= 3.0);
        QVERIFY(contrast(QColor(kRedTrace), background) >= 3.0);
        QVERIFY(contrast(numbers, background) >= 4.5);
        // The run drew on it: both traces and the black frame.
        int blue = 0, red = 0, black = 0;
        for (int y = 0; y < raster.height(); ++y) {
            for (int x = 0; x < raster.width(); ++x) {
                const QRgb c = raster.pixel(x, y);
                blue += c == kBlueTrace, red += c == kRedTrace, black += c == qRgb(0, 0, 0);
            }
        }
        QVERIFY(blue > 0 && red > 0 && black > 0);
    }

    void textStandsAtTheCurrentPositionOverTheDrawing()
    {
        PlotSurface surface(QStringLiteral("Picture1"), QPoint(0, 0), nullptr);
        balvento::PlotCanvas& canvas = surface;
        canvas.clear();
        const QRgb background = surface.palette().color(QPalette::Window).rgb();
        QVERIFY(background != kBlueTrace);

        // A blank printed over a point leaves the point: no background painted.
        canvas.drawPoint(1500.0f, 1500.0f, balvento::kFirstTrace);
        canvas.drawLine(1500.0f, 1500.0f, 1500.0f, 1500.0f);
        canvas.printText(" ");
        QVERIFY(blockIs(surface.raster(), 100, 100, kBlueTrace));

        // The character cell's top-left corner is at the current position.
        canvas.drawLine(3000.0f, 1500.0f, 3000.0f, 1500.0f);
        canvas.printText("8");
        const QFontMetrics metrics(surface.font());
        QRect inked;
        for (int y = 0; y < kSurface.height(); ++y) {
            for (int x = 150; x < kSurface.width(); ++x) {
                if (!blockIs(surface.raster(), x, y, background)) inked |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!inked.isEmpty());
        QVERIFY(inked.left() >= 200 && inked.left() < 200 + metrics.horizontalAdvance(QLatin1Char('8')));
        QVERIFY(inked.top() >= 100 && inked.top() < 100 + metrics.ascent());
        QVERIFY(inked.bottom() < 100 + metrics.height());
    }

    void pointsOffTheSurfaceAreClipped()
    {
        PlotSurface surface(QStringLiteral("Picture1"), QPoint(0, 0), nullptr);
        balvento::PlotCanvas& canvas = surface;
        canvas.clear();
        const QImage blank = surface.raster().copy();
        for (const auto& [x, y] : {std::pair{-1.0f, 100.0f}, {100.0f, -0.5f}, {8010.0f, 100.0f}, {100.0f, 5505.0f}}) {
            canvas.drawPoint(x, y, balvento::kSecondTrace);
        }
        QVERIFY(surface.raster() == blank);
        // The last pixel of the surface still holds a point.
        canvas.drawPoint(7999.0f, 5499.0f, balvento::kSecondTrace);
        QVERIFY(blockIs(surface.raster(), kSurface.width() - 1, kSurface.height() - 1, kRedTrace));
        canvas.clear();
        QVERIFY(surface.raster() == blank);
    }
};

QTEST_MAIN(PlotTest)
#include "plot_test.moc"
