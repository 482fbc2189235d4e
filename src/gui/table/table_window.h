#pragma once

#include <QString>
#include <QTableView>
#include <QWidget>

#include "run/run.h"
#include "run/value_table.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace balvento {

class ValueTableModel;

// The view of the table: Ctrl+C copies the selection as the core's
// tab-separated text rather than the current cell alone.
class ValueTableView final : public QTableView {
    Q_OBJECT

public:
    explicit ValueTableView(QWidget* parent);

signals:
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Which run a table is of, in one line: the sliders of both projectiles, t
// and the interval of its rows.
QString tableSummary(const ValueTable& table, const std::string& decimalSeparator);

// "Balvento. Tabla de valores.": the table of values of the last run that
// drew, a window of its own that does not block the simulation screen. It
// takes the font and palette of the screen that owns it (so the screen's
// layout scale and its zoom), and the projectiles' columns carry their blue
// and red by the captions' contrast rule.
class TableWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kTitle = QT_TR_NOOP("Balvento. Tabla de valores.");

    explicit TableWindow(QWidget* owner);
    ~TableWindow() override;

    // The table of a run that draws, at the run's own interval, laid out at
    // the screen's layout scale; shown and raised.
    void showTable(const RunInputs& inputs, double layoutScale);

    // The table of a newer run that draws, at its own interval, in the
    // window as it stands: not raised, the focus left where it is.
    void followRun(const RunInputs& inputs);

    // Another interval, one of kTableIntervals.
    void setInterval(int tenths);

    const ValueTableModel& model() const noexcept { return *model_; }
    QTableView& view() const noexcept { return *view_; }
    QString summary() const;

    // The selection as tab-separated text (with the column symbols first when
    // whole columns are chosen), also put on the clipboard.
    QString selectionText() const;
    void copySelection();

    // The CSV as saved: a UTF-8 byte-order mark, by which Excel reads the
    // accents, and the core's CSV with the user's separators.
    QByteArray csvBytes() const;
    // Saves there; a failure is told in a message box. True when saved.
    bool saveCsvTo(const QString& path);
    // "Guardar CSV...": asks where, or downloads in the browser.
    void saveCsv();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillTable(const RunInputs& inputs, int tenths);
    // Margins and spacing as the screens' twips at the scale.
    void setLayoutScale(double scale);
    // The window's size for its table, within its screen.
    void fitToTable();

    ValueTableModel* model_ = nullptr;
    ValueTableView* view_ = nullptr;
    QLabel* summary_ = nullptr;
    QComboBox* interval_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* save_ = nullptr;
    RunInputs inputs_{};
};

}  // namespace balvento
