/*
 * Drives the main window through its list of views and checks what each choice does to the
 * caption, the grid's table, the current row and the verse box. Tests on the MainWindowTest
 * fixture act through chooseView or real clicks, then read the result back from form, ui and
 * boxes. Views that fill the grid are compared with a table of expected values; the two that open
 * windows must leave the grid alone. The last test stands apart from the fixture: it creates the
 * program's windows itself and closes each modal window from a timer.
 */
#include "BrowserTestSupport.h"

#include "browser/Startup.h"
#include "browser/VerseFormatting.h"
#include "browser/ViewSelection.h"
#include "platform/widgets/CategoryButtons.h"
#include "platform/widgets/DBRichEdit.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/TableModel.h"
#include "platform/widgets/WordWrapButton.h"

#include <QApplication>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace velmora::test {
namespace {

// The table is given as a function of the store because kViews is a constant built before a test
// has a form; a lambda without captures converts to this plain pointer.
struct ViewCase
{
    View view;
    const char *caption;
    Table *(*table)(CorpusStore &);
};

// Views that put a table into the grid. Analysis and Layout19 open windows instead and have their
// own test below. Captions are compared exactly, so the leading space of the first two counts.
const ViewCase kViews[] = {
    {View::Verses, " عرض نص القرآن الكريم آية آية", [](CorpusStore &s) { return s.QuranCDS.get(); }},
    {View::Letters, " عرض نص القرآن الكريم حرف حرف", [](CorpusStore &s) { return s.QuranHarfCDS.get(); }},
    {View::Suras, "عرض سور القرآن الكريم", [](CorpusStore &s) { return s.SoraCDS.get(); }},
    {View::PerSuraLetters, "عرض افقي لحروف سور القرآن الكريم", [](CorpusStore &s) { return &s.ClientDataSet1; }},
    {View::Words, "قاموس كلمات القرآن الكريم بالتكرار", [](CorpusStore &s) { return s.MotsCDS.get(); }},
    {View::DistinctWords, "قاموس كلمات القرآن الكريم بدون تكرار", [](CorpusStore &s) { return s.DicMotsCDS.get(); }},
    {View::SuraLetterRows, "عرض حروف سور القرآن الكريم 1", [](CorpusStore &s) { return s.SoraHarfCDS.get(); }},
};

using ViewSelectionTest = MainWindowTest;

TEST_F(ViewSelectionTest, EachViewSetsItsCaptionAndTableOnItsFirstRow)
{
    for (const ViewCase &c : kViews) {
        Table *table = c.table(form->store);
        ASSERT_NE(table, nullptr);
        // Moving off the first row first is what gives the later check for record 1 a meaning. The
        // table needs at least two records for this.
        table->setRecNo(2);
        // Twice: choosing the view already shown applies it again.
        for (int round = 0; round < 2; ++round) {
            // An emptied label shows that the caption is written again in the second round and not
            // just left over from the first.
            ui->Label2->clear();
            chooseView(c.view);
            EXPECT_EQ(ui->Label2->text(), QString::fromUtf8(c.caption)) << c.view;
            EXPECT_EQ(form->DataSource1.dataSet(), table) << c.view;
            EXPECT_EQ(form->currentView(), c.view);
            EXPECT_EQ(table->recNo(), 1) << c.view;
            // The grid takes over the table's record on a later turn of the event loop, so its
            // index is read only after pending events have run.
            QCoreApplication::processEvents();
            // Grid model rows count from 0 and record numbers from 1, so record 1 is row 0.
            EXPECT_EQ(ui->DBGrid1->currentIndex().row(), 0) << c.view;
            EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), table->recordCount()) << c.view;
            // isVisibleTo asks whether the box would show if the form did, so the answer doesn't
            // depend on the form being on screen.
            EXPECT_EQ(ui->DBRichEditAIA->isVisibleTo(form.get()), c.view == View::Verses) << c.view;
            table->setRecNo(2);
        }
    }
    // One check covers all fourteen choices, seven views in two rounds.
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(ViewSelectionTest, AClickOnNoCategoryAppliesTheEarlierViewAgain)
{
    CategoryButtons &list = *ui->CategoryButtons1;
    // The lowest pixel row of the list lies under its last category; the assertion confirms that
    // the point hits none.
    const QPoint nowhere(5, list.height() - 1);
    ASSERT_EQ(list.indexAt(nowhere), -1);
    clickAt(list, nowhere);
    EXPECT_EQ(ui->Label2->text(), QStringLiteral("عرض افقي لحروف سور القرآن الكريم")) << "nothing selected yet";

    chooseView(View::Suras);
    // Record 3 is a mark: if the click did nothing, the table would still stand there instead of
    // on record 1.
    form->store.SoraCDS->setRecNo(3);
    clickAt(list, nowhere);
    EXPECT_EQ(form->DataSource1.dataSet(), form->store.SoraCDS.get());
    EXPECT_EQ(form->store.SoraCDS->recNo(), 1);
}

TEST_F(ViewSelectionTest, TheVerseBoxFollowsTheCurrentVerseInViewZero)
{
    chooseView(View::Verses);
    Table &verses = *form->store.QuranCDS;
    DBRichEdit &box = *ui->DBRichEditAIA;
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.dataField(), QStringLiteral("AIATANZIL"));
    EXPECT_EQ(box.geometry(), ui->Panel2->rect());
    const QObjectList stack = ui->Panel2->children();
    // Qt keeps child widgets in stacking order with the topmost last, so a higher index means
    // lying above.
    EXPECT_GT(stack.indexOf(ui->MemoText), stack.indexOf(&box)) << "the memo lies above the verse box";

    const int text = verses.fieldIndex(QStringLiteral("AIATANZIL"));
    EXPECT_EQ(box.toPlainText(), verses.textAt(0, text));
    // Model row 3 is the fourth verse: record number 4, but row 3 again for textAt, which counts
    // from 0.
    ui->DBGrid1->setCurrentIndex(ui->DBGrid1->model()->index(3, 0));
    EXPECT_EQ(verses.recNo(), 4);
    EXPECT_EQ(box.toPlainText(), verses.textAt(3, text));

    // The verse formatting, applied again at the change.
    const QTextCharFormat format = box.currentCharFormat();
    EXPECT_EQ(format.fontPointSize(), 24);
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_FALSE(format.fontItalic());
    EXPECT_EQ(format.foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(box.font().family(), QStringLiteral("KacstBook"));
    EXPECT_EQ(box.property("charset").toInt(), kArabicCharset);
}

TEST_F(ViewSelectionTest, EveryVerseIsShownInTheVerseFormatFromTheFirstOn)
{
    chooseView(View::Verses);
    DBRichEdit &box = *ui->DBRichEditAIA;
    // The format of every character of the verse shown.
    const auto checkAllText = [&box](int recNo) {
        // An empty box would let the loops below pass without comparing a thing. A failed ASSERT
        // here leaves only the lambda, not the test.
        ASSERT_FALSE(box.toPlainText().isEmpty()) << recNo;
        // A fragment is a run of characters that share one format, so looking at each fragment of
        // each block covers the whole text.
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                EXPECT_EQ(format.fontPointSize(), 24) << recNo;
                EXPECT_EQ(format.fontWeight(), QFont::Bold) << recNo;
                EXPECT_EQ(format.foreground().color(), QColor(0, 128, 0)) << recNo;
            }
        }
    };
    checkAllText(1);
    // Rows count from 0 here, so these are records 3 and 2, and checkAllText gets row + 1.
    for (const int row : {2, 1}) { // two row changes
        ui->DBGrid1->setCurrentIndex(ui->DBGrid1->model()->index(row, 0));
        checkAllText(row + 1);
    }
}

TEST_F(ViewSelectionTest, LeavingViewZeroEmptiesAndHidesTheVerseBoxBeforeRebinding)
{
    chooseView(View::Verses);
    ASSERT_FALSE(ui->DBRichEditAIA->toPlainText().isEmpty());
    // Both starting values are wrong on purpose: if the signal never came, the checks at the end
    // would fail.
    bool hiddenAtRebinding = false;
    QString textAtRebinding = QStringLiteral("unset");
    // The handler samples the box at the moment the data source changes its table. Looking only
    // after chooseView returns could not tell whether the box was emptied before or after that.
    QObject::connect(&form->DataSource1, &DataSource::dataSetChanged, form.get(), [&] {
        hiddenAtRebinding = !ui->DBRichEditAIA->isVisible();
        textAtRebinding = ui->DBRichEditAIA->toPlainText();
    });
    chooseView(View::Words);
    EXPECT_TRUE(hiddenAtRebinding);
    EXPECT_TRUE(textAtRebinding.isEmpty());
    EXPECT_TRUE(ui->DBRichEditAIA->dataField().isEmpty());
}

TEST_F(ViewSelectionTest, ViewsSevenAndEightOpenTheirWindowsAndLeaveTheGrid)
{
    chooseView(View::Verses);
    // Record 2 shows whether the window views reset the row, as the grid views do.
    form->store.QuranCDS->setRecNo(2);
    chooseView(View::Analysis);
    EXPECT_EQ(sGridHarf2Shown, 1);
    EXPECT_EQ(ui->Label2->text(), QStringLiteral("عرض حروف سور القرآن الكريم 2"));
    EXPECT_EQ(form->DataSource1.dataSet(), form->store.QuranCDS.get());
    EXPECT_EQ(form->store.QuranCDS->recNo(), 2);
    // The verse box goes away although the grid still holds the verses, so its visibility can't be
    // derived from the grid's table.
    EXPECT_FALSE(ui->DBRichEditAIA->isVisible());
    EXPECT_TRUE(ui->DBRichEditAIA->dataField().isEmpty());

    chooseView(View::Layout19);
    // currentView names the view the grid shows, not the last category chosen: after Analysis and
    // Layout19 it is still Verses.
    EXPECT_EQ(form->currentView(), View::Verses) << "the grid still shows the verses";
    EXPECT_EQ(h19Shown, 1);
    // Still one: choosing Layout19 must not open the other window again.
    EXPECT_EQ(sGridHarf2Shown, 1);
    EXPECT_EQ(ui->Label2->text(), QStringLiteral("عرض نص القرآن 19 حرف للسطر"));
    EXPECT_EQ(form->DataSource1.dataSet(), form->store.QuranCDS.get());
    EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), form->store.QuranCDS->recordCount());
}

// Views 7 and 8 and the verse button with the real windows, each closed by
// the user as soon as it shows.
TEST(SecondaryWindowsTest, ShownModallyAndClosedLeaveTheMainWindowAsItWas)
{
    // Locals are destroyed in reverse order, so the windows go before the program folder and the
    // message recorder.
    RecordingMessages boxes;
    ProgramFolder folder;
    ProgramWindows windows = createWindows();
    TFormExport &form = *windows.formExport;
    form.show();
    const MainWindowControls ui(form);
    QStringList shown;
    // Call this before the click. A modal window holds the click until it closes, and the zero
    // timer fires inside that window's event loop. If no modal window is up, "none" is recorded,
    // so a window that failed to open shows as a difference in the list.
    const auto closeWhenShown = [&shown] {
        QTimer::singleShot(0, [&shown] {
            QWidget *modal = QApplication::activeModalWidget();
            shown << (modal ? modal->metaObject()->className() : "none");
            if (modal)
                modal->close();
        });
    };
    closeWhenShown();
    clickCategory(*ui.CategoryButtons1, viewIndex(View::Analysis));
    closeWhenShown();
    clickCategory(*ui.CategoryButtons1, viewIndex(View::Layout19));
    closeWhenShown();
    clickAt(*ui.Button2, ui.Button2->rect().center());

    EXPECT_EQ(shown, QStringList({"velmora::TFormSGridHarf2", "velmora::TFormH19", "velmora::TFormQuranText"}));
    // The grid keeps the table that kViews pairs with PerSuraLetters; none of the three windows
    // may swap it or move the row.
    EXPECT_EQ(form.DataSource1.dataSet(), &form.store.ClientDataSet1);
    EXPECT_EQ(ui.DBGrid1->currentRow(), 3);
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
}

} // namespace
} // namespace velmora::test
