/*
 * Drives the platform widgets on their own, without the main window, and checks how they answer
 * clicks, resizing, focus changes and a moving record. The grid and rich edit tests build the same
 * chain: a small table from makeTable, a DataSource bound to it, and the widget made over that
 * source, through which moves of the record reach the widget. Table, source and widget are locals
 * declared in that order, so the widget is destroyed before what it reads from. Results are read
 * from signal spies, from geometry and, for the title highlight, from painted pixels.
 */
#include "BrowserTestSupport.h"

#include "platform/widgets/CategoryButtons.h"
#include "platform/widgets/CategoryPanelGroup.h"
#include "platform/widgets/DBRichEdit.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/TableModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

class CategoryButtonsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        list.setCategories(
            {{QStringLiteral("a"), Qt::red}, {QStringLiteral("b"), Qt::green}, {QStringLiteral("c"), Qt::blue}});
        // Room for five bands with only three categories, which leaves empty space below the last
        // one for belowLast to hit.
        list.resize(200, list.categoryHeight() * 5);
    }

    // The three bands end at three band heights and this point lies at four. With bands of 20
    // pixels they end at 60, the point is at 80 and the list is 100 high.
    QPoint belowLast() const { return {10, list.categoryHeight() * 4}; }

    CategoryButtons list;
};

TEST_F(CategoryButtonsTest, AReleaseReportsTheCategoryPressed)
{
    QSignalSpy clicks(&list, &CategoryButtons::categoryClicked);
    // The repeated 1 shows that a click on the category already selected is reported again.
    for (int index : {2, 0, 1, 1}) {
        clickCategory(list, index);
        EXPECT_EQ(list.selectedIndex(), index);
        ASSERT_FALSE(clicks.isEmpty());
        EXPECT_EQ(clicks.takeLast().at(0).toInt(), index);
    }
}

// The click on empty space still emits a signal, the second one, and it carries the earlier index
// 1 rather than -1.
TEST_F(CategoryButtonsTest, APressOnNoCategoryKeepsTheEarlierSelection)
{
    QSignalSpy clicks(&list, &CategoryButtons::categoryClicked);
    clickCategory(list, 1);
    clickAt(list, belowLast());
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 1);
    EXPECT_EQ(list.selectedIndex(), 1);
}

TEST_F(CategoryButtonsTest, AClickBeforeAnySelectionReportsNothing)
{
    QSignalSpy clicks(&list, &CategoryButtons::categoryClicked);
    EXPECT_EQ(list.indexAt(belowLast()), -1);
    clickAt(list, belowLast());
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(list.selectedIndex(), -1);
}

// Whether every caption, wrapped at its band's width, fits in its band.
bool everyCaptionFits(const CategoryButtons &list)
{
    for (int i = 0; i < list.categories().size(); ++i) {
        // Six pixels are taken off each side of the band before the caption is measured.
        const QRect band = list.categoryRect(i).adjusted(6, 0, -6, 0);
        // The height of 1 << 20 is as good as unlimited, so only the width decides where the lines
        // break.
        const QRect needed = list.fontMetrics().boundingRect(QRect(0, 0, band.width(), 1 << 20), Qt::TextWordWrap,
                                                             list.categories()[i].caption);
        // Wrapping breaks only between words, so one word wider than the band shows up as too
        // great a width and not as a greater height.
        if (needed.width() > band.width() || needed.height() > band.height())
            return false;
    }
    return true;
}

TEST(CategoryButtonsWrapTest, ALongCaptionWrapsAndEveryBandGrowsToHoldIt)
{
    CategoryButtons list;
    const QString longCaption = QStringLiteral("a caption far too long for a list only a hundred pixels wide");
    list.setCategories({{QStringLiteral("short"), Qt::red}, {longCaption, Qt::green}});
    // The height of a band with one line: the font's height and 3 pixels more.
    const int oneLine = list.fontMetrics().height() + 3;
    ASSERT_TRUE(list.hasHeightForWidth());
    // Wide enough: one line a band.
    EXPECT_EQ(list.heightForWidth(2000), 2 * oneLine);
    // Narrow: the long caption takes several lines, and so does every band.
    const int narrow = list.heightForWidth(100);
    EXPECT_GE(narrow, 2 * (2 * list.fontMetrics().height() + 3)); // two bands of two lines or more
    list.resize(100, narrow);
    // At exactly the height asked for, the two bands are equal, so the short caption's band is as
    // tall as the long one's.
    EXPECT_EQ(list.categoryHeight() * 2, narrow);
    EXPECT_TRUE(everyCaptionFits(list));
    // Given less height than that, the bands share it and the captions are cut.
    list.resize(100, oneLine * 2);
    EXPECT_FALSE(everyCaptionFits(list));
    // A caption changed later is measured again.
    list.resize(2000, oneLine * 2);
    list.setCaption(1, QStringLiteral("short"));
    // The same width of 100 needed several lines a band before. One line now shows that the height
    // is worked out from the new caption, and for the width asked, not the list's present 2000.
    EXPECT_EQ(list.heightForWidth(100), 2 * oneLine);
}

// The two panels are 300 high each, 600 together: a height of 1000 shows them whole and 200 makes
// the group scroll. The viewport must keep its 241 pixels in both cases, so the scroll bar's width
// has to come on top of them.
TEST(CategoryPanelGroupTest, TheScrollBarNeverTakesThePanelsWidth)
{
    CategoryPanelGroup group;
    group.setContentWidth(241);
    CategoryPanel *first = group.addPanel(QStringLiteral("one"), 300);
    group.addPanel(QStringLiteral("two"), 300);
    for (const int height : {1000, 200}) { // every panel in view, then a scrolling group
        group.resize(group.width(), height);
        group.show();
        // Lets the pending layout run before the widths and the scroll bar are read.
        QApplication::processEvents();
        EXPECT_EQ(group.verticalScrollBar()->isVisible(), height < 600) << height;
        EXPECT_GE(group.viewport()->width(), 241) << height;
        EXPECT_GE(first->width(), 241) << height;
    }
}

// Field T of makeTable's rows holds "t" and the row's number, so the text shows which record was
// loaded.
TEST(DBRichEditTest, ShowsTheBoundFieldOfTheCurrentRecordAndSignalsEachReload)
{
    auto table = makeTable(QStringLiteral("T1"), {1, 2, 3});
    DataSource source;
    source.setDataSet(table.get());
    DBRichEdit edit(source);
    QSignalSpy changes(&edit, &DBRichEdit::changed);

    EXPECT_TRUE(edit.toPlainText().isEmpty());
    edit.setDataField(QStringLiteral("T"));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("t1"));
    table->next();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("t2"));
    table->setRecNo(3);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("t3"));
    // One signal each for binding the field, for next() and for setRecNo(3). The spy was attached
    // before the field was bound, so the first load is counted too.
    EXPECT_EQ(changes.size(), 3);

    edit.setDataField({});
    EXPECT_TRUE(edit.toPlainText().isEmpty());
    // A name the table lacks gives an empty text and no exception, the same as no name at all.
    edit.setDataField(QStringLiteral("NOSUCHFIELD"));
    EXPECT_TRUE(edit.toPlainText().isEmpty());
    EXPECT_TRUE(edit.isReadOnly());
}

TEST(DBRichEditTest, EmptiesWhenItsTableIsUnbound)
{
    auto table = makeTable(QStringLiteral("T1"), {7});
    DataSource source;
    source.setDataSet(table.get());
    DBRichEdit edit(source);
    edit.setDataField(QStringLiteral("N"));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("7"));
    // The table itself is still alive here: the text has to go because the source lets go of it,
    // not because the table is destroyed.
    source.setDataSet(nullptr);
    EXPECT_TRUE(edit.toPlainText().isEmpty());
}

TEST(MemoTest, ReportsTheFocusLeavingForAnotherControl)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *memo = new Memo(&window);
    auto *other = new QLineEdit(&window);
    layout->addWidget(memo);
    layout->addWidget(other);
    window.show();
    // Focus moves between controls only in the active window. Without this the memo might get no
    // focus and so have none to lose.
    QApplication::setActiveWindow(&window);
    QSignalSpy exits(memo, &Memo::exited);

    memo->setFocus(Qt::MouseFocusReason);
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(exits.size(), 1);
}

// Checks both directions of the link between the table's record and the grid's current cell. The
// grid's rows count from 0 and the table's records from 1, so record 3 is row 2.
TEST(DataGridTest, TheCurrentRowFollowsTheTableAndTheTableFollowsTheCurrentCell)
{
    auto table = makeTable(QStringLiteral("T1"), {5, 6, 7, 8});
    DataSource source;
    source.setDataSet(table.get());
    DataGrid grid(source);
    grid.resize(400, 300);
    grid.show();

    EXPECT_EQ(grid.currentIndex().row(), 0);
    table->setRecNo(3);
    // The grid catches up on the next turn of the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_EQ(grid.currentRow(), 3);

    grid.setCurrentIndex(grid.model()->index(1, 1));
    // This direction needs no turn of the event loop: choosing row 1 moves the table to record 2
    // at once.
    EXPECT_EQ(table->recNo(), 2);
}

TEST(DataGridTest, CellCoordinatesCountTheTitleRowAsRowZero)
{
    auto table = makeTable(QStringLiteral("T1"), {5, 6, 7});
    DataSource source;
    source.setDataSet(table.get());
    DataGrid grid(source);
    grid.setLayoutDirection(Qt::RightToLeft);
    grid.resize(400, 300);
    grid.show();

    // Coordinates are column, then row, with row 0 for the titles, so {1, 3} is the second column
    // of the last of three records. The centre of each cell's rectangle must lead back to the same
    // coordinate.
    for (const DataGridCoord coord :
         {DataGridCoord{0, 0}, DataGridCoord{1, 0}, DataGridCoord{0, 1}, DataGridCoord{1, 3}}) {
        EXPECT_EQ(grid.cellAt(grid.cellRect(coord).center()), coord) << coord.column << "," << coord.row;
    }
    // Right to left: the first field's column stands at the right.
    EXPECT_GT(grid.cellRect({0, 1}).x(), grid.cellRect({1, 1}).x());
    // Below the last row there is no cell.
    const QRect last = grid.cellRect({0, 3});
    // A default DataGridCoord stands for no cell.
    EXPECT_EQ(grid.cellAt(QPoint(last.center().x(), last.bottom() + 20)), DataGridCoord{});
}

// The table has two columns, so 1 is the last valid index, and 2 and -1 are the nearest ones
// outside on either side.
TEST(DataGridTest, ATitleOutsideTheColumnsIsAnError)
{
    auto table = makeTable(QStringLiteral("T1"), {1});
    DataSource source;
    source.setDataSet(table.get());
    DataGrid grid(source);
    EXPECT_NO_THROW(grid.setTitleBold(1, true));
    EXPECT_TRUE(grid.titleBold(1));
    EXPECT_THROW(grid.setTitleBold(2, false), Error);
    EXPECT_THROW(grid.setTitleBold(-1, false), Error);
}

TEST(DataGridTest, TheTitleUnderThePointerIsHighlighted)
{
    auto table = makeTable(QStringLiteral("T1"), {1, 2});
    DataSource source;
    source.setDataSet(table.get());
    DataGrid grid(source);
    grid.resize(400, 300);
    grid.show();
    QHeaderView *titles = grid.horizontalHeader();
    // Paints the titles afresh and samples one pixel of the given column's background.
    const auto face = [&](int column) {
        const QImage picture = titles->viewport()->grab().toImage();
        // Near the section's corner, away from its caption.
        const int x = titles->sectionViewportPosition(column) + 4;
        // On a scaled screen the picture has more pixels than the widget has units, so both
        // positions are scaled. At a ratio of 2, a position of 4 becomes pixel 8.
        return picture.pixelColor(picture.width() * x / titles->viewport()->width(),
                                  4 * picture.height() / titles->height());
    };
    // Taken from the second title before the pointer moves, and used for the first as well, since
    // both look alike when not highlighted.
    const QColor plain = face(1);

    const QPoint overSecond(titles->sectionViewportPosition(1) + 5, titles->height() / 2);
    moveMouse(*titles->viewport(), overSecond);
    EXPECT_EQ(grid.tableModel()->hoveredTitle(), 1);
    EXPECT_NE(face(1), plain);
    EXPECT_EQ(face(0), plain);

    const QPoint overFirst(titles->sectionViewportPosition(0) + 5, titles->height() / 2);
    moveMouse(*titles->viewport(), overFirst);
    EXPECT_EQ(grid.tableModel()->hoveredTitle(), 0);
    EXPECT_EQ(face(1), plain);

    // Sent straight to the viewport to stand for the pointer leaving. The hovered title must then
    // go back to -1, and the first title to its plain face.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(titles->viewport(), &leave);
    EXPECT_EQ(grid.tableModel()->hoveredTitle(), -1);
    EXPECT_EQ(face(0), plain);
}

} // namespace
} // namespace velmora::test
