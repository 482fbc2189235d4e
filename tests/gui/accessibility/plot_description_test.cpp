// What the plot says, against the core, for a few runs. Its summary at the
// Tab stop: which curve rises higher and which goes farther, by how much,
// and where each starts and ends, in exact sentences worked out here from the
// account. Its details, in the review of the window and one by one under the
// arrow keys: for each projectile the start, the highest point and the end
// of its curve where the models put them, or that it does not show, then the
// scale numbers the frame prints, each number in order.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "gui/accessibility/readout_group.h"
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

QString pointOf(const CurvePoint& point)
{
    return QStringLiteral("horizontal %1 altura %2").arg(textOf(point.x), textOf(point.y));
}

// The summary of two curves that end inside the plot, one of them perhaps
// under the other all along.
QString expectedSummary(const balvento::PlotAccount& account)
{
    const CurveAccount& blue = account.curves.at(0);
    const CurveAccount& red = account.curves.at(1);
    const auto at = [](const CurvePoint& point) {
        return QStringLiteral("%1 y %2").arg(textOf(point.x), textOf(point.y));
    };
    if (!blue.seen) {
        return QStringLiteral("La curva roja tapa entera la azul. La roja sale de %1 y acaba en %2.")
            .arg(pointOf(red.start), at(red.last));
    }
    const double rise = blue.highest.y - red.highest.y;
    const double reach = std::abs(blue.last.x - blue.start.x) - std::abs(red.last.x - red.start.x);
    const bool higher = textOf(std::abs(rise)) != QStringLiteral("0.0");
    const bool farther = textOf(std::abs(reach)) != QStringLiteral("0.0");
    const char* const higherOne = rise > 0 ? "azul" : "roja";
    const char* const fartherOne = reach > 0 ? "azul" : "roja";
    QString said;
    if (higher && farther && QLatin1String(higherOne) == QLatin1String(fartherOne)) {
        said = QStringLiteral("La %1 sube %2 más y llega %3 más lejos.")
                   .arg(higherOne, textOf(std::abs(rise)), textOf(std::abs(reach)));
    } else {
        said = (higher ? QStringLiteral("La %1 sube %2 más").arg(higherOne, textOf(std::abs(rise)))
                       : QStringLiteral("Las dos suben igual"))
               + QStringLiteral(", ")
               + (farther ? QStringLiteral("la %1 llega %2 más lejos").arg(fartherOne, textOf(std::abs(reach)))
                          : QStringLiteral("llegan igual de lejos"))
               + QStringLiteral(".");
    }
    if (pointOf(blue.start) == pointOf(red.start)) {
        return said
               + QStringLiteral(" Las dos salen de %1, la azul acaba en %2, la roja acaba en %3.")
                     .arg(pointOf(blue.start), at(blue.last), at(red.last));
    }
    return said
           + QStringLiteral(" La azul sale de %1 y acaba en %2, la roja sale de %3 y acaba en %4.")
                 .arg(pointOf(blue.start), at(blue.last), at(red.start), at(red.last));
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
        const QString summary = reader->text(QAccessible::Description);
        QAccessibleTextInterface* text = reader->textInterface();
        QVERIFY(text != nullptr);
        const QString review = text->text(0, text->characterCount()).trimmed();
        const QString name = QStringLiteral("Gráfico de las trayectorias. ");
        QVERIFY2(review.startsWith(name + summary + QLatin1Char(' ')), qPrintable(review));
        const QString description = review.mid(name.size() + summary.size());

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
        // After the curves, each axis: its range, then every number, left to
        // right and top to bottom.
        const qsizetype axes = description.indexOf(QStringLiteral("Eje horizontal, "));
        QVERIFY2(axes >= 0, qPrintable(description));
        qsizetype at = axes;
        QVERIFY2(holdsInOrder(description, QStringList{horizontal.front(), horizontal.back()} + horizontal, at),
                 qPrintable(description));
        QVERIFY2(holdsInOrder(description, QStringList{vertical.front(), vertical.back()} + vertical, at),
                 qPrintable(description));

        if (first == Curve::None && second == Curve::None) {
            // Nothing traced: the summary says so with the ranges, and not a
            // number comes before the axes.
            QVERIFY(!account->curves.at(0).seen && !account->curves.at(1).seen);
            QCOMPARE(summary, QStringLiteral("Ninguna trayectoria, solo los ejes. En horizontal de %1 a %2, en "
                                             "vertical de %3 a %4.")
                                  .arg(horizontal.front(), horizontal.back(), vertical.back(), vertical.front()));
            QVERIFY2(!description.left(axes).contains(QRegularExpression(QStringLiteral("[0-9]"))),
                     qPrintable(description));
            return;
        }
        QCOMPARE(summary, expectedSummary(*account));
        const std::array<Curve, 2> expected{first, second};
        const std::array<const LaunchSpec*, 2> specs{&run.first, &run.second};
        for (std::size_t i = 0; i < 2; ++i) {
            const CurveAccount& curve = account->curves.at(i);
            const LaunchSpec& spec = *specs.at(i);
            const int projectile = int(i) + 1;
            QCOMPARE(curve.seen, expected.at(i) == Curve::Shows);
            QCOMPARE(curve.covered, expected.at(i) == Curve::Covered);
            const QString colour = projectile == 1 ? QStringLiteral("azul") : QStringLiteral("roja");
            const qsizetype named =
                description.indexOf(QStringLiteral("Curva %1 del proyectil %2, ").arg(colour).arg(projectile));
            if (!curve.seen) {
                // Not a line about it, nor a number before the axes but the
                // other curve's.
                QVERIFY2(named < 0, qPrintable(description));
                QVERIFY2(description.contains(curve.covered ? QStringLiteral("tapa entera la %1.").arg(colour)
                                                            : QStringLiteral("La curva %1 no se ve").arg(colour)),
                         qPrintable(description));
                continue;
            }
            QVERIFY2(named >= 0 && named < axes, qPrintable(description));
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
                const QString words = QStringLiteral("Curva %1 del proyectil %2, vuelve a su altura de lanzamiento en "
                                                     "horizontal %3.")
                                          .arg(colour)
                                          .arg(projectile)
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

    void arrowKeysTellTheDetailsOneByOne()
    {
        Form1 form;
        QVERIFY(balvento::testing::showActive(form));
        balvento::testing::setSliders(form, RunInputs{launch(0, 0, 0, 30, 45), launch(0, 0, 0, 30, 45, 2, 1), 5});
        QTest::mouseClick(form.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        const std::optional<balvento::PlotAccount>& account = form.plot().account();
        QVERIFY(account.has_value());
        const CurveAccount& blue = account->curves.at(0);
        const CurveAccount& red = account->curves.at(1);
        const auto& across = account->scale.horizontal;
        const auto& down = account->scale.vertical;
        auto* plot = form.findChild<QWidget*>("Picture1");
        plot->setFocus(Qt::TabFocusReason);
        QSignalSpy spoken(form.findChild<balvento::ReadoutGroup*>("readoutGroup"), &balvento::ReadoutGroup::spoken);
        const auto heard = [&spoken] {
            QStringList said;
            for (const QList<QVariant>& arguments : spoken) said << arguments.at(0).toString();
            spoken.clear();
            return said;
        };
        const QString blueSays = QStringLiteral("Curva azul del proyectil 1, ");
        const QString redSays = QStringLiteral("Curva roja del proyectil 2, ");
        const QString horizontalRange =
            QStringLiteral("Eje horizontal, de %1 a %2, seis números de izquierda a derecha.")
                .arg(textOf(across.front()), textOf(across.back()));
        // Each key, and the sentence it tells: Up and Down between the
        // curves and the axes, Left and Right along one, never past an end.
        const std::vector<std::pair<Qt::Key, QString>> steps{
            {Qt::Key_Down, blueSays + QStringLiteral("sale de %1.").arg(pointOf(blue.start))},
            {Qt::Key_Right, blueSays + QStringLiteral("lo más alto en %1.").arg(pointOf(blue.highest))},
            {Qt::Key_Right, blueSays
                                + QStringLiteral("vuelve a su altura de lanzamiento en horizontal %1.")
                                      .arg(textOf(blue.back.value().x))},
            {Qt::Key_Right, blueSays + QStringLiteral("acaba en %1.").arg(pointOf(blue.last))},
            {Qt::Key_Right, blueSays + QStringLiteral("acaba en %1.").arg(pointOf(blue.last))},
            {Qt::Key_Left, blueSays
                               + QStringLiteral("vuelve a su altura de lanzamiento en horizontal %1.")
                                     .arg(textOf(blue.back.value().x))},
            {Qt::Key_Down, redSays + QStringLiteral("sale de %1.").arg(pointOf(red.start))},
            {Qt::Key_Down, horizontalRange},
            {Qt::Key_Right, QStringLiteral("Número 1 del eje horizontal, %1.").arg(textOf(across.front()))},
            {Qt::Key_Right, QStringLiteral("Número 2 del eje horizontal, %1.").arg(textOf(across.at(1)))},
            {Qt::Key_Down, QStringLiteral("Eje vertical, de %1 a %2, seis números de arriba abajo.")
                               .arg(textOf(down.front()), textOf(down.back()))},
            {Qt::Key_Up, horizontalRange},
            {Qt::Key_Up, redSays + QStringLiteral("sale de %1.").arg(pointOf(red.start))},
            {Qt::Key_Up, blueSays + QStringLiteral("sale de %1.").arg(pointOf(blue.start))},
            {Qt::Key_Up, blueSays + QStringLiteral("sale de %1.").arg(pointOf(blue.start))},
        };
        for (const auto& [key, sentence] : steps) {
            QTest::keyClick(plot, key);
            QCOMPARE(heard(), QStringList{sentence});
            QCOMPARE(QApplication::focusWidget(), plot);
        }
        // A new run starts again from the top.
        QTest::mouseClick(form.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        heard();
        QTest::keyClick(plot, Qt::Key_Down);
        QCOMPARE(heard(), QStringList{blueSays + QStringLiteral("sale de %1.").arg(pointOf(blue.start))});
    }
};

QTEST_MAIN(PlotDescriptionTest)
#include "plot_description_test.moc"
