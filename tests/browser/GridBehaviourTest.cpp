/*
 * Drives the main window's grid with simulated clicks and pointer moves and checks sorting by
 * title, bold titles, the current row and the painting of cells. A view chosen with chooseView
 * decides which table and how many columns DBGrid1 shows, so column numbers hold for one view
 * only. Results are read from the grid's own titles and cells, from the form's PreviousColumnIndex
 * and from the record number of the table behind the grid, which have to agree. The expected
 * orders rest on the small test tables with their three suras.
 */
#include "BrowserTestSupport.h"

#include "browser/GridPainting.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TableModel.h"

#include <QHeaderView>

#include <algorithm>

namespace velmora::test {
namespace {

class GridBehaviourTest : public MainWindowTest
{
protected:
    DataGrid &grid() { return *ui->DBGrid1; }

    // Sends a click to the middle of a column's title. The section position is already a viewport
    // coordinate, with scrolling counted in, so the click goes to the header's viewport and not to
    // the header itself.
    void clickTitle(int column)
    {
        QHeaderView &titles = *grid().horizontalHeader();
        const int x = titles.sectionViewportPosition(column) + titles.sectionSize(column) / 2;
        clickAt(*titles.viewport(), QPoint(x, titles.height() / 2));
    }

    // Gives one flag per column, so comparing the whole list also proves that no other title is
    // bold and that the column count is right.
    QList<bool> boldTitles()
    {
        QList<bool> bold;
        for (int column = 0; column < grid().tableModel()->columnCount(); ++column)
            bold << grid().titleBold(column);
        return bold;
    }

    // Turns cell texts into numbers so that order is checked by value: as text, "10" would come
    // before "9". A text that is no number becomes 0.
    static QList<int> numbers(const QStringList &texts)
    {
        QList<int> values;
        for (const QString &text : texts)
            values << text.toInt();
        return values;
    }
};

TEST_F(GridBehaviourTest, ATitleClickBoldsItsTitleAndOrdersTheTable)
{
    chooseView(View::Suras); // the suras: 9 columns
    const int column = 4;    // "OrdreNouzoul", 3 2 1 in the sura order
    ASSERT_EQ(grid().titleCaption(column), QStringLiteral("OrdreNouzoul"));
    clickTitle(column);
    EXPECT_EQ(form->PreviousColumnIndex, column);
    QList<bool> expected(9, false);
    expected[column] = true;
    EXPECT_EQ(boldTitles(), expected);
    const QList<int> order = numbers(columnTexts(grid(), column));
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(order, QList<int>({1, 2, 3}));
    // The sura numbers now run 3, 2, 1 beside the rising order numbers, which shows that whole
    // rows moved and not just the cells of one column.
    EXPECT_EQ(columnTexts(grid(), 0), QStringList({"3", "2", "1"}));

    // The same title again: still bold, same order.
    clickTitle(column);
    EXPECT_EQ(boldTitles(), expected);
    EXPECT_EQ(columnTexts(grid(), 0), QStringList({"3", "2", "1"}));

    // Another title moves the bold to it.
    clickTitle(0);
    expected = QList<bool>(9, false);
    expected[0] = true;
    EXPECT_EQ(boldTitles(), expected);
    EXPECT_EQ(columnTexts(grid(), 0), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(GridBehaviourTest, ARememberedColumnBeyondTheNewTableIsSkipped)
{
    // The per-sura table: the last of its 36 columns.
    clickTitle(35);
    EXPECT_EQ(form->PreviousColumnIndex, 35);
    // Index 35 is still remembered when this view brings only 4 columns, so the next title click
    // must not try to make title 35 plain again.
    chooseView(View::SuraLetterRows); // 4 columns
    EXPECT_EQ(boldTitles(), QList<bool>(4, false)) << "new columns start plain";
    clickTitle(3);
    EXPECT_TRUE(grid().titleBold(3));
    EXPECT_EQ(form->PreviousColumnIndex, 3);
    const QList<int> counts = numbers(columnTexts(grid(), 3));
    // Equal counts may stand next to each other; is_sorted fails only where a value drops.
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
}

TEST_F(GridBehaviourTest, TheOrderSurvivesAViewChange)
{
    chooseView(View::Words); // word occurrences, ordered by the word
    clickTitle(4);
    const QStringList ordered = columnTexts(grid(), 0);
    chooseView(View::Suras);
    chooseView(View::Words);
    // The order stays with the table while another view is shown, but the bold does not: the grid
    // gets new columns, so all 6 titles are plain although the rows are still ordered.
    EXPECT_EQ(columnTexts(grid(), 0), ordered);
    EXPECT_EQ(form->store.MotsCDS->recNo(), 1);
    EXPECT_EQ(boldTitles(), QList<bool>(6, false));
}

TEST_F(GridBehaviourTest, ThePointerMovesTheCurrentRowExceptOverTheFirstColumn)
{
    chooseView(View::Letters); // the letters
    Table &letters = *form->store.QuranHarfCDS;
    QWidget &cells = *grid().viewport();
    const QPoint origin = cells.geometry().topLeft();

    // cellRect takes {column, row} with the titles as row 0, so row 4 is record 4. Its answer is
    // in the grid's coordinates, and taking off the viewport's origin gives the point inside the
    // cells.
    moveMouse(cells, grid().cellRect({2, 4}).center() - origin);
    EXPECT_EQ(letters.recNo(), 4);
    EXPECT_EQ(grid().currentRow(), 4);
    EXPECT_EQ(grid().cursor().shape(), Qt::ArrowCursor);

    moveMouse(cells, grid().cellRect({0, 2}).center() - origin);
    EXPECT_EQ(letters.recNo(), 4) << "the first column moves nothing";

    moveMouse(cells, grid().cellRect({5, 1}).center() - origin);
    EXPECT_EQ(letters.recNo(), 1);

    QHeaderView &titles = *grid().horizontalHeader();
    const QRect title = grid().cellRect({3, 0});
    moveMouse(*titles.viewport(), title.center() - titles.geometry().topLeft());
    EXPECT_EQ(grid().cursor().shape(), Qt::PointingHandCursor);
    // Pointing at a title changes the cursor shape only; record 1 stays current.
    EXPECT_EQ(letters.recNo(), 1);

    moveMouse(cells, grid().cellRect({3, 2}).center() - origin);
    EXPECT_EQ(grid().cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(letters.recNo(), 2);
}

TEST_F(GridBehaviourTest, TheDrawHandlerMarksLetterCellsOnlyInTheLetterView)
{
    chooseView(View::Letters);
    Table &letters = *form->store.QuranHarfCDS;
    const int harf = letters.fieldIndex(QStringLiteral("HARF"));
    // Record 10 is made current so that records 3 and 4, drawn below, show their own colours and
    // not those of the current row.
    letters.setRecNo(10);

    // Runs the draw handler on a cell filled in by hand and returns what the handler made of it.
    // Positions count from 0 and currentRow from 1, hence the + 1: position 9 is record 10.
    const auto draw = [&](int position, int column) {
        CellDrawing cell;
        cell.position = position;
        cell.column = column;
        cell.currentRow = position + 1 == grid().currentRow();
        cell.text = grid().tableModel()->index(position, column).data().toString();
        cell.font = grid().font();
        form->DBGrid1DrawColumnCell(cell);
        return cell;
    };
    CellDrawing cell = draw(2, harf); // record 3, odd
    EXPECT_EQ(cell.background, kYellow);
    EXPECT_EQ(cell.textColour, kRed);
    EXPECT_TRUE(cell.font.bold());
    EXPECT_EQ(cell.font.pointSize(), 10);

    cell = draw(3, harf); // record 4, even
    EXPECT_EQ(cell.background, kSkyBlue);
    EXPECT_EQ(cell.textColour, kRed);
    EXPECT_TRUE(cell.font.bold());

    cell = draw(2, 0); // a number cell of an odd record
    // An invalid colour means that the handler left the grid's normal colour in place.
    EXPECT_FALSE(cell.background.isValid());
    EXPECT_FALSE(cell.font.bold());

    cell = draw(9, 0); // the current row
    EXPECT_EQ(cell.background, kSkyBlue);
    // Record 10 is even, so its background would be blue anyway; the red text is what tells the
    // current row apart.
    EXPECT_EQ(cell.textColour, kRed);

    chooseView(View::SuraLetterRows); // letter rows per sura: a HARF column, but not the letter view
    const int soraHarf = form->store.SoraHarfCDS->fieldIndex(QStringLiteral("HARF"));
    // With record 2 current, the cell at position 2 belongs to record 3, which is odd and not
    // current. Neither the stripe nor the current row can colour it, so any colour would come from
    // the letter rule.
    form->store.SoraHarfCDS->setRecNo(2);
    cell = draw(2, soraHarf);
    EXPECT_FALSE(cell.background.isValid());
    EXPECT_FALSE(cell.textColour.isValid());
    EXPECT_FALSE(cell.font.bold());
}

} // namespace
} // namespace velmora::test
