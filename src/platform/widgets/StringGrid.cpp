/*
 * Draws a scrollable grid of strings with fixed leading columns and rows, holding the texts in one
 * row-major vector. The scroll bars count whole cells, and leftCol and topRow turn their values
 * into the first scrollable cell in view. Positions are worked out left to right, and mirrored
 * flips them for right-to-left layouts, so painting and hit testing share the same arithmetic. A
 * change of size or count must update the scroll bars before the repaint, which scheduleRepaint
 * merges into one paintEvent.
 */
#include "StringGrid.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// Width of the grid line after every column and below every row.
constexpr int kLineWidth = 1;
// Text inset from the cell's edges.
constexpr int kTextInset = 2;

// paintEvent fills a cell and its line with one of these colours; paintCell then covers all but
// the line.
const QColor kDataLineColor(192, 192, 192);
const QColor kFixedLineColor(128, 128, 128);

} // namespace

StringGrid::StringGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the exposed area itself, so Qt need not clear it first.
    viewport()->setAutoFillBackground(false);
    reshape(5, 5);
    m_fixedCols = 1;
    m_fixedRows = 1;
    updateScrollBars();
}

StringGrid::~StringGrid() = default;

// Changes the storage and the two counts together, keeping the texts whose column and row still
// exist; negative counts become 0. Scroll bars and repainting are left to the caller.
void StringGrid::reshape(int colCount, int rowCount)
{
    colCount = std::max(0, colCount);
    rowCount = std::max(0, rowCount);
    if (colCount == m_colCount) {
        // Row-major storage: rows are added or dropped at the end.
        m_cells.resize(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount));
    } else {
        // A new column count moves each text to another offset: going from 5 columns to 3, column
        // 2 of row 1 moves from 1 * 5 + 2 = 7 to 1 * 3 + 2 = 5.
        std::vector<QString> cells(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount));
        const int keptCols = std::min(colCount, m_colCount);
        const int keptRows = std::min(rowCount, m_rowCount);
        for (int row = 0; row < keptRows; ++row) {
            for (int col = 0; col < keptCols; ++col)
                cells[static_cast<std::size_t>(row) * colCount + col] = std::move(m_cells[index(col, row)]);
        }
        m_cells = std::move(cells);
    }
    m_colCount = colCount;
    m_rowCount = rowCount;
}

void StringGrid::setColCount(int count)
{
    if (count == m_colCount)
        return;
    reshape(count, m_rowCount);
    updateScrollBars();
    scheduleRepaint();
}

void StringGrid::setRowCount(int count)
{
    if (count == m_rowCount)
        return;
    reshape(m_colCount, count);
    updateScrollBars();
    scheduleRepaint();
}

QString StringGrid::cell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= m_colCount || row >= m_rowCount)
        return {};
    return m_cells[index(col, row)];
}

void StringGrid::setCell(int col, int row, const QString &text)
{
    if (col < 0 || row < 0 || col >= m_colCount || row >= m_rowCount)
        return;
    m_cells[index(col, row)] = text;
    scheduleRepaint();
}

void StringGrid::swapRows(int row1, int row2)
{
    // Equal rows must stop here, as std::swap_ranges needs ranges that do not overlap.
    if (row1 < 0 || row2 < 0 || row1 >= m_rowCount || row2 >= m_rowCount || row1 == row2)
        return;
    auto first1 = m_cells.begin() + index(0, row1);
    std::swap_ranges(first1, first1 + m_colCount, m_cells.begin() + index(0, row2));
    scheduleRepaint();
}

void StringGrid::setDefaultColWidth(int width)
{
    // At least 1, which keeps the pitch positive: a width of -1 would make it 0, and
    // updateScrollBars and cellAt divide by it.
    width = std::max(1, width);
    if (width == m_colWidth)
        return;
    m_colWidth = width;
    updateScrollBars();
    scheduleRepaint();
}

void StringGrid::setDefaultRowHeight(int height)
{
    height = std::max(1, height);
    if (height == m_rowHeight)
        return;
    m_rowHeight = height;
    updateScrollBars();
    scheduleRepaint();
}

void StringGrid::setFixedCols(int count)
{
    // May exceed the number of columns; updateScrollBars and paintEvent limit it to the columns
    // there are.
    count = std::max(0, count);
    if (count == m_fixedCols)
        return;
    m_fixedCols = count;
    updateScrollBars();
    scheduleRepaint();
}

void StringGrid::setFixedRows(int count)
{
    count = std::max(0, count);
    if (count == m_fixedRows)
        return;
    m_fixedRows = count;
    updateScrollBars();
    scheduleRepaint();
}

void StringGrid::setGradientStartColor(const QColor &color)
{
    if (color == m_gradientStart)
        return;
    m_gradientStart = color;
    scheduleRepaint();
}

void StringGrid::setGradientEndColor(const QColor &color)
{
    if (color == m_gradientEnd)
        return;
    m_gradientEnd = color;
    scheduleRepaint();
}

void StringGrid::setDrawCellHook(DrawCellHook hook)
{
    m_drawCellHook = std::move(hook);
    scheduleRepaint();
}

int StringGrid::leftCol() const
{
    // With 1 fixed column and the bar at 3, column 4 is the first after the fixed one.
    return m_fixedCols + horizontalScrollBar()->value();
}

int StringGrid::topRow() const
{
    return m_fixedRows + verticalScrollBar()->value();
}

void StringGrid::scheduleRepaint()
{
    // Filling a grid writes many cells in a row; one pending update covers them.
    if (m_repaintPending)
        return;
    m_repaintPending = true;
    viewport()->update();
}

// Sets the ranges so that the last cell can just be brought fully into view. Needed whenever a
// count, a cell size or the viewport's size changes, since leftCol and topRow read the bars.
void StringGrid::updateScrollBars()
{
    const QSize area = viewport()->size();
    const int pitchW = m_colWidth + kLineWidth;
    const int pitchH = m_rowHeight + kLineWidth;
    const int fixedCols = std::min(m_fixedCols, m_colCount);
    const int fixedRows = std::min(m_fixedRows, m_rowCount);
    const int scrollCols = m_colCount - fixedCols;
    const int scrollRows = m_rowCount - fixedRows;
    // With a viewport 330 wide, a pitch of 65 and 1 fixed column, (330 - 65) / 65 = 4 columns fit;
    // of 10 columns 9 scroll, so the bar runs from 0 to 5. At least 1 is assumed, however narrow
    // the viewport.
    const int fullCols = std::max(1, (area.width() - fixedCols * pitchW) / pitchW);
    const int fullRows = std::max(1, (area.height() - fixedRows * pitchH) / pitchH);

    horizontalScrollBar()->setRange(0, std::max(0, scrollCols - fullCols));
    horizontalScrollBar()->setPageStep(fullCols);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, std::max(0, scrollRows - fullRows));
    verticalScrollBar()->setPageStep(fullRows);
    verticalScrollBar()->setSingleStep(1);
}

// The column's left edge before mirroring, or -1 when it is scrolled away behind the fixed
// columns. A column beyond the far edge still gets a position, which paintEvent uses to end its
// loop.
int StringGrid::logicalColX(int col) const
{
    const int pitchW = m_colWidth + kLineWidth;
    if (col < m_fixedCols)
        return col * pitchW;
    const int left = leftCol();
    if (col < left)
        return -1;
    return m_fixedCols * pitchW + (col - left) * pitchW;
}

int StringGrid::logicalRowY(int row) const
{
    const int pitchH = m_rowHeight + kLineWidth;
    if (row < m_fixedRows)
        return row * pitchH;
    const int top = topRow();
    if (row < top)
        return -1;
    return m_fixedRows * pitchH + (row - top) * pitchH;
}

QRect StringGrid::mirrored(const QRect &logical) const
{
    if (layoutDirection() != Qt::RightToLeft)
        return logical;
    const int width = viewport()->width();
    // In a viewport 200 wide, a cell at x 0 and 64 wide moves to x 136 and ends at the right edge.
    return QRect(width - logical.x() - logical.width(), logical.y(), logical.width(), logical.height());
}

// The cell without its grid line, in viewport coordinates. Empty for a cell outside the grid or
// scrolled off before the first one in view; one past the far edge gives a rectangle outside the
// viewport.
QRect StringGrid::cellRect(int col, int row) const
{
    if (col < 0 || row < 0 || col >= m_colCount || row >= m_rowCount)
        return {};
    const int x = logicalColX(col);
    const int y = logicalRowY(row);
    if (x < 0 || y < 0)
        return {};
    return mirrored(QRect(x, y, m_colWidth, m_rowHeight));
}

GridCoord StringGrid::cellAt(const QPoint &pos) const
{
    const int width = viewport()->width();
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= width || pos.y() >= viewport()->height())
        return {};
    // Undoes the mirroring for one pixel: in a viewport 200 wide, x 199 becomes 0, the start of
    // column 0.
    const int x = layoutDirection() == Qt::RightToLeft ? width - 1 - pos.x() : pos.x();
    const int y = pos.y();
    const int pitchW = m_colWidth + kLineWidth;
    const int pitchH = m_rowHeight + kLineWidth;

    // A cell's grid line belongs to the cell.
    const int fixedW = m_fixedCols * pitchW;
    // Whole pitches are counted from the viewport's edge in the fixed part, and from the first
    // scrolled column after it.
    const int col = x < fixedW ? x / pitchW : leftCol() + (x - fixedW) / pitchW;
    const int fixedH = m_fixedRows * pitchH;
    const int row = y < fixedH ? y / pitchH : topRow() + (y - fixedH) / pitchH;
    if (col >= m_colCount || row >= m_rowCount)
        return {};
    return {col, row};
}

void StringGrid::paintEvent(QPaintEvent *event)
{
    // Cleared before painting, so a cell changed by the draw hook asks for another paint.
    m_repaintPending = false;
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, palette().color(QPalette::Base));

    const int width = viewport()->width();
    const int height = viewport()->height();
    const int pitchW = m_colWidth + kLineWidth;
    const int pitchH = m_rowHeight + kLineWidth;

    // Only the cells in view are painted: the fixed ones, then the
    // scrollable ones from the first in view until the viewport ends.
    std::vector<int> cols;
    for (int col = 0; col < std::min(m_fixedCols, m_colCount); ++col)
        cols.push_back(col);
    for (int col = leftCol(); col < m_colCount && logicalColX(col) < width; ++col)
        cols.push_back(col);
    std::vector<int> rows;
    for (int row = 0; row < std::min(m_fixedRows, m_rowCount); ++row)
        rows.push_back(row);
    for (int row = topRow(); row < m_rowCount && logicalRowY(row) < height; ++row)
        rows.push_back(row);

    for (const int row : rows) {
        for (const int col : cols) {
            const bool fixed = col < m_fixedCols || row < m_fixedRows;
            // Includes the line, which mirroring puts on the cell's left in a right-to-left
            // layout.
            const QRect withLine = mirrored(QRect(logicalColX(col), logicalRowY(row), pitchW, pitchH));
            if (!withLine.intersects(area))
                continue;
            painter.fillRect(withLine, fixed ? kFixedLineColor : kDataLineColor);
            paintCell(painter, col, row, cellRect(col, row));
        }
    }
}

// Paints background, then text, then the hook, which can therefore draw over both. The gradient
// runs from top to bottom and needs both of its colours valid; otherwise a fixed cell takes the
// button colour.
void StringGrid::paintCell(QPainter &painter, int col, int row, const QRect &rect)
{
    const CellState state{col < m_fixedCols || row < m_fixedRows};
    if (state.fixed && m_gradientStart.isValid() && m_gradientEnd.isValid()) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0.0, m_gradientStart);
        gradient.setColorAt(1.0, m_gradientEnd);
        painter.fillRect(rect, gradient);
    } else if (state.fixed) {
        painter.fillRect(rect, palette().color(QPalette::Button));
    } else {
        painter.fillRect(rect, palette().color(QPalette::Base));
    }

    // Save and restore keep the clip, and whatever the hook sets on the painter, from reaching the
    // next cell.
    painter.save();
    painter.setClipRect(rect);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const QString &text = m_cells[index(col, row)];
    if (!text.isEmpty()) {
        const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        const QRect textRect = rect.adjusted(kTextInset, kTextInset, -kTextInset, 0);
        // The side is already chosen for the layout direction; AlignAbsolute keeps Qt from
        // swapping it again.
        painter.drawText(textRect, Qt::AlignAbsolute | side | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    if (m_drawCellHook)
        m_drawCellHook(painter, col, row, rect, state);
    painter.restore();
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // The position is in viewport coordinates, as cellAt expects.
    emit mouseReleased(event->position().toPoint(), event->button(), event->modifiers());
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void StringGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void StringGrid::scrollContentsBy(int, int)
{
    // The bars move by cells and the fixed cells stay in place, so the view is redrawn instead of
    // shifting its pixels.
    viewport()->update();
}

void StringGrid::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::PaletteChange)
        viewport()->update();
}

QSize StringGrid::viewportSizeHint() const
{
    // Room for every cell with its line: 10 columns 64 wide need 10 * 65 = 650 pixels.
    return QSize(m_colCount * (m_colWidth + kLineWidth), m_rowCount * (m_rowHeight + kLineWidth));
}

} // namespace velmora
