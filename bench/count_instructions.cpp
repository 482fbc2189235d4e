// One subject of the benchmarks, repeated, for callgrind to count its
// instructions (scripts/bench-instructions): the floor, the run into the
// plot's raster, or the whole click on "Aceptar". A count is the same from
// run to run whatever else the machine does, which a time on a shared machine
// is not. Only the repetitions are counted, after one that is not: the
// process runs with instrumentation off until they start.
//
//   valgrind --tool=callgrind --instr-atstart=no count_instructions floor|raster|click [RUNS]
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/widgets/plot_surface.h"
#include "run/run.h"
#include "support/paint_wait.h"
#include "support/run_fixture.h"

namespace balvento::bench {
namespace {

template <typename Run>
void counted(int runs, Run run)
{
    run();
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < runs; ++i) run();
    CALLGRIND_STOP_INSTRUMENTATION;
}

int countFloor(const RunInputs& inputs, int runs)
{
    const PlotBox combined =
        combinePlotBoxes(computePlotBox(inputs.first, inputs.t), computePlotBox(inputs.second, inputs.t));
    static FloorPoints points;
    counted(runs, [&] { floorPass(inputs, combined, points); });
    return points.count == kSamples ? 0 : 1;
}

int countRasterRun(const RunInputs& inputs, int runs)
{
    PlotSurface surface(QStringLiteral("Picture1"), QPoint(0, 0), nullptr);
    CaptionStore readout;
    if (!runMatchesFloor(inputs)) return 1;
    bool drawn = true;
    counted(runs, [&] { drawn = drawn && runSimulation(inputs, surface, readout).result == RunResult::Drawn; });
    return drawn ? 0 : 1;
}

int countClick(const RunInputs& inputs, int runs)
{
    Form1 form;
    testing::setSliders(form, inputs);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    auto* aceptar = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    PaintCounter painted;
    form.findChild<QWidget*>(QStringLiteral("Picture1"))->installEventFilter(&painted);
    bool repainted = true;
    counted(runs, [&] {
        const int before = painted.count;
        QTest::mouseClick(aceptar, Qt::LeftButton);
        repainted = repainted && awaitPaint(painted, before);
    });
    return repainted ? 0 : 1;
}

}  // namespace
}  // namespace balvento::bench

int main(int argc, char** argv)
{
    using namespace balvento::bench;
    const std::string_view subject = argc > 1 ? argv[1] : "";
    const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
    if (runs < 1 || (subject != "floor" && subject != "raster" && subject != "click")) {
        std::fprintf(stderr, "usage: count_instructions floor|raster|click [RUNS]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    const QApplication application(qtArgc, argv);
    const balvento::RunInputs inputs = representativeInputs();
    if (subject == "floor") return countFloor(inputs, runs);
    if (subject == "raster") return countRasterRun(inputs, runs);
    return countClick(inputs, runs);
}
