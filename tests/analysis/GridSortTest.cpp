/*
 * Checks how the letter count window sorts its grid: a mouse release over a column's title sorts
 * the data rows by that column, and a further release over the same title reverses them. The
 * fixture loads four rows of known numbers; its tests act through clicks or property writers, then
 * read back the columns, the sorted column and the order. Whole rows move, so column 0 shows which
 * record ended up where. The last test calls CellCompare and QuickSort directly on a grid without
 * a window.
 */
#include "analysis/AnalysisTestSupport.h"
#include "analysis/GridSort.h"
#include "analysis/LetterCountWindow.h"
#include "corpus/CorpusStore.h"

#include <QApplication>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The texts of one column over the data rows.
QStringList column(const StringGrid &grid, int col)
{
    QStringList texts;
    for (int r = 1; r < grid.rowCount(); ++r)
        texts << grid.cell(col, r);
    return texts;
}

class GridSortWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        // Column 5 holds 9, 100, 23, 5; column 7 holds 3, 1, 4, 2; column 0
        // the sura numbers that travel with their rows.
        store.SoraHarf2CDS = test::integerTable(QStringLiteral("SoraHarf2CDS"),
                                                {{1, 0, 0, 0, 0, 9, 0, 3},
                                                 {2, 0, 0, 0, 0, 100, 0, 1},
                                                 {3, 0, 0, 0, 0, 23, 0, 4},
                                                 {4, 0, 0, 0, 0, 5, 0, 2}});
        form = std::make_unique<TFormSGridHarf2>(store);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // This click fills the grid from the table, so the store has to hold its data by now. The
        // sort state is still column 0 and soNone afterwards.
        form->Button2->click();
    }

    void releaseOver(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        // cellRect and cellAt work in viewport coordinates, so the click goes to the viewport and
        // not to the grid widget around it.
        QTest::mouseClick(form->StringGrid1->viewport(), button, {}, pos);
    }
    void releaseOverTitle(int col, Qt::MouseButton button = Qt::LeftButton)
    {
        releaseOver(form->StringGrid1->cellRect(col, 0).center(), button);
    }
    QStringList suras() const { return column(*form->StringGrid1, 0); }

    CorpusStore store;
    test::RecordingMessages boxes;
    std::unique_ptr<TFormSGridHarf2> form;
};

TEST_F(GridSortWindow, RepeatedReleasesOverATitleAlternateTheDirection)
{
    releaseOverTitle(5);
    EXPECT_EQ(column(*form->StringGrid1, 5), (QStringList{"5", "9", "23", "100"})); // numbers, not texts
    EXPECT_EQ(suras(), (QStringList{"4", "1", "3", "2"}));
    EXPECT_EQ(form->SortedCol(), 5);
    EXPECT_EQ(form->SortOrder(), TSortOrder::soUp);

    releaseOverTitle(5);
    EXPECT_EQ(column(*form->StringGrid1, 5), (QStringList{"100", "23", "9", "5"}));
    EXPECT_EQ(form->SortOrder(), TSortOrder::soDown);

    releaseOverTitle(5);
    EXPECT_EQ(column(*form->StringGrid1, 5), (QStringList{"5", "9", "23", "100"}));
    EXPECT_EQ(form->StringGrid1->cell(5, 0), "A05"); // the title row stays
}

TEST_F(GridSortWindow, AnotherColumnStartsAscending)
{
    releaseOverTitle(5);
    releaseOverTitle(5); // descending by column 5
    releaseOverTitle(7);
    EXPECT_EQ(column(*form->StringGrid1, 7), (QStringList{"1", "2", "3", "4"}));
    // Column 7 holds 3, 1, 4, 2 for suras 1 to 4, so ascending values 1, 2, 3, 4 belong to suras
    // 2, 4, 1, 3. The descending order left by column 5 is not carried over.
    EXPECT_EQ(suras(), (QStringList{"2", "4", "1", "3"}));
    EXPECT_EQ(form->SortOrder(), TSortOrder::soUp);
}

TEST_F(GridSortWindow, ReleasesElsewhereChangeNothing)
{
    const StringGrid &grid = *form->StringGrid1;
    // Subtracting moves the point left by two column widths. That leaves the cells only if column
    // 7 is the leftmost one, as in a right-to-left grid, and the assertion below stops the test if
    // the layout differs.
    const QPoint outside = grid.cellRect(7, 0).center() - QPoint(grid.defaultColWidth() * 2, 0);
    ASSERT_EQ(grid.cellAt(outside), (GridCoord{-1, -1}));
    // In turn: the title of column 0, which does not sort, a data cell in a sortable column, and a
    // point over no cell.
    const QPoint places[] = {grid.cellRect(0, 0).center(), grid.cellRect(5, 2).center(), outside};
    for (const QPoint &pos : places) {
        releaseOver(pos);
        EXPECT_EQ(suras(), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(form->SortedCol(), 0);
        EXPECT_EQ(form->SortOrder(), TSortOrder::soNone);
    }
}

TEST_F(GridSortWindow, AnyButtonSorts)
{
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        releaseOverTitle(7, button);
        EXPECT_EQ(form->SortedCol(), 7);
    }
    // Right then middle over the same title: ascending, then descending.
    EXPECT_EQ(column(*form->StringGrid1, 7), (QStringList{"4", "3", "2", "1"}));
}

TEST_F(GridSortWindow, AReloadRestoresTableOrderAndKeepsTheSortState)
{
    releaseOverTitle(5);
    form->Button2->click();
    EXPECT_EQ(suras(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(form->SortedCol(), 5);
    // The reload put the rows back in table order but left column 5 and soUp in place, so this
    // release counts as the second one over the title and sorts descending.
    releaseOverTitle(5);
    EXPECT_EQ(column(*form->StringGrid1, 5), (QStringList{"100", "23", "9", "5"}));
}

TEST_F(GridSortWindow, ColumnSumsAreUnchangedByASort)
{
    form->Button1->click();
    QStringList before;
    for (const QLabel *label : form->Labels)
        before << label->text();
    releaseOverTitle(5);
    form->Button1->click();
    QStringList after;
    for (const QLabel *label : form->Labels)
        after << label->text();
    EXPECT_EQ(after, before);
    // The sum of column 5 is 9 + 100 + 23 + 5 = 137, whatever the order of the rows.
    EXPECT_EQ(after[5], "137");
}

TEST_F(GridSortWindow, PropertyWritersSortOnlyOnChange)
{
    form->SetSortOrder(TSortOrder::soUp); // by column 0, still 0
    EXPECT_EQ(suras(), (QStringList{"1", "2", "3", "4"}));
    // The order is already soUp, so changing the column alone is enough to sort.
    form->SetSortedCol(7);
    EXPECT_EQ(column(*form->StringGrid1, 7), (QStringList{"1", "2", "3", "4"}));
    form->SetSortOrder(TSortOrder::soDown);
    EXPECT_EQ(column(*form->StringGrid1, 7), (QStringList{"4", "3", "2", "1"}));

    // Writing the values they already hold does not sort again.
    form->StringGrid1->swapRows(1, 2);
    form->SetSortOrder(TSortOrder::soDown);
    form->SetSortedCol(7);
    // The swap turned 4, 3, 2, 1 into 3, 4, 2, 1. A sort run by either writer would have put 4
    // back on top, so the surviving swap shows that none ran.
    EXPECT_EQ(column(*form->StringGrid1, 7), (QStringList{"3", "4", "2", "1"}));
}

TEST_F(GridSortWindow, WaitCursorIsRestoredAfterTheSort)
{
    releaseOverTitle(5);
    // A null override cursor means that each cursor set during the sort was taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(GridSortAdapters, SortOnlyTheRowsAskedForAndMoveWholeRows)
{
    StringGrid grid;
    grid.setColCount(2);
    grid.setRowCount(5);
    const QStringList numbers = {"40", "30", "20", "10"};
    for (int r = 1; r <= 4; ++r) {
        grid.setCell(0, r, QStringLiteral("s%1").arg(r));
        grid.setCell(1, r, numbers[r - 1]);
    }
    // The arguments are the column, then the two rows: row 4 holds 10 and row 1 holds 40, so the
    // ascending result is negative and the descending one positive.
    EXPECT_LT(CellCompare(grid, TSortOrder::soUp, 1, 4, 1), 0);
    EXPECT_GT(CellCompare(grid, TSortOrder::soDown, 1, 4, 1), 0);
    EXPECT_EQ(CellCompare(grid, TSortOrder::soNone, 1, 4, 1), 0);

    QuickSort(grid, TSortOrder::soUp, 1, 2, 3, CellCompare); // rows 2 and 3 only
    EXPECT_EQ(column(grid, 1), (QStringList{"40", "20", "30", "10"}));
    // Rows 1 and 4 hold 40 and 10, out of order for an ascending sort, yet stay where they are
    // because they lie outside the range 2 to 3.
    EXPECT_EQ(column(grid, 0), (QStringList{"s1", "s3", "s2", "s4"}));
}

} // namespace
} // namespace velmora
