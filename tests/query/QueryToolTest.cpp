// velmora-query as a user runs it: a process, its standard output, its
// standard error, its exit status and the files it leaves.

#include "common/CorpusFixture.h"
#include "common/ExecSql.h"
#include "common/MorphologyFixture.h"
#include "export/CsvWriter.h"
#include "morphology/MorphologyTable.h"
#include "platform/table/Table.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::test {
namespace {

// What remains of one finished run of the tool. The output is kept as bytes because it may be
// UTF-16 or a workbook, while the error text is decoded as UTF-8.
struct RunResult
{
    // Stays -1 when the process did not exit normally. Exit codes are not negative, so a crash
    // cannot pass for an expected status.
    int status = -1;
    QByteArray out;
    QString err;
};

// Gives each test its own temporary program folder with a corpus of five suras. The tests start
// the real tool through run or runTool and compare what it leaves with figures taken from the
// tables directly, or with texts written out in the test.
class QueryToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops here when no temporary folder could be made; the paths built from it would
        // otherwise point elsewhere.
        ASSERT_TRUE(m_dir.isValid());
        writeSmallCorpus(m_dir.path(), SmallCorpus{5});
        m_dat = m_dir.path() + QStringLiteral("/Data/Dat");
    }

    // The environment of a tool started in `locale`, which chooses the
    // language of its messages when no --lang is given.
    static QProcessEnvironment environment(const QString &locale)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks LC_MESSAGES and LANG, but LANGUAGE can outrank it when message languages
        // are chosen. Removing all three leaves the given locale as the one setting, whatever the
        // machine running the tests has set.
        for (const char *name : {"LANGUAGE", "LC_MESSAGES", "LANG"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LC_ALL"), locale);
        return environment;
    }

    // `shell`: how /bin/sh starts the tool, "$0" being the tool and "$@"
    // the arguments ("exec \"$0\" \"$@\" >&-" closes its standard output).
    RunResult run(QStringList arguments, bool withCorpus = true, const QString &shell = QString()) const
    {
        // The option goes in front, where the tool reads global options before the name of a table
        // or command. Tests that pass their own --corpus, or want none, set withCorpus to false.
        if (withCorpus)
            arguments = QStringList{QStringLiteral("--corpus"), m_dat} + arguments;
        // An English locale is fixed here because the tests that use run expect English messages.
        return runTool(arguments, QStringLiteral("en_US.UTF-8"), shell);
    }

    // The tool started in `locale`, from `workingFolder` when one is given.
    static RunResult runTool(const QStringList &arguments, const QString &locale, const QString &shell = QString(),
                             const QString &workingFolder = QString())
    {
        QProcess process;
        process.setProcessEnvironment(environment(locale));
        // An empty folder name leaves the tool in the current folder of the test process.
        if (!workingFolder.isEmpty())
            process.setWorkingDirectory(workingFolder);
        // Without a shell line the tool is started directly, so no argument is subject to shell
        // quoting. With one, sh -c takes the next argument as $0 and the rest as $@, which lets
        // the line redirect the output or alter an argument.
        if (shell.isEmpty())
            process.start(QStringLiteral(VELMORA_QUERY_TOOL), arguments);
        else
            process.start(QStringLiteral("/bin/sh"),
                          QStringList{QStringLiteral("-c"), shell, QStringLiteral(VELMORA_QUERY_TOOL)} + arguments);
        // Waits up to five minutes. A tool that hangs, for example on opening a pipe nobody reads,
        // is reported here as a failure and does not block the suite for good.
        EXPECT_TRUE(process.waitForFinished(300000));
        RunResult result;
        // exitCode has no meaning after a crash, so it is read just for a normal exit.
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput();
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // The letter table as the program loads it, filtered.
    std::unique_ptr<Table> letters(const QString &where) const
    {
        // Reads the file in the test process, so the tool's answer is compared with a count that
        // did not pass through its command line. An empty filter is used below for the whole
        // table.
        auto table = std::make_unique<Table>(QStringLiteral("HarfTZCDS"));
        table->loadFromFile(m_dat + QStringLiteral("/HarfTZ.cds"));
        table->setFilter(where);
        table->setFiltered(true);
        return table;
    }

    QString outPath(const QString &name) const { return m_dir.path() + QStringLiteral("/Data/Out/") + name; }

    // Returns a marker and not an empty array when the file cannot be opened, so a missing file is
    // not mistaken for an empty one in a comparison.
    static QByteArray readFileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    // Deletes the folder and what the tool wrote in it when the fixture is destroyed, after each
    // test.
    QTemporaryDir m_dir;
    QString m_dat;
};

TEST_F(QueryToolTest, CountsTheMatchingRecords)
{
    // The filters cover a conjunction, a list joined by "or", and one that matches nothing: the
    // corpus has five suras, so SORANO > 99 must print 0 and still exit with status 0.
    const struct
    {
        const char *where;
    } cases[] = {{"SORANO = 2 and HARF = 'ل'"}, {"HARF in ('ا', 'ل') or SORANO = 5"}, {"SORANO > 99"}};
    for (const auto &c : cases) {
        const QString where = QString::fromUtf8(c.where);
        const RunResult result = run(
            {QStringLiteral("HarfTZ"), QStringLiteral("--where"), where, QStringLiteral("--count")});
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        // The number and one newline are the whole output, so a heading or a stray message on
        // standard output would fail.
        EXPECT_EQ(result.out, QByteArray::number(letters(where)->recordCount()) + '\n') << c.where;
    }
    // QuranHarfCDS and HarfTZ name the same table here: the count asked for under the first name
    // is compared with the table loaded from HarfTZ.cds.
    const RunResult all = run({QStringLiteral("QuranHarfCDS"), QStringLiteral("--count")});
    EXPECT_EQ(all.out, QByteArray::number(letters(QString())->recordCount()) + '\n');
    // Guards the comparisons above, which would also hold if both sides had read an empty table.
    EXPECT_GT(letters(QString())->recordCount(), 50);
}

TEST_F(QueryToolTest, CsvIsTheWritersBytesInAFileAndOnStandardOutput)
{
    const QString where = QStringLiteral("SORANO between 2 and 3 and not HARF = 'ا'");
    auto table = letters(where);
    // The same two fields in the same order as --order below; with another order the files would
    // hold the same records but different bytes.
    table->setIndexFieldNames({QStringLiteral("HARF"), QStringLiteral("NUM")});
    // The expected bytes come from the program's own CSV writer, run in this process on the
    // filtered and sorted table.
    SaveToCSVFile(outPath(QStringLiteral("reference.csv")), *table);
    QFile reference(outPath(QStringLiteral("reference.csv")));
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    const QByteArray expected = reference.readAll();
    // Makes sure that records were written; two files without any would be equal and prove
    // nothing.
    ASSERT_GT(expected.size(), 200);

    const QStringList query = {QStringLiteral("HarfTZ"), QStringLiteral("--where"), where, QStringLiteral("--order"),
                               QStringLiteral("HARF,NUM")};
    const RunResult toFile = run(query + QStringList{QStringLiteral("--csv"), outPath(QStringLiteral("q.csv"))});
    ASSERT_EQ(toFile.status, 0) << toFile.err.toStdString();
    QFile written(outPath(QStringLiteral("q.csv")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected);

    // A dash as the file name means standard output, which must carry the same bytes as the file,
    // with no conversion on the way.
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
    // Columns follow --fields and not the table: Name is asked for first and comes first, although
    // the records are sorted by SoraNo.
    EXPECT_EQ(lines[0], QStringLiteral("Name\tSoraNo"));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\t1")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\t2")));

    const RunResult xlsx = run(
        {QStringLiteral("SoraHarf2"), QStringLiteral("--xlsx"), outPath(QStringLiteral("s.xlsx"))});
    ASSERT_EQ(xlsx.status, 0) << xlsx.err.toStdString();
    QFile book(outPath(QStringLiteral("s.xlsx")));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    // An xlsx workbook is a ZIP archive, and those begin with the letters PK. The content of the
    // sheet is not looked at here.
    EXPECT_EQ(book.read(2), QByteArray("PK"));
    // Hidden files are listed too, so a temporary file left beside the finished workbook would
    // show.
    EXPECT_EQ(QDir(m_dir.path() + QStringLiteral("/Data/Out")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("s.xlsx")});
}

TEST_F(QueryToolTest, ErrorsGoToStandardErrorWithTheirStatusAndLeaveNoFile)
{
    // Shared by the failing cases that name a CSV file, so one check after each run shows that
    // none of them created it.
    const QString csv = outPath(QStringLiteral("never.csv"));
    // Status 2 stands for a command line that cannot be understood, and 1 for a request that fails
    // on the data or the files. Filter positions count from 1: in "SORANO = = 2" the name takes 1
    // to 6, the first sign is at 8 and the unexpected one at 10.
    const struct
    {
        QStringList arguments;
        int status;
        const char *says;
    } cases[] = {
        {{QStringLiteral("HarfTZ")}, 2, "say what to write"},
        {{QStringLiteral("HarfTZ"), QStringLiteral("--count"), QStringLiteral("--csv"), csv}, 2, "only one of"},
        {{QStringLiteral("HarfTZ"), QStringLiteral("--colour"), QStringLiteral("--count")},
         2,
         "unknown option --colour"},
        {{QStringLiteral("--count")}, 2, "no table given"},
        {{QStringLiteral("HarfTZ"), QStringLiteral("--where")}, 2, "--where needs a value"},
        {{QStringLiteral("Harf"), QStringLiteral("--csv"), csv},
         2,
         "no table is called \"Harf\"; the tables are: QuranCDS"},
        {{QStringLiteral("HarfTZ"), QStringLiteral("--where"), QStringLiteral("SORANO = = 2"), QStringLiteral("--csv"),
          csv},
         1,
         "Filter expression, position 10: expected a number or a quoted text, found '='"},
        {{QStringLiteral("HarfTZ"), QStringLiteral("--where"), QStringLiteral("SURA = 2"), QStringLiteral("--csv"),
          csv},
         1,
         "Field \"SURA\" not found in table \"HarfTZCDS\""},
        {{QStringLiteral("HarfTZ"), QStringLiteral("--order"), QStringLiteral("NUM,X"), QStringLiteral("--csv"), csv},
         1,
         "Field \"X\" not found"},
        {{QStringLiteral("Sora"), QStringLiteral("--xlsx"), m_dir.path() + QStringLiteral("/missing/s.xlsx")},
         1,
         "missing"},
    };
    for (const auto &c : cases) {
        const RunResult result = run(c.arguments);
        const std::string line = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(result.status, c.status) << line;
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("velmora-query: "))) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.says))) << line << " → " << result.err.toStdString();
        // A failed run must leave standard output empty, so a script reading it cannot take part
        // of an answer for the whole.
        EXPECT_TRUE(result.out.isEmpty()) << line;
        EXPECT_FALSE(QFile::exists(csv)) << line;
    }
    // The folder as a whole must be empty as well, which also catches temporary files under other
    // names.
    EXPECT_TRUE(QDir(m_dir.path() + QStringLiteral("/Data/Out")).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // Passes its own --corpus, so run must not put the fixture's in front. The error has to name
    // the file that was looked for and not just the folder.
    const RunResult noCorpus = run({QStringLiteral("--corpus"), m_dir.path() + QStringLiteral("/nowhere"),
                                    QStringLiteral("Quran"), QStringLiteral("--count")},
                                   false);
    EXPECT_EQ(noCorpus.status, 1);
    EXPECT_TRUE(noCorpus.err.contains(QStringLiteral("/nowhere/Quran.cds"))) << noCorpus.err.toStdString();
}

// A figure from tables that disagree is never printed: the first
// disagreement goes to the standard error, and the status is 1.
TEST_F(QueryToolTest, AnInconsistentCorpusPrintsNoFigure)
{
    // A second corpus of six suras supplies one table for the corpus of five. Each file is well
    // formed by itself; they disagree only when compared.
    QTemporaryDir other;
    writeSmallCorpusFiles(other.path(), {6});
    // QFile::copy does not overwrite an existing file, so the old table has to go first.
    ASSERT_TRUE(QFile::remove(m_dat + QStringLiteral("/MotsTZ.cds")));
    ASSERT_TRUE(QFile::copy(other.filePath(QStringLiteral("MotsTZ.cds")), m_dat + QStringLiteral("/MotsTZ.cds")));
    // Sora is refused although its own file was not touched: the tables are checked against each
    // other before any of them is counted.
    for (const char *table : {"Sora", "PerSura", "MotsTZ"}) {
        const RunResult result = run({QString::fromLatin1(table), QStringLiteral("--count")});
        EXPECT_EQ(result.status, 1) << table;
        EXPECT_TRUE(result.out.isEmpty()) << table;
        EXPECT_TRUE(result.err.contains(m_dat)) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("MotsTZ.cds: "))
                    && result.err.contains(QStringLiteral("Quran.cds")))
            << result.err.toStdString();
    }
}

TEST_F(QueryToolTest, HelpListsTheTablesTheirFieldsAndTheLanguage)
{
    // Run without --corpus, since the help has to work for a user who has not named a corpus yet.
    const RunResult help = run({QStringLiteral("--help")}, false);
    EXPECT_EQ(help.status, 0);
    const QString text = QString::fromUtf8(help.out);
    for (const char *says : {"HarfTZCDS (HarfTZ.cds)", "SORANO integer", "AIATANZIL memo", "ClientDataSet1",
                             "MorphologyCDS (Morphology.cds)", "LEMMA text", "ROOT text", "between", "starts with",
                             "matches", "Exit status", "--tsv"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(says))) << says;
}

// The morphology table by any of its names, read alone, with the forms of
// every table query.
TEST_F(QueryToolTest, ReadsTheMorphologyTableByAnyOfItsNames)
{
    // The small corpus comes without a morphology table, so it is added before the first query.
    writeMorphologyFixture(m_dat);
    // The names differ in case, in suffix and in whether they are the file's or the table's.
    // Expected counts come from the fixture's constants, so they follow it when its rows change.
    const struct
    {
        const char *table;
        const char *where;
        int count;
    } cases[] = {
        {"Morphology", "ROOT = 'يوم' and PARTNO = 1", kFixtureRootYwm},
        {"MorphologyCDS", "LEMMA in ('يوم','شهر')", kFixtureLemmaYawm + kFixtureLemmaShahr},
        {"morphology.cds", "LEMMA_TR = 'yawom' and NUMBER = 'dual'", 1},
        {"MORPHOLOGY", "", kFixtureMorphologyRows},
    };
    for (const auto &c : cases) {
        QStringList arguments{QString::fromLatin1(c.table), QStringLiteral("--count")};
        // The row with an empty filter leaves out --where altogether and so counts the whole
        // table.
        if (*c.where)
            arguments << QStringLiteral("--where") << QString::fromUtf8(c.where);
        const RunResult result = run(arguments);
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, QByteArray::number(c.count) + '\n') << c.table << " " << c.where;
    }

    // Sorting by NUMBER compares the words as text, so the expected order is dual, plural,
    // singular, which here is the reverse of the order in the text.
    const RunResult tsv = run({QStringLiteral("Morphology"), QStringLiteral("--where"), QStringLiteral("LEMMA = 'يوم'"),
                               QStringLiteral("--order"), QStringLiteral("NUMBER"), QStringLiteral("--fields"),
                               QStringLiteral("SORANO,AIANO,WORDNO,SEGMENT,NUMBER"), QStringLiteral("--tsv"),
                               QStringLiteral("-")});
    ASSERT_EQ(tsv.status, 0) << tsv.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(tsv.out),
              QStringLiteral("SORANO\tAIANO\tWORDNO\tSEGMENT\tNUMBER\n"
                             "2\t1\t3\tيَوْمَيْنِ\tdual\n"
                             "1\t2\t1\tأَيَّامًا\tplural\n"
                             "1\t1\t1\tيَوْمِ\tsingular\n"));

    const RunResult csv = run(
        {QStringLiteral("Morphology"), QStringLiteral("--csv"), outPath(QStringLiteral("m.csv"))});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    auto table = std::make_unique<Table>(QStringLiteral("MorphologyCDS"));
    table->loadFromFile(m_dat + QStringLiteral("/Morphology.cds"));
    // The expected CSV is written to memory from the same table file, with no filter and no
    // sorting, because the query asks for neither.
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    writeCsv(*table, expected);
    EXPECT_EQ(readFileBytes(outPath(QStringLiteral("m.csv"))), expected.data());
}

// A profile without the table, or with a damaged one: status 1 and the
// file named; the rest of the corpus is not needed to say so.
TEST_F(QueryToolTest, AMissingOrDamagedMorphologyTableIsNamed)
{
    const QString path = m_dat + QStringLiteral("/Morphology.cds");
    // Nothing has added a morphology table to this test's corpus yet, so this first run meets the
    // missing file.
    const RunResult missing = run({QStringLiteral("Morphology"), QStringLiteral("--count")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_EQ(missing.err,
              QStringLiteral("velmora-query: This corpus has no morphology table: the file %1 is missing\n").arg(path));

    // Starts from a table with the right fields and no rows, then takes out one field. The erased
    // position depends on the order of fields in morphologyTable and has to follow it if that
    // changes; the expected message names LEMMA.
    TableContent content = morphologyTable({});
    content.fields.erase(content.fields.begin() + 8); // LEMMA
    writeTableFile(path, content);
    const RunResult damaged = run({QStringLiteral("Morphology"), QStringLiteral("--count")});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_TRUE(damaged.out.isEmpty());
    // The whole error is compared, so the tool must add no second line and no general remark about
    // the corpus.
    EXPECT_EQ(damaged.err, QStringLiteral("velmora-query: The morphology table %1 has no field “LEMMA”\n").arg(path));
}

// What a name on the command line holds before the tool runs.
enum class Target { Free, File, Link, Fifo, Folder };

// One row of the output rule: what already stands at the target name, whether --no-clobber is
// given, and the status and message that must follow.
struct PolicyCase
{
    const char *name;
    Target target;
    bool noClobber;
    int status;
    const char *says; // in the error, "" when none
};

// The output rule of --csv, --tsv and --xlsx: each case for each format.
TEST_F(QueryToolTest, OneOutputPolicyForEveryFormat)
{
    // Status 0 goes with a free name or a regular file that may be replaced. Links, pipes and
    // folders are refused even without --no-clobber, which matters here for regular files alone.
    const PolicyCase cases[] = {
        {"a free name is written", Target::Free, false, 0, ""},
        {"a free name with --no-clobber is written", Target::Free, true, 0, ""},
        {"an existing file is replaced", Target::File, false, 0, ""},
        {"--no-clobber leaves an existing file", Target::File, true, 1, "exists and is left as it is (--no-clobber)"},
        {"a symbolic link is refused", Target::Link, false, 1, "is a symbolic link, which is never replaced"},
        {"a FIFO is refused", Target::Fifo, false, 1, "is a FIFO (named pipe), which is never replaced"},
        {"a folder is refused", Target::Folder, false, 1, "is a folder, which is never replaced"},
    };
    const QString out = m_dir.path() + QStringLiteral("/Data/Out");
    // System makes QDir list pipes and other special files, and Hidden the names that begin with a
    // dot. Without these flags the planted file and the FIFO would be missing from both lists, and
    // changes to them would go unseen.
    const auto entries = [&] {
        return QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    for (const char *format : {"--csv", "--tsv", "--xlsx"}) {
        for (const PolicyCase &c : cases) {
            const std::string title = std::string(format) + ": " + c.name;
            // Clears what the previous case left, so each of the 21 runs, seven cases for three
            // formats, starts with an empty folder.
            QDir(out).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(out));
            // One target name without a suffix serves all the formats, so the format must come
            // from the option and not from the name.
            const QString target = outPath(QStringLiteral("answer"));
            const QString victim = outPath(QStringLiteral("victim"));
            // An earlier file, planted where a predictable temporary name
            // would be, stays as it is and never becomes the output.
            const QString planted = outPath(QStringLiteral(".answer.AAAAAA.velmora-partial"));
            // Both files get known content. The victim is also what the link points to, so a write
            // that followed the link would change it.
            for (const QString &path : {victim, planted}) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("earlier");
            }
            // Puts the case's object at the target name. For a free name nothing is made.
            switch (c.target) {
            case Target::Free: break;
            // A copy has the victim's content, so "earlier" still being there shows that the file
            // was kept, and anything else that it was replaced.
            case Target::File: ASSERT_TRUE(QFile::copy(victim, target)); break;
            case Target::Link: ASSERT_TRUE(QFile::link(victim, target)); break;
            // Opening a pipe for writing normally waits for a reader. A tool that did so here
            // would hang, so it has to look at the kind of file first.
            case Target::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0644), 0); break;
            case Target::Folder: ASSERT_TRUE(QDir().mkdir(target)); break;
            }
            // Taken after the planting and before the run, so the later comparison shows just what
            // the tool added or removed.
            const QStringList before = entries();

            QStringList arguments{QStringLiteral("Sora"), QLatin1String(format), target};
            if (c.noClobber)
                arguments << QStringLiteral("--no-clobber");
            const RunResult result = run(arguments);

            EXPECT_EQ(result.status, c.status) << title << " → " << result.err.toStdString();
            EXPECT_EQ(readFileBytes(victim), QByteArray("earlier")) << title;
            EXPECT_EQ(readFileBytes(planted), QByteArray("earlier")) << title;
            // A refused run and a replaced file both leave the same names as before; a new name
            // appears just when the target was free.
            QStringList expected = before;
            if (c.target == Target::Free && c.status == 0) {
                expected << QStringLiteral("answer");
                // QDir returns names sorted, while the new one was appended at the end, after
                // "victim"; sorting puts it where the listing has it.
                expected.sort();
            }
            EXPECT_EQ(entries(), expected) << title << ": nothing else is left";
            if (c.status != 0) {
                EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.says)))
                    << title << " → " << result.err.toStdString();
                EXPECT_TRUE(result.err.contains(target)) << title;
                // A refusal must leave the object as it was: the link still a link and the folder
                // still a folder. isDir follows links, but the link here leads to a regular file,
                // so it stays false.
                const QFileInfo after(target);
                EXPECT_EQ(after.isSymLink(), c.target == Target::Link) << title;
                EXPECT_EQ(after.isDir(), c.target == Target::Folder) << title;
                if (c.target == Target::File) {
                    EXPECT_EQ(readFileBytes(target), QByteArray("earlier")) << title;
                }
                // The checks below are about a written answer, and a refused case has none.
                continue;
            }
            // The answer, whole, in a regular file; the same bytes as a
            // free name gets.
            EXPECT_TRUE(QFileInfo(target).isFile() && !QFileInfo(target).isSymLink()) << title;
            const QByteArray written = readFileBytes(target);
            // Tells a replaced file from one that was left alone while the tool reported success.
            EXPECT_NE(written, QByteArray("earlier")) << title;
            // The text formats are compared with the same query on standard output. For the
            // workbook the test settles for the ZIP signature.
            if (QLatin1String(format) != QLatin1String("--xlsx")) {
                const RunResult toStdout = run({QStringLiteral("Sora"), QLatin1String(format), QStringLiteral("-")});
                EXPECT_EQ(written, toStdout.out) << title;
            } else {
                EXPECT_TRUE(written.startsWith("PK")) << title;
            }
        }
    }
}

// Standard output: a write or flush that fails there is an error, and a
// named device is refused before anything is written to it.
TEST_F(QueryToolTest, AFailedStandardOutputIsAnError)
{
    // Writes to /dev/full fail with "no space left", and ">&-" starts the tool with standard
    // output closed. Output is often buffered, so for a short answer such as a count the failure
    // may appear only at the flush. The exec makes the shell become the tool, so the status seen
    // is the tool's own.
    const struct
    {
        const char *name;
        QStringList arguments;
        const char *shell;
        const char *says;
    } cases[] = {
        {"csv to a full device",
         {QStringLiteral("HarfTZ"), QStringLiteral("--csv"), QStringLiteral("-")},
         "exec \"$0\" \"$@\" > /dev/full",
         "standard output"},
        {"tsv to a full device",
         {QStringLiteral("HarfTZ"), QStringLiteral("--tsv"), QStringLiteral("-")},
         "exec \"$0\" \"$@\" > /dev/full",
         "standard output"},
        {"a count to a full device",
         {QStringLiteral("HarfTZ"), QStringLiteral("--count")},
         "exec \"$0\" \"$@\" > /dev/full",
         "standard output"},
        {"tsv to a closed output",
         {QStringLiteral("Sora"), QStringLiteral("--tsv"), QStringLiteral("-")},
         "exec \"$0\" \"$@\" >&-",
         "standard output"},
        {"a count to a closed output",
         {QStringLiteral("Sora"), QStringLiteral("--count")},
         "exec \"$0\" \"$@\" >&-",
         "standard output"},
        {"the help to a full device", {QStringLiteral("--help")}, "exec \"$0\" \"$@\" > /dev/full", "standard output"},
        {"the help to a closed output", {QStringLiteral("--help")}, "exec \"$0\" \"$@\" >&-", "standard output"},
        {"a device by name",
         {QStringLiteral("Sora"), QStringLiteral("--tsv"), QStringLiteral("/dev/full")},
         "",
         "\"/dev/full\" is a device, which is never replaced"},
    };
    for (const auto &c : cases) {
        // An empty shell line makes run start the tool directly; this is the case where the device
        // is given by name as the output file.
        const RunResult result = run(c.arguments, true, QString::fromUtf8(c.shell));
        EXPECT_EQ(result.status, 1) << c.name << " → " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.says))) << c.name << " → " << result.err.toStdString();
    }
    // Checks that the device is still a character device after the last case. A tool that renamed
    // a finished file over the name could have put a regular file in its place.
    struct stat status = {};
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

// A file name that is not UTF-8 is written byte for byte.
TEST_F(QueryToolTest, ANameThatIsNotUtf8IsKeptByteForByte)
{
    const QString out = m_dir.path() + QStringLiteral("/Data/Out");
    // The shell joins the slash and the name to the last argument, the folder. printf turns the
    // octal escapes into the bytes E9 and FF, which are not valid UTF-8; passing the name through
    // a QString could not be relied on to keep them.
    const RunResult result = run({QStringLiteral("Sora"), QStringLiteral("--tsv"), out}, true,
                                 QStringLiteral("exec \"$0\" \"$@\"/\"$(printf 'a\\351\\377.tsv')\""));
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    QList<QByteArray> names;
    // The folder is read with the C functions because they hand over the stored bytes, while QDir
    // would decode the names first.
    DIR *dir = ::opendir(QFile::encodeName(out).constData());
    ASSERT_NE(dir, nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        // Leaves out "." and ".." and with them any hidden file, so this list does not show
        // leftovers that begin with a dot.
        if (entry->d_name[0] != '.')
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    EXPECT_EQ(names, QList<QByteArray>{QByteArray("a\xe9\xff.tsv")});
    // Removed by its bytes: QTemporaryDir cannot name it.
    ::unlink((QFile::encodeName(out) + "/a\xe9\xff.tsv").constData());
}

// Turns a readable line into arguments. It knows no quoting, so an argument that is empty or holds
// a space has to be built as a list instead.
QStringList words(const char *line)
{
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The cells of the CSV the program exports (UTF-16 little-endian, every
// value quoted; no value here holds a comma).
std::vector<QStringList> csvCells(const QByteArray &bytes)
{
    QStringDecoder decode(QStringDecoder::Utf16LE);
    const QString text = decode(bytes);
    std::vector<QStringList> rows;
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList cells = line.split(QLatin1Char(','));
        // Takes off the first and last character, the quotes: a cell of five characters keeps the
        // middle three. Doubled quotes inside a value would stay doubled.
        for (QString &cell : cells)
            cell = cell.mid(1, cell.size() - 2);
        rows.push_back(cells);
    }
    return rows;
}

// The cells of tab-separated UTF-8 text.
std::vector<QStringList> tsvCells(const QByteArray &bytes)
{
    std::vector<QStringList> rows;
    // The empty piece after the last newline is dropped, but empty cells inside a line are kept,
    // so columns do not shift.
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows.push_back(line.split(QLatin1Char('\t')));
    return rows;
}

// Every command takes --corpus and --lang before or after its name, and
// answers the same either way. `D` stands for the fixture's corpus.
TEST_F(QueryToolTest, GlobalOptionsGoBeforeOrAfterTheCommandsName)
{
    // The pairs cover a table query and the commands claim, compare and find. The claim has a
    // fixed seed so that its random draws repeat; without one the two outputs could differ for a
    // reason that has nothing to do with the order of options.
    const struct
    {
        const char *before;
        const char *after;
    } cases[] = {
        {"--corpus D Sora --count", "Sora --count --corpus D"},
        {"--corpus D --lang en claim --total verses --draws 50 --seed 3",
         "claim --total verses --corpus D --draws 50 --seed 3 --lang en"},
        {"--corpus D compare --a D --by letter --tsv -", "compare --by letter --corpus D --a D --tsv -"},
        {"--corpus D find --letters any --suras each --divisible-by 2",
         "find --letters any --corpus D --suras each --divisible-by 2"},
    };
    for (const auto &c : cases) {
        QStringList before = words(c.before);
        QStringList after = words(c.after);
        // Replaces an argument that is exactly D, after the split, so a D inside another word is
        // untouched and a folder name with spaces stays one argument.
        before.replaceInStrings(QRegularExpression(QStringLiteral("^D$")), m_dat);
        after.replaceInStrings(QRegularExpression(QStringLiteral("^D$")), m_dat);
        // Both lines name the corpus themselves, so run must not add it again.
        const RunResult first = run(before, false);
        const RunResult second = run(after, false);
        EXPECT_EQ(first.status, 0) << c.before << " → " << first.err.toStdString();
        EXPECT_EQ(second.status, 0) << c.after << " → " << second.err.toStdString();
        EXPECT_FALSE(first.out.isEmpty()) << c.before;
        EXPECT_EQ(first.out, second.out) << c.before << " / " << c.after;
    }
    // A fixed figure beside the comparisons: two equal outputs could both be wrong, but the
    // fixture has five suras.
    EXPECT_EQ(run({QStringLiteral("Sora"), QStringLiteral("--count")}).out, QByteArray("5\n"));

    // The claim counts the fixture's ten verses, and names the text it
    // counted: the profile (the folder's name, as it has no about table)
    // and its folder.
    const RunResult claim = run(words("claim --total verses --draws 50 --seed 3"));
    ASSERT_EQ(claim.status, 0) << claim.err.toStdString();
    const QStringList lines = QString::fromUtf8(claim.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // The space after the number is part of the check: "100 verses" would start with "10" but not
    // with "10 ".
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("10 "))) << lines.first().toStdString();
    EXPECT_EQ(lines.last(), QStringLiteral("text: Dat, folder %1/").arg(m_dat));
}

// The comparison writes its table as CSV (UTF-16) or TSV (UTF-8) by the
// output rule of every table, and says on standard error which texts it
// compared.
TEST_F(QueryToolTest, CompareWritesCsvOrTsvAndNamesBothTexts)
{
    QTemporaryDir other;
    writeSmallCorpusFiles(other.path(), {6});
    // No --a is given. The --corpus that run puts in front takes its place, so a is the fixture's
    // five suras and b the folder with six.
    const QStringList compare{QStringLiteral("compare"), QStringLiteral("--b"), other.path(), QStringLiteral("--by"),
                              QStringLiteral("letter")};
    const RunResult csv = run(compare + QStringList{QStringLiteral("--csv"), QStringLiteral("-")});
    const RunResult tsv = run(compare + QStringList{QStringLiteral("--tsv"), QStringLiteral("-")});
    const QString file = outPath(QStringLiteral("comparison.tsv"));
    const RunResult tsvFile = run(compare + QStringList{QStringLiteral("--tsv"), file});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    ASSERT_EQ(tsv.status, 0) << tsv.err.toStdString();
    ASSERT_EQ(tsvFile.status, 0) << tsvFile.err.toStdString();
    // A file gets the same bytes as standard output, and nothing is printed beside it.
    EXPECT_EQ(readFileBytes(file), tsv.out);
    EXPECT_TRUE(tsvFile.out.isEmpty());

    const std::vector<QStringList> rows = tsvCells(tsv.out);
    // After decoding, the CSV and the TSV must hold the same cells, although one is quoted UTF-16
    // and the other plain UTF-8.
    EXPECT_EQ(csvCells(csv.out), rows);
    ASSERT_EQ(rows.size(), 29u); // the names, then the 28 letters
    EXPECT_EQ(rows.front(), (QStringList{"letter", "a", "b", "difference"}));
    qint64 a = 0, b = 0;
    // Starts at 1 to pass over the row of names, and adds up both columns while checking that the
    // difference is a minus b, so it is negative where b has more.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][3].toLongLong(), rows[i][1].toLongLong() - rows[i][2].toLongLong())
            << rows[i][0].toStdString();
        a += rows[i][1].toLongLong();
        b += rows[i][2].toLongLong();
    }
    // The sixth sura adds letters to b only.
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);

    // The names of the texts are expected in all three runs, also where the table itself goes to a
    // file. A folder's own name serves as the name of the text.
    for (const RunResult *result : {&csv, &tsv, &tsvFile}) {
        EXPECT_TRUE(result->err.contains(QStringLiteral("compare: a: Dat, from the folder %1/").arg(m_dat)))
            << result->err.toStdString();
        EXPECT_TRUE(result->err.contains(QStringLiteral("compare: b: %1, from the folder %2/")
                                             .arg(QFileInfo(other.path()).fileName(), other.path())))
            << result->err.toStdString();
    }

    const RunResult both = run(compare + words("--csv - --tsv -"));
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(both.err.contains(QStringLiteral("--tsv: only one of --csv and --tsv may be given")))
        << both.err.toStdString();
    // run adds --corpus, so together with --a and --b there are three texts for two places, which
    // is a usage error and not a silent choice.
    const RunResult three = run(
        {QStringLiteral("compare"), QStringLiteral("--a"), other.path(), QStringLiteral("--b"), other.path()});
    EXPECT_EQ(three.status, 2);
    EXPECT_TRUE(three.err.contains(QStringLiteral("--corpus stands for --a or --b"))) << three.err.toStdString();
}

// find writes its list as text, or by the output rule of every table as
// TSV (the same text) or CSV, and names the text it searched.
TEST_F(QueryToolTest, FindWritesTextTsvOrCsvAndNamesItsText)
{
    const QStringList find = words("find --letters any --suras each --divisible-by 2");
    const RunResult text = run(find);
    const RunResult tsv = run(find + words("--tsv -"));
    const RunResult csv = run(find + words("--csv -"));
    for (const RunResult *result : {&text, &tsv, &csv}) {
        ASSERT_EQ(result->status, 0) << result->err.toStdString();
        EXPECT_TRUE(result->err.contains(QStringLiteral("find: the text: Dat, from the folder %1/").arg(m_dat)))
            << result->err.toStdString();
    }
    // Giving --tsv with a dash must change nothing: the plain output already is tab-separated
    // text.
    EXPECT_EQ(tsv.out, text.out);
    const std::vector<QStringList> rows = tsvCells(tsv.out);
    EXPECT_EQ(csvCells(csv.out), rows);
    // Asks for at least two results besides the names, so the loop below has something to check.
    ASSERT_GT(rows.size(), 2u);
    EXPECT_EQ(rows.front(), (QStringList{"letter", "sura", "value"}));
    // The search asked for values divisible by 2, so an odd one would mean that the condition was
    // not applied.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i][2].toLongLong() % 2, 0) << rows[i].join(QLatin1Char(' ')).toStdString();

    const RunResult both = run(find + words("--tsv - --csv -"));
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(both.err.contains(QStringLiteral("--csv: only one of --csv and --tsv may be given")))
        << both.err.toStdString();
}

// A corpus that the main window refuses gives no figure from any command.
TEST_F(QueryToolTest, EveryCommandRefusesACorpusTheWindowRefuses)
{
    // An undamaged corpus for the other side of the comparison, and the source of the verse table
    // copied below.
    QTemporaryDir good;
    writeSmallCorpusFiles(good.path(), {5});
    QTemporaryDir gap;
    writeSmallCorpusFiles(gap.path(), {5});
    // Takes verse 2:2 out of the verse table alone, so the other tables still describe a text that
    // has it.
    execSql(gap.filePath(QStringLiteral("Quran.cds")),
            QStringLiteral("DELETE FROM rows WHERE SORANO = 2 AND AIANO = 2"));
    // The verse table of the first sura, and no other file.
    QTemporaryDir alone;
    ASSERT_TRUE(QFile::copy(good.filePath(QStringLiteral("Quran.cds")), alone.filePath(QStringLiteral("Quran.cds"))));
    execSql(alone.filePath(QStringLiteral("Quran.cds")), QStringLiteral("DELETE FROM rows WHERE SORANO > 1"));

    const struct
    {
        // Held by reference because a QTemporaryDir cannot be copied; the folders are declared
        // before the array and outlive it.
        const QTemporaryDir &folder;
        const char *says;
    } damages[] = {
        {gap, "is inconsistent, so its figures cannot be trusted: Quran.cds"},
        {alone, "HarfTZ.cds\": No such file or directory"},
    };
    for (const auto &damage : damages) {
        const QString folder = damage.folder.path();
        // The commands ask for different things on purpose. Sura 4 is not where the verse is
        // missing, yet that claim must be refused too: the corpus is judged as a whole and not by
        // the part a command reads.
        const QList<QStringList> lines = {
            {QStringLiteral("Quran"), QStringLiteral("--count")},
            words("claim --total letters --verses 2:1-2:2 --draws 50"),
            words("claim --letters ق --suras 4 --draws 50"),
            {QStringLiteral("compare"), QStringLiteral("--b"), good.path(), QStringLiteral("--by"),
             QStringLiteral("verse")},
        };
        for (const QStringList &line : lines) {
            const RunResult result = run(QStringList{QStringLiteral("--corpus"), folder} + line, false);
            const std::string title = line.join(QLatin1Char(' ')).toStdString() + " on " + damage.says;
            EXPECT_EQ(result.status, 1) << title;
            EXPECT_TRUE(result.out.isEmpty()) << title;
            // The error must name the damaged folder, which matters for compare, where the second
            // folder is in order.
            EXPECT_TRUE(result.err.contains(folder)) << title << " → " << result.err.toStdString();
            EXPECT_TRUE(result.err.contains(QString::fromUtf8(damage.says)))
                << title << " → " << result.err.toStdString();
        }
    }
}

// A claim over a sura or verse that the text lacks gets no figure (a count
// of 0 there would be a fact of the folder); the suras it holds answer.
TEST_F(QueryToolTest, AClaimOverWhatTheTextLacksGetsNoFigure)
{
    // The common beginning of the messages; each case adds the sura or verse that is lacking.
    const QString lacks = QStringLiteral("claim: the text Dat in the folder %1/ has no ").arg(m_dat);
    // The text has suras 1 to 5, and the fifth ends before verse 3. A list or range that is only
    // partly there is refused as a whole: "4,6" fails for 6 although 4 exists. A verse named in
    // --except must exist as well.
    const struct
    {
        const char *scope;
        int status;
        QString says;
    } cases[] = {
        {"--suras 5", 0, QString()},
        {"--suras 4,6", 1, lacks + QStringLiteral("sura 6")},
        {"--verses 5:1-6:1", 1, lacks + QStringLiteral("verse 6:1")},
        {"--verses 5:1-5:3", 1, lacks + QStringLiteral("verse 5:3")},
        {"--suras 5 --except 5:3", 1, lacks + QStringLiteral("verse 5:3")},
    };
    for (const auto &c : cases) {
        const RunResult result = run(words("claim --total letters --draws 50 --seed 1") + words(c.scope));
        EXPECT_EQ(result.status, c.status) << c.scope << " → " << result.err.toStdString();
        if (c.status == 0) {
            // A zero would look like a real result, so the claim that succeeds has to begin with
            // another number.
            EXPECT_FALSE(result.out.startsWith("0 ")) << c.scope;
            continue;
        }
        EXPECT_TRUE(result.out.isEmpty()) << c.scope;
        EXPECT_TRUE(result.err.contains(c.says)) << c.scope << " → " << result.err.toStdString();
    }
}

// A variant name means a bundled profile, whatever the current folder
// holds; a folder is written as a path.
TEST_F(QueryToolTest, AVariantNameIsNeverAFolderOfTheCurrentFolder)
{
    // Empty folders with the names of the two variants are made in the folder the tool is started
    // from, as bait for a lookup that tries paths first.
    for (const char *name : {"tanzil", "madina"})
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QLatin1String(name)));
    // The bundled profiles lie in Data beside the tool's executable, so the expected paths are
    // built from its folder and not from the current one.
    const QString bundled = QFileInfo(QStringLiteral(VELMORA_QUERY_TOOL)).absolutePath() + QStringLiteral("/Data/");
    // --lang en is needed because the locale C would give Arabic messages, and the checks below
    // look for English ones.
    const RunResult byName = runTool(words("--lang en compare --a tanzil --b madina --by letter --tsv -"),
                                     QStringLiteral("C"), QString(), m_dir.path());
    ASSERT_EQ(byName.status, 0) << byName.err.toStdString();
    EXPECT_EQ(tsvCells(byName.out).size(), 29u);
    EXPECT_TRUE(byName.err.contains(QStringLiteral("a: tanzil, from the folder %1Dat/").arg(bundled)))
        << byName.err.toStdString();
    EXPECT_TRUE(byName.err.contains(QStringLiteral("b: madina, from the folder %1Profiles/madina/").arg(bundled)))
        << byName.err.toStdString();

    // Written as a path, the empty folder is what is read, and refused.
    const RunResult byPath = runTool(words("--lang en compare --a ./tanzil --b madina"), QStringLiteral("C"), QString(),
                                     m_dir.path());
    EXPECT_EQ(byPath.status, 1);
    EXPECT_TRUE(byPath.out.isEmpty());
    EXPECT_TRUE(byPath.err.contains(m_dir.path() + QStringLiteral("/tanzil/Quran.cds\": No such file or directory")))
        << byPath.err.toStdString();
}

// Every message in the language of --lang, wherever it stands, else in
// the locale's (English or French; Arabic otherwise), usage and data
// errors alike.
TEST_F(QueryToolTest, MessagesAreInTheLanguageOfLangOrOfTheLocale)
{
    QTemporaryDir gap;
    writeSmallCorpusFiles(gap.path(), {3});
    // Removes one sura from the table of suras while the other tables keep it, which gives a data
    // error to be reported in each language.
    execSql(gap.filePath(QStringLiteral("Sora.cds")), QStringLiteral("DELETE FROM rows WHERE SoraNo = 2"));
    // Usage errors have two lines, the message and where to find help; data errors have one. An
    // unknown code such as "de" leaves the locale's language in force, so that complaint is in
    // English here.
    const struct
    {
        const char *locale;
        QStringList arguments;
        int status;
        QStringList says; // each line of standard error
    } cases[] = {
        {"en_US.UTF-8",
         words("Sora --colour"),
         2,
         {"velmora-query: unknown option --colour", "Try velmora-query --help."}},
        {"fr_FR.UTF-8",
         words("Sora --colour"),
         2,
         {"velmora-query: option inconnue --colour", "Essayez velmora-query --help."}},
        {"C", words("Sora --colour"), 2, {"velmora-query: خيار غير معروف: --colour", "للمساعدة: velmora-query --help"}},
        {"ar_SA.UTF-8",
         words("Sora --colour --lang fr"),
         2,
         {"velmora-query: option inconnue --colour", "Essayez velmora-query --help."}},
        {"fr_FR.UTF-8",
         words("--lang en compare --a tanzil"),
         2,
         {"velmora-query compare: compare needs --a and --b (or one of them with --corpus), each a variant or a "
          "corpus folder",
          "Try velmora-query compare --help."}},
        {"en_US.UTF-8",
         words("--lang ar Sora --count --where"),
         2,
         {"velmora-query: الخيار --where يحتاج إلى قيمة", "للمساعدة: velmora-query --help"}},
        {"en_US.UTF-8",
         words("Sora --lang de"),
         2,
         {"velmora-query: --lang: unknown language de (the languages are ar, en and fr)", "Try velmora-query --help."}},
        {"fr_FR.UTF-8",
         QStringList{QStringLiteral("--corpus"), gap.path(), QStringLiteral("Sora"), QStringLiteral("--count")},
         1,
         {QStringLiteral("velmora-query: Le corpus de « %1/ » est incohérent, ses chiffres ne sont donc pas fiables : ")
              .arg(gap.path())}},
        {"C",
         QStringList{QStringLiteral("--corpus"), gap.path(), QStringLiteral("Sora"), QStringLiteral("--count")},
         1,
         {QStringLiteral("velmora-query: المدونة في \"%1/\" غير متسقة، فأرقامها غير موثوقة: ").arg(gap.path())}},
        {"en_US.UTF-8",
         QStringList{QStringLiteral("claim"), QStringLiteral("--corpus"), gap.path(), QStringLiteral("--total"),
                     QStringLiteral("verses"), QStringLiteral("--lang"), QStringLiteral("fr")},
         1,
         {QStringLiteral("velmora-query claim: Le corpus de « %1/ » est incohérent").arg(gap.path())}},
    };
    for (const auto &c : cases) {
        // Calls runTool directly because run fixes the English locale, and the locale is what
        // varies here.
        const RunResult result = runTool(c.arguments, QLatin1String(c.locale));
        const std::string title = std::string(c.locale) + ": " + c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(result.status, c.status) << title << " → " << result.err.toStdString();
        const QStringList lines = result.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The numbers of lines must agree before the loop uses one index for both lists; a
        // mismatch ends the test instead of reading past the end.
        ASSERT_EQ(lines.size(), c.says.size()) << title << " → " << result.err.toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].startsWith(c.says[i])) << title << " → " << lines[i].toStdString();
    }
}

// A path that the system accepts but the table reader cannot open is
// named in the error, with the reason in the system's words.
TEST_F(QueryToolTest, APathTooLongToOpenIsNamedWithTheReason)
{
    QString folder = m_dir.path();
    // Adds 101 characters at a time until the path has at least 500. Each folder name has 100,
    // well below the usual limit of 255 for one name, so the length of the whole path is what
    // causes the error.
    while (folder.size() < 500)
        folder += QLatin1Char('/') + QString(100, QLatin1Char('d'));
    // Copied there: the table writer cannot open such a path either.
    ASSERT_TRUE(QDir().mkpath(folder));
    // The full set of table files is copied, so the length of the path is the one thing wrong with
    // this corpus.
    for (const char *name : kTableFiles) {
        ASSERT_TRUE(QFile::copy(m_dat + QLatin1Char('/') + QLatin1String(name),
                                folder + QLatin1Char('/') + QLatin1String(name)))
            << name;
    }
    for (const QStringList &line : {words("Quran --count"), words("claim --total verses --draws 50")}) {
        const RunResult result = run(QStringList{QStringLiteral("--corpus"), folder} + line, false);
        const std::string title = line.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(result.status, 1) << title;
        const QString file = folder + QStringLiteral("/Quran.cds");
        // The message counts bytes and size() counts UTF-16 units. They agree as long as the path
        // is plain ASCII, as the added folder names are.
        EXPECT_TRUE(result.err.contains(QStringLiteral("\"%1\": the path is %2 bytes long").arg(file).arg(file.size())))
            << title << " → " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))))
            << title << " → " << result.err.toStdString();
        // The general text of the database library must not appear, since it would hide the reason
        // given above.
        EXPECT_FALSE(result.err.contains(QStringLiteral("unable to open"))) << title;
    }
}

// The example of the manual on the bundled corpus: ق 57 times in sura 50.
TEST(QueryToolBundledCorpus, CountsQafInSura50)
{
    // Needs no temporary corpus, so it starts the tool without the fixture and in the inherited
    // environment. The output checked is a bare number, which does not depend on the language.
    QProcess process;
    process.start(QStringLiteral(VELMORA_QUERY_TOOL),
                  {QStringLiteral("--corpus"), QStringLiteral(VELMORA_DAT_DIR), QStringLiteral("HarfTZ"),
                   QStringLiteral("--where"), QStringLiteral("SORANO = 50 and HARF = 'ق'"), QStringLiteral("--count")});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray("57\n"));
}

// The morphology of the uthmani profile as the build writes it, counted by
// occurrence (PARTNO 1): the figures counted straight from the corpus's
// feature files (lemma, root, nu), and the one segment split over two words.
TEST(QueryToolBundledCorpus, CountsLemmasAndRootsOfTheUthmaniMorphology)
{
    // The figures support one another: for the lemma يوم 375 singular, 3 dual and 27 plural make
    // 405, the count of its root. PARTNO = 1 keeps a segment split over two words from counting
    // twice, and the last row finds its single second part.
    const struct
    {
        const char *where;
        const char *count;
    } cases[] = {
        {"ROOT = 'يوم' and PARTNO = 1", "405\n"},
        {"LEMMA = 'الله' and PARTNO = 1", "2699\n"},
        {"LEMMA_TR = 'yawom' and NUMBER = 'singular' and PARTNO = 1", "375\n"},
        {"LEMMA = 'يوم' and NUMBER = 'dual' and PARTNO = 1", "3\n"},
        {"LEMMA = 'يوم' and NUMBER = 'plural' and PARTNO = 1", "27\n"},
        {"LEMMA_TR = 'yawoma}i*' and PARTNO = 1", "70\n"},
        {"LEMMA_TR = '$ahor' and NUMBER = 'singular' and PARTNO = 1", "12\n"},
        {"PARTNO = 2", "1\n"},
    };
    for (const auto &c : cases) {
        QProcess process;
        // Each case starts a new process, so no filter or loaded table carries over from the one
        // before.
        process.start(QStringLiteral(VELMORA_QUERY_TOOL),
                      {QStringLiteral("--corpus"), QStringLiteral(VELMORA_UTHMANI_DIR), QStringLiteral("Morphology"),
                       QStringLiteral("--where"), QString::fromUtf8(c.where), QStringLiteral("--count")});
        // Two minutes for one query on the full corpus; when the time runs out the test stops,
        // since there would be no exit code to read.
        ASSERT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_EQ(process.readAllStandardOutput(), QByteArray(c.count)) << c.where;
    }
}

} // namespace
} // namespace velmora::test
