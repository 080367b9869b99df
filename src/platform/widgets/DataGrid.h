#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTableView>

#include <functional>

namespace velmora {

class DataSource;
class Table;
class TableModel;

// What the grid tells its draw handler about one data cell, and what the
// handler may change before the cell is painted: the background (invalid:
// the grid's normal one), the text colour (invalid: normal) and the font.
struct CellDrawing
{
    int position = 0; // 0-based row in the table's current order
    int column = 0;   // field index
    bool currentRow = false;
    bool selected = false;
    bool focused = false;
    QString text;
    QColor background;
    QColor textColour;
    QFont font;
};

// A cell position in the grid's own terms: row 0 is the title row, data
// rows count from 1, columns from 0 (the first field); (-1, -1) is no cell.
struct DataGridCoord
{
    int column = -1;
    int row = -1;
    friend bool operator==(const DataGridCoord &, const DataGridCoord &) = default;
};

// A read-only grid over the table bound to a data source. Rows have one
// fixed height and columns fixed starting widths, so very long tables open
// at once. The grid's current row follows the table's cursor on the next
// turn of the event loop (many moves in one turn cost one follow), and
// moving the current cell moves the cursor at once.
class DataGrid : public QTableView
{
    Q_OBJECT

public:
    using DrawColumnCell = std::function<void(CellDrawing &)>;

    explicit DataGrid(DataSource &source, QWidget *parent = nullptr);

    DataSource &dataSource() const { return m_source; }
    TableModel *tableModel() const { return m_model; }

    void setDrawColumnCell(DrawColumnCell handler) { m_draw = std::move(handler); }
    const DrawColumnCell &drawColumnCell() const { return m_draw; }

    // `pos` in the grid's own coordinates (the title row included).
    DataGridCoord cellAt(const QPoint &pos) const;
    int currentRow() const; // data row of the current record, from 1; 0: none

    QString titleCaption(int column) const;
    bool titleBold(int column) const;         // Error for a column it lacks
    void setTitleBold(int column, bool bold); // Error for a column it lacks

    // The rectangle of a title or data cell in the grid's own coordinates.
    QRect cellRect(const DataGridCoord &coord) const;

signals:
    void titleClicked(int column);
    void gridMouseMoved(const QPoint &pos); // in the grid's own coordinates

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void scheduleFollow();
    void followCursor();
    void sizeColumns();

    DataSource &m_source;
    TableModel *m_model;
    DrawColumnCell m_draw;
    bool m_syncing = false;
    bool m_followPending = false;
};

} // namespace velmora
