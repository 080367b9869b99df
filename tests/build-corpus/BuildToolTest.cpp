/*
 * Runs the corpus build tool as a separate process on a temporary source folder and checks its
 * exit code, its messages and what remains in the output folder. Each fixture test prepares the
 * sources it needs and then calls runTool; refused input must end with 1, a wrong command line
 * with 2. The last test starts no process: it loads the tables already built beside the program
 * and checks the per-sura letter table against them.
 */
#include "BuildFixtures.h"
#include "ProfileSources.h"
#include "RecordedChecksums.h"
#include "corpus/CorpusStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using testing::HasSubstr;

struct ToolRun
{
    int exitCode = -1;
    QString output;
    QString errors;
};

ToolRun runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VELMORA_BUILD_CORPUS_TOOL), arguments);
    // Ten minutes in milliseconds, in place of the 30 seconds that waitForFinished allows by
    // default.
    process.waitForFinished(600000);
    // The exit code has a meaning only after a normal exit, so a crash becomes -1, which matches
    // neither of the codes the tests expect.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The assertion needs a void function and leaves only this one: the test is marked as failed but
// its body goes on. The file is closed on return, so a tool started afterwards sees all the bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A source folder with the vendored rules, list and notice, and small texts
// and facts written by each test.
class ToolFolders : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running.
        ASSERT_TRUE(m_dir.isValid());
        // mkpath also makes the parent folder. Neither QFile::copy nor opening a file for writing
        // creates folders, so this must come first.
        QDir(m_dir.path()).mkpath(QStringLiteral("source/json"));
        QDir(m_dir.path()).mkpath(QStringLiteral("out"));
        for (const char *name : {corpusbuild::kLetterRules, corpusbuild::kSourceList, corpusbuild::kTanzilNotice})
            QFile::copy(sourceDataDir() + QLatin1Char('/') + QLatin1String(name), source(QLatin1String(name)));
    }
    QString source(const QString &name) const { return m_dir.filePath(QStringLiteral("source/") + name); }
    // Without a name this is the output folder itself, with a closing slash.
    QString out(const QString &name = {}) const { return m_dir.filePath(QStringLiteral("out/") + name); }

    // One text serves as the counted text and both shown texts.
    void writeTexts(const QByteArray &json, const std::vector<int> &versesPerSura)
    {
        writeFile(source(QStringLiteral("sura-facts.tsv")), suraFactsTsv(versesPerSura));
        writeFile(source(QLatin1String(corpusbuild::kTanzilText)), json);
        writeFile(source(QLatin1String(corpusbuild::kMadinaText)), json);
    }

    // A complete command line that tests vary: they replace the word rule, append options, or cut
    // out an option together with the value that follows it.
    QStringList profileArguments(const QString &words = QStringLiteral("any-space")) const
    {
        return {QStringLiteral("--text"),  source(QLatin1String(corpusbuild::kTanzilText)),
                QStringLiteral("--rules"), source(QLatin1String(corpusbuild::kLetterRules)),
                QStringLiteral("--words"), words,
                QStringLiteral("--name"),  QStringLiteral("test"),
                QStringLiteral("--out"),   out()};
    }

    // Each test gets its own fixture object and so a fresh folder, deleted with its contents when
    // the test ends.
    QTemporaryDir m_dir;
};

TEST_F(ToolFolders, BadInputStopsTheToolAndLeavesThePreviousFilesUntouched)
{
    // Planted once, before the loop, so damage done by one case would also show in the cases after
    // it.
    writeFile(out(QStringLiteral("Quran.cds")), "previous");
    struct Case
    {
        QByteArray json;
        const char *message;
    };
    // The facts give one sura of one verse in every case. The first array breaks off after its
    // comma, the second holds a Latin x (U+0078), and the third has two verses where one is
    // expected.
    const Case cases[] = {
        {"[\"ب\",", "quran-text-tanzil-simple-clean.json: not valid JSON"},
        {verseArrayJson({"بسم x"}), "quran-text-tanzil-simple-clean.json: sura 1, verse 1: character U+0078"},
        {verseArrayJson({"ب", "ت"}), "holds 2 verses but the sura facts give 1"},
        // whole and sound, but 114 suras are expected
        {verseArrayJson({"ب"}), "self-check failed: suras in Sora.cds: 1 against 114"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        writeTexts(c.json, {1});
        const ToolRun run = runTool(profileArguments());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.errors.toStdString(), HasSubstr(c.message));
        EXPECT_EQ(readBytes(out(QStringLiteral("Quran.cds"))), QByteArray("previous"));
        // The planted file as the sole entry shows that no other table and no partly written file
        // was left behind.
        EXPECT_EQ(QDir(out()).entryList(QDir::Files), QStringList{QStringLiteral("Quran.cds")});
    }
}

TEST_F(ToolFolders, AVendoredFileUnlikeItsRecordedChecksumStopsTheTool)
{
    writeFile(out(QStringLiteral("Quran.cds")), "previous");
    writeTexts(verseArrayJson({"ب"}), {1});
    // As long as a SHA-256 in hex, 64 digits, so only the value is wrong and not the form of the
    // line.
    const QString recorded = QString(64, u'0');
    // SetUp copies no checksum file, and the handmade text of the test above gets as far as the
    // self-check without one. The name is the path below the source folder.
    writeFile(source(QLatin1String(corpusbuild::kRecordedChecksums)),
              QStringLiteral("%1  %2\n").arg(recorded, QLatin1String(corpusbuild::kTanzilText)).toUtf8());
    const ToolRun run = runTool(profileArguments());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors.toStdString(),
                HasSubstr(source(QLatin1String(corpusbuild::kTanzilText)).toStdString() + " is not the vendored file"));
    EXPECT_THAT(run.errors.toStdString(), HasSubstr("SHA256SUMS records " + recorded.toStdString()));
    EXPECT_EQ(readBytes(out(QStringLiteral("Quran.cds"))), QByteArray("previous"));
    EXPECT_EQ(QDir(out()).entryList(QDir::Files), QStringList{QStringLiteral("Quran.cds")});
}

TEST_F(ToolFolders, AMorphologyFileUnlikeItsRecordedChecksumStopsTheTool)
{
    // The vendored morphology and the text it annotates with their recorded
    // checksums, one feature read late (the lemmas) changed by a byte, and
    // the whole of a vendored text as the profile.
    const QString vendored = sourceDataDir() + QStringLiteral("/quran-morphology-tf-0.4");
    const QString morphology = source(QStringLiteral("quran-morphology-tf-0.4"));
    ASSERT_TRUE(QDir().mkpath(morphology));
    ASSERT_TRUE(QDir().mkpath(source(QStringLiteral("tanzil-uthmani-1.0.2"))));
    for (const QString &name : QDir(vendored).entryList({QStringLiteral("*.tf")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(vendored + QLatin1Char('/') + name, morphology + QLatin1Char('/') + name));
    // QFile::copy does not overwrite, so this list must not repeat a file that SetUp has copied,
    // and writeTexts must not run before it.
    for (const char *name : {corpusbuild::kRecordedChecksums, "tanzil-uthmani-1.0.2/quran-uthmani.xml",
                             corpusbuild::kTanzilText, corpusbuild::kMadinaText, corpusbuild::kSuraFacts})
        ASSERT_TRUE(QFile::copy(sourceDataDir() + QLatin1Char('/') + QLatin1String(name), source(QLatin1String(name))));
    const QString lemmas = morphology + QStringLiteral("/lemma.tf");
    // The old bytes are read in full before writeFile truncates the same file. One added newline
    // is enough to change the checksum.
    writeFile(lemmas, readBytes(lemmas) + "\n");
    writeFile(out(QStringLiteral("Quran.cds")), "previous");

    const ToolRun run = runTool(profileArguments() << QStringLiteral("--morphology") << morphology);
    EXPECT_EQ(run.exitCode, 1);
    // The full path shows that the lemma file stopped the run, not a text or another feature file.
    EXPECT_THAT(run.errors.toStdString(), HasSubstr(lemmas.toStdString() + " is not the vendored file"));
    EXPECT_EQ(readBytes(out(QStringLiteral("Quran.cds"))), QByteArray("previous"));
    EXPECT_EQ(QDir(out()).entryList(QDir::Files), QStringList{QStringLiteral("Quran.cds")});
}

TEST_F(ToolFolders, MissingSourceFileIsNamedInEitherForm)
{
    const std::string text = source(QLatin1String(corpusbuild::kTanzilText)).toStdString();
    // No text or facts have been written yet, so the check below accepts whichever missing file is
    // reported first.
    ToolRun run = runTool(profileArguments());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors.toStdString(), HasSubstr("cannot read "));
    // The two-argument form builds the default profile from a source folder.
    writeFile(source(QStringLiteral("sura-facts.tsv")), suraFactsTsv({1}));
    // With the facts now in place, the message must name the counted text, although the Madina
    // text is missing too.
    run = runTool({m_dir.filePath(QStringLiteral("source")), out()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors.toStdString(), HasSubstr("cannot read " + text));
}

TEST_F(ToolFolders, CommandLineMistakesShowTheUsage)
{
    struct Case
    {
        QStringList arguments;
        const char *message;
    };
    QStringList noName = profileArguments();
    // Removes two entries, the option and its value; a value left alone would be a different
    // mistake.
    noName.remove(noName.indexOf(QStringLiteral("--name")), 2);
    const Case cases[] = {
        {profileArguments(QStringLiteral("tabs")), "--words must be any-space or ascii-space, not 'tabs'"},
        {noName, "--name is missing"},
        {{QStringLiteral("--colour"), QStringLiteral("red")}, "Unknown option 'colour'"},
        {{QStringLiteral("one")}, "unexpected argument 'one'"},
        {profileArguments() << QStringLiteral("--list-unaligned"), "--list-unaligned needs --morphology"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        const ToolRun run = runTool(c.arguments);
        // No texts or facts exist in this test, so code 2 also shows that the arguments are
        // checked before those files are read.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.errors.toStdString(), HasSubstr(c.message));
        EXPECT_THAT(run.errors.toStdString(), HasSubstr("usage: velmora-build-corpus --text FILE"));
    }
    EXPECT_TRUE(QDir(out()).entryList(QDir::Files).isEmpty());
}

// The corpus that the build put beside the program: the corpus store loads
// it and builds the per-sura letter table from it.

TEST(BundledCorpus, LoadsAndEveryPerSuraRowAddsUpToItsLetterCount)
{
    CorpusStore store;
    store.loadTables(QStringLiteral(VELMORA_DAT_DIR "/"));
    // The per-sura table is built here, before ClientDataSet1 is read below.
    const QStringList memo = letterTotalLines(buildPerSuraTable(store));

    Table &perSura = store.ClientDataSet1;
    ASSERT_EQ(perSura.recordCount(), 114);
    const int letters = perSura.fieldIndex(QStringLiteral("حروف"));
    const int first = perSura.fieldIndex(letterOrder()[0]);
    // A missing field would give a negative index, and the sums below would then start at the
    // wrong column.
    ASSERT_GE(first, 0);
    qint64 allLetters = 0;
    for (int row = 0; row < 114; ++row) {
        qint64 sum = 0;
        // Relies on the letter columns standing side by side, starting with the first letter of
        // letterOrder().
        for (int i = 0; i < kLetterCount; ++i)
            sum += perSura.integerAt(row, first + i);
        EXPECT_EQ(sum, perSura.integerAt(row, letters)) << "sura " << perSura.integerAt(row, 0);
        // Row 0 is sura 1, so row 111 below is sura 112.
        EXPECT_EQ(perSura.integerAt(row, 0), row + 1);
        allLetters += sum;
    }
    // HarfTZCDS holds one record per letter, so its size must equal the sum over all suras.
    EXPECT_EQ(allLetters, store.HarfTZCDS->recordCount());
    EXPECT_EQ(store.QuranCDS->recordCount(), 6236);
    // Fatal on a mismatch, because last() must not be called on an empty list.
    ASSERT_EQ(memo.size(), 32);
    EXPECT_TRUE(memo.last().endsWith(QString::number(allLetters)));
    // al-Ikhlas: 4 verses, 15 words, 47 letters, Meccan.
    const int name = perSura.fieldIndex(QStringLiteral("السورة"));
    EXPECT_EQ(perSura.textAt(111, name), QStringLiteral("الإخلاص"));
    EXPECT_EQ(perSura.integerAt(111, perSura.fieldIndex(QStringLiteral("ايات"))), 4);
    EXPECT_EQ(perSura.integerAt(111, perSura.fieldIndex(QStringLiteral("كلمات"))), 15);
    EXPECT_EQ(perSura.integerAt(111, letters), 47);
    EXPECT_EQ(perSura.textAt(111, perSura.fieldIndex(QStringLiteral("مكي_مدني"))), QStringLiteral("ك"));
}

} // namespace
} // namespace velmora::test
