// velmora-query as a user runs it: a process, its standard output, its
// standard error, its exit status and the files it leaves.

#include "common/CorpusFixture.h"
#include "export/CsvWriter.h"
#include "platform/table/Table.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

struct RunResult
{
    int status = -1;
    QByteArray out;
    QString err;
};

class QueryToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        writeSmallCorpus(m_dir.path(), SmallCorpus{5});
        m_dat = m_dir.path() + QStringLiteral("/Data/Dat");
    }

    RunResult run(QStringList arguments, bool withCorpus = true) const
    {
        if (withCorpus)
            arguments = QStringList{QStringLiteral("--corpus"), m_dat} + arguments;
        QProcess process;
        process.start(QStringLiteral(VELMORA_QUERY_TOOL), arguments);
        EXPECT_TRUE(process.waitForFinished(120000));
        RunResult result;
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput();
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // The letter table as the program loads it, filtered.
    std::unique_ptr<Table> letters(const QString &where) const
    {
        auto table = std::make_unique<Table>(QStringLiteral("HarfTZCDS"));
        table->loadFromFile(m_dat + QStringLiteral("/HarfTZ.cds"));
        table->setFilter(where);
        table->setFiltered(true);
        return table;
    }

    QString outPath(const QString &name) const { return m_dir.path() + QStringLiteral("/Data/Out/") + name; }

    QTemporaryDir m_dir;
    QString m_dat;
};

TEST_F(QueryToolTest, CountsTheMatchingRecords)
{
    const struct { const char *where; } cases[] = {{"SORANO = 2 and HARF = 'ل'"}, {"HARF in ('ا', 'ل') or SORANO = 5"},
                                                   {"SORANO > 99"}};
    for (const auto &c : cases) {
        const QString where = QString::fromUtf8(c.where);
        const RunResult result = run({QStringLiteral("HarfTZ"), QStringLiteral("--where"), where, QStringLiteral("--count")});
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, QByteArray::number(letters(where)->recordCount()) + '\n') << c.where;
    }
    const RunResult all = run({QStringLiteral("QuranHarfCDS"), QStringLiteral("--count")});
    EXPECT_EQ(all.out, QByteArray::number(letters(QString())->recordCount()) + '\n');
    EXPECT_GT(letters(QString())->recordCount(), 50);
}

TEST_F(QueryToolTest, CsvIsTheWritersBytesInAFileAndOnStandardOutput)
{
    const QString where = QStringLiteral("SORANO between 2 and 3 and not HARF = 'ا'");
    auto table = letters(where);
    table->setIndexFieldNames({QStringLiteral("HARF"), QStringLiteral("NUM")});
    SaveToCSVFile(outPath(QStringLiteral("reference.csv")), *table);
    QFile reference(outPath(QStringLiteral("reference.csv")));
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    const QByteArray expected = reference.readAll();
    ASSERT_GT(expected.size(), 200);

    const QStringList query = {QStringLiteral("HarfTZ"), QStringLiteral("--where"), where, QStringLiteral("--order"),
                               QStringLiteral("HARF,NUM")};
    const RunResult toFile = run(query + QStringList{QStringLiteral("--csv"), outPath(QStringLiteral("q.csv"))});
    ASSERT_EQ(toFile.status, 0) << toFile.err.toStdString();
    QFile written(outPath(QStringLiteral("q.csv")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected);

    const RunResult toStdout = run(query + QStringList{QStringLiteral("--csv"), QStringLiteral("-")});
    ASSERT_EQ(toStdout.status, 0) << toStdout.err.toStdString();
    EXPECT_EQ(toStdout.out, expected);
}

TEST_F(QueryToolTest, TsvWithChosenFieldsAndAWorkbook)
{
    const RunResult tsv = run({QStringLiteral("Sora"), QStringLiteral("--where"), QStringLiteral("SoraNo <= 2"),
                         QStringLiteral("--order"), QStringLiteral("SoraNo"), QStringLiteral("--fields"),
                         QStringLiteral("Name,SoraNo"), QStringLiteral("--tsv"), QStringLiteral("-")});
    ASSERT_EQ(tsv.status, 0) << tsv.err.toStdString();
    const QStringList lines = QString::fromUtf8(tsv.out).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4); // names, two records, and the empty text after the last '\n'
    EXPECT_EQ(lines[0], QStringLiteral("Name\tSoraNo"));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\t1")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\t2")));

    const RunResult xlsx = run({QStringLiteral("SoraHarf2"), QStringLiteral("--xlsx"), outPath(QStringLiteral("s.xlsx"))});
    ASSERT_EQ(xlsx.status, 0) << xlsx.err.toStdString();
    QFile book(outPath(QStringLiteral("s.xlsx")));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    EXPECT_EQ(book.read(2), QByteArray("PK"));
    EXPECT_EQ(QDir(m_dir.path() + QStringLiteral("/Data/Out")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("s.xlsx")});
}

TEST_F(QueryToolTest, ErrorsGoToStandardErrorWithTheirStatusAndLeaveNoFile)
{
    const QString csv = outPath(QStringLiteral("never.csv"));
    const struct { QStringList arguments; int status; const char *says; } cases[] = {
        {{QStringLiteral("HarfTZ")}, 2, "say what to write"},
        {{QStringLiteral("HarfTZ"), QStringLiteral("--count"), QStringLiteral("--csv"), csv}, 2, "only one of"},
        {{QStringLiteral("HarfTZ"), QStringLiteral("--colour"), QStringLiteral("--count")}, 2, "unknown option --colour"},
        {{QStringLiteral("--count")}, 2, "no table given"},
        {{QStringLiteral("HarfTZ"), QStringLiteral("--where")}, 2, "--where needs a value"},
        {{QStringLiteral("Harf"), QStringLiteral("--csv"), csv}, 2, "no table is called \"Harf\"; the tables are: QuranCDS"},
        {{QStringLiteral("HarfTZ"), QStringLiteral("--where"), QStringLiteral("SORANO = = 2"), QStringLiteral("--csv"), csv},
         1, "Filter expression, position 10: expected a number or a quoted text, found '='"},
        {{QStringLiteral("HarfTZ"), QStringLiteral("--where"), QStringLiteral("SURA = 2"), QStringLiteral("--csv"), csv},
         1, "Field \"SURA\" not found in table \"HarfTZCDS\""},
        {{QStringLiteral("HarfTZ"), QStringLiteral("--order"), QStringLiteral("NUM,X"), QStringLiteral("--csv"), csv},
         1, "Field \"X\" not found"},
        {{QStringLiteral("Sora"), QStringLiteral("--xlsx"), m_dir.path() + QStringLiteral("/missing/s.xlsx")}, 1, "missing"},
    };
    for (const auto &c : cases) {
        const RunResult result = run(c.arguments);
        const std::string line = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(result.status, c.status) << line;
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("velmora-query: "))) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.says))) << line << " → " << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << line;
        EXPECT_FALSE(QFile::exists(csv)) << line;
    }
    EXPECT_TRUE(QDir(m_dir.path() + QStringLiteral("/Data/Out")).entryList(QDir::Files | QDir::Hidden).isEmpty());

    const RunResult noCorpus = run({QStringLiteral("--corpus"), m_dir.path() + QStringLiteral("/nowhere"),
                              QStringLiteral("Quran"), QStringLiteral("--count")}, false);
    EXPECT_EQ(noCorpus.status, 1);
    EXPECT_TRUE(noCorpus.err.contains(QStringLiteral("/nowhere/Quran.cds"))) << noCorpus.err.toStdString();
}

// A figure from tables that disagree is never printed: the first
// disagreement goes to the standard error, and the status is 1.
TEST_F(QueryToolTest, AnInconsistentCorpusPrintsNoFigure)
{
    QTemporaryDir other;
    writeSmallCorpusFiles(other.path(), {6});
    ASSERT_TRUE(QFile::remove(m_dat + QStringLiteral("/MotsTZ.cds")));
    ASSERT_TRUE(QFile::copy(other.filePath(QStringLiteral("MotsTZ.cds")), m_dat + QStringLiteral("/MotsTZ.cds")));
    for (const char *table : {"Sora", "PerSura", "MotsTZ"}) {
        const RunResult result = run({QString::fromLatin1(table), QStringLiteral("--count")});
        EXPECT_EQ(result.status, 1) << table;
        EXPECT_TRUE(result.out.isEmpty()) << table;
        EXPECT_TRUE(result.err.contains(m_dat)) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("MotsTZ.cds: ")) && result.err.contains(QStringLiteral("Quran.cds")))
            << result.err.toStdString();
    }
}

TEST_F(QueryToolTest, HelpListsTheTablesTheirFieldsAndTheLanguage)
{
    const RunResult help = run({QStringLiteral("--help")}, false);
    EXPECT_EQ(help.status, 0);
    const QString text = QString::fromUtf8(help.out);
    for (const char *says : {"HarfTZCDS (HarfTZ.cds)", "SORANO integer", "AIATANZIL memo", "ClientDataSet1",
                             "between", "starts with", "matches", "Exit status", "--tsv"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(says))) << says;
}

// The example of the manual on the bundled corpus: ق 57 times in sura 50.
TEST(QueryToolBundledCorpus, CountsQafInSura50)
{
    QProcess process;
    process.start(QStringLiteral(VELMORA_QUERY_TOOL),
                  {QStringLiteral("--corpus"), QStringLiteral(VELMORA_DAT_DIR), QStringLiteral("HarfTZ"),
                   QStringLiteral("--where"), QStringLiteral("SORANO = 50 and HARF = 'ق'"), QStringLiteral("--count")});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray("57\n"));
}

} // namespace
} // namespace velmora::test
