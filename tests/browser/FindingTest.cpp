// The main window's finding tools on the small corpus: the filter bar, the
// status bar, drill-down from a count and back, go to a verse, and copy.

#include "BrowserTestSupport.h"

#include "browser/DrillDown.h"
#include "browser/FilterBar.h"
#include "browser/StatusInfo.h"
#include "browser/ViewSelection.h"
#include "export/CsvWriter.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TableModel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace velmora::test {
namespace {

using FindingTest = MainWindowTest;

// Waits for the filter bar's filter to be computed and applied (or to fail).
bool filterSettled(TFormExport &form)
{
    // True means only that no filter is running any more, which also holds after a refused one, so
    // the tests check the filter or the error boxes afterwards.
    const FilterBar *bar = child<FilterBar>(form, QStringLiteral("FilterBar1"));
    return QTest::qWaitFor([bar] { return !bar->filterRunning(); }, 60000);
}

// Every letter cell of the per-sura table leads to as many letters as it counts.
TEST_F(FindingTest, DrillDownFromEveryPerSuraLetterCellShowsAsManyLettersAsTheCellCounts)
{
    // The window shares the store's tables, so the references taken here see the filters that the
    // drill-downs set. A drill-down filters the letter table itself, and its recordCount then
    // counts the filtered rows.
    chooseView(View::PerSuraLetters);
    Table &perSura = form->store.ClientDataSet1;
    Table &letters = *form->store.QuranHarfCDS;
    int cells = 0;
    for (int position = 0; position < perSura.recordCount(); ++position) {
        for (int letter = 0; letter < 28; ++letter) {
            // The letters start at column 2, after two other columns: letter 0 is column 2 and
            // letter 27 is column 29.
            const int column = 2 + letter;
            const int count = perSura.integerAt(position, column);
            // Calls the double-click handler directly with a row and column counted from 0, so no
            // mouse event or scrolling is involved.
            form->DBGrid1DblClick(position, column);
            ASSERT_EQ(form->currentView(), View::Letters);
            ASSERT_EQ(form->DataSource1.dataSet(), &letters);
            EXPECT_EQ(letters.recordCount(), count) << "sura row " << position << " letter " << letter;
            EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), count);
            // The per-sura columns are named after their letters, so the column's name is the
            // value HARF must hold in each row. The right number of rows alone would not show that
            // the right letter was picked.
            for (int row = 0; row < letters.recordCount(); ++row)
                EXPECT_EQ(letters.textAt(row, letters.fieldIndex(QStringLiteral("HARF"))),
                          perSura.fields()[column].name);
            // Each drill-down is undone before the next, so every cell starts from the per-sura
            // table and only one step is ever waiting to be taken back.
            ASSERT_TRUE(form->goBack());
            ASSERT_EQ(form->DataSource1.dataSet(), &perSura);
            ++cells;
        }
    }
    // Keeps the loops from passing on an empty or short table: three suras of 28 letters make 84
    // cells.
    EXPECT_EQ(cells, 3 * 28);
    EXPECT_FALSE(form->goBack()); // back at the start: nowhere further
    // The public entry the charts window calls: sura 2, letter ل (23rd).
    form->drillDownSuraLetter(2, 23);
    EXPECT_EQ(form->currentView(), View::Letters);
    // The call counts sura and letter from 1, the table from 0: sura 2 is row 1, and letter 23 is
    // column 2 + 22 = 24.
    EXPECT_EQ(letters.recordCount(), perSura.integerAt(1, 2 + 22));
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FindingTest, DrillDownFromSurasVersesWordsAndLetterRows)
{
    // Each case pairs a view with the field that holds its count and the view a double click
    // should lead to. The number in that field must equal the number of rows shown there.
    const struct
    {
        View view;
        const char *countField;
        View targetView;
    } cases[] = {
        {View::Suras, "AiaCount", View::Verses},
        {View::Verses, "NBHARFTZ", View::Letters},
        {View::DistinctWords, "NBOCC", View::Words},
        {View::SuraLetterRows, "NBREOCC", View::Letters},
    };
    for (const auto &c : cases) {
        chooseView(c.view);
        Table *shown = form->DataSource1.dataSet();
        ASSERT_NE(shown, nullptr);
        const int countField = shown->fieldIndex(QString::fromUtf8(c.countField));
        for (int position = 0; position < shown->recordCount(); ++position) {
            // Read before the double click, because afterwards the data source shows the target
            // table.
            const int count = shown->integerAt(position, countField);
            form->DBGrid1DblClick(position, 1);
            // Stops the test on a wrong view, since the count below would then be compared with an
            // unrelated table.
            ASSERT_EQ(form->currentView(), c.targetView) << c.view;
            EXPECT_EQ(form->DataSource1.dataSet()->recordCount(), count) << c.view << " row " << position;
            ASSERT_TRUE(form->goBack());
            // Has to be the same table object again, because the loop goes on reading rows through
            // this pointer and the field index looked up for it.
            ASSERT_EQ(form->DataSource1.dataSet(), shown);
            EXPECT_EQ(form->currentView(), c.view);
        }
    }
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FindingTest, BackRestoresTheFilterTheOrderAndTheCurrentRecord)
{
    // Gives the verse table an order, a filter and a current record, leaves it through a
    // drill-down and expects all three on return.
    chooseView(View::Verses);
    Table &verses = *form->store.QuranCDS;
    form->DBGrid1TitleClick(verses.fieldIndex(QStringLiteral("AIANO")));
    verses.setFilter(QStringLiteral("SORANO >= 2"));
    // Setting the expression does not switch it on; that is a separate step.
    verses.setFiltered(true);
    // Comes after the sort and the filter, because a record number counts within the rows as they
    // are then shown.
    verses.setRecNo(3);
    // The line number identifies the verse itself. Record number 3 alone could be a different
    // verse if the filter or the order had been lost.
    const QString current = verses.fieldByName(QStringLiteral("LINENO")).asString();

    // The handler counts rows from 0, so row 2 is the record with number 3.
    form->DBGrid1DblClick(2, 0);
    ASSERT_EQ(form->currentView(), View::Letters);
    ASSERT_TRUE(form->goBack());
    EXPECT_EQ(form->currentView(), View::Verses);
    EXPECT_EQ(form->DataSource1.dataSet(), &verses);
    EXPECT_EQ(verses.filter(), QStringLiteral("SORANO >= 2"));
    EXPECT_TRUE(verses.filterActive());
    EXPECT_EQ(verses.indexFieldNames(), QStringList{QStringLiteral("AIANO")});
    EXPECT_EQ(verses.recNo(), 3);
    EXPECT_EQ(verses.fieldByName(QStringLiteral("LINENO")).asString(), current);
}

TEST_F(FindingTest, TheFilterBarAppliesOnEnterClearsOnEscapeAndTheStatusBarFollows)
{
    chooseView(View::Letters);
    Table &letters = *form->store.QuranHarfCDS;
    // Taken before any filter is set; it is the total the status bar shows and the count that
    // clearing must bring back.
    const int all = letters.recordCount();
    // Ctrl+F: the window's action for that key opens the bar.
    QAction *find = nullptr;
    // Looks the action up by its key, so the test fails if the shortcut is lost even when the
    // action still exists.
    for (QAction *action : form->actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F))
            find = action;
    }
    ASSERT_NE(find, nullptr);
    find->trigger();
    ASSERT_TRUE(ui->FilterBar1->isVisible());
    ui->FilterBar1->fieldBox->setCurrentText(QStringLiteral("HARF"));
    ui->FilterBar1->valueEdit->setText(QStringLiteral("ل"));
    // The operator box is left as it stands, and the expression checked below shows that it means
    // equality. The value is put in quotes because HARF is a text field.
    QTest::keyClick(ui->FilterBar1->valueEdit, Qt::Key_Return);
    ASSERT_TRUE(filterSettled(*form));
    ASSERT_TRUE(letters.filterActive());
    EXPECT_EQ(letters.filter(), QStringLiteral("HARF = 'ل'"));
    const int lam = letters.recordCount();
    // The filter must keep some rows and drop others; otherwise the later comparisons with this
    // count would prove nothing.
    EXPECT_GT(lam, 0);
    EXPECT_LT(lam, all);
    EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), lam);
    // The parts are the current record, the rows that pass the filter and the rows of the whole
    // table.
    EXPECT_EQ(ui->StatusInfo1->recordLabel->text(), QStringLiteral("1 / %1 من %2").arg(lam).arg(all));
    // The two escapes are Unicode's left-to-right isolate and its closing mark, which keep the
    // expression in its own direction inside the right-to-left label.
    EXPECT_EQ(ui->StatusInfo1->filterLabel->text(), QStringLiteral("مرشح: \u2066HARF = 'ل'\u2069"));

    // The filter belongs to the table: it stays across a change of view.
    chooseView(View::Suras);
    // The label describes the table on show, so it reports no filter here although the letter
    // table keeps its own.
    EXPECT_EQ(ui->StatusInfo1->filterLabel->text(), QStringLiteral("بدون ترشيح"));
    chooseView(View::Letters);
    EXPECT_EQ(letters.recordCount(), lam);
    EXPECT_EQ(letters.recNo(), 1);

    // A free expression wins over the chooser; a faulty one changes nothing.
    ui->FilterBar1->expressionEdit->setText(QStringLiteral("HARF = 'ل' and SORANO = "));
    QTest::keyClick(ui->FilterBar1->expressionEdit, Qt::Key_Return);
    // There is no wait before this check, so the error has to be reported while the key press is
    // handled. The assertion also protects the call to front() below.
    ASSERT_EQ(boxes.errors.size(), 1);
    // Positions count from 1. The typed text is 24 characters long including its last space, so 25
    // is the place just after it, where the number should stand.
    EXPECT_TRUE(boxes.errors.front().startsWith(QStringLiteral("Filter expression, position 25: expected a number")));
    EXPECT_EQ(letters.recordCount(), lam);
    ui->FilterBar1->expressionEdit->setText(QStringLiteral("HARF = 'ل' and SORANO = 1"));
    QTest::keyClick(ui->FilterBar1->expressionEdit, Qt::Key_Return);
    ASSERT_TRUE(filterSettled(*form));
    // The value box still holds the letter from before; fewer rows than that letter alone gives
    // show that the expression was used.
    EXPECT_LT(letters.recordCount(), lam);

    form->DBGrid1TitleClick(letters.fieldIndex(QStringLiteral("SORANO")));
    // A first click on a title sorts upwards, which the label states in words and with the arrow.
    EXPECT_EQ(ui->StatusInfo1->orderLabel->text(), QStringLiteral("الترتيب: SORANO تصاعدي ↑"));

    // Pressed in the value box, although the current filter came from the expression box: Escape
    // clears the filter whichever box set it. No wait follows, so clearing takes effect at once.
    QTest::keyClick(ui->FilterBar1->valueEdit, Qt::Key_Escape);
    EXPECT_FALSE(letters.filterActive());
    EXPECT_EQ(letters.recordCount(), all);
    EXPECT_EQ(ui->StatusInfo1->filterLabel->text(), QStringLiteral("بدون ترشيح"));
    EXPECT_TRUE(ui->FilterBar1->valueEdit->text().isEmpty());
}

// What the filter bar refuses, each with its message, leaving the filter
// as it was: a value that is not one, nesting past the bound, a regular
// expression the engine gives up on.
TEST_F(FindingTest, TheFilterBarRefusesWhatItCannotAnswerExactly)
{
    chooseView(View::Verses);
    Table &verses = *form->store.QuranCDS;
    form->openFilterBar();
    FilterBar &bar = *ui->FilterBar1;
    // Sets a known filter first; every case below must leave exactly this expression and this
    // number of rows.
    bar.expressionEdit->setText(QStringLiteral("SORANO = 2"));
    QTest::keyClick(bar.expressionEdit, Qt::Key_Return);
    ASSERT_TRUE(filterSettled(*form));
    const int sura2 = verses.recordCount();
    ASSERT_GT(sura2, 0);

    // The first two cases go through the value box. Were "1 or SORANO > 0" pasted in as it stands,
    // the filter would read SORANO = 1 or SORANO > 0, so it has to be refused as a value.
    const struct
    {
        const char *field; // the value box of this field, or the expression box when null
        QString typed;
        // A fragment the message must contain. Its positions count from 1: the 201st parenthesis
        // stands at 201, while "not " takes four characters, so the 201st begins at 200 × 4 + 1 =
        // 801.
        QString says;
    } cases[] = {
        {"SORANO", QStringLiteral("1 or SORANO > 0"), QStringLiteral("«1 or SORANO > 0» ليس عددًا صحيحًا")},
        {"SORANO", QStringLiteral("٢x"), QStringLiteral("الحقل SORANO يأخذ عددًا صحيحًا")},
        {nullptr,
         QStringLiteral("(").repeated(16330) + QStringLiteral("SORANO = 1") + QStringLiteral(")").repeated(16330),
         QStringLiteral("nested too deeply: more than 200 levels at position 201")},
        {nullptr, QStringLiteral("not ").repeated(16760) + QStringLiteral("SORANO = 1"),
         QStringLiteral("nested too deeply: more than 200 levels at position 801")},
        // The doubled \w makes even a short verse exceed the engine's match limit.
        {nullptr, QStringLiteral("AIATANZIL matches '^((\\w|\\w)+\\s?)*\\d$|ق'"),
         QStringLiteral("cannot be decided on record 1 (field AIATANZIL): the regular-expression engine reached its "
                        "match limit")},
    };
    for (const auto &c : cases) {
        // Emptied for each case, so that a size of 1 below counts this case's error alone.
        boxes.errors.clear();
        // A free expression wins over the chooser, so text left over from an earlier case would
        // hide the value being tested.
        bar.expressionEdit->clear();
        bar.valueEdit->clear();
        QLineEdit *box = bar.expressionEdit;
        if (c.field) {
            bar.fieldBox->setCurrentText(QString::fromUtf8(c.field));
            bar.operatorBox->setCurrentIndex(0);
            box = bar.valueEdit;
        }
        box->setText(c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        // Returns at once if the input was refused before any work began. The match limit is met
        // only while records are being tested, so that case needs the wait.
        ASSERT_TRUE(filterSettled(*form));
        // Only the start of the text is printed, because some of the typed expressions run to tens
        // of thousands of characters.
        ASSERT_EQ(boxes.errors.size(), 1) << c.typed.left(40).toStdString();
        EXPECT_TRUE(boxes.errors.front().contains(c.says)) << boxes.errors.front().left(300).toStdString();
        EXPECT_EQ(verses.filter(), QStringLiteral("SORANO = 2"));
        EXPECT_EQ(verses.recordCount(), sura2);
    }
}

// A filter that takes long shows its progress and a stop button; Escape
// stops it and the previous filter stays, and the late result is dropped.
TEST_F(FindingTest, ASlowFilterCanBeStoppedAndThePreviousFilterStays)
{
    // Texts on which `^a*a*a*b` backtracks for a while, each one different
    // so that none is decided twice.
    Table slow(QStringLiteral("Slow"));
    slow.addFieldDef(QStringLiteral("N"), FieldType::Integer);
    // A memo field, as each text is more than 250 characters long.
    slow.addFieldDef(QStringLiteral("T"), FieldType::WideMemo);
    slow.createDataSet();
    for (int n = 1; n <= 2000; ++n) {
        slow.append();
        slow.fieldByName(QStringLiteral("N")).setAsInteger(n);
        // The digits after the 250 letters keep the pattern from matching, so the engine may try
        // each way of sharing the letters among the three a*, about 2.7 million per text. The b at
        // the end matters too: without it, an engine that first looks for a required letter could
        // reject the text at once.
        slow.fieldByName(QStringLiteral("T"))
            .setAsString(QString(250, QLatin1Char('a')) + QString::number(n) + QStringLiteral(" b"));
        slow.post();
    }
    // Puts this table in place of the store's, so the grid and the filter bar work on it like on
    // any view.
    form->DataSource1.setDataSet(&slow);
    // Declared after the table and therefore run before the table is destroyed, also when an
    // assertion leaves the test early. The form lives on until TearDown and must not keep a
    // pointer to a dead local.
    const auto unbind = qScopeGuard([this] { form->DataSource1.setDataSet(nullptr); });
    form->openFilterBar();
    FilterBar &bar = *ui->FilterBar1;
    // A quick filter with a known result, ten rows, which the stopped one must leave in place.
    bar.expressionEdit->setText(QStringLiteral("N <= 10"));
    QTest::keyClick(bar.expressionEdit, Qt::Key_Return);
    ASSERT_TRUE(filterSettled(*form));
    ASSERT_EQ(slow.recordCount(), 10);

    bar.expressionEdit->setText(QStringLiteral("T matches '^a*a*a*b'"));
    QTest::keyClick(bar.expressionEdit, Qt::Key_Return);
    // Checked without a wait: the run has to count as started by the time the key press returns.
    EXPECT_TRUE(bar.filterRunning());
    // The button need not appear with the start of the run, so the test waits up to 20 seconds for
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.cancelButton->isVisible(); }, 20000));
    EXPECT_TRUE(bar.progressLabel->isVisible());
    // The total is 2000 and not 10, as the new filter is tested against the whole table and not
    // against the rows the old one left.
    EXPECT_TRUE(bar.progressLabel->text().endsWith(QStringLiteral(" من 2000 سجلًا")))
        << bar.progressLabel->text().toStdString();
    // The window still answers while the filter runs.
    EXPECT_EQ(slow.filter(), QStringLiteral("N <= 10"));
    // The old filter stays in force during the run; the new one replaces it only when its result
    // is complete.
    EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), 10);

    // During a run Escape stops the run and leaves the applied filter alone; with nothing running,
    // it clears that filter.
    QTest::keyClick(bar.expressionEdit, Qt::Key_Escape);
    EXPECT_FALSE(bar.filterRunning());
    EXPECT_FALSE(bar.cancelButton->isVisible());
    EXPECT_FALSE(bar.progressLabel->isVisible());
    // Turning the event loop here gives a late result the chance to arrive; without the pause the
    // checks below would pass before it could do harm.
    QTest::qWait(300); // the worker stops at its next text; what it gives back is dropped
    EXPECT_EQ(slow.filter(), QStringLiteral("N <= 10"));
    EXPECT_TRUE(slow.filterActive());
    EXPECT_EQ(slow.recordCount(), 10);
    EXPECT_EQ(bar.expressionEdit->text(), QStringLiteral("T matches '^a*a*a*b'")); // the inputs stay for another try

    // The stop button does the same.
    QTest::keyClick(bar.expressionEdit, Qt::Key_Return);
    // Nothing was typed again, since the bar kept the expression. The click is sent only once the
    // button shows, which also proves that a stopped bar can start a new run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.cancelButton->isVisible(); }, 20000));
    QTest::mouseClick(bar.cancelButton, Qt::LeftButton);
    EXPECT_FALSE(bar.filterRunning());
    EXPECT_EQ(slow.recordCount(), 10);
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FindingTest, AnExportWritesTheFilteredRows)
{
    chooseView(View::Letters);
    Table &letters = *form->store.QuranHarfCDS;
    // Set on the table directly, without the filter bar, so the export has to look at the table's
    // own state.
    letters.setFilter(QStringLiteral("SORANO = 2"));
    letters.setFiltered(true);
    const QString path = folder->path() + QStringLiteral("Data/Out/f.csv");
    SaveToCSVFile(path, letters);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds UTF-16, two bytes to a unit, hence the halved size. With no records the text
    // stays empty and the line count below fails, so the test cannot pass on an empty export.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(file.readAll().constData()),
                                            letters.recordCount() > 0 ? file.size() / 2 : 0);
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One line for the titles and one for each row that passes the filter; the empty piece after
    // the last line break was skipped.
    ASSERT_EQ(lines.size(), letters.recordCount() + 1);
    const int sura = letters.fieldIndex(QStringLiteral("SORANO"));
    // Starts at 1 to pass over the titles. Cells are quoted, so the sura is compared with its
    // quotes. Splitting at plain commas relies on no cell before SORANO holding a comma.
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].split(QLatin1Char(','))[sura], QStringLiteral("\"2\""));
}

TEST_F(FindingTest, GoToAVerseOrSayWhyNot)
{
    chooseView(View::Words);
    Table &words = *form->store.MotsCDS;
    form->goToVerse(QStringLiteral("2:2"));
    EXPECT_EQ(words.fieldByName(QStringLiteral("SORANO")).asInteger(), 2);
    EXPECT_EQ(words.fieldByName(QStringLiteral("AIANO")).asInteger(), 2);
    QCoreApplication::processEvents(); // the grid catches up with the cursor once the loop turns
    // Record numbers start at 1 and grid rows at 0.
    EXPECT_EQ(ui->DBGrid1->currentIndex().row(), words.recNo() - 1);
    form->goToVerse(QStringLiteral("٣/١")); // Arabic-Indic digits
    EXPECT_EQ(words.fieldByName(QStringLiteral("SORANO")).asInteger(), 3);
    // The successful jumps, with a colon or with a slash, must say nothing; this also leaves the
    // list empty for the three refusals below.
    EXPECT_TRUE(boxes.messages.isEmpty());

    form->goToVerse(QStringLiteral("9:9"));
    form->goToVerse(QStringLiteral("سورة"));
    // Hides sura 2, so that the next call meets a verse the filter excludes, which has its own
    // message apart from that of a missing verse.
    words.setFilter(QStringLiteral("SORANO = 1"));
    words.setFiltered(true);
    form->goToVerse(QStringLiteral("2:1"));
    // Compares the whole list, so the order counts and an extra message fails the test as well.
    EXPECT_EQ(boxes.messages,
              (QStringList{QStringLiteral("الآية 9:9 غير موجودة"),
                           QStringLiteral("اكتب رقم السورة ورقم الآية على الصورة سورة:آية، مثل 50:3"),
                           QStringLiteral("الآية 2:1 ليست بين السجلات المرشحة")}));
}

TEST_F(FindingTest, CopyGivesTabSeparatedCellsWithTitlesForWholeRows)
{
    chooseView(View::Suras);
    Table &suras = *form->store.SoraCDS;
    QItemSelectionModel *selection = ui->DBGrid1->selectionModel();
    const TableModel *model = ui->DBGrid1->tableModel();
    // The corners are given with the right-hand column first; QItemSelection puts them in order,
    // which selects rows 1 and 2 in columns 0 and 1.
    selection->select(QItemSelection(model->index(1, 1), model->index(2, 0)), QItemSelectionModel::ClearAndSelect);
    form->copySelection();
    // The rows are only partly selected, so no titles are added. Each row ends in a line break,
    // the last one included.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("2\t%1\n3\t%2\n").arg(suras.textAt(1, 1), suras.textAt(2, 1)));

    // Reaches from the first column to the last, and a row selected in full is what brings the
    // line of titles.
    selection->select(QItemSelection(model->index(0, 0), model->index(0, model->columnCount() - 1)),
                      QItemSelectionModel::ClearAndSelect);
    form->copySelection();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // The titles, the row, and the empty piece after the final line break.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("SoraNo\tName\tPageMushaf\t")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1\t")));
}

TEST_F(FindingTest, ColumnTitlesExplainTheirFields)
{
    chooseView(View::Letters);
    const TableModel *model = ui->DBGrid1->tableModel();
    const int sura = form->store.QuranHarfCDS->fieldIndex(QStringLiteral("SORANO"));
    // The field index serves as the column number, so the grid's columns must follow the order of
    // the fields. The tip gives the Arabic text first and the English below it.
    EXPECT_EQ(model->headerData(sura, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("رقم السورة\nsura number"));
}

// Tests plain functions on text, so it needs neither the window nor the corpus.
TEST(FindingTextTest, ComposedFiltersAndStatusTexts)
{
    const struct
    {
        const char *field;
        // Decides how a value is written: whole numbers stand bare, while texts are quoted with
        // inner quotes doubled, so it's becomes 'it''s'.
        bool isInteger;
        FilterOp op;
        const char *value;
        // A second field to search for the same value, joined with "or" inside parentheses; empty
        // when there is none.
        const char *also;
        // The cases also show that lists accept uneven spaces and the Arabic comma, and that a
        // field name with a space in it is put in brackets.
        const char *expression;
    } cases[] = {
        {"SORANO", true, FilterOp::Equal, "50", "", "SORANO = 50"},
        {"SORANO", true, FilterOp::Between, "10 19", "", "SORANO between 10 and 19"},
        {"SORANO", true, FilterOp::In, "1, 2 ,3", "", "SORANO in (1, 2, 3)"},
        {"ق", true, FilterOp::DivisibleBy, " 19 ", "", "ق divisible by 19"},
        {"HARF", false, FilterOp::In, "ق، ن", "", "HARF in ('ق', 'ن')"},
        {"MOT", false, FilterOp::StartsWith, "it's", "", "MOT starts with 'it''s'"},
        {"AIATANZIL", false, FilterOp::Contains, "الرحمن", "AIAMADINA",
         "(AIATANZIL contains 'الرحمن' or AIAMADINA contains 'الرحمن')"},
        {"مكي مدني", false, FilterOp::Equal, "ك", "", "[مكي مدني] = 'ك'"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(composeFilter(QString::fromUtf8(c.field), c.isInteger, c.op, QString::fromUtf8(c.value),
                                QString::fromUtf8(c.also)),
                  QString::fromUtf8(c.expression));
    // Values an integer field must refuse. 2147483648 is one more than a signed 32-bit integer
    // holds. The list is checked piece by piece, so the message names "2)", the first piece that
    // is not a number.
    const struct
    {
        FilterOp op;
        const char *value;
        const char *says;
    } refused[] = {
        {FilterOp::Equal, "1 or SORANO > 0", "«1 or SORANO > 0» ليس عددًا صحيحًا"},
        {FilterOp::Equal, "2147483648", "«2147483648» ليس عددًا صحيحًا"},
        {FilterOp::In, "1, 2) or (SORANO > 0", "«2)» ليس عددًا صحيحًا"},
        {FilterOp::Between, "1 2 3", "«بين» تأخذ قيمتين"},
    };
    for (const auto &r : refused) {
        try {
            composeFilter(QStringLiteral("SORANO"), true, r.op, QString::fromUtf8(r.value));
            // Reached only if nothing was thrown, which would otherwise let an accepted value pass
            // unnoticed.
            ADD_FAILURE() << "accepted: " << r.value;
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(r.says))) << error.what();
        }
    }
    // A text is a value whatever it holds.
    EXPECT_EQ(composeFilter(QStringLiteral("HARF"), false, FilterOp::Equal, QStringLiteral("x' or SORANO > '0")),
              QStringLiteral("HARF = 'x'' or SORANO > ''0'"));
    // Commas separate groups of three digits from the right, so a number below 1000 has none.
    EXPECT_EQ(groupedNumber(322604), QStringLiteral("322,604"));
    EXPECT_EQ(groupedNumber(1204), QStringLiteral("1,204"));
    EXPECT_EQ(groupedNumber(57), QStringLiteral("57"));
    // Spaces around either number are allowed. A sura without a verse gives no result at all, not
    // a pair with an assumed verse.
    EXPECT_EQ(parseSuraVerse(QStringLiteral(" 50 : 3 ")), std::make_pair(50, 3));
    EXPECT_EQ(parseSuraVerse(QStringLiteral("50")), std::nullopt);
}

} // namespace
} // namespace velmora::test
