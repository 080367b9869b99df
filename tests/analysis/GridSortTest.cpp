#include "analysis/AnalysisTestSupport.h"
#include "analysis/GridSort.h"
#include "analysis/LetterCountWindow.h"
#include "corpus/CorpusStore.h"
#include "platform/services/Services.h"

#include <QApplication>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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
        store.SoraHarf2CDS = test::integerTable(QStringLiteral("SoraHarf2CDS"), {{1, 0, 0, 0, 0, 9, 0, 3},
                                                                                {2, 0, 0, 0, 0, 100, 0, 1},
                                                                                {3, 0, 0, 0, 0, 23, 0, 4},
                                                                                {4, 0, 0, 0, 0, 5, 0, 2}});
        form = std::make_unique<TFormSGridHarf2>(store);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->Button2->click();
    }

    void releaseOver(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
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
    EXPECT_EQ(suras(), (QStringList{"2", "4", "1", "3"}));
    EXPECT_EQ(form->SortOrder(), TSortOrder::soUp);
}

TEST_F(GridSortWindow, ReleasesElsewhereChangeNothing)
{
    const StringGrid &grid = *form->StringGrid1;
    const QPoint outside = grid.cellRect(7, 0).center() - QPoint(grid.defaultColWidth() * 2, 0);
    ASSERT_EQ(grid.cellAt(outside), (GridCoord{-1, -1}));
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
    EXPECT_EQ(after[5], "137");
}

TEST_F(GridSortWindow, PropertyWritersSortOnlyOnChange)
{
    form->SetSortOrder(TSortOrder::soUp); // by column 0, still 0
    EXPECT_EQ(suras(), (QStringList{"1", "2", "3", "4"}));
    form->SetSortedCol(7);
    EXPECT_EQ(column(*form->StringGrid1, 7), (QStringList{"1", "2", "3", "4"}));
    form->SetSortOrder(TSortOrder::soDown);
    EXPECT_EQ(column(*form->StringGrid1, 7), (QStringList{"4", "3", "2", "1"}));

    // Writing the values they already hold does not sort again.
    form->StringGrid1->swapRows(1, 2);
    form->SetSortOrder(TSortOrder::soDown);
    form->SetSortedCol(7);
    EXPECT_EQ(column(*form->StringGrid1, 7), (QStringList{"3", "4", "2", "1"}));
}

TEST_F(GridSortWindow, WaitCursorIsRestoredAfterTheSort)
{
    releaseOverTitle(5);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QuickSort, OrdersLikeAStableReferenceOverManyRows)
{
    // Against std::stable_sort with the same comparison: the texts must end
    // in the same order (ties may differ in their other columns).
    std::mt19937 random(19);
    for (const int rows : {1, 2, 3, 10, 115, 400}) {
        StringGrid grid;
        grid.setColCount(3);
        grid.setRowCount(rows + 1);
        QStringList texts;
        for (int r = 1; r <= rows; ++r) {
            const QString text = QString::number(random() % 60);
            grid.setCell(1, r, text);
            grid.setCell(2, r, QStringLiteral("row%1-").arg(r) + text);
            texts << text;
        }
        for (const TSortOrder order : {TSortOrder::soUp, TSortOrder::soDown}) {
            QuickSort(grid, order, 1, 1, rows, CellCompare);
            QStringList expected = texts;
            // Every text is a whole number, so the order is that of the numbers.
            std::stable_sort(expected.begin(), expected.end(), [&](const QString &a, const QString &b) {
                return order == TSortOrder::soUp ? a.toInt() < b.toInt() : b.toInt() < a.toInt();
            });
            EXPECT_EQ(column(grid, 1), expected) << rows;
            for (int r = 1; r <= rows; ++r) // the other columns moved with their rows
                EXPECT_TRUE(grid.cell(2, r).endsWith(QLatin1Char('-') + grid.cell(1, r)));
        }
    }
}

TEST(CellCompare, WholeNumbersCompareAsNumbersAndAnythingElseAsText)
{
    constexpr int kAsText = 2; // the sign of the locale-aware text comparison
    struct Case
    {
        const char *first;
        const char *second;
        int sign; // of the ascending comparison
    };
    const Case cases[] = {
        {"9", "23", -1},      {"23", "100", -1},     {"100", "9", 1},     {"0", "0", 0},
        {"-5", "3", -1},      {"-10", "-9", -1},     {"007", "7", 0},     {"1098", "11", 1},
        {"10", "9a", kAsText}, {"9a", "10", kAsText}, {"", "5", kAsText}, {"A05", "A10", kAsText},
        {"-", "1", kAsText},  {"1 ", "2", kAsText},  {"1234567890123", "99", 1},
    };
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const Case &c : cases) {
        const QString first = QString::fromUtf8(c.first);
        const QString second = QString::fromUtf8(c.second);
        StringGrid grid;
        grid.setColCount(1);
        grid.setRowCount(3);
        grid.setCell(0, 1, first);
        grid.setCell(0, 2, second);
        const int expected = c.sign == kAsText ? sign(compareText(first, second)) : c.sign;
        EXPECT_EQ(sign(CellCompare(grid, TSortOrder::soUp, 0, 1, 2)), expected) << c.first << " " << c.second;
        EXPECT_EQ(sign(CellCompare(grid, TSortOrder::soDown, 0, 1, 2)), -expected) << c.first << " " << c.second;
        EXPECT_EQ(CellCompare(grid, TSortOrder::soNone, 0, 1, 2), 0);
    }
}

} // namespace
} // namespace velmora
