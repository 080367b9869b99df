#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace velmora {

// A cell position: column and row, both -1 when a point lies over no cell.
struct GridCoord
{
    int col = -1;
    int row = -1;

    friend bool operator==(const GridCoord &, const GridCoord &) = default;
};

// How a cell is being painted, handed to the draw hook.
struct CellState
{
    bool fixed = false; // in the fixed title rows or fixed columns
};

// A grid of text cells. Every cell, the fixed title row and fixed columns
// included, lives in one flat row-major array of rowCount() * colCount()
// strings, so a grid of hundreds of thousands of cells costs one QString
// per cell and no item objects.
//
// Columns and rows all have the default width and height, with a one-pixel
// grid line after each. The fixed rows and columns stay in view while the
// rest scrolls one whole cell at a time. With a right-to-left layout
// direction column 0 stands at the right edge.
//
// Coordinates of cellAt(), cellRect() and mouseReleased() are those of the
// viewport.
class StringGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // Called after the grid has painted a cell (background and text); the
    // painter carries the grid's font and the cell's text colour and is
    // clipped to the cell's rectangle.
    using DrawCellHook = std::function<void(QPainter &painter, int col, int row, const QRect &rect, CellState state)>;

    explicit StringGrid(QWidget *parent = nullptr);
    ~StringGrid() override;

    int colCount() const { return m_colCount; }
    int rowCount() const { return m_rowCount; }
    // Resizing keeps the cells that remain inside the new size; new cells
    // are empty.
    void setColCount(int count);
    void setRowCount(int count);

    // Out-of-range reads give empty text; out-of-range writes are ignored.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);

    // Swaps two whole rows, every column included.
    void swapRows(int row1, int row2);

    int defaultColWidth() const { return m_colWidth; }
    int defaultRowHeight() const { return m_rowHeight; }
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);

    int fixedCols() const { return m_fixedCols; }
    int fixedRows() const { return m_fixedRows; }
    void setFixedCols(int count);
    void setFixedRows(int count);

    // The fixed cells are filled with a vertical gradient from the start
    // colour at the top to the end colour at the bottom once both are set;
    // until then with the button face colour.
    QColor gradientStartColor() const { return m_gradientStart; }
    QColor gradientEndColor() const { return m_gradientEnd; }
    void setGradientStartColor(const QColor &color);
    void setGradientEndColor(const QColor &color);

    void setDrawCellHook(DrawCellHook hook);

    // The first scrollable column and row in view.
    int leftCol() const;
    int topRow() const;

    // The cell under a viewport point; (-1, -1) over no cell.
    GridCoord cellAt(const QPoint &pos) const;
    // The rectangle of a cell in the viewport (without its grid line); an
    // empty rectangle when the cell is scrolled out of view.
    QRect cellRect(int col, int row) const;

signals:
    // A mouse button was released over the viewport at `pos`.
    void mouseReleased(const QPoint &pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *event) override;
    QSize viewportSizeHint() const override;

private:
    int index(int col, int row) const { return row * m_colCount + col; }
    void reshape(int colCount, int rowCount);
    void updateScrollBars();
    void scheduleRepaint();
    // Left edge of a column in left-to-right terms; -1 when scrolled out.
    int logicalColX(int col) const;
    int logicalRowY(int row) const;
    QRect mirrored(const QRect &logical) const;
    void paintCell(QPainter &painter, int col, int row, const QRect &rect);

    std::vector<QString> m_cells;
    int m_colCount = 0;
    int m_rowCount = 0;
    int m_fixedCols = 0;
    int m_fixedRows = 0;
    int m_colWidth = 64;
    int m_rowHeight = 24;
    QColor m_gradientStart; // invalid: no gradient
    QColor m_gradientEnd;
    DrawCellHook m_drawCellHook;
    bool m_repaintPending = false;
};

} // namespace velmora
