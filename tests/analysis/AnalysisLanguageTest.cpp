// The letter-count window, its export progress window and the export
// messages in each interface language: translated texts in English and
// French, today's texts in Arabic. The window lays out left to right in
// every language; its grid of Arabic letters keeps running right to left.

#include "analysis/AnalysisTestSupport.h"
#include "analysis/ExportProgressWindow.h"
#include "analysis/LetterCountWindow.h"
#include "browser/Language.h"
#include "corpus/CorpusStore.h"
#include "export/ExportCommand.h"
#include "export/ExportProgress.h"
#include "platform/services/Error.h"
#include "platform/services/ProgramFolder.h"
#include "platform/spreadsheet/ProgressObserver.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::integerTable;
using test::RecordingMessages;

// One parameter row: the language to apply and the exact texts expected under it. The char
// pointers hold UTF-8, so the tests turn them into QString with fromUtf8 before comparing; a plain
// byte comparison would not match QString text.
struct LanguageCase
{
    Language language;
    const char *title;
    // The order is the one in which the first test reads the captions, Button2 before Button1, so
    // a reordering here has to be made there too.
    QStringList buttons; // Button2, Button1, Button3, Button4
    const char *primeCount;
    const char *prime, *notPrime;
    const char *cells;
    const char *exported, *cancelled, *noTable;
};

// The Arabic row mixes Arabic, French and English strings because it pins the untranslated texts
// as they are shown. Comparisons are exact, down to the spaces before the French colons and the
// typographic apostrophes.
const LanguageCase kCases[] = {
    {Language::Arabic,
     "FormSGridHarf2",
     {"تحميل عدد كل حرف في كل سورة", "Calcul Somme des Colonnes", "IsPrime", "تصدير الجدول إلى ملف إكسال"},
     "Nombres des nombres premiers = 2",
     "عدد أولي",
     "عدد غير أولي",
     "Cells filled: 12",
     "تم التصدير بنجاح",
     "تم إلغاء التصدير: لم يكتب أي ملف",
     "No table is shown: there is nothing to export"},
    {Language::English,
     "Letter counts per sura",
     {"Load letter counts per sura", "Sum the columns", "Prime?", "Export the table to Excel"},
     "Number of primes = 2",
     "A prime number",
     "Not a prime number",
     "Cells filled: 12",
     "Export completed",
     "Export cancelled: no file was written",
     "No table is shown: there is nothing to export"},
    {Language::French,
     "Nombre de chaque lettre par sourate",
     {"Charger les lettres par sourate", "Somme des colonnes", "Premier ?", "Exporter vers Excel"},
     "Nombre de nombres premiers = 2",
     "Nombre premier",
     "Nombre non premier",
     "Cellules remplies : 12",
     "Exportation réussie",
     "Exportation annulée : aucun fichier n’a été écrit",
     "Aucune table n’est affichée : il n’y a rien à exporter"},
};

class AnalysisLanguageTest : public testing::TestWithParam<LanguageCase>
{
protected:
    void SetUp() override
    {
        // The language is applied before a test body builds its window, so the captions are
        // created under it. A fatal failure in SetUp makes gtest skip the body.
        ASSERT_TRUE(applyLanguage(GetParam().language));
        // One sura of three counts, two of them prime.
        store.SoraHarf2CDS = integerTable(QStringLiteral("SoraHarf2CDS"), {{1, 23, 10, 2}});
    }
    // The language outlasts the fixture. Tests such as AnalysisWindow expect the Arabic texts
    // without choosing a language themselves.
    void TearDown() override { applyLanguage(Language::Arabic); }

    CorpusStore store;
    // Existing as a member is enough to catch the boxes; no test hands it to the window.
    RecordingMessages boxes;
};

TEST_P(AnalysisLanguageTest, TheWindowSpeaksTheLanguage)
{
    const LanguageCase &c = GetParam();
    TFormSGridHarf2 form(store);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ((QStringList{form.Button2->text(), form.Button1->text(), form.Button3->text(), form.Button4->text()}),
              c.buttons);
    EXPECT_EQ(form.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form.StringGrid1->layoutDirection(), Qt::RightToLeft);

    // The load reads 1, 23, 10, 2 and lists the primes 23 and 2, which is where the count of 2 in
    // the expected line comes from.
    form.Button2->click();
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    // The primes found (1 is not one), then the count line.
    const QStringList memo = form.MemoView->toPlainText().split(QLatin1Char('\n'));
    // mid() quietly returns fewer items from a short list, so the size is checked first. The
    // summary lines after the third are left out of the comparison.
    ASSERT_GE(memo.size(), 3);
    EXPECT_EQ(memo.mid(0, 3), (QStringList{"23", "2", QString::fromUtf8(c.primeCount)}));

    // 19 is prime and 21 = 3 * 7 is not. Both answers pile up in the recorded messages, so one
    // comparison checks the two texts, their order and that the load showed no message of its own.
    form.eNbreDec->setText(QStringLiteral("19"));
    form.Button3->click();
    form.eNbreDec->setText(QStringLiteral("21"));
    form.Button3->click();
    EXPECT_EQ(boxes.messages, (QStringList{QString::fromUtf8(c.prime), QString::fromUtf8(c.notPrime)}));

    // The progress window is reached through the registered observer, not through the form. The
    // cast gives null if none is registered or it has another type, hence the assertion before
    // use.
    auto *progress = dynamic_cast<ExportProgressWindow *>(spreadsheet::progressObserver());
    ASSERT_NE(progress, nullptr);
    progress->cellsWritten(12);
    EXPECT_EQ(progress->countText(), QString::fromUtf8(c.cells));
}

TEST_P(AnalysisLanguageTest, ExportMessagesSpeakTheLanguage)
{
    const LanguageCase &c = GetParam();
    QTemporaryDir dir;
    // The folder tree under the program folder is made beforehand, as the export writes its file
    // there.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Data/Out")));
    setProgramFolder(dir.path());
    const std::optional<QString> written = exportShownTable(store.SoraHarf2CDS.get(), 1);
    // Dereferencing an empty optional is undefined, so this has to stop the test before the path
    // is used below.
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(QFileInfo::exists(*written));
    EXPECT_EQ(boxes.messages, QStringList{QString::fromUtf8(c.exported)});
    EXPECT_EQ(boxes.files, QStringList{*written});

    // Stopped at the first record: nothing written, the cancel said.
    EXPECT_EQ(exportShownTable(store.SoraHarf2CDS.get(), 1, [](int, int) { return false; }), std::nullopt);
    // The success message from the first export is still recorded, so the cancel text is looked
    // for at the end of the list.
    EXPECT_EQ(boxes.messages.last(), QString::fromUtf8(c.cancelled));
    EXPECT_EQ(exportCancelledMessage(), QString::fromUtf8(c.cancelled));
    // The temporary folder is deleted when the test ends; the program folder must not go on
    // pointing at it.
    setProgramFolder(QString());

    try {
        exportShownTable(nullptr, 1);
        // Reached if no exception was thrown. ADD_FAILURE records the failure without throwing, so
        // the handler below does not swallow it.
        ADD_FAILURE() << "no error without a table";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QString::fromUtf8(c.noTable));
    }
}

// Three languages times two parameterised tests give six runs.
INSTANTIATE_TEST_SUITE_P(Languages, AnalysisLanguageTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LanguageCase> &param) {
                             // The language code becomes the test name suffix. gtest needs these
                             // suffixes to be unique and made of letters, digits or underscores.
                             return languageCode(param.param.language).toStdString();
                         });

// The message kept for comparisons is the Arabic text shown without a translation.
TEST(ExportCancelledMessage, WithoutATranslationItIsTheArabicText)
{
    ASSERT_TRUE(applyLanguage(Language::Arabic));
    EXPECT_EQ(exportCancelledMessage(), kExportCancelledMessage);
}

} // namespace
} // namespace velmora
