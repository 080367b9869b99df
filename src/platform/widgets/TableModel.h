#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QPointer>
#include <QVector>

#include <functional>

namespace velmora {

class DataSource;
class Table;

// A read-only item model over the table a data source is bound to: one row
// per record in the table's current order, one column per field, titled
// with the field name. It holds no data of its own; a table that is absent
// or closed shows as an empty model. It also keeps the bold state of each
// column title, which lasts until the columns are built again, and which
// title is under the pointer.
class TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TableModel(DataSource &source, QObject *parent = nullptr);

    Table *table() const; // the bound table when it is open, else nullptr

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Throws Error when `column` is not a column of the model.
    bool titleBold(int column) const;
    void setTitleBold(int column, bool bold);
    // The title under the pointer, drawn highlighted; -1 for none.
    int hoveredTitle() const { return m_hoveredTitle; }
    void setHoveredTitle(int column);
    // The font of the titles; a bold title is drawn in it with bold added.
    void setTitleFont(const QFont &font) { m_titleFont = font; }
    // The tooltip of a column title, from its field name (empty: none).
    using TitleToolTip = std::function<QString(const QString &fieldName)>;
    void setTitleToolTip(TitleToolTip toolTip) { m_titleToolTip = std::move(toolTip); }

signals:
    // The columns were built again (another table, or its fields changed).
    void columnsRebuilt();

private:
    void rebuild();
    void reorder();
    void checkColumn(int column) const;

    DataSource &m_source;
    int m_rows = 0;
    int m_columns = 0;
    QVector<bool> m_titleBold;
    int m_hoveredTitle = -1;
    QFont m_titleFont;
    TitleToolTip m_titleToolTip;
};

} // namespace velmora
