// velmora-query claim --catalogue as a user runs it: a process on the
// bundled profiles, over a small catalogue file and the installed one.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

// These tests start the query tool as a separate process and judge it by its exit status, standard
// output and standard error. The fixture writes a small catalogue into a temporary directory, and
// its common arguments point the tool there with a fixed seed and few draws. The tests then add an
// output format and compare the JSON, TSV, CSV or plain text with the known counts. A claim that
// cannot be read leaves the status at 0, while wrong usage gives 2 and an unreadable file 1. The
// status starts at -1, which no test expects.
struct RunResult
{
    int status = -1;
    QByteArray out;
    QString err;
};

RunResult run(const QStringList &arguments)
{
    QProcess process;
    // The messages in English, whatever the machine's locale.
    process.start(QStringLiteral(VELMORA_QUERY_TOOL),
                  QStringList{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("claim")} + arguments);
    // Waits up to ten minutes. A timeout is recorded as a failure without ending the helper,
    // because a fatal assertion cannot be used in a function that returns a value.
    EXPECT_TRUE(process.waitForFinished(600000));
    RunResult result;
    // The exit code means something only after a normal exit, so a crash becomes -1 and cannot
    // pass for one of the statuses 0, 1 or 2.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

class CatalogueTool : public ::testing::Test
{
protected:
    // Written afresh for each test. A fatal failure here keeps the test body from running. The
    // file is closed when it goes out of scope at the end, so its contents are on disk before a
    // process is started.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile file(m_dir.filePath(QStringLiteral("catalogue.tsv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("id\tclaim\tstated\trules\tsource\n"
                   "qaf\t--letters ق --suras 42,50 --divisible-by 19\t114\tas written\tBook A\n"
                   "sad\t--letters ص --suras 7,19,38\t1000\tas written\tBook B\n"
                   "bad\t--letters ق --colour red\t1\tr\tBook C\n");
    }
    // Builds a new list on each call, so a test can append its own options without touching those
    // of another run.
    QStringList fixture() const
    {
        return {QStringLiteral("--lang"),           QStringLiteral("en"),
                QStringLiteral("--catalogue-file"), m_dir.filePath(QStringLiteral("catalogue.tsv")),
                QStringLiteral("--seed"),           QStringLiteral("3"),
                QStringLiteral("--draws"),          QStringLiteral("200")};
    }

    // Deletes the directory with its files when the fixture is destroyed. Each test has its own
    // fixture object, so one that rewrites the catalogue does not affect the others.
    QTemporaryDir m_dir;
};

TEST_F(CatalogueTool, JsonListsEveryClaimAndAClaimThatCannotBeReadSaysWhy)
{
    const RunResult r = run(fixture() << QStringLiteral("--json"));
    // The unreadable third claim does not make the run fail.
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QJsonParseError error;
    const QJsonArray list = QJsonDocument::fromJson(r.out, &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_EQ(list.size(), 3);
    const QJsonObject qaf = list[0].toObject();
    EXPECT_EQ(qaf.value(QStringLiteral("variant")).toString(), QStringLiteral("tanzil"));
    EXPECT_EQ(qaf.value(QStringLiteral("value")).toInteger(), 114);
    EXPECT_TRUE(qaf.value(QStringLiteral("holds")).toBool());
    EXPECT_TRUE(qaf.value(QStringLiteral("reproduced")).toBool());
    // Compares two figures of the same output, so the test asks that every variant tried has the
    // property without fixing how many variants there are.
    EXPECT_EQ(qaf.value(QStringLiteral("variants_holding")).toArray().size(),
              qaf.value(QStringLiteral("variants_tried")).toInt());
    // The seed given in fixture() must arrive in the estimate, since it is what allows the draws
    // to be repeated.
    EXPECT_EQ(qaf.value(QStringLiteral("chance")).toObject().value(QStringLiteral("seed")).toInteger(), 3);
    EXPECT_EQ(qaf.value(QStringLiteral("source")).toString(), QStringLiteral("Book A"));
    // 152 is the count; the file states 1000, which no variant gives.
    const QJsonObject sad = list[1].toObject();
    EXPECT_EQ(sad.value(QStringLiteral("value")).toInteger(), 152);
    EXPECT_FALSE(sad.value(QStringLiteral("reproduced")).toBool());
    EXPECT_TRUE(sad.value(QStringLiteral("variants_reproducing")).toArray().isEmpty());
    EXPECT_TRUE(sad.value(QStringLiteral("finding")).toString().contains(QStringLiteral("reproduced under none")));
    const QJsonObject bad = list[2].toObject();
    EXPECT_TRUE(bad.value(QStringLiteral("value")).isNull());
    EXPECT_TRUE(bad.value(QStringLiteral("error")).toString().contains(QStringLiteral("--colour")));
    // The note goes to standard error, which leaves standard output as pure JSON that parses as a
    // whole.
    EXPECT_TRUE(r.err.contains(QStringLiteral("bad (line 4) not checked"))) << r.err.toStdString();
}

TEST_F(CatalogueTool, TsvAndCsvGiveOneRowPerClaim)
{
    // The "-" stands for standard output in place of a file path.
    const RunResult tsv = run(fixture() << QStringLiteral("--tsv") << QStringLiteral("-"));
    ASSERT_EQ(tsv.status, 0) << tsv.err.toStdString();
    const QStringList lines = QString::fromUtf8(tsv.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header and three claims, the unreadable one included. Skipping empty parts drops the
    // piece after the final newline.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("id\tclaim\tstated\tvalue\tvariant\tholds\treproduced")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("qaf\t"))) << lines[1].toStdString();
    // In the header's order: stated 114, counted 114, the variant, the property and whether the
    // figure is reproduced.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\t114\t114\ttanzil\tholds\tyes\t"))) << lines[1].toStdString();

    const QString csvPath = m_dir.filePath(QStringLiteral("out.csv"));
    const RunResult csv = run(fixture() << QStringLiteral("--csv") << csvPath);
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    QFile file(csvPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The CSV is UTF-16, so the length is half the number of bytes. fromUtf16 uses up a byte order
    // mark if there is one, which is why the text can be compared from its first quote.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"id\",\"claim\",\"stated\""))) << text.left(80).toStdString();
    // One line end for the header and one for each of the three claims, so the last row is ended
    // as well.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 4);
}

TEST_F(CatalogueTool, AChanceThatCannotBeEstimatedIsSaidSoInEveryOutput)
{
    QFile file(m_dir.filePath(QStringLiteral("catalogue.tsv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The first claim names all 28 letters, and choosing 28 of 28 leaves no other set to draw. Its
    // figure is the sum of all sura numbers, 114 × 115 / 2 = 6555. The second claim is an ordinary
    // one for contrast.
    file.write("id\tclaim\tstated\trules\tsource\n"
               "all\t--sum-sura-numbers --letters ابتثجحخدذرزسشصضطظعغفقكلمنهوي --divisible-by 19\t6555\tr\tBook D\n"
               "qaf\t--letters ق --suras 42,50 --divisible-by 19\t114\tas written\tBook A\n");
    // This file object lives until the end of the test, so it has to be closed here for the tool
    // to see the new rows.
    file.close();

    const RunResult json = run(fixture() << QStringLiteral("--json"));
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonArray list = QJsonDocument::fromJson(json.out).array();
    ASSERT_EQ(list.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const bool estimable = i == 1;
        const QJsonObject o = list[i].toObject();
        for (const char *key : {"chance", "chance_any_variant"}) {
            const QJsonObject figure = o.value(QLatin1String(key)).toObject();
            // The default is the opposite of what is expected, so a missing key, or one that is
            // not a boolean, fails in both rows.
            EXPECT_EQ(figure.value(QStringLiteral("estimable")).toBool(!estimable), estimable) << key;
            EXPECT_EQ(figure.contains(QStringLiteral("reason")), !estimable) << key;
        }
    }
    EXPECT_TRUE(list[0]
                    .toObject()
                    .value(QStringLiteral("chance"))
                    .toObject()
                    .value(QStringLiteral("reason"))
                    .toString()
                    .contains(QStringLiteral("one quantity only")));

    const RunResult text = run(fixture());
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    const QString out = QString::fromUtf8(text.out);
    // The 220 counts the variants tried, so it changes with the set of variants.
    EXPECT_TRUE(out.contains(QStringLiteral("\tnot estimable\tnot estimable (220 variants)\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("  chance not estimable: this shape offers one quantity only")))
        << out.toStdString();

    const RunResult tsv = run(fixture() << QStringLiteral("--tsv") << QStringLiteral("-"));
    ASSERT_EQ(tsv.status, 0) << tsv.err.toStdString();
    const QStringList lines = QString::fromUtf8(tsv.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Empty cells are kept in these splits, unlike in the split into lines; dropping them would
    // shift the later cells under the wrong headings.
    const QStringList header = lines[0].split(QLatin1Char('\t'));
    const QStringList all = lines[1].split(QLatin1Char('\t'));
    const QStringList qaf = lines[2].split(QLatin1Char('\t'));
    ASSERT_EQ(all.size(), header.size());
    ASSERT_EQ(qaf.size(), header.size());
    // Finds a cell by its heading, so the test does not depend on the column order. A heading that
    // does not exist gives index -1, for which value() returns an empty string.
    const auto cell = [&](const QStringList &row, const char *column) {
        return row.value(header.indexOf(QLatin1String(column)));
    };
    // No share where none means anything, and the reason beside it.
    EXPECT_TRUE(cell(all, "chance").isEmpty());
    EXPECT_TRUE(cell(all, "chance_any_variant").isEmpty());
    EXPECT_TRUE(cell(all, "chance_reason").contains(QStringLiteral("one quantity only")));
    EXPECT_EQ(cell(all, "chance_any_variant_reason"), cell(all, "chance_reason"));
    EXPECT_FALSE(cell(qaf, "chance").isEmpty());
    EXPECT_TRUE(cell(qaf, "chance_reason").isEmpty());
}

TEST_F(CatalogueTool, UsageAndDataErrorsHaveTheirStatus)
{
    // Options that contradict each other give status 2, and a catalogue that cannot be read gives
    // 1. The fixture's arguments are left out, so each case has only the options it is about.
    const struct
    {
        QStringList arguments;
        int status;
        const char *says;
    } cases[] = {
        {{"--catalogue", "--letters", "ق"}, 2, "give no claim beside it"},
        {{"--letters", "ق", "--tsv", "-"}, 2, "give them with --catalogue"},
        {{"--catalogue", "--json", "--tsv", "-"}, 2, "give one of --json, --tsv and --csv"},
        {{"--catalogue-file", "/nonexistent/c.tsv"}, 1, "/nonexistent/c.tsv"},
    };
    for (const auto &c : cases) {
        const RunResult r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        // On an error nothing may reach standard output, so a program reading it never takes a
        // message for data.
        EXPECT_TRUE(r.out.isEmpty());
    }
}

} // namespace
} // namespace velmora::claims
