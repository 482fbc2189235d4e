#pragma once

#include <optional>

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>

#include "gui/table/table_window.h"
#include "run/run.h"

class QAction;
class QWidget;

namespace balvento {

class PlotSurface;

// What the simulation screen offers of a run's result: "Tabla de valores"
// (Ctrl+T), the table of the last run that drew its curves, in a window of
// its own; "Copiar gráfico" and "Guardar gráfico...", the plot as a picture.
// Each action is disabled until a run has given it something, and its
// shortcut is the screen's.
class ResultCommands final : public QObject {
    Q_OBJECT

public:
    ResultCommands(QWidget& screen, PlotSurface& plot);
    ~ResultCommands() override;

    // After each press of "Aceptar": a run that drew its curves is the
    // table's; any run that drew (the axes alone too) has a picture.
    void ran(const RunInputs& inputs, const RunOutcome& outcome);

    // The run whose table the window shows; none before a run has drawn.
    const std::optional<RunInputs>& lastDrawn() const noexcept { return lastDrawn_; }

    QAction& tableAction() const noexcept { return *table_; }
    QAction& copyPlotAction() const noexcept { return *copyPlot_; }
    QAction& savePlotAction() const noexcept { return *savePlot_; }
    QList<QAction*> actions() const { return {table_, copyPlot_, savePlot_}; }

    // The window, once opened.
    TableWindow* tableWindow() const noexcept { return window_; }

    // The plot at twice the screen's pixel ratio, as drawn, light.
    QImage plotPicture() const;
    // The picture as PNG bytes.
    QByteArray plotPng() const;

    void showTable();
    void copyPlot();
    void savePlot();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& screen_;
    PlotSurface& plot_;
    QAction* table_ = nullptr;
    QAction* copyPlot_ = nullptr;
    QAction* savePlot_ = nullptr;
    std::optional<RunInputs> lastDrawn_;
    QPointer<TableWindow> window_;
};

}  // namespace balvento
