// The File entries that clear, close and quit; the filter marks of the
// category list and the caption; the view a drill-down frames; and the
// window's size on small screens.

#include "BrowserTestSupport.h"

#include "browser/ViewSelection.h"
#include "common/CorpusFixture.h"
#include "platform/widgets/CategoryButtons.h"
#include "platform/widgets/DataGrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

namespace velmora::test {
namespace {

using FileMenuTest = MainWindowTest;

const QString kMark = QStringLiteral("(مرشح)");

QAction *fileEntry(TFormExport &form, const char *name)
{
    return form.findChild<QAction *>(QString::fromLatin1(name));
}

QList<View> markedViews(const TFormExport &form)
{
    QList<View> marked;
    const QList<CategoryButtons::Category> &categories =
        child<CategoryButtons>(form, QStringLiteral("CategoryButtons1"))->categories();
    for (int index = 0; index < categories.size(); ++index)
        if (categories.at(index).caption.contains(kMark))
            marked.append(viewAt(index).value());
    return marked;
}

TEST_F(FileMenuTest, ADrillDownFramesItsViewAndMarksItsFilteredTableUntilTheFilterIsCleared)
{
    chooseView(View::PerSuraLetters);
    form->DBGrid1DblClick(1, 2); // sura 2, letter ا
    ASSERT_TRUE(filterSettled(*form));
    EXPECT_EQ(ui->CategoryButtons1->selectedIndex(), viewIndex(View::Letters));
    EXPECT_EQ(markedViews(*form), QList<View>{View::Letters});
    EXPECT_EQ(ui->Label2->text(), TFormExport::filterMarked(viewLabelCaption(View::Letters)));

    ASSERT_TRUE(form->goBack());
    EXPECT_EQ(ui->CategoryButtons1->selectedIndex(), viewIndex(View::PerSuraLetters));
    EXPECT_EQ(ui->Label2->text(), viewLabelCaption(View::PerSuraLetters)) << "the per-sura table is not filtered";
    // The filter stays with the letter table, and says so while another view shows.
    EXPECT_EQ(markedViews(*form), QList<View>{View::Letters});

    chooseView(View::Suras);
    EXPECT_EQ(markedViews(*form), QList<View>{View::Letters});
    chooseView(View::Letters);
    EXPECT_EQ(ui->Label2->text(), TFormExport::filterMarked(viewLabelCaption(View::Letters)));

    // File › "مسح": the filter and the selection go, and with them the marks.
    ui->DBGrid1->selectAll();
    ASSERT_FALSE(ui->DBGrid1->selectionModel()->selectedIndexes().isEmpty());
    fileEntry(*form, "MenuClear")->trigger();
    EXPECT_FALSE(form->store.QuranHarfCDS->filterActive());
    EXPECT_TRUE(ui->DBGrid1->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_TRUE(markedViews(*form).isEmpty());
    EXPECT_EQ(ui->Label2->text(), viewLabelCaption(View::Letters));
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
}

TEST_F(FileMenuTest, CloseReturnsFromAnOpenedCorpusToTheBundledOne)
{
    QAction *close = fileEntry(*form, "MenuClose");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->isEnabled()) << "the bundled corpus is open";

    const QString other = folder->path() + QStringLiteral("Data/Profiles/other");
    writeSmallCorpusFiles(other, {5});
    form->openCorpus(other);
    ASSERT_EQ(form->store.ClientDataSet1.recordCount(), 5);
    EXPECT_TRUE(close->isEnabled());

    close->trigger();
    EXPECT_EQ(form->corpusFolder(), TFormExport::defaultCorpusFolder());
    EXPECT_EQ(form->store.ClientDataSet1.recordCount(), 3);
    EXPECT_FALSE(close->isEnabled());
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
}

TEST_F(FileMenuTest, QuitClosesTheWindowAndHasItsShortcut)
{
    QAction *quit = fileEntry(*form, "MenuQuit");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->text(), QStringLiteral("انهاء"));
    EXPECT_EQ(quit->shortcut(), QKeySequence(QKeySequence::Quit));
    form->show();
    quit->trigger();
    EXPECT_FALSE(form->isVisible());
    // The paste entry stays in the menu.
    ASSERT_NE(fileEntry(*form, "MenuPaste"), nullptr);
    EXPECT_EQ(fileEntry(*form, "MenuPaste")->text(), QStringLiteral("لصق"));
}

TEST_F(FileMenuTest, TheWindowFitsA1366By768ScreenAtTwiceTheScale)
{
    // 1366×768 at scale 2 leaves 683×384, less a window manager's frame.
    const QSize room(683 - 8, 384 - 32);
    const QSize smallest = form->minimumSize().expandedTo(form->minimumSizeHint());
    EXPECT_LE(smallest.width(), room.width());
    EXPECT_LE(smallest.height(), room.height());
    // Where the screen has room the window takes its designed size.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize designed(1110, 797 + form->menuBar()->sizeHint().height());
    if (screen.width() >= designed.width() + 8 && screen.height() >= designed.height() + 32)
        EXPECT_EQ(form->size(), designed);
    else
        EXPECT_TRUE(screen.contains(QRect(form->pos(), form->size()))) << "the window stays on its screen";
}

} // namespace
} // namespace velmora::test
