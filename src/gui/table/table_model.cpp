/*
 * Holds one table of values twice, as the numbers and as the texts made from them, and answers a
 * view's questions about it. setTable() replaces both within one model reset; afterwards data()
 * reads the texts for display and speech, and the numbers' rows only to find which have events.
 * Headers depend on the column list and on the palette from setHeaderPalette(), not on the run.
 */
#include "gui/table/table_model.h"

#include <cstddef>
#include <utility>

#include <QColor>
#include <QFont>

#include "gui/widgets/contrast.h"

namespace balvento {
namespace {

// at() throws on a column out of range, so data() and headerData() check theirs before they come
// here.
const TableColumn& columnAt(int column)
{
    return kTableColumns.at(static_cast<std::size_t>(column));
}

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The projectiles' colours as the layout gives them to their captions.
QColor layoutColourOf(int projectile)
{
    // Whatever is not 1 comes out red, so headerData() turns away projectile 0 first.
    return projectile == 1 ? QColor(0, 0, 255) : QColor(255, 0, 0);
}

}  // namespace

ValueTableModel::ValueTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ValueTableModel::setTable(ValueTable table, const std::string& decimalSeparator)
{
    beginResetModel();
    separator_ = decimalSeparator;
    // The texts are made before the table is moved from on the next line.
    texts_ = tableTexts(table, separator_);
    table_ = std::move(table);
    endResetModel();
}

void ValueTableModel::setHeaderPalette(const QPalette& palette)
{
    headerPalette_ = palette;
    // Makes the views ask for the headers again, whose colours are worked out from this palette.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int ValueTableModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, hence 0 under a valid parent. Before the first setTable()
    // there are no texts and so no rows, which keeps data() from reaching an empty table_.
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

int ValueTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kTableColumnCount);
}

// Row and column must be in range. An empty cell is spoken as words instead of silence: "ninguno"
// for events, "sin lanzar todavía" for a quantity. A unit is added only to a value that is there,
// so "18,3" with unit "m" becomes "18,3 m".
QString ValueTableModel::spokenCell(int row, int column) const
{
    const auto& line = texts_.at(static_cast<std::size_t>(row));
    const TableColumn& heading = columnAt(column);
    const QString instant = fromUtf8(line.front());
    if (heading.quantity == TableQuantity::Time) return tr("instante %1").arg(instant);
    QString value = fromUtf8(line.at(static_cast<std::size_t>(column)));
    if (heading.quantity == TableQuantity::Event) {
        if (value.isEmpty()) value = tr("ninguno");
    } else if (value.isEmpty()) {
        value = tr("sin lanzar todavía");
    } else if (const std::string unit = columnUnit(heading); !unit.empty()) {
        value += QLatin1Char(' ') + fromUtf8(unit);
    }
    return tr("%1 en el instante %2, %3").arg(fromUtf8(columnName(heading)), instant, value);
}

QVariant ValueTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return fromUtf8(texts_.at(static_cast<std::size_t>(index.row())).at(static_cast<std::size_t>(index.column())));
    case Qt::AccessibleTextRole:
        return spokenCell(index.row(), index.column());
    case Qt::FontRole: {
        // An event's instant stands out from the round times.
        if (index.column() != 0 || table_->rows.at(static_cast<std::size_t>(index.row())).events.empty()) return {};
        // Only the weight is set, so the view's own font supplies family and size.
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    case Qt::TextAlignmentRole:
        // Numbers right-aligned, so that their decimals line up; the events
        // as text.
        return columnAt(index.column()).quantity == TableQuantity::Event ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                                         : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        break;
    }
    return {};
}

QVariant ValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and sections out of range go to the base class, before columnAt() could throw.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const TableColumn& column = columnAt(section);
    switch (role) {
    case Qt::DisplayRole:
        return fromUtf8(columnSymbol(column));
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: {
        QString words = fromUtf8(columnName(column));
        if (const std::string unit = columnUnit(column); !unit.empty())
            words = tr("%1, en %2").arg(words, fromUtf8(unit));
        return words;
    }
    case Qt::ForegroundRole: {
        if (column.projectile == 0) return {};
        // The captions' rule, on the face the header is drawn on.
        QPalette face = headerPalette_;
        // captionColour() gets the header's button colours in the window roles, on a copy, so that
        // headerPalette_ stays as given.
        face.setColor(QPalette::Window, headerPalette_.color(QPalette::Button));
        face.setColor(QPalette::WindowText, headerPalette_.color(QPalette::ButtonText));
        return captionColour(layoutColourOf(column.projectile), face);
    }
    default:
        break;
    }
    return {};
}

}  // namespace balvento
