// The consistency check of a loaded corpus: each way the tables of a folder
// can disagree, as a small fixture, with the first disagreement it gives.

#include "common/CorpusFixture.h"
#include "common/ExecSql.h"
#include "corpus/CorpusCheck.h"
#include "corpus/CorpusStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string_view>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The check compares the two sums as text, so they need only differ: a build whose profile is
// madina but whose counted text is "1111" contradicts itself.
const QString kTanzilSum = QStringLiteral("1111");
const QString kMadinaSum = QStringLiteral("2222");

// The `about` table of a build of `profile` counting the text whose
// checksum is `counted`.
TableAbout aboutOf(const QString &profile, const QString &counted)
{
    // The tanzil and madina sums are the same whatever the profile; only `profile` and
    // `counted_text_sha256` vary. A madina file among tanzil files thus differs in both, and the
    // expected message names the profile.
    return {{QStringLiteral("profile"), profile},
            {QStringLiteral("counted_text_sha256"), counted},
            {QStringLiteral("tanzil_text_sha256"), kTanzilSum},
            {QStringLiteral("madina_text_sha256"), kMadinaSum},
            {QStringLiteral("word_rule"), QStringLiteral("any-space")},
            {QStringLiteral("notice"), QStringLiteral("not compared")}};
}

// One way a folder goes wrong: what is done to its files (three suras of
// two verses each, every file with the about table of a tanzil build), and
// the first disagreement the check must give; empty when it must pass.
struct Mismatch
{
    // Becomes the suffix of the test's name, so it must be unique and hold only letters and
    // digits.
    const char *name;
    // A plain function pointer, so the lambdas can capture nothing and get the folder as their
    // argument. The folder must end in a slash, because file names are appended to it directly.
    void (*spoil)(const QString &folder);
    const char *disagreement;
};

// A failed ASSERT inside execSql returns from execSql alone: the failure is recorded, but the
// caller goes on with the file as it is.
void sql(const QString &folder, const char *file, const char *statement)
{
    execSql(folder + QLatin1String(file), QString::fromUtf8(statement));
}

// With two verses to a sura, verse v of sura s is row (s - 1) * 2 + v of Quran.cds: row 2 is 1:2,
// row 4 is 2:2 and row 6 is 3:2. Several cases break more than one rule, so the expected text also
// fixes which rule is tested first.
const Mismatch kMismatches[] = {
    {"Sound", [](const QString &) {}, ""},
    {"FilesWithoutAboutAreNotCompared", [](const QString &f) { sql(f, "MotsTZ.cds", "DROP TABLE about"); }, ""},
    // The letter file of another profile's build.
    {"MixedFolder",
     [](const QString &f) {
         // The other build lives only until this lambda returns, so its file is copied here.
         // QFile::copy does not overwrite, hence the removal of the tanzil file first.
         QTemporaryDir other;
         writeSmallCorpusFiles(other.path(), {3}, aboutOf(QStringLiteral("madina"), kMadinaSum));
         QFile::remove(f + QStringLiteral("HarfTZ.cds"));
         QFile::copy(other.filePath(QStringLiteral("HarfTZ.cds")), f + QStringLiteral("HarfTZ.cds"));
     },
     "HarfTZ.cds: جدول about فيه profile = «madina»، وQuran.cds فيه «tanzil»"},
    // The same, built without about tables: the letter rows give it away.
    {"MixedFolderWithoutAbout",
     [](const QString &f) { sql(f, "HarfTZ.cds", "DROP TABLE about; DELETE FROM \"rows\" WHERE rowid = 5"); },
     "HarfTZ.cds: في السورة 1 من صفوف الحروف 35، وQuran.cds يذكر 36 حرفا"},
    {"WrongAboutProfile",
     [](const QString &f) { sql(f, "Quran.cds", "UPDATE about SET value = 'madina' WHERE key = 'profile'"); },
     "HarfTZ.cds: جدول about فيه profile = «tanzil»، وQuran.cds فيه «madina»"},
    {"AboutProfileNotItsText",
     [](const QString &f) {
         // All seven files are changed alike, so comparing them with each other finds nothing.
         // What remains is inside one table: profile madina, counted sum "1111", madina sum
         // "2222".
         for (const char *file : kTableFiles)
             sql(f, file, "UPDATE about SET value = 'madina' WHERE key = 'profile'");
     },
     "Quran.cds: جدول about يذكر الملف الشخصي «madina»، لكن counted_text_sha256 يخالف madina_text_sha256"},
    {"ExtraVerse",
     [](const QString &f) { sql(f, "Quran.cds", "INSERT INTO \"rows\" VALUES (7, 3, 3, 1, 1, 1, 1, 'ن', 'ن')"); },
     "Quran.cds: في السورة 3 من الآيات 3، وSora.cds يذكر 2"},
    {"DuplicatedVerse",
     [](const QString &f) {
         // Only LINENO is new in the copy: 7 matches its row, so the line numbers stay in step.
         // Sura 1 now also has three verses where Sora.cds says two, but the repeated verse is
         // what must be given.
         sql(f, "Quran.cds",
             "INSERT INTO \"rows\" SELECT 7, SORANO, AIANO, NBKALIMA, NBHARF, NBKALIMATZ, NBHARFTZ, AIATANZIL, "
             "AIAMADINA FROM \"rows\" WHERE rowid = 2");
     },
     "Quran.cds: الآية 1:2 مكررة (الصفان 2 و7)"},
    {"Sura115InQuran",
     [](const QString &f) { sql(f, "Quran.cds", "UPDATE \"rows\" SET SORANO = 115 WHERE rowid = 6"); },
     "Quran.cds: الصف 6 يذكر السورة 115، وهي خارج 1–114"},
    {"Sura115InSora",
     [](const QString &f) {
         // The copy of sura 3 is the fourth row, which is the row the message names. The number
         // out of range is given, not the gap between suras 3 and 115.
         sql(f, "Sora.cds",
             "INSERT INTO \"rows\" SELECT 115, Name, PageMushaf, LieuNouzoul, "
             "OrdreNouzoul, OrdreMushaf, AiaCount, KalimaCount, HarfCount "
             "FROM \"rows\" WHERE rowid = 3");
     },
     "Sora.cds: الصف 4 يذكر السورة 115، وهي خارج 1–114"},
    {"SuraTwiceInSora", [](const QString &f) { sql(f, "Sora.cds", "UPDATE \"rows\" SET SoraNo = 1 WHERE rowid = 2"); },
     "Sora.cds: السورة 1 مكررة (الصفان 1 و2)"},
    {"SuraMissingFromSora", [](const QString &f) { sql(f, "Sora.cds", "DELETE FROM \"rows\" WHERE rowid = 2"); },
     "Sora.cds: السورة 2 غير موجودة مع أن السورة 3 موجودة"},
    {"VerseNumberGap", [](const QString &f) { sql(f, "Quran.cds", "UPDATE \"rows\" SET AIANO = 3 WHERE rowid = 2"); },
     "Quran.cds: السورة 1 ليس فيها الآية 2، وعدد آياتها 2"},
    {"LineOutOfStep", [](const QString &f) { sql(f, "Quran.cds", "UPDATE \"rows\" SET LINENO = 9 WHERE rowid = 4"); },
     "Quran.cds: الصف 4 رقم سطره 9 بدل 4"},
    {"SuraLettersDisagree",
     [](const QString &f) { sql(f, "Sora.cds", "UPDATE \"rows\" SET HarfCount = 40 WHERE rowid = 1"); },
     "Sora.cds: في السورة 1 من الحروف 40، وQuran.cds يذكر 36"},
    {"LetterCountDisagrees",
     [](const QString &f) { sql(f, "SoraHarf2.cds", "UPDATE \"rows\" SET A01 = A01 + 1 WHERE rowid = 1"); },
     "SoraHarf2.cds: في السورة 1 من الحرف «ا» 6، وSoraHarf.cds يذكر 5"},
    {"LetterRowOfAnotherLetter",
     [](const QString &f) { sql(f, "HarfTZ.cds", "UPDATE \"rows\" SET NumHarf = 1 WHERE rowid = 2"); },
     "HarfTZ.cds: في السورة 1 من صفوف الحرف «ا» 6، وSoraHarf.cds يذكر 5"},
    {"LetterRowInTheWrongVerse",
     [](const QString &f) { sql(f, "HarfTZ.cds", "UPDATE \"rows\" SET LINENO = 2 WHERE rowid = 1"); },
     "HarfTZ.cds: الصف 1 يذكر الآية 1:1 في السطر 2، وQuran.cds فيه الآية 1:2"},
    {"WordRowMissing", [](const QString &f) { sql(f, "MotsTZ.cds", "DELETE FROM \"rows\" WHERE rowid = 3"); },
     "MotsTZ.cds: في الآية 1:1 من صفوف الكلمات 3، وQuran.cds يذكر 4 كلمة"},
    {"CountFieldIsText",
     [](const QString &f) {
         // The declared type and the stored values change together, a count of 18 becoming 'n18',
         // so the column is text throughout and only the demand for a whole number fails.
         sql(f, "Quran.cds",
             "UPDATE fields SET type = 'widetext' WHERE name = 'NBHARFTZ';"
             "UPDATE \"rows\" SET NBHARFTZ = 'n' || NBHARFTZ");
     },
     "Quran.cds: لا يوجد فيه حقل «NBHARFTZ» من نوع عدد صحيح"},
};

class CorpusCheckCase : public testing::TestWithParam<Mismatch>
{ };

// The whole text is compared, so a case also fails when some other disagreement is given before
// the expected one.
TEST_P(CorpusCheckCase, GivesTheFirstDisagreementNamingBothFiles)
{
    // Given a sound folder spoiled one way
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QStringLiteral("/Dat/");
    writeSmallCorpusFiles(folder, {3}, aboutOf(QStringLiteral("tanzil"), kTanzilSum));
    GetParam().spoil(folder);

    // When it is loaded
    CorpusStore store;
    // Loading runs the check itself and keeps the result in `consistency`. A disagreement does not
    // make it throw; requireConsistentCorpus is the step that turns it into an Error.
    store.loadTables(folder);

    // Then it is checked, and found consistent or not with the first
    // disagreement, and the tables are loaded all the same
    const CorpusCheck &check = store.consistency;
    EXPECT_TRUE(check.checked);
    EXPECT_EQ(check.disagreement.toStdString(), std::string(GetParam().disagreement));
    EXPECT_EQ(check.inconsistent(), !check.disagreement.isEmpty());
    if (check.inconsistent()) {
        EXPECT_TRUE(check.message().contains(folder)) << check.message().toStdString();
        EXPECT_TRUE(check.message().endsWith(check.disagreement));
        EXPECT_THROW(requireConsistentCorpus(check), Error);
    } else {
        EXPECT_NO_THROW(requireConsistentCorpus(check));
    }
    // MotsCDS is the last table in loading order, so rows in it show that loading ran to its end
    // despite the disagreement.
    ASSERT_TRUE(store.MotsCDS);
    EXPECT_GT(store.MotsCDS->recordCount(), 0);
}

// The generator names each test after its case, so a failure reads as the mismatch and not as an
// index.
INSTANTIATE_TEST_SUITE_P(Folders, CorpusCheckCase, testing::ValuesIn(kMismatches),
                         [](const testing::TestParamInfo<Mismatch> &param) { return std::string(param.param.name); });

TEST(CorpusCheck, ACorpusThatFailedToLoadIsLeftUncheckedAndDroppingForgetsTheCheck)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Dat/");
    writeSmallCorpusFiles(folder, {2});
    // Both suras now carry number 1, which the check gives as a repeated sura.
    sql(folder, "Sora.cds", "UPDATE \"rows\" SET SoraNo = 1");
    CorpusStore store;
    store.loadTables(folder);
    EXPECT_TRUE(store.consistency.inconsistent());

    store.dropTables();
    EXPECT_FALSE(store.consistency.checked);

    // MotsTZ.cds is read last, so the other tables load before the error. The doubled sura is
    // still in the folder, yet no result may be given: the check needs a complete load.
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("MotsTZ.cds")));
    EXPECT_THROW(store.loadTables(folder), LoadError);
    EXPECT_FALSE(store.consistency.checked);
    EXPECT_FALSE(store.consistency.inconsistent());
}

// The bundled corpora agree with themselves, and the issue's own case: the
// letter file of the madina build in the tanzil folder.
class BundledCorpusCheck : public testing::Test
{
protected:
    // A copy of the tanzil folder with the madina letter file in it.
    QString mixedFolder()
    {
        const QString folder = m_dir.path() + QStringLiteral("/Dat/");
        QDir().mkpath(folder);
        // The names are compared as string_view because == on two `const char *` would compare
        // addresses.
        for (const char *file : kTableFiles) {
            const QString source = QString::fromUtf8(std::string_view(file) == "HarfTZ.cds" ? VELMORA_MADINA_DIR
                                                                                            : VELMORA_DAT_DIR)
                + QLatin1Char('/') + QLatin1String(file);
            // EXPECT and not ASSERT, since ASSERT can only be used in functions returning void.
            EXPECT_TRUE(QFile::copy(source, folder + QLatin1String(file))) << source.toStdString();
            // QFile::copy carries the source's permissions over. If the bundled files are
            // read-only, the later DROP TABLE would fail on the copy without this.
            QFile::setPermissions(folder + QLatin1String(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        return folder;
    }

    QTemporaryDir m_dir;
};

TEST_F(BundledCorpusCheck, BothProfilesAreConsistent)
{
    for (const char *folder : {VELMORA_DAT_DIR, VELMORA_MADINA_DIR}) {
        CorpusStore store;
        store.loadTables(QString::fromUtf8(folder) + QLatin1Char('/'));
        EXPECT_TRUE(store.consistency.checked) << folder;
        EXPECT_EQ(store.consistency.disagreement.toStdString(), "") << folder;
    }
}

TEST_F(BundledCorpusCheck, TheMadinaLetterFileInTheTanzilFolderIsFound)
{
    const QString folder = mixedFolder();
    CorpusStore store;
    store.loadTables(folder);
    // The letter rows disagree as well, but the about tables are compared before them.
    EXPECT_EQ(store.consistency.disagreement.toStdString(),
              "HarfTZ.cds: جدول about فيه profile = «madina»، وQuran.cds فيه «tanzil»");

    // Without its about table, its letter rows give it away.
    execSql(folder + QStringLiteral("HarfTZ.cds"), QStringLiteral("DROP TABLE about"));
    // The same store is loaded again without dropTables; the result of the new check replaces the
    // former one.
    store.loadTables(folder);
    EXPECT_EQ(store.consistency.disagreement.toStdString(),
              "HarfTZ.cds: في السورة 1 من صفوف الحروف 139، وQuran.cds يذكر 143 حرفا");
}

} // namespace
} // namespace velmora::test
