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

#include <dirent.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::test {
namespace {

struct RunResult
{
    // -1 stands for a process that did not end normally, and matches none of the statuses the
    // tests expect.
    int status = -1;
    // Kept as bytes, since it is compared with files byte for byte; the error text is decoded from
    // UTF-8 to be searched.
    QByteArray out;
    QString err;
};

// Each test gets its own small corpus in a temporary folder and starts the real tool on it. Where
// a count or a CSV text is expected, it is worked out in the test's own process from the same
// table, through letters() and the CSV writer, rather than written down as a fixed figure.
class QueryToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        writeSmallCorpus(m_dir.path(), SmallCorpus{5});
        // The folder the tables are read from; run() passes it as --corpus.
        m_dat = m_dir.path() + QStringLiteral("/Data/Dat");
    }

    // `shell`: how /bin/sh starts the tool, "$0" being the tool and "$@"
    // the arguments ("exec \"$0\" \"$@\" >&-" closes its standard output).
    RunResult run(QStringList arguments, bool withCorpus = true, const QString &shell = QString()) const
    {
        // Put in front, because a list may end in an option without its value: appended after
        // --where, --corpus would be taken for that value.
        if (withCorpus)
            arguments = QStringList{QStringLiteral("--corpus"), m_dat} + arguments;
        QProcess process;
        if (shell.isEmpty())
            process.start(QStringLiteral(VELMORA_QUERY_TOOL), arguments);
        else
            process.start(QStringLiteral("/bin/sh"),
                          QStringList{QStringLiteral("-c"), shell, QStringLiteral(VELMORA_QUERY_TOOL)} + arguments);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. The two
        // minutes are an upper bound, so a tool that hangs is reported here instead of stopping
        // the run.
        EXPECT_TRUE(process.waitForFinished(120000));
        RunResult result;
        // exitCode() has a meaning just after a normal exit, so a crash gives -1.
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
        // The filter text is the one that goes to --where, so both sides evaluate the same
        // expression.
        table->setFilter(where);
        table->setFiltered(true);
        return table;
    }

    QString outPath(const QString &name) const { return m_dir.path() + QStringLiteral("/Data/Out/") + name; }

    static QByteArray readFileBytes(const QString &path)
    {
        QFile file(path);
        // A text that no test expects: a file that cannot be opened then fails the comparison
        // instead of passing as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    QTemporaryDir m_dir;
    QString m_dat;
};

TEST_F(QueryToolTest, CountsTheMatchingRecords)
{
    const struct
    {
        const char *where;
    } cases[] = {{"SORANO = 2 and HARF = 'ل'"}, {"HARF in ('ا', 'ل') or SORANO = 5"}, {"SORANO > 99"}};
    for (const auto &c : cases) {
        const QString where = QString::fromUtf8(c.where);
        const RunResult result = run(
            {QStringLiteral("HarfTZ"), QStringLiteral("--where"), where, QStringLiteral("--count")});
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        // The expected figure is counted in this process with the same filter, so it follows the
        // small corpus if that changes. The output must be the number and one line end, nothing
        // more.
        EXPECT_EQ(result.out, QByteArray::number(letters(where)->recordCount()) + '\n') << c.where;
    }
    // QuranHarfCDS is a second name for the letter table: its count must equal that of HarfTZ
    // without a filter.
    const RunResult all = run({QStringLiteral("QuranHarfCDS"), QStringLiteral("--count")});
    EXPECT_EQ(all.out, QByteArray::number(letters(QString())->recordCount()) + '\n');
    // Guards the comparisons above: two empty tables would agree as well.
    EXPECT_GT(letters(QString())->recordCount(), 50);
}

TEST_F(QueryToolTest, CsvIsTheWritersBytesInAFileAndOnStandardOutput)
{
    const QString where = QStringLiteral("SORANO between 2 and 3 and not HARF = 'ا'");
    auto table = letters(where);
    // The same order as --order HARF,NUM below; a different one would give the same records but
    // other bytes.
    table->setIndexFieldNames({QStringLiteral("HARF"), QStringLiteral("NUM")});
    SaveToCSVFile(outPath(QStringLiteral("reference.csv")), *table);
    QFile reference(outPath(QStringLiteral("reference.csv")));
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    const QByteArray expected = reference.readAll();
    // Makes sure that the filter leaves real content, so that equal bytes prove something.
    ASSERT_GT(expected.size(), 200);

    // Shared by both runs, so they differ in nothing but where the CSV goes.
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
    // Name comes before SoraNo in --fields, and the header and the records must keep that order: a
    // record ends in a tab and its number.
    const RunResult tsv = run({QStringLiteral("Sora"), QStringLiteral("--where"), QStringLiteral("SoraNo <= 2"),
                               QStringLiteral("--order"), QStringLiteral("SoraNo"), QStringLiteral("--fields"),
                               QStringLiteral("Name,SoraNo"), QStringLiteral("--tsv"), QStringLiteral("-")});
    ASSERT_EQ(tsv.status, 0) << tsv.err.toStdString();
    const QStringList lines = QString::fromUtf8(tsv.out).split(QLatin1Char('\n'));
    // Stops the test here, as lines[2] would be out of range in a shorter answer.
    ASSERT_EQ(lines.size(), 4); // names, two records, and the empty text after the last '\n'
    EXPECT_EQ(lines[0], QStringLiteral("Name\tSoraNo"));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\t1")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\t2")));

    const RunResult xlsx = run(
        {QStringLiteral("SoraHarf2"), QStringLiteral("--xlsx"), outPath(QStringLiteral("s.xlsx"))});
    ASSERT_EQ(xlsx.status, 0) << xlsx.err.toStdString();
    QFile book(outPath(QStringLiteral("s.xlsx")));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    // An .xlsx file is a ZIP archive, and those begin with the letters PK.
    EXPECT_EQ(book.read(2), QByteArray("PK"));
    // Hidden files are listed too, since a temporary name may begin with a dot.
    EXPECT_EQ(QDir(m_dir.path() + QStringLiteral("/Data/Out")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("s.xlsx")});
}

// Status 2 is for a command line that cannot be understood, 1 for one that is understood but fails
// on the filter, the fields or the output.
TEST_F(QueryToolTest, ErrorsGoToStandardErrorWithTheirStatusAndLeaveNoFile)
{
    // Shared by the cases with --csv and looked for after each case, so a leftover is reported
    // with the command that made it.
    const QString csv = outPath(QStringLiteral("never.csv"));
    const struct
    {
        QStringList arguments;
        int status;
        // A part of the message, not the whole. Position 10 in the filter error counts from 1: in
        // SORANO = = 2 the first = is character 8, and the second, the one refused, is character
        // 10.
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
        // Nothing may reach the standard output on an error, or a program reading it from a pipe
        // would take it for an answer.
        EXPECT_TRUE(result.out.isEmpty()) << line;
        EXPECT_FALSE(QFile::exists(csv)) << line;
    }
    // Catches leftovers under other names as well, such as a temporary file.
    EXPECT_TRUE(QDir(m_dir.path() + QStringLiteral("/Data/Out")).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // run() must not add its own --corpus here, as the one that points nowhere is the subject.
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
    // MotsTZ.cds comes from a corpus built with 6 where the others were built with 5, so it is a
    // well-formed table whose contents disagree with the rest.
    QTemporaryDir other;
    writeSmallCorpusFiles(other.path(), {6});
    // QFile::copy does not overwrite, so the old table has to go first.
    ASSERT_TRUE(QFile::remove(m_dat + QStringLiteral("/MotsTZ.cds")));
    ASSERT_TRUE(QFile::copy(other.filePath(QStringLiteral("MotsTZ.cds")), m_dat + QStringLiteral("/MotsTZ.cds")));
    // Just MotsTZ.cds was replaced, yet Sora and PerSura must be refused as well: the check covers
    // the corpus and not just the table asked for.
    for (const char *table : {"Sora", "PerSura", "MotsTZ"}) {
        const RunResult result = run({QString::fromLatin1(table), QStringLiteral("--count")});
        EXPECT_EQ(result.status, 1) << table;
        EXPECT_TRUE(result.out.isEmpty()) << table;
        EXPECT_TRUE(result.err.contains(m_dat)) << result.err.toStdString();
        // The message names both sides, the file that disagrees and Quran.cds, so the user knows
        // which two to compare.
        EXPECT_TRUE(result.err.contains(QStringLiteral("MotsTZ.cds: "))
                    && result.err.contains(QStringLiteral("Quran.cds")))
            << result.err.toStdString();
    }
}

TEST_F(QueryToolTest, HelpListsTheTablesTheirFieldsAndTheLanguage)
{
    // Run without --corpus: the help must not depend on having a corpus to read.
    const RunResult help = run({QStringLiteral("--help")}, false);
    EXPECT_EQ(help.status, 0);
    const QString text = QString::fromUtf8(help.out);
    for (const char *says : {"HarfTZCDS (HarfTZ.cds)", "SORANO integer", "AIATANZIL memo", "ClientDataSet1", "between",
                             "starts with", "matches", "Exit status", "--tsv"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(says))) << says;
}

// What a name on the command line holds before the tool runs.
enum class Target { Free, File, Link, Fifo, Folder };

// One kind of target, with or without --no-clobber, and what must come of it. Status 0 means that
// the answer was written; with another status the target must stay as it was.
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
    // Replacing is for regular files: a link, a FIFO or a folder is refused even without
    // --no-clobber. Seven cases for three formats make 21 runs, besides the ones that write to the
    // standard output for comparison.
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
    const auto entries = [&] {
        // System brings FIFOs into the list and Hidden the names that begin with a dot; without
        // them the comparison of before and after would miss both.
        return QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    for (const char *format : {"--csv", "--tsv", "--xlsx"}) {
        for (const PolicyCase &c : cases) {
            const std::string title = std::string(format) + ": " + c.name;
            // Each case starts in an empty folder, since the answer of the one before would turn a
            // free name into an existing file.
            QDir(out).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(out));
            const QString target = outPath(QStringLiteral("answer"));
            // Serves as the content copied to an existing target and as the file the link points
            // to. If a write went through the link, these bytes would change.
            const QString victim = outPath(QStringLiteral("victim"));
            // An earlier file, planted where a predictable temporary name
            // would be, stays as it is and never becomes the output.
            const QString planted = outPath(QStringLiteral(".answer.AAAAAA.velmora-partial"));
            for (const QString &path : {victim, planted}) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("earlier");
            }
            // Puts the target in place. The victim has to exist by now, as two of the cases build
            // on it.
            switch (c.target) {
            case Target::Free: break;
            case Target::File: ASSERT_TRUE(QFile::copy(victim, target)); break;
            case Target::Link: ASSERT_TRUE(QFile::link(victim, target)); break;
            // A plain open for writing would wait for a reader that does not come, and run into
            // the time limit in run(). The refusal has to come before such an open.
            case Target::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0644), 0); break;
            case Target::Folder: ASSERT_TRUE(QDir().mkdir(target)); break;
            }
            // Taken after the target was made, so that the target is part of what must still be
            // there.
            const QStringList before = entries();

            QStringList arguments{QStringLiteral("Sora"), QLatin1String(format), target};
            if (c.noClobber)
                arguments << QStringLiteral("--no-clobber");
            const RunResult result = run(arguments);

            EXPECT_EQ(result.status, c.status) << title << " → " << result.err.toStdString();
            EXPECT_EQ(readFileBytes(victim), QByteArray("earlier")) << title;
            EXPECT_EQ(readFileBytes(planted), QByteArray("earlier")) << title;
            QStringList expected = before;
            // A new name appears just when a free one was written; a replaced file keeps its name,
            // and a refusal adds nothing.
            if (c.target == Target::Free && c.status == 0) {
                expected << QStringLiteral("answer");
                // entryList() returns the names in order, so the added one has to be sorted in:
                // the planted dot name, answer, victim.
                expected.sort();
            }
            EXPECT_EQ(entries(), expected) << title << ": nothing else is left";
            if (c.status != 0) {
                EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.says)))
                    << title << " → " << result.err.toStdString();
                EXPECT_TRUE(result.err.contains(target)) << title;
                const QFileInfo after(target);
                // The target must still be the kind of thing it was. isDir() follows a link, but
                // the link here leads to a regular file, so just the folder case gives true below.
                EXPECT_EQ(after.isSymLink(), c.target == Target::Link) << title;
                EXPECT_EQ(after.isDir(), c.target == Target::Folder) << title;
                // The one refused case whose target is a regular file with bytes of its own to
                // compare.
                if (c.target == Target::File) {
                    EXPECT_EQ(readFileBytes(target), QByteArray("earlier")) << title;
                }
                continue;
            }
            // The answer, whole, in a regular file; the same bytes as a
            // free name gets.
            EXPECT_TRUE(QFileInfo(target).isFile() && !QFileInfo(target).isSymLink()) << title;
            const QByteArray written = readFileBytes(target);
            // In the case of the replaced file the target held these bytes before the run, so
            // finding them again would mean that nothing was written.
            EXPECT_NE(written, QByteArray("earlier")) << title;
            // The text formats are compared with what the tool sends to the standard output; for
            // the workbook the check is the ZIP signature.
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
    const struct
    {
        const char *name;
        QStringList arguments;
        // Writes to /dev/full fail with ENOSPC, and >&- starts the tool with no standard output
        // open at all. exec puts the tool in the shell's place, so the status seen is the tool's
        // own. An empty text starts the tool without a shell.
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
        // --corpus goes in front of --help as well, which must not change the outcome.
        const RunResult result = run(c.arguments, true, QString::fromUtf8(c.shell));
        EXPECT_EQ(result.status, 1) << c.name << " → " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.says))) << c.name << " → " << result.err.toStdString();
    }
    // The device must still be a character device: a finished temporary file renamed over it would
    // have left a regular file under that name.
    struct stat status = {};
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

// A file name that is not UTF-8 is written byte for byte.
TEST_F(QueryToolTest, ANameThatIsNotUtf8IsKeptByteForByte)
{
    const QString out = m_dir.path() + QStringLiteral("/Data/Out");
    // QProcess takes its arguments as QString, which cannot carry these bytes, so the shell builds
    // the name. Text after "$@" joins the last argument: the folder becomes the folder, a slash,
    // the letter a, the bytes 351 and 377 octal (E9 and FF), then .tsv.
    const RunResult result = run({QStringLiteral("Sora"), QStringLiteral("--tsv"), out}, true,
                                 QStringLiteral("exec \"$0\" \"$@\"/\"$(printf 'a\\351\\377.tsv')\""));
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    QList<QByteArray> names;
    // opendir and readdir give the names as raw bytes; QDir would decode them to QString and lose
    // the two that are not UTF-8.
    DIR *dir = ::opendir(QFile::encodeName(out).constData());
    ASSERT_NE(dir, nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        // Skips the entries . and .., which readdir also returns.
        if (entry->d_name[0] != '.')
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    EXPECT_EQ(names, QList<QByteArray>{QByteArray("a\xe9\xff.tsv")});
    // Removed by its bytes: QTemporaryDir cannot name it.
    ::unlink((QFile::encodeName(out) + "/a\xe9\xff.tsv").constData());
}

// The example of the manual on the bundled corpus: ق 57 times in sura 50.
TEST(QueryToolBundledCorpus, CountsQafInSura50)
{
    // Runs without the fixture, since the corpus is the one VELMORA_DAT_DIR names at build time,
    // and no output file is asked for.
    QProcess process;
    process.start(QStringLiteral(VELMORA_QUERY_TOOL),
                  {QStringLiteral("--corpus"), QStringLiteral(VELMORA_DAT_DIR), QStringLiteral("HarfTZ"),
                   QStringLiteral("--where"), QStringLiteral("SORANO = 50 and HARF = 'ق'"), QStringLiteral("--count")});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // A fixed figure, unlike the counts above: it ties the tool to the bundled data, so a change
    // in either that alters the answer shows here.
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray("57\n"));
}

} // namespace
} // namespace velmora::test
