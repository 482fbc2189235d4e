#pragma once

#include <optional>
#include <string>

#include <QAbstractTableModel>
#include <QPalette>

#include "run/value_table.h"

namespace balvento {

// The table of values of one run as Qt's views read it: the core's texts
// (tableTexts) with the user's decimal separator, one row per row of the
// table, one column per kTableColumns. Headers show the symbols ("y1"), in
// the projectile's blue or red, and give screen readers the words ("altura
// del proyectil 1"); each cell gives them its value with its column's words
// and its row's instant: "altura del proyectil 1 en el instante 2,5, 18,3".
class ValueTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ValueTableModel(QObject* parent = nullptr);

    // A drawn run's table, its texts with the separator given; the headers'
    // colours for the palette they are drawn on.
    void setTable(ValueTable table, const std::string& decimalSeparator);
    void setHeaderPalette(const QPalette& palette);

    const std::optional<ValueTable>& table() const noexcept { return table_; }
    const TextGrid& texts() const noexcept { return texts_; }
    const std::string& decimalSeparator() const noexcept { return separator_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // What a screen reader says of a cell.
    QString spokenCell(int row, int column) const;

private:
    std::optional<ValueTable> table_;
    TextGrid texts_;
    std::string separator_ = ".";
    QPalette headerPalette_;
};

}  // namespace balvento
