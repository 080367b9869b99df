/*
 * Checks the window that lays letters out in rows of nineteen: the row count it computes, its
 * designed geometry, and the grid that a click on Button22 fills from the store's HarfTZCDS table.
 * letterTable builds that table with a different text in each record, so a letter in the wrong
 * cell shows. The store is declared before the form that takes it and so outlives it, and the
 * table is put in the store before the click.
 */
#include "corpus/CorpusStore.h"
#include "layout19/NineteenLayoutWindow.h"
#include "platform/widgets/StringGrid.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The letters of a table with `count` rows: a recognisable text per row.
QString letterAt(int i)
{
    // The character repeats after 20 steps from U+0627, the number does not: 0 and 20 share a
    // character but differ in their digits.
    return QString(QChar(0x0627 + i % 20)) + QString::number(i);
}

std::unique_ptr<Table> letterTable(int count)
{
    auto table = std::make_unique<Table>(QStringLiteral("HarfTZCDS"));
    table->addFieldDef(QStringLiteral("NUM"), FieldType::Integer);
    table->addFieldDef(QStringLiteral("HARF"), FieldType::WideText, 0);
    table->createDataSet();
    for (int i = 0; i < count; ++i) {
        table->append();
        table->field(0).setAsInteger(i + 1);
        // Looked up in small letters although the field is defined as HARF, so this relies on
        // names matching without regard to case.
        table->fieldByName(QStringLiteral("harf")).setAsString(letterAt(i));
        table->post();
    }
    return table;
}

TEST(LayoutRowCount, RoundsTheRowsToTheNearest)
{
    const struct
    {
        // Letters / 19 rounded to the nearest, plus 2: 28 / 19 = 1.47 gives 1 + 2 = 3, and 29 / 19
        // = 1.53 gives 2 + 2 = 4. The first of these rows is the header.
        int letters, rows;
    } cases[] = {{0, 2}, {9, 2}, {10, 3}, {19, 3}, {20, 3}, {28, 3}, {29, 4}, {38, 4}, {322000, 16949}};
    for (const auto &c : cases)
        EXPECT_EQ(layoutRowCount(c.letters), c.rows) << c.letters;
}

TEST(H19Window, StartsAsLaidOut)
{
    CorpusStore store;
    TFormH19 form(store);
    EXPECT_EQ(form.windowTitle(), "عرض نص القرآن 19 حرف للسطر");
    EXPECT_EQ(form.size(), QSize(778, 520));
    EXPECT_EQ(form.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form.Button22->text(), "عرض نص القرآن 19 حرف للسطر");
    EXPECT_EQ(form.Button22->geometry(), QRect(72, 15, 193, 25));
    EXPECT_EQ(form.StringGrid1->colCount(), 5);
    EXPECT_EQ(form.StringGrid1->rowCount(), 5);
    EXPECT_EQ(form.StringGrid1->defaultColWidth(), 20);
    EXPECT_EQ(form.StringGrid1->defaultRowHeight(), 20);
    EXPECT_EQ(form.StringGrid1->geometry(), QRect(0, 520 - 408, 778, 408));
    // Its fixed cells are plain, not the analysis grid's gradient.
    EXPECT_FALSE(form.StringGrid1->gradientStartColor().isValid());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.resize(900, 600);
    // Lets the pending layout events run before the geometry is read.
    QTest::qWait(0);
    // The grid keeps its height of 408 at the bottom edge: its top moves from 112 to 192, and its
    // width follows the window.
    EXPECT_EQ(form.StringGrid1->geometry(), QRect(0, 600 - 408, 900, 408));
}

class H19Layout : public testing::TestWithParam<int>
{ };

TEST_P(H19Layout, LaysTheLettersOutNineteenToARow)
{
    const int count = GetParam();
    CorpusStore store;
    store.HarfTZCDS = letterTable(count);
    TFormH19 form(store);

    for (int press = 0; press < 2; ++press) { // a second press gives the same grid
        form.Button22->click();
        const StringGrid &grid = *form.StringGrid1;
        ASSERT_EQ(grid.colCount(), 19);
        ASSERT_EQ(grid.rowCount(), layoutRowCount(count));
        for (int c = 0; c < 19; ++c)
            EXPECT_EQ(grid.cell(c, 0), QStringLiteral("H%1").arg(c));
        for (int r = 1; r < grid.rowCount(); ++r) {
            for (int c = 0; c < 19; ++c) {
                // Row 0 is the header, so letters start in row 1: column 0 of row 2 holds letter
                // 19. With 29 letters the grid has four rows, and the last is empty.
                const int i = 19 * (r - 1) + c;
                EXPECT_EQ(grid.cell(c, r), i < count ? letterAt(i) : QString()) << r << "," << c;
            }
        }
        EXPECT_TRUE(store.HarfTZCDS->eof());
    }
}

INSTANTIATE_TEST_SUITE_P(LetterCounts, H19Layout, testing::Values(0, 19, 20, 28, 29, 100));

TEST(H19Window, TheRestOfTheLastRowKeepsWhatItHeld)
{
    CorpusStore store;
    store.HarfTZCDS = letterTable(20);
    TFormH19 form(store);
    form.Button22->click();
    // Cell (5, 2) stands for letter 24, past the 20 in the table, so the second press does not
    // write it.
    form.StringGrid1->setCell(5, 2, "x");
    form.Button22->click();
    EXPECT_EQ(form.StringGrid1->cell(0, 2), letterAt(19));
    EXPECT_EQ(form.StringGrid1->cell(5, 2), "x");
}

TEST(H19Window, WithoutTheTableNothingHappens)
{
    CorpusStore store;
    TFormH19 form(store);
    form.Button22->click();
    // Still the five designed rows, and no H1 in the header.
    EXPECT_EQ(form.StringGrid1->rowCount(), 5);
    EXPECT_EQ(form.StringGrid1->cell(1, 0), QString());
}

} // namespace
} // namespace velmora
