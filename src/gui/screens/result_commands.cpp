/*
 * Keeps the inputs of the last run that drew its curves, and offers their table and the plot's
 * picture through actions added to the screen. ran() takes a run's outcome and enables the actions
 * it can serve; showTable() later hands the stored inputs to a table window made on first use.
 * Copying and saving both start from plotPicture(), which asks the plot at the moment of the call
 * and does not depend on the stored inputs.
 */
#include "gui/screens/result_commands.h"

#include <cmath>

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>

#include "gui/screens/screen.h"
#include "gui/table/saved_file.h"
#include "gui/table/table_window.h"
#include "gui/widgets/plot_surface.h"

namespace balvento {
namespace {

// The action starts disabled; adding it to the screen is what lets its shortcut fire in that
// window.
QAction* newAction(QWidget& screen, const QString& text, const QString& tip, const QKeySequence& keys = {})
{
    auto* action = new QAction(text, &screen);
    action->setToolTip(tip);
    action->setStatusTip(tip);
    if (!keys.isEmpty()) {
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    action->setEnabled(false);
    screen.addAction(action);
    return action;
}

}  // namespace

ResultCommands::ResultCommands(QWidget& screen, PlotSurface& plot) : QObject(&screen), screen_(screen), plot_(plot)
{
    table_ = newAction(screen, tr("Tabla de valores"),
                       tr("Los valores del último cálculo a intervalos regulares y en cada suceso "
                          "(Ctrl+T). Pulse Aceptar primero."),
                       QKeySequence(Qt::CTRL | Qt::Key_T));
    table_->setObjectName(QStringLiteral("tableAction"));
    copyPlot_ =
        newAction(screen, tr("Copiar gráfico"), tr("Copia el gráfico como imagen, para pegarlo en un documento."));
    copyPlot_->setObjectName(QStringLiteral("copyPlotAction"));
    savePlot_ = newAction(screen, tr("Guardar gráfico..."), tr("Guarda el gráfico como imagen PNG."));
    savePlot_->setObjectName(QStringLiteral("savePlotAction"));
    // The table belongs to the screen: "Regresar" takes it away too.
    screen.installEventFilter(this);
    connect(table_, &QAction::triggered, this, &ResultCommands::showTable);
    connect(copyPlot_, &QAction::triggered, this, &ResultCommands::copyPlot);
    connect(savePlot_, &QAction::triggered, this, &ResultCommands::savePlot);
}

ResultCommands::~ResultCommands() = default;

bool ResultCommands::eventFilter(QObject* watched, QEvent* event)
{
    // window_ is a QPointer: null before the first opening and again if the window is deleted.
    if (watched == &screen_ && event->type() == QEvent::Hide && window_ != nullptr) window_->close();
    return QObject::eventFilter(watched, event);
}

void ResultCommands::ran(const RunInputs& inputs, const RunOutcome& outcome)
{
    if (outcome.result == RunResult::Refused) return;  // the screen is as it was
    copyPlot_->setEnabled(true);
    savePlot_->setEnabled(true);
    // After axes alone, lastDrawn_ and the table stay with the earlier curves, if there were any.
    if (outcome.result != RunResult::Drawn) return;
    lastDrawn_ = inputs;
    table_->setEnabled(true);
    // An open table follows the screen's newest drawn run, the focus left
    // on the screen.
    if (window_ != nullptr && window_->isVisible()) window_->followRun(inputs);
}

void ResultCommands::showTable()
{
    // This is public, so it can be called before a run has drawn, whatever the action's state.
    if (!lastDrawn_) return;
    if (window_ == nullptr) window_ = new TableWindow(&screen_);
    const auto* screen = qobject_cast<const Screen*>(&screen_);
    window_->showTable(*lastDrawn_, screen != nullptr ? screen->layoutScale() : 1.0);
}

QImage ResultCommands::plotPicture() const
{
    // At a pixel ratio of 1 this gives 2, and 2 x 96 / 0.0254 rounds to 7559 dots per metre,
    // counting 96 screen pixels to the inch.
    const qreal ratio = 2.0 * plot_.devicePixelRatioF();
    QImage picture = plot_.pictureAt(ratio);
    // Pasted into a document, it takes the size it has on the screen.
    const int dotsPerMetre = static_cast<int>(std::lround(ratio * 96.0 / 0.0254));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    return picture;
}

QByteArray ResultCommands::plotPng() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name to tell it by.
    plotPicture().save(&buffer, "PNG");
    return bytes;
}

void ResultCommands::copyPlot()
{
    QGuiApplication::clipboard()->setImage(plotPicture());
}

void ResultCommands::savePlot()
{
    // The picture is encoded before saveWithDialog() starts, so a later run does not change what
    // is saved.
    saveWithDialog(&screen_, tr("Guardar el gráfico"), tr("grafico-de-trayectorias.png"), tr("Imágenes PNG (*.png)"),
                   plotPng(), tr("el gráfico"));
}

}  // namespace balvento
