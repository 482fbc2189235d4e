// What the plot's description says, against the core, for a few runs: the
// scale numbers the frame prints, and for each projectile the start, the
// highest point and the end of its curve where the models put them, or that
// it does not show. The words themselves are not repeated here: each number
// the account holds must appear in the description, in order.
#include <algorithm>
#include <cmath>
#include <optional>

#include <QAccessible>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "gui/application/accessible_interfaces.h"
#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/widgets/plot_surface.h"
#include "model/angle.h"
#include "model/free_flight.h"
#include "model/linear_drag.h"
#include "plot/number_text.h"
#include "plot/tracing.h"
#include "run/plot_account.h"
#include "run/readout_cells.h"
#include "support/launch.h"
#include "support/recording_canvas.h"

using balvento::CurveAccount;
using balvento::CurvePoint;
using balvento::Form1;
using balvento::LaunchSpec;
using balvento::numberText;
using balvento::PlotSurface;
using balvento::RunInputs;
using balvento::testing::launch;

namespace {

constexpr double kGravity = 9.8;

enum class Curve { Shows, Covered, None };

bool hasDrag(const LaunchSpec& spec)
{
    return spec.C != 0 && spec.m != 0;
}

CurvePoint positionAt(const LaunchSpec& spec, double tau)
{
    const balvento::Position p =
        hasDrag(spec) ? balvento::LinearDrag::position(spec, tau) : balvento::FreeFlight::position(spec, tau);
    return {p.x, p.y};
}

// The first instant the tracing samples a projectile at: its launch, or the
// first sample after it.
double firstSample(const LaunchSpec& spec, const RunInputs& run)
{
    const std::int16_t start = balvento::tStart(run);
    for (int column = balvento::kFirstColumn; column <= balvento::kLastColumn; ++column) {
        const double tau = balvento::sampleTime(column, start, run.t);
        if (tau >= spec.to) return tau;
    }
    return run.t;
}

// Where the vertical speed is zero, in closed form, held to the flight.
double apexTime(const LaunchSpec& spec, const RunInputs& run)
{
    const double up = spec.Vo * std::sin(balvento::radiansOf(spec.Oo));
    double elapsed = 0.0;
    if (up > 0.0) {
        elapsed = hasDrag(spec) ? (double(spec.m) / spec.C) * std::log(1.0 + (spec.C * up) / (spec.m * kGravity))
                                : up / kGravity;
    }
    return std::clamp(spec.to + elapsed, firstSample(spec, run), double(run.t));
}

// Each text, in turn, after the last one found.
bool holdsInOrder(const QString& text, const QStringList& parts, qsizetype& from)
{
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0) return false;
        from = at + part.size();
    }
    return true;
}

QString textOf(double value)
{
    return QString::fromStdString(numberText(value));
}

}  // namespace

Q_DECLARE_METATYPE(Curve)

class PlotDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        balvento::installAccessibleInterfaces();
        // The fixed decimal point of the core's texts.
        QLocale::setDefault(QLocale::c());
    }

    void descriptionIsTheCoresPlot_data()
    {
        QTest::addColumn<RunInputs>("run");
        QTest::addColumn<Curve>("first");
        QTest::addColumn<Curve>("second");
        // The guide's activities: both free, one with resistance, a vertical
        // launch, the red curve over the whole blue one, and the axes alone.
        QTest::newRow("both free") << RunInputs{launch(0, 0, 0, 40, 30), launch(0, 0, 0, 40, 60), 8} << Curve::Shows
                                   << Curve::Shows;
        QTest::newRow("projectile 2 against the air")
            << RunInputs{launch(0, 0, 0, 30, 45), launch(0, 0, 0, 30, 45, 2, 1), 5} << Curve::Shows << Curve::Shows;
        QTest::newRow("both against the air, launched apart")
            << RunInputs{launch(0, -10, 0, 0, 0, 4, 1), launch(2, 10, 0, 20, 60, 5, 1), 10} << Curve::Shows
            << Curve::Shows;
        QTest::newRow("vertical launches")
            << RunInputs{launch(0, -20, 0, 30, 90), launch(0, 20, 50, 10, -90), 2} << Curve::Shows << Curve::Shows;
        QTest::newRow("the blue curve under the red")
            << RunInputs{launch(0, 0, 0, 30, 60), launch(0, 0, 0, 30, 60), 3} << Curve::Covered << Curve::Shows;
        QTest::newRow("resistance without mass: the axes alone")
            << RunInputs{launch(0, 0, 0, 30, 45, 2, 1), launch(0, 0, 0, 30, 45, 0, 5), 4} << Curve::None << Curve::None;
    }

    void descriptionIsTheCoresPlot()
    {
        QFETCH(RunInputs, run);
        QFETCH(Curve, first);
        QFETCH(Curve, second);
        Form1 form;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(form.findChild<QWidget*>("Picture1"));
        QVERIFY(!form.plot().account());
        balvento::testing::setSliders(form, run);
        QTest::mouseClick(form.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        const std::optional<balvento::PlotAccount>& account = form.plot().account();
        QVERIFY(account.has_value());
        const QString description = reader->text(QAccessible::Description);

        // The core's own run: the twelve numbers the frame prints, vertical
        // axis first, and the readout at the end time.
        balvento::testing::RecordingCanvas canvas;
        balvento::testing::RecordingReadout readout;
        balvento::runSimulation(run, canvas, readout);
        const auto printed = canvas.ofKind(balvento::testing::CanvasCall::Kind::Text);
        QCOMPARE(printed.size(), std::size_t{12});
        QStringList horizontal;
        QStringList vertical;
        for (std::size_t i = 0; i < 6; ++i) {
            QCOMPARE(numberText(account->scale.vertical.at(i)), printed.at(i).text);
            QCOMPARE(numberText(account->scale.horizontal.at(i)), printed.at(6 + i).text);
            vertical << QString::fromStdString(printed.at(i).text);
            horizontal << QString::fromStdString(printed.at(6 + i).text);
        }
        // The ranges, then every number: left to right, top to bottom.
        qsizetype at = 0;
        QVERIFY2(
            holdsInOrder(description, {horizontal.front(), horizontal.back(), vertical.back(), vertical.front()}, at),
            qPrintable(description));
        QVERIFY2(holdsInOrder(description, horizontal + vertical, at), qPrintable(description));

        if (first == Curve::None && second == Curve::None) {
            // Nothing traced: not a number more.
            QVERIFY(!account->curves.at(0).seen && !account->curves.at(1).seen);
            QVERIFY2(!description.mid(at).contains(QRegularExpression(QStringLiteral("[0-9]"))),
                     qPrintable(description));
            return;
        }
        const std::array<Curve, 2> expected{first, second};
        const std::array<const LaunchSpec*, 2> specs{&run.first, &run.second};
        for (std::size_t i = 0; i < 2; ++i) {
            const CurveAccount& curve = account->curves.at(i);
            const LaunchSpec& spec = *specs.at(i);
            const int projectile = int(i) + 1;
            QCOMPARE(curve.seen, expected.at(i) == Curve::Shows);
            QCOMPARE(curve.covered, expected.at(i) == Curve::Covered);
            const qsizetype named = description.indexOf(QStringLiteral("%1,").arg(projectile), at);
            QVERIFY2(named >= 0, qPrintable(description));
            if (!curve.seen) {
                // Not a number about it.
                const qsizetype next = description.indexOf(QStringLiteral("%1,").arg(projectile + 1), named + 2);
                const QString about = description.mid(named + 2, next < 0 ? -1 : next - named - 2);
                QVERIFY2(!about.contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(about));
                continue;
            }
            // Where the models put the projectile: at its first sample, at
            // the end time as the readout tells it, and at the top of the
            // flight up to what the samples' spacing allows.
            const CurvePoint start = positionAt(spec, firstSample(spec, run));
            QCOMPARE(curve.start.x, start.x);
            QCOMPARE(curve.start.y, start.y);
            QCOMPARE(numberText(curve.last.x),
                     readout.captions.at(balvento::readoutLabelOf(projectile, balvento::ReadoutRow::X)));
            QCOMPARE(numberText(curve.last.y),
                     readout.captions.at(balvento::readoutLabelOf(projectile, balvento::ReadoutRow::Y)));
            QCOMPARE(curve.end, CurveAccount::End::Ends);
            const CurvePoint apex = positionAt(spec, apexTime(spec, run));
            // A top inside the flight is where the closed form puts it, not
            // the sample nearest it; otherwise the highest sample.
            const double up = spec.Vo * std::sin(balvento::radiansOf(spec.Oo));
            const bool topped = up > 0.0 && apexTime(spec, run) < run.t;
            const double step = topped ? 0.0 : double(run.t - balvento::tStart(run)) / 7000.0;
            QVERIFY2(std::abs(curve.highest.y - apex.y) <= kGravity * step * step + 1e-9,
                     qPrintable(QStringLiteral("highest %1, apex %2").arg(curve.highest.y).arg(apex.y)));
            QVERIFY(std::abs(curve.highest.x - apex.x) <= (spec.Vo + 1.0) * step + 1e-9);
            // Back at the launch height after twice the rise, in free flight.
            const double back = spec.to + (2.0 * up / kGravity);
            if (!hasDrag(spec) && topped && back < run.t) {
                QVERIFY(curve.back.has_value());
                const QString words = QStringLiteral("Vuelve a su altura de lanzamiento en horizontal %1.")
                                          .arg(textOf(positionAt(spec, back).x));
                QVERIFY2(description.contains(words), qPrintable(description));
            }
            qsizetype from = named;
            QVERIFY2(holdsInOrder(description,
                                  {textOf(curve.start.x), textOf(curve.start.y), textOf(curve.highest.x),
                                   textOf(curve.highest.y), textOf(curve.last.x), textOf(curve.last.y)},
                                  from),
                     qPrintable(description));
        }
    }
};

QTEST_MAIN(PlotDescriptionTest)
#include "plot_description_test.moc"
