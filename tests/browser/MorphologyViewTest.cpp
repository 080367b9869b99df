// The tenth view: the morphology table, read only when the view is first
// shown, with its filter, drill-down, export and what it says when the
// corpus has no table or a damaged one.

#include "BrowserTestSupport.h"

#include "browser/FilterBar.h"
#include "browser/Language.h"
#include "browser/StatusInfo.h"
#include "common/CorpusFixture.h"
#include "common/ExecSql.h"
#include "common/MorphologyFixture.h"
#include "corpus/MorphologyFile.h"
#include "morphology/MorphologyTable.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/TableModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace velmora::test {
namespace {

// Label2 is compared with this text as it stands while no filter is active, and through
// TFormExport::filterMarked once one is.
const QString kMorphologyCaption = QStringLiteral("عرض كلمات القرآن الكريم بصرفها مقطعا مقطعا");

// Gives the main window fixture a corpus that holds a morphology table. The tests reach the view
// through showMorphology, which returns with the read finished or timed out, and turn field names
// into grid columns with column().
class MorphologyViewTest : public MainWindowTest
{
protected:
    void prepareFolder(ProgramFolder &programFolder) override
    {
        if (withMorphology)
            writeMorphologyFixture(programFolder.path() + QStringLiteral("Data/Dat"));
    }

    // Chooses the view and waits for its table to be read.
    void showMorphology()
    {
        // Choosing the view only starts the read. The wait runs the event loop until
        // morphologyLoading falls, which also happens when there is no table or a damaged one, so
        // a return from here does not mean that a table is there. A timeout ends this helper
        // alone, not the test that called it.
        chooseView(View::Morphology);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->morphologyLoading(); }, 60000));
    }

    // Needs a loaded table, since it goes through the store's pointer. The field index serves as
    // the grid column, which holds because the grid shows the fields in the table's order.
    int column(const char *name) const { return form->store.MorphologyCDS->fieldIndex(QString::fromLatin1(name)); }

    // Read by prepareFolder, so a change made after the folder is prepared has no effect.
    bool withMorphology = true;
};

// Follows the store's table pointer: null after start-up and after another view is shown, set by
// the first showing, and the same address when the view is left and chosen again.
TEST_F(MorphologyViewTest, IsReadOnlyWhenFirstShownAndKeptAfter)
{
    EXPECT_EQ(form->store.MorphologyCDS, nullptr) << "not read at start-up";
    chooseView(View::Suras);
    EXPECT_EQ(form->store.MorphologyCDS, nullptr);

    showMorphology();
    Table *table = form->store.MorphologyCDS.get();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(form->currentView(), View::Morphology);
    EXPECT_EQ(ui->Label2->text(), kMorphologyCaption);
    EXPECT_EQ(form->DataSource1.dataSet(), table);
    EXPECT_EQ(table->recordCount(), kFixtureMorphologyRows);
    EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), kFixtureMorphologyRows);
    QStringList fieldNames;
    for (const FieldDef &field : table->fields())
        fieldNames << field.name;
    // The expected names come from morphologyFields() itself, so both the set of fields and their
    // order must agree with it.
    QStringList expected;
    for (const FieldDef &field : morphologyFields())
        expected << field.name;
    EXPECT_EQ(fieldNames, expected);

    // Left and chosen again: the same table, on its first row, not read again.
    table->setRecNo(4);
    chooseView(View::Letters);
    chooseView(View::Morphology);
    // Asked at once, with no wait before it: a second read started by choosing the view would
    // still be under way and would show here.
    EXPECT_FALSE(form->morphologyLoading());
    EXPECT_EQ(form->store.MorphologyCDS.get(), table);
    EXPECT_EQ(form->DataSource1.dataSet(), table);
    // The table stood on record 4 when the view was left, so record 1 is the work of choosing the
    // view again.
    EXPECT_EQ(table->recNo(), 1);
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
}

// Types each expression as a user would and compares the counts of the table and of the grid. The
// words are typed without vowel signs while the cells carry them: 'يوم' has to find rows whose
// lemma is 'يَوْم'.
TEST_F(MorphologyViewTest, TheFilterBarCountsLemmasAndRootsWithTheVowelSignsFolded)
{
    showMorphology();
    Table &table = *form->store.MorphologyCDS;
    struct Case
    {
        const char *expression;
        int rows;
    };
    // The two cases for 'إلياس' differ only in PARTNO = 1, which takes the count from 2 rows to 1.
    // The «in» case must give the sum of the two lemmas' own counts.
    const Case cases[] = {
        {"ROOT = 'يوم' and PARTNO = 1", kFixtureRootYwm},
        {"LEMMA = 'يوم'", kFixtureLemmaYawm},
        {"LEMMA in ('يوم','شهر')", kFixtureLemmaYawm + kFixtureLemmaShahr},
        {"LEMMA = 'يوم' and NUMBER = 'singular'", 1},
        {"LEMMA = 'إلياس'", 2},
        {"LEMMA = 'إلياس' and PARTNO = 1", 1},
        {"ROLE = 'prefix'", 2},
    };
    // The filter is not cleared between cases, so each expression must replace the one before it.
    // The 2 rows of 'إلياس' could not appear if it only narrowed the earlier result for 'يوم'.
    for (const Case &c : cases) {
        ui->FilterBar1->expressionEdit->setText(QString::fromUtf8(c.expression));
        QTest::keyClick(ui->FilterBar1->expressionEdit, Qt::Key_Return);
        // Return starts the filter but the rows may come later, so the counts are read only once
        // it has settled.
        ASSERT_TRUE(filterSettled(*form));
        EXPECT_TRUE(table.filterActive()) << c.expression;
        EXPECT_EQ(table.recordCount(), c.rows) << c.expression;
        EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), c.rows) << c.expression;
    }
    // The last case's filter is still active here, hence the marked caption.
    EXPECT_EQ(ui->Label2->text(), TFormExport::filterMarked(kMorphologyCaption));
    QTest::keyClick(ui->FilterBar1->expressionEdit, Qt::Key_Escape);
    // No wait stands between Escape and this count: clearing the filter has to bring back all the
    // rows within the key press.
    EXPECT_EQ(table.recordCount(), kFixtureMorphologyRows);
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
}

// Each case double-clicks one cell, checks the view, filter and count it leads to, and goes back.
// A lemma or root cell filters the morphology table on that same field, while the segment cell
// opens the verse the row belongs to.
TEST_F(MorphologyViewTest, ALemmaOrRootCellDrillsDownToItsOccurrencesAndAnotherCellToTheVerse)
{
    showMorphology();
    Table &table = *form->store.MorphologyCDS;
    struct Case
    {
        // Counted from 0 as the grid does, unlike recNo, which starts at 1.
        int row;
        const char *field;
        View view;
        QString filter;
        int rows;
    };
    // The filter quotes the cell as it is stored, vowel signs included, and the transliterated
    // columns filter on themselves rather than on the Arabic field. PARTNO = 1 is added to the
    // lemma and root filters, but not to the verse filter, which names sura and verse and so finds
    // one row.
    const Case cases[] = {
        {1, "LEMMA", View::Morphology, QStringLiteral("LEMMA = 'يَوْم' and PARTNO = 1"), kFixtureLemmaYawm},
        {4, "LEMMA_TR", View::Morphology, QStringLiteral("LEMMA_TR = 'yawom' and PARTNO = 1"), kFixtureLemmaYawm},
        {5, "ROOT", View::Morphology, QStringLiteral("ROOT = 'يوم' and PARTNO = 1"), kFixtureRootYwm},
        {3, "ROOT_TR", View::Morphology, QStringLiteral("ROOT_TR = '$hr' and PARTNO = 1"), 1},
        {7, "LEMMA", View::Morphology, QStringLiteral("LEMMA = 'إِلْيَاس' and PARTNO = 1"), 1},
        {2, "SEGMENT", View::Verses, QStringLiteral("SORANO = 1 and AIANO = 1"), 1},
    };
    for (const Case &c : cases) {
        // Each pass relies on the goBack of the pass before it to have restored this view and the
        // whole table. If that failed, the row numbers of the later cases would point at other
        // cells.
        ASSERT_EQ(form->currentView(), View::Morphology);
        form->DBGrid1DblClick(c.row, column(c.field));
        ASSERT_TRUE(filterSettled(*form));
        EXPECT_EQ(form->currentView(), c.view) << c.field;
        // Taken from the data source after the jump, because the segment case shows another table
        // than the morphology one.
        Table *shown = form->DataSource1.dataSet();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->filter(), c.filter) << c.field;
        EXPECT_EQ(shown->recordCount(), c.rows) << c.field;
        // The count of what was drilled to, in the status bar.
        EXPECT_TRUE(ui->StatusInfo1->recordLabel->text().contains(QStringLiteral("/ %1 ").arg(c.rows)))
            << ui->StatusInfo1->recordLabel->text().toStdString();
        ASSERT_TRUE(form->goBack());
        EXPECT_EQ(form->DataSource1.dataSet(), &table);
        EXPECT_EQ(table.recordCount(), kFixtureMorphologyRows) << "back to the whole table";
    }
    // A prefix has neither lemma nor root: its empty cell leads nowhere.
    form->DBGrid1DblClick(0, column("LEMMA"));
    form->DBGrid1DblClick(0, column("ROOT"));
    // Every drill-down above was undone by one goBack, so the history is empty again. A false here
    // shows that neither double-click on an empty cell added a step to it.
    EXPECT_FALSE(form->goBack());
    EXPECT_EQ(form->currentView(), View::Morphology);
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
}

// Filters, sorts by a title click, exports and reads the file back, so the file must hold the rows
// on screen in their order and not the whole table.
TEST_F(MorphologyViewTest, ExportsAsEveryTableViewDoes)
{
    showMorphology();
    ui->FilterBar1->expressionEdit->setText(QStringLiteral("ROOT = 'يوم' and PARTNO = 1"));
    QTest::keyClick(ui->FilterBar1->expressionEdit, Qt::Key_Return);
    ASSERT_TRUE(filterSettled(*form));
    form->DBGrid1TitleClick(column("NUMBER"));
    // Item 1 gives the quoted, comma-separated text that is read back below.
    ui->RadioGroup1->setItemIndex(1);
    ui->Button1->click();
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    ASSERT_EQ(boxes.files.size(), 1);
    QFile file(boxes.files.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file is UTF-16, two bytes to a unit, hence half the byte count. Without a byte order
    // mark fromUtf16 takes the host's byte order.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    // Skipping empty parts keeps the line break at the end of the file from counting as one more
    // line.
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + kFixtureRootYwm) << "the titles and the rows shown";
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"SORANO\",\"AIANO\",\"WORDNO\",\"SEGNO\"")));
    // In the order of the title click: no number (the adverb) first, then dual, plural, singular.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\"يَوْمَئِذٍ\""))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral("\"dual\""))) << lines[2].toStdString();
    EXPECT_TRUE(lines[4].contains(QStringLiteral("\"singular\""))) << lines[4].toStdString();
}

// Takes one window through three states: a corpus with the table, one without it, and the same one
// after the file has been added.
TEST_F(MorphologyViewTest, AnotherCorpusDropsTheTableAndReadsItsOwnWhenAskedFor)
{
    showMorphology();
    ASSERT_NE(form->store.MorphologyCDS, nullptr);
    QTemporaryDir other;
    writeSmallCorpusFiles(other.path());
    form->openCorpus(other.path());
    EXPECT_EQ(form->store.MorphologyCDS, nullptr) << "the old corpus's table is gone";
    // The data source has to move off the morphology table as the store drops it, or the grid
    // would be left bound to a table that no longer exists.
    EXPECT_EQ(form->DataSource1.dataSet(), &form->store.ClientDataSet1);

    // The other folder has no morphology table: the view says so.
    showMorphology();
    EXPECT_EQ(form->store.MorphologyCDS, nullptr);
    EXPECT_EQ(form->DataSource1.dataSet(), nullptr);
    // The label names only the file. The tool tip carries the same sentence with the full path.
    EXPECT_EQ(ui->Label2->text(),
              QStringLiteral("هذه المدونة ليس فيها جدول صرف الكلمات: الملف Morphology.cds غير موجود"));
    EXPECT_EQ(ui->Label2->toolTip(),
              QStringLiteral("هذه المدونة ليس فيها جدول صرف الكلمات: الملف %1/Morphology.cds غير موجود")
                  .arg(QDir(other.path()).absolutePath()));
    EXPECT_TRUE(boxes.errors.isEmpty()) << "a profile may come without the table";

    // Every other view is as before.
    chooseView(View::Suras);
    EXPECT_EQ(form->store.SoraCDS->recordCount(), 3);
    // The tool tip belongs to the missing table's message and must go with it, or it would hang
    // over the caption of another view.
    EXPECT_TRUE(ui->Label2->toolTip().isEmpty());

    // Once the file is there, choosing the view again reads it.
    writeMorphologyFixture(other.path());
    // A read that found nothing is not remembered as done: with the store's pointer still null,
    // choosing the view starts a new read.
    showMorphology();
    ASSERT_NE(form->store.MorphologyCDS, nullptr);
    EXPECT_EQ(form->DataSource1.dataSet(), form->store.MorphologyCDS.get());
    EXPECT_EQ(ui->Label2->text(), kMorphologyCaption);
}

// A damaged file: one error box naming the file and what is wrong, the view
// empty and saying so, and every other table kept.
struct DamageCase
{
    // Becomes the end of the test's name, so it must be unique and made only of letters, digits
    // and underscores.
    const char *name;
    // Writes the damaged file at the full path given, where the test has just removed the sound
    // one.
    void (*damage)(const QString &path);
    const char *said; // in the error box beside the path
};

void writeWithoutRoot(const QString &path)
{
    TableContent content = morphologyTable({});
    content.fields.erase(content.fields.begin() + 10); // ROOT
    writeTableFile(path, content);
}

// The field is there under its right name but with the wrong type, so a check of names alone would
// let it through. Index 10 is ROOT here as in writeWithoutRoot, and both must change if the field
// order does.
void writeRootAsNumber(const QString &path)
{
    TableContent content = morphologyTable({});
    content.fields[10].type = FieldType::Integer;
    writeTableFile(path, content);
}

void writeNotATable(const QString &path)
{
    QFile file(path);
    // A fatal assertion needs a function that returns void, which the signature of
    // DamageCase::damage allows.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a table file");
}

// The field list stays sound and a single value is wrong, so the damage shows only when the rows
// themselves are read. writeMorphologyFixture takes the folder, hence the parent of the path. The
// rowid of 3 is the row the error must name.
void writeTextInANumberField(const QString &path)
{
    writeMorphologyFixture(QFileInfo(path).path());
    execSql(path, QStringLiteral("UPDATE \"rows\" SET PARTNO = 'x' WHERE rowid = 3"));
}

const DamageCase kDamages[] = {
    {"NoRootField", writeWithoutRoot, "«ROOT»"},
    {"RootAsNumber", writeRootAsNumber, "«ROOT»"},
    {"NotATable", writeNotATable, "not a table file"},
    {"TextInANumberField", writeTextInANumberField, "row 3, field \"PARTNO\""},
};

class DamagedMorphologyTest : public MorphologyViewTest, public testing::WithParamInterface<DamageCase>
{ };

// The letter view is given a filter first, so that the failed read can be seen to leave both the
// other tables and their filters alone.
TEST_P(DamagedMorphologyTest, OneClearErrorAndNothingElseLost)
{
    const QString path = folder->path() + QStringLiteral("Data/Dat/Morphology.cds");
    // The window is already open with a sound file beside it. Replacing the file now still works
    // because the table is read only when the view is first shown.
    QFile::remove(path);
    GetParam().damage(path);
    const int verses = form->store.QuranCDS->recordCount();
    chooseView(View::Letters);
    ui->FilterBar1->expressionEdit->setText(QStringLiteral("SORANO = 1"));
    QTest::keyClick(ui->FilterBar1->expressionEdit, Qt::Key_Return);
    ASSERT_TRUE(filterSettled(*form));
    // This is the filtered count. Comparing it after the failure shows that the same filter still
    // holds, not just that the table is still loaded.
    const int letters = form->store.QuranHarfCDS->recordCount();

    showMorphology();
    // Fatal when there is no box, because front() on an empty list is undefined.
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.front().contains(path)) << boxes.errors.front().toStdString();
    EXPECT_TRUE(boxes.errors.front().contains(QString::fromUtf8(GetParam().said)))
        << boxes.errors.front().toStdString();
    EXPECT_EQ(form->store.MorphologyCDS, nullptr);
    EXPECT_EQ(form->DataSource1.dataSet(), nullptr);
    // The view names only the file, while the error box above gave its whole path.
    EXPECT_EQ(ui->Label2->text(), QStringLiteral("تعذر تحميل جدول صرف الكلمات من الملف Morphology.cds"));

    chooseView(View::Letters);
    EXPECT_EQ(form->store.QuranCDS->recordCount(), verses);
    EXPECT_EQ(form->store.QuranHarfCDS->recordCount(), letters) << "the letter view keeps its filter";
    EXPECT_TRUE(form->store.QuranHarfCDS->filterActive());
}

// Names each test after its damage, as in
// Files/DamagedMorphologyTest.OneClearErrorAndNothingElseLost/NoRootField.
INSTANTIATE_TEST_SUITE_P(Files, DamagedMorphologyTest, testing::ValuesIn(kDamages),
                         [](const auto &param) { return std::string(param.param.name); });

// The uthmani profile as the build writes it: the view's filter and
// drill-down give the corpus's own counts.
TEST(MorphologyViewOnTheUthmaniProfile, FiltersAndDrillsDownToTheCorpusCounts)
{
    // Made before the window and so destroyed after it, which keeps the messages recorded for as
    // long as the window lives.
    RecordingMessages boxes;
    TFormExport form(QStringLiteral(VELMORA_UTHMANI_DIR), nullptr);
    form.show();
    const MainWindowControls ui(form);
    EXPECT_EQ(form.store.MorphologyCDS, nullptr);
    clickCategory(*ui.CategoryButtons1, viewIndex(View::Morphology));
    // Allows twice the fixture's time, as this table has more than 128000 rows.
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.morphologyLoading(); }, 120000));
    ASSERT_NE(form.store.MorphologyCDS, nullptr) << boxes.errors.join('\n').toStdString();
    Table &table = *form.store.MorphologyCDS;
    EXPECT_EQ(form.DataSource1.dataSet(), &table);
    const int all = table.recordCount();
    EXPECT_GT(all, 128000);

    ui.FilterBar1->expressionEdit->setText(QStringLiteral("ROOT = 'يوم' and PARTNO = 1"));
    QTest::keyClick(ui.FilterBar1->expressionEdit, Qt::Key_Return);
    ASSERT_TRUE(filterSettled(form));
    EXPECT_EQ(table.recordCount(), 405);
    ui.FilterBar1->expressionEdit->setText(QStringLiteral("LEMMA in ('يوم','شهر') and NUMBER = 'singular'"));
    QTest::keyClick(ui.FilterBar1->expressionEdit, Qt::Key_Return);
    ASSERT_TRUE(filterSettled(form));
    // The singular rows of the two lemmas, 375 and 12, make 387.
    EXPECT_EQ(table.recordCount(), 375 + 12);

    // The first row shown is one of يَوْم: its lemma cell leads to all 405.
    form.DBGrid1DblClick(0, table.fieldIndex(QStringLiteral("LEMMA")));
    ASSERT_TRUE(filterSettled(form));
    EXPECT_EQ(table.filter(), QStringLiteral("LEMMA = 'يَوْم' and PARTNO = 1"));
    // The count rises from 387 to 405: the drill-down replaces the typed filter and searches the
    // whole table, not only the rows that were shown.
    EXPECT_EQ(table.recordCount(), 405);
    ASSERT_TRUE(form.goBack());
    // Going back restores the typed filter and its 387 rows, not the unfiltered table.
    EXPECT_EQ(table.recordCount(), 375 + 12);
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
}

// The message of a corpus without the table, in the interface language.
TEST(MorphologyViewLanguageTest, TheMissingTableIsSaidInTheInterfaceLanguage)
{
    struct Case
    {
        Language language;
        const char *said;
    };
    // Each pass sets the language before it makes a new window, so the window's texts are built in
    // that language.
    for (const Case &c : {Case{Language::English, "Morphology.cds"}, Case{Language::French, "Morphology.cds"}}) {
        ASSERT_TRUE(applyLanguage(c.language));
        RecordingMessages boxes;
        ProgramFolder programFolder;
        TFormExport form;
        const MainWindowControls ui(form);
        clickCategory(*ui.CategoryButtons1, viewIndex(View::Morphology));
        ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.morphologyLoading(); }, 60000));
        const QString text = ui.Label2->text();
        // The file name is the same in every language. It shows that the message is the one about
        // the table, and the check after it that no Arabic word of that message was left
        // untranslated.
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.said))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("المدونة"))) << text.toStdString();
        EXPECT_NE(ui.CategoryButtons1->categories().at(viewIndex(View::Morphology)).caption,
                  QStringLiteral("كلمات القرآن بصرفها"));
    }
    // The language outlives the window, and the other tests compare Arabic captions, so it is set
    // back.
    applyLanguage(Language::Arabic);
}

} // namespace
} // namespace velmora::test
