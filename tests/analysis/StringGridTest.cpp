/*
 * Tests the grid widget in two parts. The first tests use a grid that is never shown and check its
 * cell storage: default size, resizing, out-of-range access and row swaps. The ShownGrid tests put
 * a grid on screen and check hit testing, scrolling, painting and mouse signals, once for each
 * layout direction. They measure horizontal positions from the column 0 edge through fromStart, so
 * the same expectations serve both directions.
 */
#include "platform/widgets/StringGrid.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Fills every cell with "c,r" so moves can be traced.
void fillCoordinates(StringGrid &grid)
{
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
}

TEST(StringGrid, StartsWithFiveByFiveAndOneFixedRowAndColumn)
{
    StringGrid grid;
    EXPECT_EQ(grid.colCount(), 5);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.cell(4, 4), QString());
}

TEST(StringGrid, ResizingKeepsTheCellsThatRemain)
{
    StringGrid grid;
    fillCoordinates(grid);
    grid.setColCount(7);
    EXPECT_EQ(grid.cell(4, 4), "4,4");
    EXPECT_EQ(grid.cell(6, 4), QString());
    grid.setRowCount(3);
    grid.setColCount(2);
    // Two columns and three rows remain, which makes (1,2) the last cell kept. Growing again
    // brings back empty cells, not the old texts.
    EXPECT_EQ(grid.cell(1, 2), "1,2");
    grid.setRowCount(5);
    grid.setColCount(5);
    EXPECT_EQ(grid.cell(1, 2), "1,2");
    EXPECT_EQ(grid.cell(3, 3), QString()); // dropped by the shrink
}

TEST(StringGrid, OutOfRangeReadsAreEmptyAndWritesIgnored)
{
    StringGrid grid;
    // Valid indices run from 0 to 4 here, so 5 is the first one past the end. The write does not
    // enlarge the grid.
    grid.setCell(5, 0, "x");
    grid.setCell(0, -1, "x");
    EXPECT_EQ(grid.cell(5, 0), QString());
    EXPECT_EQ(grid.cell(-1, 0), QString());
    EXPECT_EQ(grid.cell(0, 200), QString());
}

TEST(StringGrid, SwapRowsMovesWholeRows)
{
    StringGrid grid;
    fillCoordinates(grid);
    grid.swapRows(1, 3);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(grid.cell(c, 1), QStringLiteral("%1,3").arg(c));
        EXPECT_EQ(grid.cell(c, 3), QStringLiteral("%1,1").arg(c));
        EXPECT_EQ(grid.cell(c, 2), QStringLiteral("%1,2").arg(c));
    }
}

class ShownGrid : public testing::TestWithParam<Qt::LayoutDirection>
{
protected:
    void SetUp() override
    {
        grid.setFrameShape(QFrame::NoFrame);
        grid.setLayoutDirection(GetParam());
        grid.setDefaultColWidth(40);
        grid.setDefaultRowHeight(20);
        // With their lines, 30 columns need 1230 pixels and 100 rows need 2100, far more than the
        // 400 by 300 widget, so both directions can scroll.
        grid.setColCount(30);
        grid.setRowCount(100);
        grid.resize(400, 300);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // x of a point `offset` pixels into the grid from its column-0 edge.
    int fromStart(int offset) const
    {
        // In a right-to-left grid column 0 sits at the right edge. With a viewport 400 pixels
        // wide, offset 5 becomes x = 394.
        return GetParam() == Qt::RightToLeft ? grid.viewport()->width() - 1 - offset : offset;
    }

    StringGrid grid;
};

TEST_P(ShownGrid, CellAtFindsCellsFromTheColumnZeroEdge)
{
    // Each column is 40 pixels plus a one-pixel line.
    EXPECT_EQ(grid.cellAt(QPoint(fromStart(5), 5)), (GridCoord{0, 0}));
    // Offset 46 is 5 pixels into the second column, and y = 65 is 2 pixels into the fourth row,
    // which starts at 63.
    EXPECT_EQ(grid.cellAt(QPoint(fromStart(41 + 5), 21 * 3 + 2)), (GridCoord{1, 3}));
    EXPECT_EQ(grid.cellAt(QPoint(fromStart(40), 20)), (GridCoord{0, 0})); // the grid lines belong to the cell
    EXPECT_EQ(grid.cellAt(QPoint(-1, 5)), (GridCoord{-1, -1}));
    for (int col : {0, 1, 7}) {
        for (int row : {0, 2, 9}) {
            const QRect rect = grid.cellRect(col, row);
            ASSERT_FALSE(rect.isEmpty());
            EXPECT_EQ(grid.cellAt(rect.center()), (GridCoord{col, row}));
        }
    }
}

TEST_P(ShownGrid, PointsBeyondTheLastCellAreOutside)
{
    grid.setColCount(3);
    grid.setRowCount(4);
    // Three columns end at offset 123 and four rows at 84, so offset 133 and y = 94 each fall 10
    // pixels past the last cell.
    EXPECT_EQ(grid.cellAt(QPoint(fromStart(3 * 41 + 10), 5)), (GridCoord{-1, -1}));
    EXPECT_EQ(grid.cellAt(QPoint(fromStart(5), 4 * 21 + 10)), (GridCoord{-1, -1}));
}

TEST_P(ShownGrid, FixedRowAndColumnStayInViewWhileTheRestScrolls)
{
    grid.horizontalScrollBar()->setValue(4);
    grid.verticalScrollBar()->setValue(10);
    // The scroll bars count cells, not pixels, and start after the fixed ones: value 4 gives
    // column 1 + 4 = 5, and value 10 gives row 11.
    EXPECT_EQ(grid.leftCol(), 5);
    EXPECT_EQ(grid.topRow(), 11);
    EXPECT_EQ(grid.cellAt(QPoint(fromStart(5), 5)), (GridCoord{0, 0}));
    EXPECT_EQ(grid.cellAt(QPoint(fromStart(41 + 5), 21 + 5)), (GridCoord{5, 11}));
    EXPECT_TRUE(grid.cellRect(2, 2).isEmpty()); // scrolled out
    EXPECT_FALSE(grid.cellRect(0, 0).isEmpty());
}

TEST_P(ShownGrid, ScrollsNoFurtherThanTheLastFullCell)
{
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    const QRect last = grid.cellRect(29, 99);
    ASSERT_FALSE(last.isEmpty());
    // At the end of both ranges the last cell has to be visible in full, not cut off at the edge.
    EXPECT_TRUE(grid.viewport()->rect().contains(last));
}

TEST_P(ShownGrid, PaintsFixedCellsWithTheGradientAndCallsTheHookAfterEachCell)
{
    // A grid has no gradient until it is given one, as the analysis window does.
    EXPECT_FALSE(grid.gradientStartColor().isValid());
    grid.setGradientStartColor(QColor(255, 128, 64));
    grid.setGradientEndColor(Qt::white);
    std::vector<GridCoord> hooked;
    grid.setDrawCellHook([&](QPainter &painter, int col, int row, const QRect &rect, CellState state) {
        hooked.push_back({col, row});
        EXPECT_EQ(state.fixed, col == 0 || row == 0);
        // The blue fill survives only if the hook runs after the grid has painted the cell;
        // otherwise the cell's background would cover it.
        if (col == 2 && row == 2)
            painter.fillRect(rect, Qt::blue);
    });
    // Grabbing renders the viewport at once, so the hook has filled the list before the next line
    // reads it.
    const QImage image = grid.viewport()->grab().toImage();
    ASSERT_FALSE(hooked.empty());

    const QRect title = grid.cellRect(3, 0);
    // Both gradient colours have red 255, so only green and blue tell the ends apart. The limits
    // leave some room around 128 and 64 at the top and around 255 at the bottom.
    const QColor top = image.pixelColor(title.center().x(), title.top());
    EXPECT_EQ(top.red(), 255);
    EXPECT_LT(top.green(), 140);
    EXPECT_LT(top.blue(), 80);
    const QColor bottom = image.pixelColor(title.center().x(), title.bottom());
    EXPECT_GT(bottom.green(), 230);
    EXPECT_GT(bottom.blue(), 230);
    const QRect hookedCell = grid.cellRect(2, 2);
    EXPECT_EQ(image.pixelColor(hookedCell.center()).rgb(), QColor(Qt::blue).rgb());
    const QRect plain = grid.cellRect(3, 3);
    EXPECT_EQ(image.pixelColor(plain.bottomRight()).rgb(), grid.palette().color(QPalette::Base).rgb());
}

TEST_P(ShownGrid, EmitsMouseReleaseWithPositionAndButton)
{
    QSignalSpy spy(&grid, &StringGrid::mouseReleased);
    QTest::mouseClick(grid.viewport(), Qt::RightButton, Qt::ShiftModifier, QPoint(30, 12));
    // A click is a press and a release, but only the release may emit. The position is the raw
    // viewport point, not mirrored in a right-to-left grid.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toPoint(), QPoint(30, 12));
    EXPECT_EQ(spy.at(0).at(1).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(spy.at(0).at(2).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
}

INSTANTIATE_TEST_SUITE_P(Directions, ShownGrid, testing::Values(Qt::LeftToRight, Qt::RightToLeft));

} // namespace
} // namespace velmora
