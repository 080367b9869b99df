// Opening another corpus through "فتح" (and at start), the profile in the
// status bar, and the About and help windows.

#include "BrowserTestSupport.h"

#include "about/AboutText.h"
#include "about/AboutWindow.h"
#include "about/HelpWindow.h"
#include "browser/Startup.h"
#include "browser/VerseTextWindow.h"
#include "common/CorpusFixture.h"
#include "corpus/FieldDescriptions.h"
#include "platform/services/ProgramFolder.h"
#include "platform/widgets/DBRichEdit.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/TableModel.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>

namespace velmora::test {
namespace {

using testing::HasSubstr;

// A second corpus of `suras` suras under the program folder's Data/Profiles.
QString writeProfile(const ProgramFolder &folder, const QString &name, int suras, bool withAbout)
{
    // The path is joined without a separator, so the program folder's path has to end in a slash.
    const QString path = folder.path() + QStringLiteral("Data/Profiles/") + name;
    // An empty table stands for files that carry no about data; with withAbout false it is passed
    // on as it is, and the profile must then come from the folder name.
    TableAbout about;
    if (withAbout)
        about = {{QStringLiteral("profile"), name}, {QStringLiteral("word_rule"), QStringLiteral("any-space")}};
    // One entry in the list makes a corpus with that many suras, and the tests below count two
    // verses per sura: 5 suras give 10 verse records.
    writeSmallCorpusFiles(path, {suras}, about);
    return path;
}

// The form starts on the fixture's own corpus, is moved away from its start state, and must come
// back to that state with the new tables.
TEST_F(MainWindowTest, OpeningAFolderLoadsItAsAtStartUp)
{
    const QString other = writeProfile(*folder, QStringLiteral("other"), 5, true);
    // Hidden on purpose: without this the later check that the memo is visible would pass even if
    // opening did nothing to it.
    ui->MemoText->hide();
    chooseView(View::Verses); // the verse view binds the verse box
    QSignalSpy opened(form.get(), &TFormExport::corpusOpened);

    form->openCorpus(other);

    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    EXPECT_EQ(opened.count(), 1);
    // 5 suras of two verses each.
    EXPECT_EQ(form->store.QuranCDS->recordCount(), 10);
    // The verse view had been chosen before, so this shows that opening binds the grid's source
    // back to the sura table, with one row per sura.
    EXPECT_EQ(form->DataSource1.dataSet(), &form->store.ClientDataSet1);
    EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), 5);
    EXPECT_EQ(ui->DBGrid1->currentRow(), 5);
    EXPECT_EQ(ui->Label2->text(), QStringLiteral("عرض افقي لحروف سور القرآن الكريم"));
    EXPECT_TRUE(ui->MemoText->isVisible()) << "the totals are shown again";
    EXPECT_EQ(ui->MemoText->toPlainText().split(QLatin1Char('\n')).size(), 32);
    EXPECT_FALSE(ui->DBRichEditAIA->isVisible());
    EXPECT_EQ(ui->ProfileLabel->text(), QStringLiteral("المدونة: other"));
    // The folder is kept as an absolute path with a closing slash, whichever form the caller
    // passed.
    EXPECT_EQ(form->corpusFolder(), QDir(other).absolutePath() + QLatin1Char('/'));
}

// Covers both ways in: the corpus loaded at start from Data/Dat, then one opened by hand, neither
// with an about table.
TEST_F(MainWindowTest, TheProfileIsTheFolderNameWhenTheFilesCarryNoAbout)
{
    EXPECT_EQ(ui->ProfileLabel->text(), QStringLiteral("المدونة: Dat"));
    EXPECT_TRUE(form->statusBar()->isAncestorOf(ui->ProfileLabel));
    form->openCorpus(writeProfile(*folder, QStringLiteral("plain"), 2, false));
    EXPECT_EQ(ui->ProfileLabel->text(), QStringLiteral("المدونة: plain"));
    EXPECT_EQ(form->store.SoraCDS->recordCount(), 2);
}

TEST_F(MainWindowTest, AFolderThatFailsToLoadIsReportedAsAtStartUp)
{
    const QString broken = writeProfile(*folder, QStringLiteral("broken"), 2, true);
    // One table file is taken away and the others stay, so the load fails part of the way and what
    // remains can be checked table by table.
    QFile::remove(broken + QStringLiteral("/MotsTZ.cds"));
    QSignalSpy opened(form.get(), &TFormExport::corpusOpened);

    form->openCorpus(broken);

    // ASSERT rather than EXPECT, because the next line indexes the first error.
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_THAT(boxes.errors[0].toStdString(), HasSubstr("MotsTZ.cds"));
    EXPECT_EQ(opened.count(), 1) << "the old tables are gone either way";
    // The table whose file is missing still exists, with no records, so code that reads it meets
    // an empty table and not a null pointer.
    ASSERT_TRUE(form->store.MotsCDS);
    EXPECT_EQ(form->store.MotsCDS->recordCount(), 0);
    // The verse file was sound and is loaded: 2 suras of two verses. One bad file does not empty
    // the other tables.
    EXPECT_EQ(form->store.QuranCDS->recordCount(), 4);
    // The grid's table stays closed after a failed load, which is why the grid has no rows, the
    // caption is the general one and the totals are blank.
    EXPECT_FALSE(form->store.ClientDataSet1.isActive());
    EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), 0);
    EXPECT_EQ(ui->Label2->text(), QStringLiteral("عرض البيانات"));
    EXPECT_TRUE(ui->MemoText->toPlainText().isEmpty());
    // The label names the folder that was tried, not the corpus that was open before it.
    EXPECT_EQ(ui->ProfileLabel->text(), QStringLiteral("المدونة: broken"));

    // A sound folder opened afterwards loads whole.
    boxes.errors.clear();
    // The earlier error was cleared first, so the empty list below speaks for this load alone. The
    // fixture's corpus has 3 suras, hence 3 rows.
    form->openCorpus(folder->path() + QStringLiteral("Data/Dat"));
    EXPECT_TRUE(boxes.errors.isEmpty());
    EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), 3);
}

TEST_F(MainWindowTest, OpenAsksForAFolderStartingAtTheDataFolder)
{
    const QString other = writeProfile(*folder, QStringLiteral("chosen"), 4, true);
    QString shownAt;
    // Queued before the trigger because the folder dialog is modal: trigger() does not return
    // until it closes, and the zero timer fires inside the dialog's own event loop. The captured
    // locals are still alive then.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownAt = dialog->directory().absolutePath();
        dialog->setDirectory(other);
        dialog->selectFile(other);
        // The call is virtual, so going through QDialog still runs the file dialog's own accept.
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept is protected
    });
    ui->MenuOpen->trigger();
    // Both sides are absolute paths from QDir, so a closing slash or a relative part cannot make
    // equal folders differ.
    EXPECT_EQ(shownAt, QDir(programFolder() + QStringLiteral("Data")).absolutePath());
    EXPECT_EQ(ui->ProfileLabel->text(), QStringLiteral("المدونة: chosen"));
    EXPECT_EQ(form->store.SoraCDS->recordCount(), 4);
}

// The whole program: the secondary windows are made afresh on the new corpus.
TEST(StartupCorpusTest, SecondaryWindowsFollowTheOpenedCorpus)
{
    // Declared ahead of the windows so that errors raised while they are created are recorded, and
    // so that it outlives them.
    RecordingMessages boxes;
    ProgramFolder folder;
    const QString other = writeProfile(folder, QStringLiteral("five"), 5, true);
    ProgramWindows windows = createWindows();
    // Kept for comparing addresses only; the window behind it is replaced by the open below and
    // must not be read through this pointer.
    const TFormQuranText *before = windows.formQuranText.get();
    // The start corpus has 3 suras of two verses, and the window shows one line per verse; after
    // the open 5 suras give 10.
    ASSERT_EQ(windows.formQuranText->RichEditQuranText->toPlainText().split(QLatin1Char('\n')).size(), 6);

    windows.formExport->openCorpus(other);

    EXPECT_TRUE(boxes.errors.isEmpty());
    EXPECT_NE(windows.formQuranText.get(), before);
    EXPECT_EQ(windows.formQuranText->RichEditQuranText->toPlainText().split(QLatin1Char('\n')).size(), 10);
    ASSERT_TRUE(windows.formSGridHarf2 && windows.formH19);
    // Making the window again must not bring it up on the screen.
    EXPECT_FALSE(windows.formQuranText->isVisible());
}

// The path handed to createWindows takes the place of the default folder for the tables, the
// profile label and the verse window alike: 4 suras, 8 verse lines.
TEST(StartupCorpusTest, ACorpusFolderGivenAtStartIsOpenedInsteadOfDataDat)
{
    RecordingMessages boxes;
    ProgramFolder folder;
    const QString other = writeProfile(folder, QStringLiteral("given"), 4, true);
    ProgramWindows windows = createWindows(other);
    EXPECT_TRUE(boxes.errors.isEmpty());
    EXPECT_EQ(windows.formExport->store.SoraCDS->recordCount(), 4);
    EXPECT_EQ(child<QLabel>(*windows.formExport, QStringLiteral("ProfileLabel"))->text(),
              QStringLiteral("المدونة: given"));
    EXPECT_EQ(windows.formQuranText->RichEditQuranText->toPlainText().split(QLatin1Char('\n')).size(), 8);

    // A folder that does not exist fails as a missing table file does.
    ProgramWindows missing = createWindows(folder.path() + QStringLiteral("nowhere"));
    // No table file can be found there, yet a single error is reported, and it names the verse
    // table's file.
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_THAT(boxes.errors[0].toStdString(), HasSubstr("nowhere/Quran.cds"));
}

TEST_F(MainWindowTest, AboutShowsTheOpenCorpusWithItsFiguresAndTheNotice)
{
    // The profile name and the word rule looked for below come from the about table that
    // writeProfile puts into the files.
    form->openCorpus(writeProfile(*folder, QStringLiteral("madina"), 3, true));
    TFormAbout about(form.get());
    about.showCorpus(form->provenance(), form->store);
    const QString text = about.TextAbout->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("madina")));
    EXPECT_TRUE(text.contains(QStringLiteral("any-space")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tanzil Quran Text")));
    EXPECT_TRUE(text.contains(QStringLiteral("tanzil.net")));
    // The small corpus is not the madina text: its figures do not match.
    EXPECT_TRUE(text.contains(QStringLiteral("77430")));
    EXPECT_TRUE(text.contains(QStringLiteral("غير مطابق")));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("عن البرنامج"));

    // The menu entry opens it modally.
    QString shown;
    // The same pattern as for the folder dialog: the title is read and the window closed from
    // inside the modal loop, or the trigger below would not return.
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        shown = modal->windowTitle();
        modal->close();
    });
    ui->MenuAbout->trigger();
    EXPECT_EQ(shown, QStringLiteral("عن البرنامج"));
}

TEST(AboutText, FiguresAreMarkedAsMatchingOrNot)
{
    AboutContent content;
    content.programVersion = QStringLiteral("1.10");
    content.provenance.folder = QStringLiteral("/x/Dat/");
    content.figures.suras = 114;
    // Each row ends in two figures that are compared: 114 against 114 matches, while 77800 against
    // 77799 is off by one and must be marked as different.
    content.published = {{QStringLiteral("عدد السور"), QStringLiteral("suras"), 114, 114},
                         {QStringLiteral("عدد الكلمات"), QStringLiteral("words"), 77800, 77799}};
    content.fallbackNotice = bundledTanzilNotice();
    QTextBrowser browser;
    // Rendering the HTML first lets the checks look at the words a reader sees, whatever the
    // markup around them.
    browser.setHtml(aboutHtml(content));
    const QString text = browser.toPlainText();
    // The tick is part of the check because the phrase for a mismatch contains the word for a
    // match.
    EXPECT_TRUE(text.contains(QStringLiteral("✓ مطابق")));
    EXPECT_TRUE(text.contains(QStringLiteral("✗ غير مطابق")));
    EXPECT_TRUE(text.contains(QStringLiteral("not recorded in these table files")));
    // Without an about table the notice shipped with the program is shown.
    EXPECT_TRUE(text.contains(QStringLiteral("CHANGING IT IS NOT ALLOWED")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dat"))) << "the profile falls back to the folder name";
}

TEST(HelpWindow, DescribesEveryViewAndEveryField)
{
    TFormHelp help({QStringLiteral("v0"), QStringLiteral("v1")});
    const QString text = help.TextHelp->toPlainText();
    EXPECT_EQ(help.windowTitle(), QStringLiteral("إعانة البرنامج"));
    // A sample of seven field names, one of them Arabic, which is why the names are read as UTF-8.
    for (const char *field : {"NBKALIMATZ", "PHQ", "H14", "OrdreNouzoul", "AIAMADINA", "A28", "مكي_مدني"}) {
        SCOPED_TRACE(field);
        const FieldDescription *description = describeField(QString::fromUtf8(field));
        // Stops before a null description is used; the trace above names the field that has none.
        ASSERT_NE(description, nullptr);
        // The expected wording is taken from the field descriptions themselves, so rewording one
        // there needs no change here.
        EXPECT_TRUE(text.contains(description->arabic));
        EXPECT_TRUE(text.contains(description->english));
    }
    EXPECT_TRUE(text.contains(QStringLiteral("v1")));
}

} // namespace
} // namespace velmora::test
