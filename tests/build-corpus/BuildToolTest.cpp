#include "BuildFixtures.h"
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

ToolRun runTool(const QString &sourceFolder, const QString &outputFolder)
{
    QProcess process;
    process.start(QStringLiteral(VELMORA_BUILD_CORPUS_TOOL), {sourceFolder, outputFolder});
    process.waitForFinished(600000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A source folder with the vendored rules and the given text and facts.
class ToolFolders : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("source"));
        QDir(m_dir.path()).mkpath(QStringLiteral("out"));
        QFile::copy(sourceDataDir() + QStringLiteral("/letter-rules.tsv"), source(QStringLiteral("letter-rules.tsv")));
    }
    QString source(const QString &name) const { return m_dir.filePath(QStringLiteral("source/") + name); }
    QString out(const QString &name = {}) const { return m_dir.filePath(QStringLiteral("out/") + name); }

    QTemporaryDir m_dir;
};

TEST_F(ToolFolders, BadInputStopsTheToolAndLeavesThePreviousFilesUntouched)
{
    writeFile(out(QStringLiteral("Quran.cds")), "previous");
    writeFile(source(QStringLiteral("sura-facts.tsv")), "sura\tverses\trevelation_order\tplace\tfirst_page\n1\t1\t1\tmeccan\t1\n");
    struct Case
    {
        QByteArray json;
        const char *message;
    };
    const Case cases[] = {
        {"[{\"id\":1,", "quran.json: not valid JSON"},
        {quranJson({{"بسم x"}}), "quran.json: sura 1, verse 1: character U+0078"},
        {quranJson({{"ب", "ت"}}), "sura 1 has 2 verses in"},
        // whole and sound, but 114 suras are expected
        {quranJson({{"ب"}}), "self-check failed: suras in Sora.cds: 1 against 114"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        writeFile(source(QStringLiteral("quran.json")), c.json);
        const ToolRun run = runTool(m_dir.filePath(QStringLiteral("source")), out());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.errors.toStdString(), HasSubstr(c.message));
        EXPECT_EQ(readBytes(out(QStringLiteral("Quran.cds"))), QByteArray("previous"));
        EXPECT_EQ(QDir(out()).entryList(QDir::Files), QStringList{QStringLiteral("Quran.cds")});
    }
}

TEST_F(ToolFolders, MissingSourceFileIsNamed)
{
    const ToolRun run = runTool(m_dir.filePath(QStringLiteral("source")), out());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors.toStdString(), HasSubstr("cannot read " + source(QStringLiteral("quran.json")).toStdString()));
}

// The corpus that the build put beside the program: the corpus store loads
// it and builds the per-sura letter table from it.
class MemoSink : public PerSuraSink
{
public:
    void setLabel2Caption(const QString &) override {}
    void appendMemoLines(const QStringList &lines) override { m_lines += lines; }
    QStringList m_lines;
};

TEST(BundledCorpus, LoadsAndEveryPerSuraRowAddsUpToItsLetterCount)
{
    CorpusStore store;
    store.loadTables(QStringLiteral(VELMORA_DAT_DIR "/"));
    MemoSink sink;
    buildPerSuraTable(store, sink);

    Table &perSura = store.ClientDataSet1;
    ASSERT_EQ(perSura.recordCount(), 114);
    const int letters = perSura.fieldIndex(QStringLiteral("حروف"));
    const int first = perSura.fieldIndex(letterOrder()[0]);
    ASSERT_GE(first, 0);
    qint64 allLetters = 0;
    for (int row = 0; row < 114; ++row) {
        qint64 sum = 0;
        for (int i = 0; i < kLetterCount; ++i)
            sum += perSura.integerAt(row, first + i);
        EXPECT_EQ(sum, perSura.integerAt(row, letters)) << "sura " << perSura.integerAt(row, 0);
        EXPECT_EQ(perSura.integerAt(row, 0), row + 1);
        allLetters += sum;
    }
    EXPECT_EQ(allLetters, store.HarfTZCDS->recordCount());
    EXPECT_EQ(store.QuranCDS->recordCount(), 6236);
    ASSERT_EQ(sink.m_lines.size(), 32);
    EXPECT_TRUE(sink.m_lines.last().endsWith(QString::number(allLetters)));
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
