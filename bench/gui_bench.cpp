// "Aceptar" on the screens, against the bare computation of its samples:
// first the run drawing into the real raster of the plot surface, then the
// whole click on the simulation screen until the plot has repainted. Runs on
// Qt's offscreen platform unless another one is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/screens/result_commands.h"
#include "gui/table/table_window.h"
#include "gui/widgets/plot_surface.h"
#include "run/run.h"
#include "support/paint_wait.h"
#include "support/ratio_main.h"
#include "support/run_fixture.h"

namespace balvento::bench {
namespace {

using balvento::testing::setSliders;

// One application for the whole process, made on the first benchmark that
// needs it. Never destroyed: Qt must not be torn down after main() returns.
QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_gui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The same floor as bench_core's, measured here, side by side with the screens.
BENCHMARK(Floor)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// The same run as bench_core's WholeRun, against a canvas that only keeps the
// points: side by side with RasterRun it shows what the drawing itself costs.
void WholeRun(benchmark::State& state)
{
    const RunInputs inputs = representativeInputs();
    PointStore canvas;
    CaptionStore readout;
    for (auto _ : state) {
        benchmark::DoNotOptimize(runSimulation(inputs, canvas, readout));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kSamples));
}
BENCHMARK(WholeRun)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// Whether every point of the floor has its trace colour in the raster: the
// run timed is the run the floor computes.
bool rasterHoldsFloor(const RunInputs& inputs, const QImage& raster)
{
    const PlotBox combined =
        combinePlotBoxes(computePlotBox(inputs.first, inputs.t), computePlotBox(inputs.second, inputs.t));
    static FloorPoints floor;
    floorPass(inputs, combined, floor);
    if (floor.count != kSamples) return false;
    const qreal ratio = raster.devicePixelRatio();
    for (std::size_t i = 0; i < floor.count; ++i) {
        const int x = static_cast<int>(surfacePixel(floor.points[i].x) * ratio);
        const int y = static_cast<int>(surfacePixel(floor.points[i].y) * ratio);
        const QRgb pixel = raster.pixel(x, y);
        if (pixel != qRgb(0, 0, 225) && pixel != qRgb(225, 0, 0)) return false;
    }
    return true;
}

// One runSimulation as "Aceptar" calls it, into Picture1's raster: boxes,
// gate, clear, the frame with its scale numbers, the tracing, and the readout
// texts into a sink that keeps them. No window is shown, so nothing is
// painted on the screen; that is what Click adds.
void RasterRun(benchmark::State& state)
{
    application();
    const RunInputs inputs = representativeInputs();
    PlotSurface surface(QStringLiteral("Picture1"), QPoint(0, 0), nullptr);
    CaptionStore readout;
    if (!runMatchesFloor(inputs) || runSimulation(inputs, surface, readout) != RunResult::Drawn
        || !rasterHoldsFloor(inputs, surface.raster())) {
        state.SkipWithError("the run does not draw the floor's points");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(runSimulation(inputs, surface, readout));
        benchmark::DoNotOptimize(surface.raster().constBits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kSamples));
}
BENCHMARK(RasterRun)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// The whole click, as the user makes it: a mouse press and release on
// "Aceptar" in a shown simulation screen, the run it triggers, and the event
// loop handling what the run posted until Picture1 has been painted from its
// raster into the window's backing store and flushed (the readout labels
// repaint in the same pass).
void Click(benchmark::State& state)
{
    application();
    const RunInputs inputs = representativeInputs();
    Form1 form;
    setSliders(form, inputs);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the simulation screen was never exposed");
        return;
    }
    auto* aceptar = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* picture = form.findChild<QWidget*>(QStringLiteral("Picture1"));
    PaintCounter painted;
    picture->installEventFilter(&painted);
    QTest::mouseClick(aceptar, Qt::LeftButton);
    if (!awaitPaint(painted, 0) || !rasterHoldsFloor(inputs, form.plot().raster())) {
        state.SkipWithError("the click does not paint the floor's points");
        return;
    }
    for (auto _ : state) {
        const int before = painted.count;
        QTest::mouseClick(aceptar, Qt::LeftButton);
        if (!awaitPaint(painted, before)) {
            state.SkipWithError("Picture1 was not repainted after the click");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kSamples));
}
BENCHMARK(Click)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// Ctrl+T after a run, as a student presses it, until the table's cells have
// been painted: the window made (its first opening, the slowest), the core's
// table of the run and its texts, the columns sized to their contents, the
// window shown and its view painted. The window is deleted again, untimed,
// so that each press makes it anew.
void TableWindowShown(benchmark::State& state)
{
    application();
    const RunInputs inputs = representativeInputs();
    Form1 form;
    setSliders(form, inputs);
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        state.SkipWithError("the simulation screen was never active");
        return;
    }
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    PaintCounter painted;
    for (auto _ : state) {
        painted.count = 0;
        QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
        TableWindow* window = form.results().tableWindow();
        if (window == nullptr) {
            state.SkipWithError("Ctrl+T opened no table");
            break;
        }
        window->view().viewport()->installEventFilter(&painted);
        if (!awaitPaint(painted, 0)) {
            state.SkipWithError("the table was never painted");
            break;
        }
        state.PauseTiming();
        delete window;
        QCoreApplication::processEvents();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) state.SkipWithError("the simulation screen lost the focus");
        state.ResumeTiming();
    }
}
BENCHMARK(TableWindowShown)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

const RegisterRatio rasterRunGoal("RasterRun", "Floor", 2.0);
const RegisterRatio clickGoal("Click", "Floor", 2.5);
// 100 ms, against the floor's 350 us on the machine of bench/README.md.
const RegisterRatio tableGoal("TableWindowShown", "Floor", 285.0);

}  // namespace
}  // namespace balvento::bench
