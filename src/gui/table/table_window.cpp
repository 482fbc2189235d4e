/*
 * Builds a run's value table from its inputs, shows it in a window and hands it on as clipboard
 * text or CSV. Opening the window, a newer run and a change of interval all meet in fillTable(),
 * which replaces the model's table and brings the interval list, the summary and the current cell
 * into line with it. The model then holds both the table and the separator it was written with,
 * and the copy and save paths read from there. inputs_ remembers the last inputs that gave a
 * table, so that a new interval can be computed without the caller.
 */
#include "gui/table/table_window.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "gui/layout/twips.h"
#include "gui/layout/window_frame.h"
#include "gui/table/saved_file.h"
#include "gui/table/table_model.h"
#include "run/slider_table.h"

namespace balvento {
namespace {

std::string userSeparator()
{
    // Read anew at each fill, so a changed default locale takes effect with the next table, not in
    // the one already shown.
    return QLocale().decimalPoint().toStdString();
}

// "0,2 s"
QString intervalText(int tenths, const std::string& separator)
{
    // Whole seconds drop the decimal part: with a comma as separator, 10 gives "1", 25 gives "2,5"
    // and 2 gives "0,2".
    const QString seconds =
        tenths % 10 == 0
            ? QString::number(tenths / 10)
            : QStringLiteral("%1%2%3").arg(tenths / 10).arg(QString::fromStdString(separator)).arg(tenths % 10);
    return QCoreApplication::translate("balvento::TableWindow", "%1 s").arg(seconds);
}

// "to 0, Xo 0, Yo 0, Vo 20, Oo 45, m 0, C 0": a projectile's seven sliders
// by their captions, the part of kSliders' field after "first." or "second.".
QString slidersOf(const SliderValues& values, std::size_t from)
{
    QStringList parts;
    for (std::size_t i = from; i < from + 7; ++i) {
        // Without a point indexOf() gives -1, so mid(0) keeps the whole field.
        const QString field = QString::fromUtf8(kSliders.at(i).field);
        parts << QStringLiteral("%1 %2").arg(field.mid(field.indexOf(QLatin1Char('.')) + 1)).arg(values.at(i));
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace

ValueTableView::ValueTableView(QWidget* parent) : QTableView(parent) {}

void ValueTableView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// The first projectile's sliders start at position 0 and the second's at 7. Both texts go into one
// arg() call, which fills %1 and %2 together; the later calls then take the lowest marker left, %3
// and then %4, so their order matters.
QString tableSummary(const ValueTable& table, const std::string& decimalSeparator)
{
    const SliderValues values = sliderValuesOf(table.inputs);
    return QCoreApplication::translate(
               "balvento::TableWindow",
               "Valores del último Aceptar que dibujó. Proyectil 1 (azul): %1. Proyectil 2 (rojo): %2. "
               "Hasta t %3. Una fila cada %4 y una en cada suceso.")
        .arg(slidersOf(values, 0), slidersOf(values, 7))
        .arg(table.inputs.t)
        .arg(intervalText(table.intervalTenths, decimalSeparator));
}

TableWindow::TableWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("tableWindow"));
    // The owner's font and palette, the screen's scale and zoom with them.
    setAttribute(Qt::WA_WindowPropagation);
    // kTitle is only marked for translation where it is declared; tr() looks it up here.
    setWindowTitle(tr(kTitle));

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("tableSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* intervalCaption = new QLabel(tr("&Intervalo entre filas:"), this);
    interval_ = new QComboBox(this);
    interval_->setObjectName(QStringLiteral("tableInterval"));
    intervalCaption->setBuddy(interval_);
    copy_ = new QPushButton(tr("&Copiar"), this);
    copy_->setObjectName(QStringLiteral("tableCopy"));
    copy_->setToolTip(tr("Copia lo seleccionado para pegarlo en una hoja de cálculo (Ctrl+C; Ctrl+A "
                         "selecciona toda la tabla)."));
    save_ = new QPushButton(tr("&Guardar CSV..."), this);
    save_->setObjectName(QStringLiteral("tableSave"));
    save_->setToolTip(tr("Guarda la tabla entera como archivo CSV, que abre una hoja de cálculo."));

    model_ = new ValueTableModel(this);
    // Later palettes arrive through changeEvent(); this gives the headers the one the window
    // starts with.
    model_->setHeaderPalette(palette());
    view_ = new ValueTableView(this);
    view_->setObjectName(QStringLiteral("valueTable"));
    view_->setModel(model_);
    view_->setAccessibleName(tr("Tabla de valores"));
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    view_->verticalHeader()->hide();
    // Rows as high as their text needs, so that more of them show at once.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->setAlternatingRowColors(true);
    view_->setWordWrap(false);

    auto* controls = new QHBoxLayout;
    controls->addWidget(intervalCaption);
    controls->addWidget(interval_);
    controls->addStretch(1);
    controls->addWidget(copy_);
    controls->addWidget(save_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addLayout(controls);
    layout->addWidget(view_, 1);
    setLayoutScale(1.0);

    // Esc closes the window, as it would a dialog's.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Works whichever of the window's controls has the focus, the table included.
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    connect(view_, &ValueTableView::copyRequested, this, &TableWindow::copySelection);
    connect(copy_, &QPushButton::clicked, this, &TableWindow::copySelection);
    connect(save_, &QPushButton::clicked, this, &TableWindow::saveCsv);
    // activated comes only from the user's choice, not from code that changes the list.
    // fillTable() clears and refills the list, and with currentIndexChanged that would call back
    // into setInterval().
    connect(interval_, &QComboBox::activated, this, [this](int at) { setInterval(interval_->itemData(at).toInt()); });
}

TableWindow::~TableWindow() = default;

void TableWindow::setLayoutScale(double scale)
{
    // The screens' margin, 120 twips, and half of it between the parts.
    const int margin = pixelsFromTwips(120, scale);
    layout()->setContentsMargins(margin, margin, margin, margin);
    layout()->setSpacing(pixelsFromTwips(60, scale));
    // Item 1 is the row of controls, by the order in which the constructor adds them: summary,
    // controls, view. A nested layout that has been given its own spacing no longer follows its
    // parent's, so it is set again here.
    if (auto* controls = qobject_cast<QBoxLayout*>(layout()->itemAt(1)->layout())) {
        controls->setSpacing(pixelsFromTwips(60, scale));
    }
}

// The table is filled before the window is measured, since fitToTable() works from the columns and
// rows it holds, and the window is sized before it appears.
void TableWindow::showTable(const RunInputs& inputs, double layoutScale)
{
    setLayoutScale(layoutScale);
    fillTable(inputs, 0);
    fitToTable();
    // Raising a minimized window would not restore it.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    view_->setFocus();
    // On a first showing nothing is current yet, and the arrow keys need a cell to start from. On
    // later ones fillTable() has already kept the place.
    if (!view_->currentIndex().isValid()) view_->setCurrentIndex(model_->index(0, 0));
}

void TableWindow::followRun(const RunInputs& inputs)
{
    fillTable(inputs, 0);
}

void TableWindow::setInterval(int tenths)
{
    // Choosing the interval already shown would only rebuild the same table.
    if (model_->table() && model_->table()->intervalTenths == tenths) return;
    fillTable(inputs_, tenths);
}

void TableWindow::fillTable(const RunInputs& inputs, int tenths)
{
    ValueTableResult result = valueTableOf(inputs, tenths);
    // Nothing has been touched up to here, so without a table the window keeps its earlier one,
    // with the inputs and summary that belong to it.
    if (!result.table) return;  // the screen asks only for runs that drew
    inputs_ = inputs;
    const std::string separator = userSeparator();
    const int row = view_->currentIndex().row();
    const int column = std::max(0, view_->currentIndex().column());
    // The instant is read before setTable() replaces the rows it comes from. -1 stands for no
    // current cell, or no table yet.
    const double at = row >= 0 && model_->table() ? model_->table()->rows.at(static_cast<std::size_t>(row)).t : -1.0;
    model_->setTable(std::move(*result.table), separator);

    // The chosen interval in the choice, written with the user's separator.
    interval_->clear();
    for (const int step : kTableIntervals) interval_->addItem(intervalText(step, separator), step);
    // The interval is read back from the table because `tenths` may be 0, which leaves the choice
    // to the run.
    interval_->setCurrentIndex(interval_->findData(model_->table()->intervalTenths));

    const QString summary = tableSummary(*model_->table(), separator);
    summary_->setText(summary);
    view_->setAccessibleDescription(summary);
    setAccessibleDescription(summary);

    // The focus stays at the same instant, or the last before it.
    if (at >= 0.0) {
        const auto& rows = model_->table()->rows;
        // Needs the rows in ascending order of t. With rows at 0, 0.5 and 1, an instant of 0.7
        // finds index 2 and keeps row 1, at 0.5; an instant of exactly 0.5 also keeps row 1. Where
        // several rows share the instant the last is taken, and past the end of a shorter run the
        // final row.
        const auto after =
            std::upper_bound(rows.begin(), rows.end(), at, [](double t, const TableRow& r) { return t < r.t; });
        const int kept = std::max(0, static_cast<int>(after - rows.begin()) - 1);
        view_->setCurrentIndex(model_->index(kept, column));
    }
}

void TableWindow::fitToTable()
{
    view_->resizeColumnsToContents();
    const int frame = 2 * view_->frameWidth();
    const int width = view_->horizontalHeader()->length() + frame + view_->verticalScrollBar()->sizeHint().width();
    const int rows = model_->rowCount();
    // Row 0 stands for the height of all: 20 rows of 24 pixels, a header of 26 and a frame of 2
    // make 508.
    const int height = view_->horizontalHeader()->height() + frame + (rows > 0 ? rows * view_->rowHeight(0) : 0);
    // What the layout wants beyond the view: margins, spacing, summary and controls.
    const QSize around = layout()->sizeHint() - view_->sizeHint();
    QSize wanted(width, height);
    wanted += QSize(std::max(0, around.width()), std::max(0, around.height()));
    wanted = wanted.expandedTo(layout()->minimumSize());
    if (const QScreen* on = parentWidget() != nullptr ? parentWidget()->screen() : screen(); on != nullptr) {
        // The screen's limit comes last, so it wins over the layout's minimum; the view scrolls
        // what does not fit.
        const QSize room = on->availableGeometry().size().shrunkBy(kNominalFrame);
        wanted = wanted.boundedTo(room);
    }
    resize(wanted);
}

QString TableWindow::summary() const
{
    return summary_->text();
}

// Scattered cells become a grid of just the rows and columns that hold a chosen one, with blanks
// for the cells not chosen. Cells (1, 0) and (3, 2) give two lines of two fields: the first value
// and a blank, then a blank and the second value. The sets also put rows and columns in table
// order, whatever the order of selection.
QString TableWindow::selectionText() const
{
    QModelIndexList chosen = view_->selectionModel()->selectedIndexes();
    if (chosen.isEmpty() && view_->currentIndex().isValid()) chosen << view_->currentIndex();
    if (chosen.isEmpty()) return {};
    std::set<int> rows;
    std::set<int> columns;
    for (const QModelIndex& index : chosen) {
        rows.insert(index.row());
        columns.insert(index.column());
    }
    TextGrid lines;
    // Whole columns: with their symbols, as the CSV has them.
    if (static_cast<int>(rows.size()) == model_->rowCount()) {
        const std::vector<std::string> symbols = headerSymbols();
        std::vector<std::string> line;
        for (const int column : columns) line.push_back(symbols.at(static_cast<std::size_t>(column)));
        lines.push_back(std::move(line));
    }
    const QItemSelectionModel& selection = *view_->selectionModel();
    for (const int row : rows) {
        std::vector<std::string> line;
        for (const int column : columns) {
            // A single cell may be the current one standing in for an empty selection, which
            // isSelected() would deny.
            const bool taken = selection.isSelected(model_->index(row, column)) || chosen.size() == 1;
            line.push_back(taken
                               ? model_->texts().at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column))
                               : std::string());
        }
        lines.push_back(std::move(line));
    }
    return QString::fromStdString(tabSeparatedText(lines));
}

void TableWindow::copySelection()
{
    const QString text = selectionText();
    // With nothing to copy, the clipboard keeps what it had.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

QByteArray TableWindow::csvBytes() const
{
    if (!model_->table()) return {};
    // The separator is the one the table was filled with, so the file agrees with the cells on
    // screen even if the locale has changed since.
    const std::string csv = tableCsv(*model_->table(), model_->decimalSeparator());
    return QByteArrayLiteral("\xEF\xBB\xBF") + QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
}

bool TableWindow::saveCsvTo(const QString& path)
{
    // An empty reason means success.
    const QString reason = saveWhole(path, csvBytes());
    if (reason.isEmpty()) return true;
    tellSaveFailure(this, saveFailureText(tr("la tabla de valores"), path, reason));
    return false;
}

void TableWindow::saveCsv()
{
    // The bytes are made before the dialog opens, so a run that arrives meanwhile does not change
    // what is saved.
    saveWithDialog(this, tr("Guardar la tabla de valores"), tr("tabla-de-valores.csv"), tr("Archivos CSV (*.csv)"),
                   csvBytes(), tr("la tabla de valores"));
}

void TableWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) model_->setHeaderPalette(palette());
    QWidget::changeEvent(event);
}

}  // namespace balvento
