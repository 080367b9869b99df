// velmora-query claim and compare as a user runs them: a process on the
// bundled profiles, its output, its exit status.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace velmora::claims {
namespace {

// What one run of the tool left behind. Standard output stays as raw bytes because some tests read
// UTF-16 CSV from it and another compares two outputs byte for byte; standard error is decoded,
// since the tests search it for messages.
struct RunResult
{
    // Stays -1 when the process did not exit normally. The tests expect 0, 1 or 2, so a crash
    // can't pass for an answer.
    int status = -1;
    QByteArray out;
    QString err;
};

// Runs the tool to its end and gathers its status and both streams. The language is put before the
// caller's arguments, so a test that adds its own --lang at the end overrides it. inChild, when
// given, runs in the child between fork and exec: it must keep to simple system calls there and
// can't change the state of the test process.
RunResult run(const QStringList &arguments, const std::function<void()> &inChild = {})
{
    QProcess process;
    if (inChild)
        process.setChildProcessModifier(inChild);
    // The messages in English, whatever the machine's locale.
    process.start(QStringLiteral(VELMORA_QUERY_TOOL),
                  QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + arguments);
    // Up to ten minutes, as a claim may count many variants and draws. This is an EXPECT because
    // the ASSERT macros return without a value, which a function that returns a RunResult can't
    // do.
    EXPECT_TRUE(process.waitForFinished(600000));
    RunResult result;
    // An exit code has a meaning only after a normal exit, so the exit status is asked first.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = QString::fromUtf8(process.readAllStandardError());
    // A crash says so in the error text the failing expectation prints.
    if (process.exitStatus() != QProcess::NormalExit)
        result.err +=
            QStringLiteral("\n[crashed: %1, exit code %2]").arg(process.errorString()).arg(process.exitCode());
    return result;
}

// Unvowelled text given to --phrase in the case where --word is given too and the pair is refused.
QString basmalaText()
{
    return QString::fromUtf8("بسم الله الرحمن الرحيم");
}

// The claim shared by several tests: the letter ق in suras 42 and 50, which the tests expect to
// count 114 = 6 × 19. Seed and draws are fixed so that two runs can be compared. The list is
// returned by value, so each caller can append its own options with <<.
QStringList qafClaim()
{
    return {QStringLiteral("claim"),   QStringLiteral("--letters"), QString::fromUtf8("ق"),
            QStringLiteral("--suras"), QStringLiteral("42,50"),     QStringLiteral("--divisible-by"),
            QStringLiteral("19"),      QStringLiteral("--seed"),    QStringLiteral("5"),
            QStringLiteral("--draws"), QStringLiteral("2000")};
}

// Runs the shared claim once and checks its JSON from the outside in: the top-level keys, the rows
// of the variant table, then the chance object. Keys are streamed into the failure text, so a
// missing one is named.
TEST(ClaimTool, JsonHasTheDocumentedKeys)
{
    const RunResult r = run(qafClaim() << QStringLiteral("--json"));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QJsonParseError error;
    // A document that failed to parse gives an empty object here, so taking the object before the
    // error is checked does no harm; the assertion below stops the test before any key is looked
    // up.
    const QJsonObject o = QJsonDocument::fromJson(r.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    for (const char *key : {"variant", "value", "holds", "variants", "decisive", "chance", "provenance"})
        EXPECT_TRUE(o.contains(QLatin1String(key))) << key;
    EXPECT_EQ(o.value(QStringLiteral("variant")).toString(), QStringLiteral("tanzil"));
    EXPECT_EQ(o.value(QStringLiteral("value")).toInteger(), 114);
    EXPECT_TRUE(o.value(QStringLiteral("holds")).toBool());
    EXPECT_TRUE(o.value(QStringLiteral("decisive")).isArray());
    const QJsonArray variants = o.value(QStringLiteral("variants")).toArray();
    // An assertion rather than an expectation: first() below needs an array that is not empty.
    ASSERT_GT(variants.size(), 10);
    for (const auto &v : variants)
        for (const char *key : {"variant", "value", "holds"})
            ASSERT_TRUE(v.toObject().contains(QLatin1String(key))) << key;
    // The chosen variant heads the table, so a reader of the JSON finds its row without searching.
    EXPECT_EQ(variants.first().toObject().value(QStringLiteral("variant")).toString(), QStringLiteral("tanzil"));
    const QJsonObject chance = o.value(QStringLiteral("chance")).toObject();
    for (const char *key : {"draws", "seed", "fraction", "low", "high", "naive", "shape"})
        EXPECT_TRUE(chance.contains(QLatin1String(key))) << key;
    // Draws and seed must come back as qafClaim() gave them, 2000 and 5, because they are what
    // makes the estimate repeatable.
    EXPECT_EQ(chance.value(QStringLiteral("draws")).toInt(), 2000);
    EXPECT_EQ(chance.value(QStringLiteral("seed")).toInteger(), 5);
    // The interval has to enclose the estimate: low ≤ fraction ≤ high. Equality is allowed, as a
    // bound may meet the estimate at an extreme.
    EXPECT_LE(chance.value(QStringLiteral("low")).toDouble(), chance.value(QStringLiteral("fraction")).toDouble());
    EXPECT_GE(chance.value(QStringLiteral("high")).toDouble(), chance.value(QStringLiteral("fraction")).toDouble());
    // For divisibility by 19 the naive chance is one in nineteen, about 0.0526. The tolerance only
    // leaves room for rounding on the way through decimal text.
    EXPECT_NEAR(chance.value(QStringLiteral("naive")).toDouble(), 1.0 / 19, 1e-12);
    EXPECT_TRUE(o.value(QStringLiteral("provenance")).toObject().contains(QStringLiteral("tanzil")));
}

// The same claim without --json, under a variant other than the default. Callers may read the
// first line alone, so it is compared whole, while the table's lines are only looked for anywhere
// after it.
TEST(ClaimTool, TextStartsWithTheValueAndTheVerdictThenTheTable)
{
    const RunResult r = run(qafClaim() << QStringLiteral("--variant") << QStringLiteral("madina+basmala=count"));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
    // Guards the access to lines[0] and shows that more than the verdict was printed.
    ASSERT_GT(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("114 holds (divisible by 19) under madina+basmala=count"));
    EXPECT_TRUE(lines.contains(QStringLiteral("variant\tvalue\tverdict")));
    // Table cells are separated by tabs. The row carries the bare verdict; the condition in
    // brackets belongs to the first line only.
    EXPECT_TRUE(lines.contains(QStringLiteral("madina+basmala=count\t114\tholds")));
}

// Runs each faulty command and checks three things: the exit status, a telling part of the
// message, and that nothing reached standard output. They are expectations, so one failing case
// does not hide those after it.
TEST(ClaimTool, FaultsAreNamedWithTheirExitStatus)
{
    struct Case
    {
        QStringList arguments;
        int status;
        // A fragment searched for in standard error, not the whole message, so the wording around
        // it can change without touching this table.
        const char *message;
    };
    // Each command has one fault: no quantity, an unknown total, a sura past 114, a verse that is
    // no number, --abjad with a word, an unknown switch, a missing --b, an unknown --by. All are
    // faults of usage, hence status 2.
    const Case cases[] = {
        {{QStringLiteral("claim"), QStringLiteral("--suras"), QStringLiteral("1")}, 2, "say what to count"},
        {{QStringLiteral("claim"), QStringLiteral("--total"), QStringLiteral("pages")},
         2,
         "not letters, words, verses, suras or basmalas"},
        {{QStringLiteral("claim"), QStringLiteral("--letters"), QString::fromUtf8("ق"), QStringLiteral("--suras"),
          QStringLiteral("115")},
         2,
         "within 1-114"},
        {{QStringLiteral("claim"), QStringLiteral("--letters"), QString::fromUtf8("ق"), QStringLiteral("--verses"),
          QStringLiteral("2:x")},
         2,
         "2:1-2:20"},
        {{QStringLiteral("claim"), QStringLiteral("--word"), QString::fromUtf8("الله"), QStringLiteral("--abjad")},
         2,
         "--abjad"},
        {{QStringLiteral("claim"), QStringLiteral("--letters"), QString::fromUtf8("ق"), QStringLiteral("--variant"),
          QStringLiteral("tanzil+colour=red")},
         2,
         "colour"},
        {{QStringLiteral("compare"), QStringLiteral("--a"), QStringLiteral("tanzil")}, 2, "--a and --b"},
        {{QStringLiteral("compare"), QStringLiteral("--a"), QStringLiteral("tanzil"), QStringLiteral("--b"),
          QStringLiteral("madina"), QStringLiteral("--by"), QStringLiteral("page")},
         2,
         "letter, sura-letter or verse"},
    };
    for (const Case &c : cases) {
        const RunResult r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        // A fault must leave standard output empty, or a program reading it through a pipe could
        // take a fragment for an answer.
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// The text poppler reads in a PDF, its lines joined by spaces.
QString pdfText(const QString &pdf)
{
    QProcess poppler;
    // The dash makes pdftotext write to standard output instead of a file beside the PDF.
    poppler.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(poppler.waitForFinished(30000));
    // poppler marks each run of Arabic with directional embeddings.
    static const QRegularExpression embeddings(QStringLiteral("[\\x{202A}-\\x{202E}]"));
    // Once the embeddings are gone, simplified() turns each run of spaces and line ends into one
    // space, so a phrase that the page broke over two lines is still found.
    return QString::fromUtf8(poppler.readAllStandardOutput()).remove(embeddings).simplified();
}

// The report written from the command line, in the language asked for:
// it names the version and the command that checks the claim again; that
// command, run by a shell as the HTML gives it, gives the same answer, and
// the PDF shows the same command.
TEST(ClaimTool, WritesTheReportThatReRunsItself)
{
    // GTEST_SKIP leaves the test at once, so without pdftotext the HTML half is not run either.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils, scripts/install-deps) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString html = dir.filePath(QStringLiteral("report.html"));
    // The ending of the report's name selects its format. The answer is still printed on standard
    // output, and first.out is kept as the reference for the re-run below.
    const RunResult first = run(qafClaim() << QStringLiteral("--report") << html << QStringLiteral("--lang")
                                           << QStringLiteral("en"));
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    QFile page(html);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString markup = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(markup.contains(QStringLiteral("<body dir=\"ltr\">")));
    EXPECT_TRUE(markup.contains(QStringLiteral("Velmora 1.10")));
    // The capture starts after the program's name because the shell below supplies its own path to
    // the tool. It can stop at the first less-than sign, since one inside the command would be
    // written as an entity.
    static const QRegularExpression pre(QStringLiteral("<pre[^>]*>velmora-query (claim [^<]*)</pre>"));
    const QRegularExpressionMatch found = pre.match(markup);
    ASSERT_TRUE(found.hasMatch()) << markup.toStdString();
    QString command = found.captured(1);
    command.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    // The ampersand is undone last. Undone first, an escaped ampersand that happened to stand
    // before "lt;" would form a new entity and be unescaped a second time.
    command.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // Without the seed and the draws in the command, the re-run could draw other samples and its
    // output would no longer match.
    EXPECT_TRUE(command.contains(QStringLiteral("--seed 5")) && command.contains(QStringLiteral("--draws 2000")))
        << command.toStdString();

    QProcess shell;
    // With sh -c, the argument after the command string becomes $0. The tool's path goes in there,
    // so it needs no quoting of its own, while the shell parses the report's command just as it
    // would for a user. exec replaces the shell, so the exit code read below is the tool's.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + command, QStringLiteral(VELMORA_QUERY_TOOL)});
    ASSERT_TRUE(shell.waitForFinished(600000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    // Compared as bytes, so the value, the table and the chance figures must all come out the
    // same. This run bypasses run() and gets no added --lang.
    EXPECT_EQ(shell.readAllStandardOutput(), first.out);

    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    // The same claim with the same seed is written again as a PDF, so the command taken from the
    // HTML is the one to look for in it.
    ASSERT_EQ(
        run(qafClaim() << QStringLiteral("--report") << pdf << QStringLiteral("--lang") << QStringLiteral("en")).status,
        0);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Claim check report"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Velmora 1.10"))) << text.toStdString();
    // poppler moves the spaces about the Arabic letter: the command compared without them.
    static const QRegularExpression space(QStringLiteral("\\s"));
    // Spaces are removed from copies on both sides; text keeps its own, so a failure prints
    // something readable.
    QString bare = command;
    bare.remove(space);
    EXPECT_TRUE(QString(text).remove(space).contains(bare)) << text.toStdString();
}

// A report that cannot be written whole (here, files may not grow beyond
// 4 KiB in the child, as on a full disk) fails the command and leaves no
// file; so does a name taken under --no-clobber, before any work.
TEST(ClaimTool, AReportThatCannotBeWrittenFailsAndLeavesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    // The limit is set in the child alone. Set in the test process, it would also bind the files
    // the tests themselves write.
    const RunResult full = run(qafClaim() << QStringLiteral("--report") << pdf, [] {
        // By default this signal ends the process. Ignored, the write that passes the limit fails
        // with an error the tool can report. An ignored signal stays ignored across exec, whereas
        // a handler would be reset.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        // The current limits are read first so that the hard limit is passed back unchanged. Only
        // the soft one is lowered, which needs no privilege.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(full.status, 1) << full.err.toStdString();
    EXPECT_TRUE(full.err.contains(pdf)) << full.err.toStdString();
    EXPECT_TRUE(full.err.contains(QStringLiteral("larger than"))) << full.err.toStdString();
    // Hidden files are listed too, so a temporary file left under a dotted name would also fail
    // the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // Puts known bytes under the name the report will ask for. The file is closed before the tool
    // runs, so they are written out by then.
    QFile taken(pdf);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    taken.close();
    // The refusal is status 1 with no answer printed, and afterwards the file must still hold the
    // four bytes written above and stand alone in the folder.
    const RunResult kept = run(qafClaim() << QStringLiteral("--report") << pdf << QStringLiteral("--no-clobber"));
    EXPECT_EQ(kept.status, 1);
    EXPECT_TRUE(kept.out.isEmpty());
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("mine"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});

    // An ending that is neither .html nor .pdf is a fault of usage, status 2, unlike the two
    // failures above, which depend on the disk and give 1.
    const RunResult wrongName = run(qafClaim() << QStringLiteral("--report") << dir.filePath(QStringLiteral("r.txt")));
    EXPECT_EQ(wrongName.status, 2);
    EXPECT_TRUE(wrongName.err.contains(QStringLiteral(".html or .pdf"))) << wrongName.err.toStdString();
}

TEST(ClaimTool, TheClaimsPeoplePublishAnswerOnTheBundledText)
{
    struct Case
    {
        QStringList arguments; // after "claim"
        const char *firstLine;
        // Empty means that no second line is looked for; the check below tests its first
        // character.
        const char *line = ""; // another line of the answer
    };
    const QString basmala = QString::fromUtf8("بسم الله الرحمن الرحيم");
    // The first three cases state no condition and are answered as divisibility by 19. A count of
    // 0 is called absent, not a multiple of 19. Digits may be Arabic-Indic, and a presentation
    // form of a letter is read as the plain letter, with a line saying so. The last two cases name
    // the same verses in two ways: sura 9 ends at 129, so leaving out 9:128-129 equals joining
    // 1:1-9:127 to 10:1-114:6.
    const Case cases[] = {
        {{"--letters", QString::fromUtf8("ق"), "--suras", "108"},
         "0 absent (divisible by 19) under tanzil",
         "The quantity is absent (0) under tanzil and under every variant tried (220 variants)."},
        {{"--letters", QString::fromUtf8("ق"), "--suras", QString::fromUtf8("٤٢,٥٠")},
         "114 holds (divisible by 19) under tanzil"},
        {{"--letters", QString::fromUtf8("ﻕ"), "--suras", "42,50"},
         "114 holds (divisible by 19) under tanzil",
         "read: ﻕ read as ق"},
        {{"--word-family", QString::fromUtf8("الله"), "--except", "9:128-129", "--equals", "2698"},
         "2698 holds (equal to 2698) under tanzil"},
        {{"--phrase", basmala, "--variant", "tanzil+basmala=count", "--equals", "114"},
         "114 holds (equal to 114) under tanzil+basmala=count"},
        {{"--total", "suras", "--equals", "114"}, "114 holds (equal to 114) under tanzil"},
        {{"--total", "basmalas", "--variant", "tanzil+basmala=count", "--equals", "112"},
         "112 holds (equal to 112) under tanzil+basmala=count"},
        {{"--total", "verses", "--verses", "1:1-9:127,10:1-114:6", "--equals", "6234"},
         "6234 holds (equal to 6234) under tanzil"},
        {{"--total", "verses", "--except", "9:128-129", "--equals", "6234"}, "6234 holds (equal to 6234) under tanzil"},
    };
    for (const Case &c : cases) {
        // No chance figure is compared here, so 200 draws are enough and keep the nine runs short.
        const RunResult r = run(QStringList{"claim", "--lang", "en", "--seed", "3", "--draws", "200"} + c.arguments);
        ASSERT_EQ(r.status, 0) << c.arguments.join(QLatin1Char(' ')).toStdString() << r.err.toStdString();
        const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.first(), QString::fromUtf8(c.firstLine));
        if (*c.line) {
            EXPECT_TRUE(lines.contains(QString::fromUtf8(c.line))) << r.out.toStdString();
        }
    }
}

// Checks that the counts given form by form add up to the claim's value, first for a family the
// tool expands itself, then for a list the user gives.
TEST(ClaimTool, AWordListOrFamilyGivesEachFormItsCount)
{
    const RunResult family = run({"claim", "--word-family", QString::fromUtf8("الله"), "--except", "9:128-129",
                                  "--draws", "100", "--seed", "1", "--json"});
    ASSERT_EQ(family.status, 0) << family.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(family.out).object();
    qint64 sum = 0;
    QStringList forms;
    for (const auto &form : o.value(QStringLiteral("forms")).toArray()) {
        // A form of the family is listed only when it occurs, so a zero here would mean a form
        // that should have been left out.
        EXPECT_GT(form.toObject().value(QStringLiteral("count")).toInteger(), 0);
        sum += form.toObject().value(QStringLiteral("count")).toInteger();
        forms.append(form.toObject().value(QStringLiteral("form")).toString());
    }
    EXPECT_EQ(sum, o.value(QStringLiteral("value")).toInteger());
    // Forms with the prefixes و, ب, ل, ت and ف must be in the family, including those where the
    // alif of the name is dropped after ل. Other forms may be listed as well.
    for (const char *form : {"الله", "والله", "بالله", "لله", "ولله", "تالله", "فالله", "فلله"})
        EXPECT_TRUE(forms.contains(QString::fromUtf8(form))) << form;

    // A form no variant meets is named on every row; the list sums the others.
    const RunResult list = run(
        {"claim", "--word", QString::fromUtf8("الله,والله,بالله,ظظظ"), "--draws", "100", "--seed", "1", "--json"});
    ASSERT_EQ(list.status, 0) << list.err.toStdString();
    const QJsonObject l = QJsonDocument::fromJson(list.out).object();
    qint64 listed = 0;
    for (const auto &form : l.value(QStringLiteral("forms")).toArray())
        listed += form.toObject().value(QStringLiteral("count")).toInteger();
    EXPECT_EQ(listed, l.value(QStringLiteral("value")).toInteger());
    // Keeps the equality above from passing emptily: with no forms and no value, both sides would
    // be 0.
    EXPECT_GT(listed, 2000);
    for (const auto &row : l.value(QStringLiteral("variants")).toArray())
        EXPECT_TRUE(row.toObject().value(QStringLiteral("absent_forms")).toArray().contains(QString::fromUtf8("ظظظ")));
}

// Tries both limits from each side: the largest seed is accepted and one more is refused, as is
// one draw more than the most allowed. The table then goes on to letters, verses and options that
// can't be used.
TEST(ClaimTool, TheWholeRangeOfSeedsIsTakenAndTheMostDrawsNamed)
{
    const RunResult top = run(
        {"claim", "--letters", QString::fromUtf8("ق"), "--seed", "18446744073709551615", "--draws", "100", "--json"});
    ASSERT_EQ(top.status, 0) << top.err.toStdString();
    const QJsonObject chance = QJsonDocument::fromJson(top.out).object().value(QStringLiteral("chance")).toObject();
    // The seed is 2^64 − 1, written to JSON as a string because a double holds whole numbers
    // exactly only up to 2^53. toString() gives an empty string for a JSON number, so this also
    // fails if the type changes.
    EXPECT_EQ(chance.value(QStringLiteral("seed")).toString(), QStringLiteral("18446744073709551615"));
    struct Case
    {
        QStringList arguments;
        int status;
        const char *message;
    };
    // Status 2 marks a command that can't be read as given. Status 1 marks one that is well formed
    // but has no answer on this text or variant: verse 1:6001 does not exist, and أ can't be
    // counted under the default rules, so the message names the switch that keeps it. Letters that
    // are refused outright are named by code point, U+0078 for x.
    const Case cases[] = {
        {{"--letters", QString::fromUtf8("ق"), "--seed", "18446744073709551616"}, 2, "18446744073709551615"},
        {{"--letters", QString::fromUtf8("ق"), "--seed", "-1"}, 2, "--seed"},
        {{"--letters", QString::fromUtf8("ق"), "--draws", "10000001"}, 2, "10000000"},
        {{"--letters", "x"}, 2, "U+0078"},
        {{"--letters", QString::fromUtf8("ـ")}, 2, "U+0640"},
        {{"--letters", QString::fromUtf8("أ")}, 1, "hamza=keep"},
        {{"--letters", QString::fromUtf8("ى")}, 1, "maksura=keep"},
        {{"--letters", QString::fromUtf8("ق"), "--verses", "1:6001"}, 1, "1:6001"},
        {{"--total", "verses", "--verses", "1:1-9:127,9:130-114:6"}, 1, "9:130"}, // sura 9 ends at 129
        {{"--letters", QString::fromUtf8("ق"), "--except", "9:x"}, 2, "--except"},
        {{"--word", QString::fromUtf8("الله"), "--phrase", basmalaText()}, 2, "--phrase"},
        {{"--letters", QString::fromUtf8("ق"), "--variant", "tanzil+hamza"}, 2, "hamza"},
    };
    for (const Case &c : cases) {
        const RunResult r = run(QStringList{"claim"} + c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// The rows of the CSV velmora-query writes (UTF-16 little-endian, every value quoted).
std::vector<QStringList> csvRows(const QByteArray &bytes)
{
    // The decoder must see the whole output at once, which it does, since run() returns only after
    // the process has ended.
    QStringDecoder decode(QStringDecoder::Utf16LE);
    const QString text = decode(bytes);
    std::vector<QStringList> rows;
    // The file ends with a line break, and skipping empty parts keeps that from adding a row
    // without cells.
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // A plain split at commas is enough for the letters and numbers read here. A value with a
        // comma or a quote inside it would need a real CSV parser.
        QStringList cells = line.split(QLatin1Char(','));
        // Drops the quotes around each value: a cell of four characters, "42" with its quotes,
        // keeps the two from position 1.
        for (QString &cell : cells)
            cell = cell.mid(1, cell.size() - 2);
        rows.push_back(cells);
    }
    return rows;
}

// Compares the same two texts by letter, by sura and letter, and by verse, then checks that the
// three tables give one total difference. A letter lost or counted twice in one grouping would
// break the agreement.
TEST(CompareTool, LetterAndSuraLetterDifferencesAgree)
{
    // The dash after --csv sends the table to standard output, where csvRows() can read it. --by
    // is appended for each run, so the three differ in nothing else.
    const QStringList base{QStringLiteral("compare"), QStringLiteral("--a"),    QStringLiteral("tanzil"),
                           QStringLiteral("--b"),     QStringLiteral("madina"), QStringLiteral("--csv"),
                           QStringLiteral("-")};
    const RunResult byLetter = run(base + QStringList{QStringLiteral("--by"), QStringLiteral("letter")});
    const RunResult bySura = run(base + QStringList{QStringLiteral("--by"), QStringLiteral("sura-letter")});
    const RunResult byVerse = run(base + QStringList{QStringLiteral("--by"), QStringLiteral("verse")});
    ASSERT_EQ(byLetter.status, 0) << byLetter.err.toStdString();
    ASSERT_EQ(bySura.status, 0) << bySura.err.toStdString();
    ASSERT_EQ(byVerse.status, 0) << byVerse.err.toStdString();
    const std::vector<QStringList> letters = csvRows(byLetter.out);
    const std::vector<QStringList> suras = csvRows(bySura.out);
    const std::vector<QStringList> verses = csvRows(byVerse.out);
    EXPECT_EQ(letters.front(), (QStringList{"letter", "a", "b", "difference"}));
    EXPECT_EQ(suras.front(), (QStringList{"sura", "letter", "a", "b", "difference"}));
    EXPECT_EQ(verses.front(), (QStringList{"sura", "verse", "letters_a", "letters_b", "words_a", "words_b"}));
    // One heading and at least the 28 letters. It is an assertion because the sum below would mean
    // little on a shorter table.
    ASSERT_GE(letters.size(), 29u);
    // Each letter has a row in each of the 114 suras, equal counts included. With 28 letters that
    // is 1 + 114 × 28 = 3193 rows, heading counted.
    EXPECT_EQ(suras.size(), 1 + 114 * (letters.size() - 1));
    EXPECT_GT(verses.size(), 1u);
    qint64 letterSum = 0;
    for (std::size_t i = 1; i < letters.size(); ++i) {
        // The difference is signed, a minus b, so letters with more in b count against the sum.
        // The three totals agree only if each keeps this order.
        EXPECT_EQ(letters[i][3].toLongLong(), letters[i][1].toLongLong() - letters[i][2].toLongLong());
        letterSum += letters[i][3].toLongLong();
    }
    qint64 suraSum = 0;
    for (std::size_t i = 1; i < suras.size(); ++i)
        suraSum += suras[i][4].toLongLong();
    EXPECT_EQ(letterSum, suraSum);
    qint64 verseSum = 0;
    // This table has no column of differences, so each is formed from the two letter counts. A
    // verse with equal counts adds 0, so the sum does not depend on whether such verses are
    // listed.
    for (std::size_t i = 1; i < verses.size(); ++i)
        verseSum += verses[i][2].toLongLong() - verses[i][3].toLongLong();
    EXPECT_EQ(verseSum, letterSum);
}

// Beside the chance under the chosen variant, the JSON gives the chance that some variant holds,
// as for someone who picks the rules after seeing the counts. This test checks that second figure
// against the first and against the table.
TEST(ClaimTool, BothChancesAreInTheJson)
{
    const RunResult r = run({QStringLiteral("claim"), QStringLiteral("--letters"), QString::fromUtf8("ن"),
                             QStringLiteral("--suras"), QStringLiteral("68"), QStringLiteral("--seed"),
                             QStringLiteral("3"), QStringLiteral("--draws"), QStringLiteral("3000"),
                             QStringLiteral("--json")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    const QJsonObject chance = o.value(QStringLiteral("chance")).toObject();
    const QJsonObject any = chance.value(QStringLiteral("any_variant")).toObject();
    for (const char *key : {"hits", "fraction", "low", "high", "variants"})
        EXPECT_TRUE(any.contains(QLatin1String(key))) << key;
    // The second chance must cover exactly the variants shown in the table, or the two would
    // describe different sets of rules.
    EXPECT_EQ(any.value(QStringLiteral("variants")).toInt(), o.value(QStringLiteral("variants")).toArray().size());
    // The verdict changes with the rules: some draw holds under some variant but not under the chosen one.
    EXPECT_GT(any.value(QStringLiteral("hits")).toInteger(), chance.value(QStringLiteral("hits")).toInteger());
    EXPECT_LE(any.value(QStringLiteral("low")).toDouble(), any.value(QStringLiteral("fraction")).toDouble());
    EXPECT_GE(any.value(QStringLiteral("high")).toDouble(), any.value(QStringLiteral("fraction")).toDouble());
    EXPECT_TRUE(chance.contains(QStringLiteral("zeros")));
    // The claim names no condition, yet its histogram is one of remainders, as for a claim of
    // divisibility.
    EXPECT_EQ(chance.value(QStringLiteral("histogram")).toObject().value(QStringLiteral("kind")).toString(),
              QStringLiteral("remainders"));
}

TEST(ClaimTool, AChanceThatCannotBeEstimatedSaysWhyInTheJsonAndTheText)
{
    // The sura numbers where any of the 28 letters occurs: the only set of
    // 28 letters of 28 is the claim's own.
    const QStringList allLetters{QStringLiteral("claim"),     QStringLiteral("--sum-sura-numbers"),
                                 QStringLiteral("--letters"), QString::fromUtf8("ابتثجحخدذرزسشصضطظعغفقكلمنهوي"),
                                 QStringLiteral("--seed"),    QStringLiteral("3"),
                                 QStringLiteral("--draws"),   QStringLiteral("2000")};
    // One claim with nothing to be compared with and one ordinary claim go through the same loop,
    // so the fields are checked in both states.
    struct Case
    {
        QStringList arguments;
        bool estimable;
    };
    const Case cases[] = {{allLetters, false}, {qafClaim(), true}};
    for (const Case &c : cases) {
        const RunResult r = run(c.arguments + QStringList{QStringLiteral("--json")});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QJsonObject chance = QJsonDocument::fromJson(r.out).object().value(QStringLiteral("chance")).toObject();
        const QJsonObject any = chance.value(QStringLiteral("any_variant")).toObject();
        for (const QJsonObject &figure : {chance, any}) {
            // The type is checked first because toBool() gives false for a missing key, which
            // would pass unnoticed in the case that expects false.
            ASSERT_TRUE(figure.value(QStringLiteral("estimable")).isBool());
            EXPECT_EQ(figure.value(QStringLiteral("estimable")).toBool(), c.estimable);
            // A reason is present exactly when there is no estimate, while the fraction's key is
            // there in both cases, so a reader must look at estimable before using it.
            EXPECT_EQ(figure.contains(QStringLiteral("reason")), !c.estimable);
            EXPECT_TRUE(figure.contains(QStringLiteral("fraction")));
        }
        EXPECT_GT(any.value(QStringLiteral("variants")).toInt(), 1);
        if (c.estimable) {
            EXPECT_EQ(chance.value(QStringLiteral("draws")).toInt(), 2000);
            // What follows concerns only the claim without an estimate.
            continue;
        }
        EXPECT_TRUE(chance.value(QStringLiteral("reason")).toString().contains(QStringLiteral("one quantity only")));
        EXPECT_EQ(any.value(QStringLiteral("reason")), chance.value(QStringLiteral("reason")));
        // No draw is made when there is one quantity to choose from, although the command asked
        // for 2000.
        EXPECT_EQ(chance.value(QStringLiteral("draws")).toInt(), 0);
        EXPECT_EQ(chance.value(QStringLiteral("offered")).toDouble(), 1.0);
        EXPECT_TRUE(
            chance.value(QStringLiteral("histogram")).toObject().value(QStringLiteral("bars")).toArray().isEmpty());

        // The text says so in place of a share, and shows no histogram.
        const RunResult text = run(c.arguments);
        ASSERT_EQ(text.status, 0) << text.err.toStdString();
        const QString out = QString::fromUtf8(text.out);
        EXPECT_TRUE(out.contains(QStringLiteral("\nnot estimable: this shape offers one quantity only")))
            << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("chance with the rules chosen afterwards (220 variants tried): not "
                                                "estimable: ")))
            << out.toStdString();
        // Neither the heading of the histogram nor the name of the interval may appear, since
        // there are no draws behind them.
        EXPECT_FALSE(out.contains(QStringLiteral("remainders mod"))) << out.toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("Wilson"))) << out.toStdString();
    }
}

// Names all the letters at once, the case that leaves the drawing of other letters the least room.
// Four runs cover the whole text and two suras, each by count and by abjad value. A crash would
// show as status -1.
TEST(ClaimTool, EveryLetterAndEveryKeptFormAnswerWithoutACrash)
{
    // The 28 letters and every form the switches keep, at once.
    const QString letters = QString::fromUtf8("ابتثجحخدذرزسشصضطظعغفقكلمنهوي") + QString::fromUtf8("أإآؤئءىةٱ");
    // These switches keep the hamza forms, ى, ة and ٱ as letters of their own. Under the default
    // rules some of them are refused, as the cases for أ and ى above show.
    const QString variant = QStringLiteral("tanzil+hamza=keep+hamza-alone=keep+maksura=keep+marbuta=keep+wasla=keep");
    for (const QStringList &scope : {QStringList{}, QStringList{QStringLiteral("--suras"), QStringLiteral("42,50")}}) {
        for (const QStringList &kind : {QStringList{}, QStringList{QStringLiteral("--abjad")}}) {
            const RunResult r = run(QStringList{QStringLiteral("claim"), QStringLiteral("--letters"), letters,
                                                QStringLiteral("--variant"), variant, QStringLiteral("--seed"),
                                                QStringLiteral("1"), QStringLiteral("--draws"), QStringLiteral("500"),
                                                QStringLiteral("--json")}
                                    + scope + kind);
            ASSERT_EQ(r.status, 0) << (scope + kind).join(QLatin1Char(' ')).toStdString() << r.err.toStdString();
            const QJsonObject chance =
                QJsonDocument::fromJson(r.out).object().value(QStringLiteral("chance")).toObject();
            // Over the whole text every letter the variant counts is named: the one
            // choice, with nothing to compare it with.
            const bool estimable = !scope.isEmpty();
            EXPECT_EQ(chance.value(QStringLiteral("estimable")).toBool(), estimable);
            EXPECT_EQ(chance.value(QStringLiteral("draws")).toInt(), estimable ? 500 : 0);
            // Only whether draws were made is compared here, not how many, so the number used for
            // this second chance may differ from the 500 asked for.
            EXPECT_EQ(chance.value(QStringLiteral("any_variant")).toObject().value(QStringLiteral("draws")).toInt() > 0,
                      estimable);
        }
    }
}

// Searches each letter over each pair of suras and checks every row against the condition, then
// the summary against the table. Keeping the summary on standard error leaves the CSV on standard
// output fit to be read by a program.
TEST(FindTool, ListsWhatHoldsAndSumsItUpOnStandardError)
{
    const RunResult csv = run({QStringLiteral("find"), QStringLiteral("--letters"), QStringLiteral("any"),
                               QStringLiteral("--suras"), QStringLiteral("pairs"), QStringLiteral("--divisible-by"),
                               QStringLiteral("19"), QStringLiteral("--csv"), QStringLiteral("-")});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    const std::vector<QStringList> rows = csvRows(csv.out);
    ASSERT_GT(rows.size(), 1u);
    EXPECT_EQ(rows.front(), (QStringList{"letter", "sura_a", "sura_b", "value"}));
    bool qaf = false;
    // Each listed value must be a positive multiple of 19, so absent letters are not reported as
    // holding. The first sura is the smaller one, so a pair can't appear a second time in reverse.
    // Among the rows must be the known one: ق in 42 and 50 with 114.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const qint64 value = rows[i][3].toLongLong();
        ASSERT_GT(value, 0) << i;
        ASSERT_EQ(value % 19, 0) << i;
        ASSERT_LT(rows[i][1].toInt(), rows[i][2].toInt()) << i;
        qaf = qaf || (rows[i] == QStringList{QString::fromUtf8("ق"), "42", "50", "114"});
    }
    EXPECT_TRUE(qaf);
    // All that was tried, not only what holds: 114 × 113 / 2 = 6441 pairs of suras, times 28
    // letters, is 180348.
    EXPECT_TRUE(csv.err.contains(QStringLiteral("180348 quantities tried"))) << csv.err.toStdString();
    // The number in the summary must equal the rows of the table without its heading.
    EXPECT_TRUE(csv.err.contains(QStringLiteral("%1 hold").arg(rows.size() - 1))) << csv.err.toStdString();

    // Without --csv the table comes out as text with tabs. The test does not ask for any row, as
    // it checks only the heading and the rate of one in 1001.
    const RunResult words = run({QStringLiteral("find"), QStringLiteral("--word"), QStringLiteral("any"),
                                 QStringLiteral("--divisible-by"), QStringLiteral("1001")});
    ASSERT_EQ(words.status, 0) << words.err.toStdString();
    EXPECT_TRUE(words.out.startsWith("form\tvalue\n"));
    EXPECT_TRUE(words.err.contains(QStringLiteral("naive rate 1/1001"))) << words.err.toStdString();

    const RunResult usage = run({QStringLiteral("find"), QStringLiteral("--letters"), QStringLiteral("any")});
    EXPECT_EQ(usage.status, 2);
    EXPECT_TRUE(usage.err.contains(QStringLiteral("--suras each or --suras pairs"))) << usage.err.toStdString();
    EXPECT_TRUE(usage.out.isEmpty());
}

// A usage error of claim and find comes out in the language of --lang,
// the option names and values quoted as they were given.
TEST(ClaimTool, UsageErrorsAreInTheLanguageOfLang)
{
    // Whole lines are compared here, not fragments, so a change to a translated message must be
    // repeated in this table. Option names, values and the limit 10000000 stay the same in all
    // three languages.
    const struct
    {
        const char *lang;
        QStringList arguments;
        const char *says; // the first line of standard error
        const char *hint; // the second
    } cases[] = {
        {"ar",
         {"claim", "--colour"},
         "velmora-query claim: claim: معامل غير معروف: --colour",
         "للمساعدة: velmora-query claim --help"},
        {"en",
         {"claim", "--colour"},
         "velmora-query claim: claim: unknown argument --colour",
         "Try velmora-query claim --help."},
        {"fr",
         {"claim", "--colour"},
         "velmora-query claim: claim : argument inconnu --colour",
         "Essayez velmora-query claim --help."},
        {"ar",
         {"claim", "--letters", "ق", "--draws", "20000000"},
         "velmora-query claim: --draws: 20000000 أكثر من أقصى عدد للسحبات، 10000000",
         "للمساعدة: velmora-query claim --help"},
        {"en",
         {"claim", "--letters", "ق", "--draws", "20000000"},
         "velmora-query claim: --draws: 20000000 is more than the most draws, 10000000",
         "Try velmora-query claim --help."},
        {"fr",
         {"claim", "--letters", "ق", "--draws", "20000000"},
         "velmora-query claim: --draws : 20000000 dépasse le nombre maximal de tirages, 10000000",
         "Essayez velmora-query claim --help."},
        {"ar",
         {"claim", "--total", "pages"},
         "velmora-query claim: --total: «pages» ليس letters ولا words ولا verses ولا suras ولا basmalas",
         "للمساعدة: velmora-query claim --help"},
        {"fr",
         {"claim", "--catalogue", "--letters", "ق"},
         "velmora-query claim: --catalogue vérifie les affirmations du catalogue : n’en donnez aucune à côté",
         "Essayez velmora-query claim --help."},
        {"fr",
         {"find", "--letters", "any"},
         "velmora-query find: --letters any demande --suras each ou --suras pairs",
         "Essayez velmora-query find --help."},
        {"ar",
         {"find", "--word", "الله"},
         "velmora-query find: --word: لا يأخذ find إلا any (لفحص دعوى واحدة استعمل velmora-query claim)",
         "للمساعدة: velmora-query find --help"},
        {"en",
         {"find", "--word", "any", "--suras", "each"},
         "velmora-query find: --word any and --word-family any count over the whole text: drop --suras",
         "Try velmora-query find --help."},
    };
    for (const auto &c : cases) {
        // The last --lang is the one taken, after the English of run().
        const RunResult r = run(c.arguments + QStringList{QStringLiteral("--lang"), QLatin1String(c.lang)});
        const std::string title = std::string(c.lang) + ": " + c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.status, 2) << title;
        EXPECT_TRUE(r.out.isEmpty()) << title;
        const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The message and the hint, nothing else. The assertion also guards the two accesses
        // below.
        ASSERT_EQ(lines.size(), 2) << title << " → " << r.err.toStdString();
        EXPECT_EQ(lines[0], QString::fromUtf8(c.says)) << title;
        EXPECT_EQ(lines[1], QString::fromUtf8(c.hint)) << title;
    }
}

// The help of each command explains it in the language of --lang; its
// synopsis and the option names stay as they are typed.
TEST(ClaimTool, HelpIsInTheLanguageOfLang)
{
    // An opening of the synopsis and one sentence from each translation. The empty command stands
    // for the tool's general help.
    const struct
    {
        QStringList command;
        const char *synopsis;
        const char *ar;
        const char *en;
        const char *fr;
    } cases[] = {
        {{},
         "usage: velmora-query [--corpus DIR] [--lang L] TABLE",
         "يقرأ جدولًا واحدًا من المدونة",
         "Reads one table of the corpus",
         "Lit une table du corpus"},
        {{"claim"},
         "usage: velmora-query claim QUANTITY",
         "يفحص دعوى عددية تحت البديل المختار",
         "Checks a numerical claim under the chosen variant",
         "Vérifie une affirmation numérique"},
        {{"find"},
         "usage: velmora-query find (--letters any",
         "يسرد كل كمية من شكل واحد",
         "Lists every quantity of one shape",
         "Liste chaque quantité d’une forme"},
        {{"compare"},
         "usage: velmora-query [--corpus DIR] [--lang L] compare --a V --b V",
         "يقارن نصين أو بديلين",
         "Compares two texts or two variants",
         "Compare deux textes ou deux variantes"},
    };
    for (const auto &c : cases) {
        const std::string title = c.command.join(QLatin1Char(' ')).toStdString();
        const char *const says[] = {c.ar, c.en, c.fr};
        const char *const langs[] = {"ar", "en", "fr"};
        // Each language is asked for in turn. Asking for help is no fault, so the status is 0 and
        // the text is on standard output.
        for (int i = 0; i < 3; ++i) {
            const RunResult r = run(
                c.command + QStringList{QStringLiteral("--help"), QStringLiteral("--lang"), QLatin1String(langs[i])});
            ASSERT_EQ(r.status, 0) << title << " " << langs[i] << ": " << r.err.toStdString();
            const QString text = QString::fromUtf8(r.out);
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.synopsis))) << title << " " << langs[i];
            EXPECT_TRUE(text.contains(QStringLiteral("--lang L"))) << title << " " << langs[i];
            // The sentence of the language asked for must be there and the other two must not,
            // which also catches a help text that falls back to another language in part. For fr,
            // i is 2, so only the third sentence may be found.
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(text.contains(QString::fromUtf8(says[j])), i == j)
                    << title << " " << langs[i] << " holds " << says[j] << " ?";
        }
    }
}

// The summary find writes on standard error is in the language of --lang,
// with the same figures in each.
TEST(FindTool, TheSummaryIsInTheLanguageOfLang)
{
    // English has to stay first: the number tried is read from its summary and then expected in
    // the others.
    const struct
    {
        const char *lang;
        const char *tried; // %1: the quantities tried
    } cases[] = {
        {"en", "%1 quantities tried, 0 of them 0 (absent)"},
        {"fr", "%1 quantités essayées, dont 0 valent 0 (absentes)"},
        {"ar", "جُربت %1 كمية، منها 0 قيمتها 0 (غائبة)"},
    };
    QString tried; // as the English summary gives it
    for (const auto &c : cases) {
        const RunResult r = run({QStringLiteral("find"), QStringLiteral("--word"), QStringLiteral("any"),
                                 QStringLiteral("--divisible-by"), QStringLiteral("1001"), QStringLiteral("--lang"),
                                 QLatin1String(c.lang)});
        ASSERT_EQ(r.status, 0) << c.lang << ": " << r.err.toStdString();
        if (tried.isEmpty()) {
            // indexOf() gives -1 when the phrase is missing, and 0 would leave no room for a
            // number before it; the assertion rejects both.
            const qsizetype end = r.err.indexOf(QStringLiteral(" quantities tried"));
            ASSERT_GT(end, 0) << r.err.toStdString();
            // Takes what follows the last space before the phrase: from "a 123" it keeps "123".
            // The check of toInt() below rejects anything that is not a positive number.
            tried = r.err.left(end).section(QLatin1Char(' '), -1);
            ASSERT_GT(tried.toInt(), 0) << r.err.toStdString();
        }
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.tried).arg(tried))) << c.lang << ": " << r.err.toStdString();
    }
}

// Builds a claim command from UTF-8 literals, so the Arabic and the transliterated lemmas of the
// next two tests can be written plainly side by side.
QStringList stemArguments(std::initializer_list<const char *> parts)
{
    QStringList arguments{QStringLiteral("claim")};
    for (const char *part : parts)
        arguments.append(QString::fromUtf8(part));
    return arguments;
}

// Checks claims on a lemma, first with a stated figure the text does not give, then with two that
// it does. All name the uthmani variant, since the expected counts belong to that text.
TEST(ClaimTool, TheDayInTheSingularAnswersWithItsFormsAndWhetherTheStatedFigureIsReproduced)
{
    const RunResult r = run(stemArguments({"--lemma", "يوم", "--number", "singular", "--equals", "365", "--variant",
                                           "uthmani", "--seed", "3", "--draws", "500", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    // 375 is found where 365 was stated, so holds is false. The status is still 0: a claim that
    // fails is an answer, not an error of the tool.
    EXPECT_EQ(o.value(QStringLiteral("value")).toInteger(), 375);
    EXPECT_FALSE(o.value(QStringLiteral("holds")).toBool());
    const QJsonObject stem = o.value(QStringLiteral("stem")).toObject();
    EXPECT_EQ(stem.value(QStringLiteral("lemma")).toString(), QString::fromUtf8("يوم"));
    EXPECT_EQ(stem.value(QStringLiteral("number")).toString(), QStringLiteral("singular"));
    // The forms behind the lemma must account for the whole count, so none is dropped from the
    // list.
    qint64 sum = 0;
    for (const auto &form : o.value(QStringLiteral("forms")).toArray())
        sum += form.toObject().value(QStringLiteral("count")).toInteger();
    EXPECT_EQ(sum, 375);

    const RunResult allah = run(stemArguments(
        {"--lemma", "الله", "--equals", "2699", "--variant", "uthmani", "--seed", "3", "--draws", "200"}));
    ASSERT_EQ(allah.status, 0) << allah.err.toStdString();
    EXPECT_TRUE(allah.out.startsWith("2699 holds")) << allah.out.left(80).toStdString();
    // The same lemma in Latin transliteration, which the answer repeats in Arabic so the user can
    // see how it was read. Leaving out 9:128-129 takes one occurrence away, 2699 to 2698.
    const RunResult except = run(stemArguments({"--lemma", "{ll~ah", "--except", "9:128-129", "--equals", "2698",
                                                "--variant", "uthmani", "--seed", "3", "--draws", "200"}));
    ASSERT_EQ(except.status, 0) << except.err.toStdString();
    EXPECT_TRUE(except.out.startsWith("2698 holds")) << except.out.left(80).toStdString();
    EXPECT_TRUE(except.out.contains(QString::fromUtf8("read: {ll~ah read as ٱلله").toUtf8()))
        << except.out.left(300).toStdString();
}

// A lemma that is well formed but not in the text gives status 1, and the message offers يوم, one
// letter away from what was typed. The others are faults of usage with status 2: an unknown
// number, stem options on a plain word, two quantities at once, and a root with a character that
// can't be read.
TEST(ClaimTool, ALemmaOrRootFaultIsNamed)
{
    const struct
    {
        QStringList arguments;
        int status;
        const char *message;
    } cases[] = {
        {stemArguments({"--lemma", "يوو", "--variant", "uthmani"}), 1, "يوم"},
        {stemArguments({"--lemma", "يوم", "--number", "many"}), 2, "not singular, dual or plural"},
        {stemArguments({"--word", "يوم", "--no-affixes"}), 2, "--number and --no-affixes go with --lemma and --root"},
        {stemArguments({"--lemma", "يوم", "--root", "يوم"}), 2, "give only one of"},
        {stemArguments({"--root", "y?m"}), 2, "--root"},
    };
    for (const auto &c : cases) {
        const RunResult r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
}

} // namespace
} // namespace velmora::claims
