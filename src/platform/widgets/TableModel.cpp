/*
 * Shows the open table of a data source to Qt views, reading each text from the table when asked
 * and keeping just the row and column counts beside the title state. Signals of the source drive
 * it: a changed data set or structure resets the model and clears the title state, while a changed
 * order resets it if the counts differ and otherwise only asks the views to lay out again. Views
 * work from the cached counts between signals, so the methods that read the table check its live
 * size as well.
 */
#include "TableModel.h"

#include "platform/services/Error.h"
#include "platform/table/Table.h"

#include <QBrush>
#include <QCoreApplication>

namespace velmora {

namespace {
// The face of the title under the pointer: a light blue.
const QColor kHoveredTitle(204, 228, 247);
} // namespace

TableModel::TableModel(DataSource &source, QObject *parent)
    : QAbstractTableModel(parent)
    , m_source(source)
{
    connect(&m_source, &DataSource::dataSetChanged, this, &TableModel::rebuild);
    connect(&m_source, &DataSource::structureChanged, this, &TableModel::rebuild);
    connect(&m_source, &DataSource::orderChanged, this, &TableModel::reorder);
    // The source may have an open table already, so the first build does not wait for a signal.
    rebuild();
}

Table *TableModel::table() const
{
    Table *table = m_source.dataSet();
    return table && table->isActive() ? table : nullptr;
}

void TableModel::rebuild()
{
    beginResetModel();
    const Table *shown = table();
    m_rows = shown ? shown->recordCount() : 0;
    m_columns = shown ? shown->fieldCount() : 0;
    m_titleBold = QVector<bool>(m_columns, false);
    m_hoveredTitle = -1;
    endResetModel();
    // Sent after the reset has ended, so that a receiver can query the new columns and set their
    // titles bold.
    emit columnsRebuilt();
}

void TableModel::reorder()
{
    const Table *shown = table();
    const int rows = shown ? shown->recordCount() : 0;
    if (rows != m_rows || (shown ? shown->fieldCount() : 0) != m_columns) {
        // A row was added: the shape changed, so the view starts afresh.
        beginResetModel();
        m_rows = rows;
        m_columns = shown ? shown->fieldCount() : 0;
        // Unlike rebuild(), this keeps the flags of the columns that remain: going from 3 to 5
        // columns adds two that are false.
        m_titleBold.resize(m_columns);
        if (m_hoveredTitle >= m_columns)
            m_hoveredTitle = -1;
        endResetModel();
        return;
    }
    // Persistent indexes are not remapped, so an index a view holds keeps its row number,
    // whichever record now lies there.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The index fits the cached counts, but the table may have closed or shrunk since they were
    // taken.
    const Table *shown = table();
    if (!shown || index.row() >= shown->recordCount() || index.column() >= shown->fieldCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: return shown->textAt(index.row(), index.column());
    default: break;
    }
    return {};
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns)
        return {};
    const Table *shown = table();
    if (!shown || section >= shown->fieldCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: return shown->fields().at(section).name;
    case Qt::FontRole:
        if (m_titleBold.at(section)) {
            QFont font = m_titleFont;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        // The header draws its button face in this colour.
        if (section == m_hoveredTitle)
            return QBrush(kHoveredTitle);
        return {};
    case Qt::ToolTipRole:
        if (m_titleToolTip) {
            const QString tip = m_titleToolTip(shown->fields().at(section).name);
            if (!tip.isEmpty())
                return tip;
        }
        return {};
    default: break;
    }
    return {};
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void TableModel::checkColumn(int column) const
{
    // With 3 columns, 0 to 2 pass while -1 and 3 throw; an empty model refuses every number.
    if (column < 0 || column >= m_columns)
        throw Error(QCoreApplication::translate("TableModel", "العمود %1 خارج أعمدة الشبكة (عددها %2)")
                        .arg(column)
                        .arg(m_columns));
}

bool TableModel::titleBold(int column) const
{
    checkColumn(column);
    return m_titleBold.at(column);
}

void TableModel::setHoveredTitle(int column)
{
    if (column < 0 || column >= m_columns)
        column = -1;
    if (column == m_hoveredTitle)
        return;
    // Both titles need repainting: a move from 2 to 4 reports 2 and then 4, and leaving the header
    // reports 4 alone.
    const int previous = m_hoveredTitle;
    m_hoveredTitle = column;
    if (previous >= 0)
        emit headerDataChanged(Qt::Horizontal, previous, previous);
    if (column >= 0)
        emit headerDataChanged(Qt::Horizontal, column, column);
}

void TableModel::setTitleBold(int column, bool bold)
{
    checkColumn(column);
    if (m_titleBold.at(column) == bold)
        return;
    m_titleBold[column] = bold;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

} // namespace velmora
