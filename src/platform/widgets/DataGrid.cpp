/*
 * Shows the bound table's records in a Qt table view and keeps the view's current cell and the
 * table's cursor on the same record. A cursor move queues followCursor, which selects the matching
 * row; a move of the current cell reaches currentChanged, which sets the table's record number.
 * m_syncing marks the first direction so that it does not set off the second. Painting goes
 * through a delegate that lets a handler change a cell's look, and mouse moves over titles and
 * data are reported in the grid's own coordinates, which cellAt turns into cells.
 */
#include "DataGrid.h"

#include "TableModel.h"
#include "platform/table/Table.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace velmora {

namespace {

// Paints a data cell: asks the grid's draw handler for the background, the
// text colour and the font, then fills and draws the text. No editing.
class CellDelegate : public QStyledItemDelegate
{
public:
    // The grid is also the delegate's parent and so deletes it, which keeps m_grid valid for the
    // delegate's whole life.
    explicit CellDelegate(DataGrid &grid)
        : QStyledItemDelegate(&grid)
        , m_grid(grid)
    { }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        CellDrawing cell;
        cell.position = index.row();
        cell.column = index.column();
        // Model rows count from 0 and currentRow() from 1; its 0 for "no record" therefore matches
        // no row.
        cell.currentRow = index.row() + 1 == m_grid.currentRow();
        cell.selected = option.state.testFlag(QStyle::State_Selected);
        cell.focused = option.state.testFlag(QStyle::State_HasFocus);
        cell.text = index.data(Qt::DisplayRole).toString();
        cell.font = option.font;
        if (m_grid.drawColumnCell())
            m_grid.drawColumnCell()(cell);

        const QPalette &palette = option.palette;
        QColor background = cell.background;
        // An invalid colour means the handler left it alone, so the palette decides, by selection.
        if (!background.isValid())
            background = cell.selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base);
        QColor text = cell.textColour;
        if (!text.isValid())
            text = cell.selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);

        painter->save();
        painter->fillRect(option.rect, background);
        painter->setFont(cell.font);
        painter->setPen(text);
        const QRect textRect = option.rect.adjusted(3, 0, -3, 0);
        // In a right-to-left layout this turns the left alignment into a right one.
        const Qt::Alignment alignment = QStyle::visualAlignment(option.direction, Qt::AlignLeft | Qt::AlignVCenter);
        // Measured with the cell's font, not the option's, because the handler may have changed
        // it.
        const QString shown = QFontMetrics(cell.font).elidedText(cell.text, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, static_cast<int>(alignment), shown);
        // The current cell is marked while the grid has the focus, whatever
        // colours the draw handler chose.
        if (cell.focused && m_grid.hasFocus()) {
            painter->setPen(QPen(text, 1, Qt::DotLine));
            // A one-pixel outline covers one pixel more than the rectangle's size, hence -2 on the
            // far sides: in a cell 100 wide it runs from pixel 1 to 98, leaving one free at each
            // edge.
            painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
        painter->restore();
    }

    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return nullptr;
    }

private:
    DataGrid &m_grid;
};

} // namespace

DataGrid::DataGrid(DataSource &source, QWidget *parent)
    : QTableView(parent)
    , m_source(source)
    , m_model(new TableModel(source, this))
{
    // The model comes first: the header sections that sizeColumns resizes and the selection model
    // that followCursor uses exist only once it is set.
    setModel(m_model);
    setItemDelegate(new CellDelegate(*this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid; the arrow keys move inside it.
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    // Without tracking, Qt reports mouse moves only while a button is held.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);

    QHeaderView *rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 6);

    QHeaderView *titles = horizontalHeader();
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    titles->setStretchLastSection(false);
    titles->setMouseTracking(true);
    // Mouse events over the titles go to the header's viewport and not to the grid, so a filter
    // has to pick them up.
    titles->viewport()->installEventFilter(this);
    connect(titles, &QHeaderView::sectionClicked, this, &DataGrid::titleClicked);

    // New columns are sized and the cursor followed at once; the two connections below only queue
    // a follow.
    connect(m_model, &TableModel::columnsRebuilt, this, [this] {
        sizeColumns();
        followCursor();
    });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &DataGrid::scheduleFollow);
    connect(&m_source, &DataSource::cursorMoved, this, &DataGrid::scheduleFollow);
    sizeColumns();
    followCursor();
}

int DataGrid::currentRow() const
{
    const Table *table = m_model->table();
    return table ? table->recNo() : 0;
}

void DataGrid::scheduleFollow()
{
    // A walk over the table moves the cursor hundreds of thousands of times
    // without returning to the event loop; the grid catches up once when it
    // does (at the next repaint, or once the walk is over), ending on the
    // record where the cursor ends.
    if (m_followPending)
        return;
    m_followPending = true;
    // Queued on this object, so Qt drops the call if the grid is destroyed before it runs.
    QMetaObject::invokeMethod(this, &DataGrid::followCursor, Qt::QueuedConnection);
}

void DataGrid::followCursor()
{
    // Cleared first, so a cursor move from here on queues a new follow.
    m_followPending = false;
    const int row = currentRow() - 1;
    // Record 7 is row 6; no record gives row -1, and a record the model has no row for is also
    // left alone. Only the repaint is needed then.
    if (row < 0 || row >= m_model->rowCount()) {
        viewport()->update();
        return;
    }
    // The follow changes the row but keeps the user's column; with no current cell yet, column -1
    // becomes 0.
    const int column = std::clamp(currentIndex().column(), 0, std::max(0, m_model->columnCount() - 1));
    const QModelIndex target = m_model->index(row, column);
    if (target != currentIndex()) {
        // Setting the current index calls currentChanged, which must not write this row back to
        // the table.
        m_syncing = true;
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        m_syncing = false;
    }
    scrollTo(target);
    viewport()->update();
}

// Carries a move of the current cell, by key or mouse, to the table's cursor. Moves made by
// followCursor stop at the m_syncing test.
void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid())
        return;
    Table *table = m_model->table();
    // Skipped when the cursor is already on that record.
    if (table && table->recNo() != current.row() + 1)
        table->setRecNo(current.row() + 1);
    // Rows other than the two cells Qt repaints take the current-row colours.
    viewport()->update();
}

// Gives each column a starting width from its field's type and size, never from the records, so
// the cost does not grow with the table's length. Run again when the model rebuilds its columns,
// it replaces widths the user has dragged.
void DataGrid::sizeColumns()
{
    m_model->setTitleFont(horizontalHeader()->font());
    const Table *table = m_model->table();
    if (!table)
        return;
    const QFontMetrics metrics(font());
    const QFontMetrics titleMetrics(horizontalHeader()->font());
    const int digits = metrics.horizontalAdvance(QStringLiteral("00000000"));
    const int average = metrics.averageCharWidth();
    const FieldDefs &fields = table->fields();
    for (int column = 0; column < fields.size(); ++column) {
        const FieldDef &field = fields.at(column);
        int width = digits;
        switch (field.type) {
        case FieldType::Integer: break;
        case FieldType::WideText:
        // With an average character of 7 pixels, size 20 gives 7 * 22 = 154, size 60 gives 434 and
        // is capped at 320, and a field without a size gets 160.
        case FieldType::NarrowText: width = field.size > 0 ? std::min(average * (field.size + 2), 320) : 160; break;
        case FieldType::WideMemo: width = 320; break;
        }
        // The title may widen a column past the 320 cap, so its caption fits with 16 pixels to
        // spare.
        width = std::max(width, titleMetrics.horizontalAdvance(field.name) + 16);
        horizontalHeader()->resizeSection(column, width);
    }
}

// Tests the title row first, then the data area; a point on neither, or past the last row or
// column, gives (-1, -1).
DataGridCoord DataGrid::cellAt(const QPoint &pos) const
{
    const QHeaderView *titles = horizontalHeader();
    if (titles->isVisible() && titles->geometry().contains(pos)) {
        const int column = titles->logicalIndexAt(pos.x() - titles->geometry().x());
        return column < 0 ? DataGridCoord{} : DataGridCoord{column, 0};
    }
    const QRect area = viewport()->geometry();
    if (!area.contains(pos))
        return {};
    // rowAt and columnAt expect viewport coordinates, and the viewport starts below the titles.
    const QPoint local = pos - area.topLeft();
    const int row = rowAt(local.y());
    const int column = columnAt(local.x());
    if (row < 0 || column < 0)
        return {};
    return {column, row + 1};
}

// The reverse of cellAt: row 0 is measured from the header, and data row 1 is model row 0.
QRect DataGrid::cellRect(const DataGridCoord &coord) const
{
    if (coord.row == 0) {
        const QHeaderView *titles = horizontalHeader();
        const int x = titles->sectionViewportPosition(coord.column);
        return QRect(titles->geometry().x() + x, titles->geometry().y(), titles->sectionSize(coord.column),
                     titles->height());
    }
    const QRect local = visualRect(m_model->index(coord.row - 1, coord.column));
    return local.translated(viewport()->geometry().topLeft());
}

QString DataGrid::titleCaption(int column) const
{
    return m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

bool DataGrid::titleBold(int column) const
{
    return m_model->titleBold(column);
}

void DataGrid::setTitleBold(int column, bool bold)
{
    m_model->setTitleBold(column, bold);
}

void DataGrid::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    // The event's position is relative to the viewport; mapped to the grid, it can be given to
    // cellAt as it is.
    emit gridMouseMoved(viewport()->mapTo(this, event->position().toPoint()));
}

bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The title under the pointer is highlighted; mouse moves over the
    // titles also reach the grid's handler.
    if (watched == horizontalHeader()->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto *move = static_cast<QMouseEvent *>(event);
            const QPoint pos = move->position().toPoint();
            // Past the last title the index is -1, which is also the value used on leaving to
            // clear the highlight.
            m_model->setHoveredTitle(horizontalHeader()->logicalIndexAt(pos));
            emit gridMouseMoved(horizontalHeader()->viewport()->mapTo(this, pos));
            break;
        }
        case QEvent::Leave:
        case QEvent::HoverLeave: m_model->setHoveredTitle(-1); break;
        default: break;
        }
    }
    // The event is only observed here and goes on to the base class, so clicks and column resizing
    // keep working.
    return QTableView::eventFilter(watched, event);
}

} // namespace velmora
