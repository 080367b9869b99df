// What velmora-query's commands share: reading options and their values,
// the options every command takes, and the lines that say why a command
// failed.

#include "CommandArguments.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace velmora::query {
namespace {

// The messages in English, as a user who asks for them reads them (the
// source texts are Arabic).
class EnglishMessages : public testing::Environment
{
public:
    void SetUp() override { ASSERT_TRUE(applyLanguage(Language::English)); }
    void TearDown() override { applyLanguage(Language::Arabic); }
};
testing::Environment *const kEnglishMessages = testing::AddGlobalTestEnvironment(new EnglishMessages);

// The message of the UsageError that `read` throws; nothing when it throws none.
std::optional<QString> usageError(const std::function<void()> &read)
{
    // Other exceptions pass through and fail the test, so a wrong kind of error is not mistaken
    // for none.
    try {
        read();
    } catch (const UsageError &error) {
        return error.message();
    }
    return std::nullopt;
}

TEST(ArgumentReaderTest, WalksOptionsAndTakesTheirValues)
{
    const QStringList arguments{QStringLiteral("--corpus"), QStringLiteral("dir"), QStringLiteral("-h"),
                                QStringLiteral("--help"),   QStringLiteral("-"),   QStringLiteral("--where")};
    ArgumentReader args(arguments);
    ASSERT_TRUE(args.next());
    EXPECT_EQ(args.current(), QStringLiteral("--corpus"));
    EXPECT_FALSE(args.isHelp());
    // value() takes dir off the list, so the next step lands on -h.
    EXPECT_EQ(args.value(), QStringLiteral("dir"));
    ASSERT_TRUE(args.next());
    EXPECT_TRUE(args.isHelp());
    ASSERT_TRUE(args.next());
    EXPECT_TRUE(args.isHelp());
    ASSERT_TRUE(args.next());
    // A lone dash is an ordinary argument to the reader, neither help nor an error.
    EXPECT_EQ(args.current(), QStringLiteral("-"));
    ASSERT_TRUE(args.next());
    // The last option has no value: the error names it, and the walk ends.
    EXPECT_EQ(usageError([&args] { args.value(); }), QStringLiteral("--where needs a value"));
    EXPECT_FALSE(args.next());
}

TEST(ArgumentReaderTest, ANumberValueIsAWholeNumberOfAtLeastTheLowest)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a reading by way of double
    // would give another number. The 20 digits of the last case are past the largest qint64,
    // 9223372036854775807, and must be refused rather than wrapped. The lowest itself is allowed,
    // as 0 is with a lowest of 0.
    const struct
    {
        const char *text;
        qint64 lowest;
        std::optional<qint64> number; // nothing: a usage error
    } cases[] = {
        {"19", 2, 19},
        {"0", 0, 0},
        {"9007199254740993", 0, 9007199254740993LL},
        {"1", 2, std::nullopt},
        {"-1", 0, std::nullopt},
        {"1.5", 0, std::nullopt},
        {"x", 0, std::nullopt},
        {"", 0, std::nullopt},
        {"99999999999999999999", 0, std::nullopt},
    };
    for (const auto &c : cases) {
        const QStringList arguments{QStringLiteral("--draws"), QString::fromUtf8(c.text)};
        ArgumentReader args(arguments);
        ASSERT_TRUE(args.next());
        // Stays empty when numberValue throws, which is how a refused text compares equal to
        // nullopt below.
        std::optional<qint64> read;
        const std::optional<QString> error = usageError([&] { read = args.numberValue(c.lowest); });
        EXPECT_EQ(read, c.number) << c.text;
        if (!c.number) {
            EXPECT_EQ(error,
                      QStringLiteral("--draws: \"%1\" is not a whole number of at least %2")
                          .arg(QString::fromUtf8(c.text))
                          .arg(c.lowest))
                << c.text;
        }
    }
}

QStringList words(const char *line)
{
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The options before the command's name are taken; the first other word
// names the command, or starts a table query, and the rest is left as it
// is for the command (which reads its own global options).
TEST(GlobalOptionsTest, TheLineIsSplitAtTheCommandsName)
{
    const struct
    {
        const char *line;
        const char *corpus;
        std::optional<Language> language;
        const char *command;
        const char *rest;
    } cases[] = {
        {"--corpus d claim --letters ق", "d", std::nullopt, "claim", "--letters ق"},
        {"--lang fr --corpus d compare --a x --corpus e", "d", Language::French, "compare", "--a x --corpus e"},
        {"--corpus a --corpus b compare", "b", std::nullopt, "compare", ""},
        {"claim --corpus d", "", std::nullopt, "claim", "--corpus d"},
        {"--corpus d HarfTZ --count", "d", std::nullopt, "", "HarfTZ --count"},
        {"HarfTZ claim --count", "", std::nullopt, "", "HarfTZ claim --count"},
        {"--help", "", std::nullopt, "", "--help"},
        {"--lang ar", "", Language::Arabic, "", ""},
    };
    const QStringList commands{QStringLiteral("claim"), QStringLiteral("compare")};
    for (const auto &c : cases) {
        const CommandLine line = splitCommandLine(words(c.line), commands);
        EXPECT_EQ(line.global.corpus, QString::fromUtf8(c.corpus)) << c.line;
        EXPECT_EQ(line.global.language, c.language) << c.line;
        EXPECT_EQ(line.command, QString::fromUtf8(c.command)) << c.line;
        EXPECT_EQ(line.arguments, words(c.rest)) << c.line;
    }
}

TEST(GlobalOptionsTest, AWrongGlobalOptionIsAUsageError)
{
    const struct
    {
        const char *line;
        const char *says;
    } cases[] = {
        {"--lang de claim", "--lang: unknown language de (the languages are ar, en and fr)"},
        {"--lang", "--lang needs a value"},
        {"--corpus", "--corpus needs a value"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(usageError([&] { splitCommandLine(words(c.line), {QStringLiteral("claim")}); }),
                  QString::fromUtf8(c.says))
            << c.line;
    }
    // An empty folder name is not the default folder.
    EXPECT_EQ(usageError([] {
                  splitCommandLine({QStringLiteral("--corpus"), QString(), QStringLiteral("claim")}, {});
              }),
              QStringLiteral("--corpus needs a folder name that is not empty"));
}

// The language is known before the line is read, wherever --lang stands,
// so that a usage error found before it is told in it.
TEST(GlobalOptionsTest, TheLanguageAskedIsTheLastKnownCodeAnywhere)
{
    const struct
    {
        const char *line;
        std::optional<Language> language;
    } cases[] = {
        {"claim --letters x --lang fr", Language::French},
        {"--lang en compare --lang ar", Language::Arabic},
        {"--lang fr HarfTZ --lang xx", Language::French},
        {"HarfTZ --count --lang", std::nullopt},
        {"HarfTZ --count", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(languageAsked(words(c.line)), c.language) << c.line;
}

// What a command writes to its standard error, read back from a file.
class ReportTest : public testing::Test
{
protected:
    QByteArray written()
    {
        // C streams need a flush or a reposition between writing and reading; the rewind also
        // starts the reading at the first byte.
        std::fflush(m_err.get());
        std::rewind(m_err.get());
        QByteArray bytes;
        char buffer[256];
        // fread gives 0 at the end, which ends the loop. The last piece may be shorter than the
        // buffer, so n and not the buffer's size is appended.
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, m_err.get()))
            bytes.append(buffer, static_cast<qsizetype>(n));
        return bytes;
    }

    // tmpfile() may return null; the test asserts on it first, and unique_ptr does not call fclose
    // on null. Closing the file also removes it.
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> m_err{std::tmpfile(), &std::fclose};
};

TEST_F(ReportTest, AUsageErrorSaysWhereTheHelpIsAndADataErrorDoesNot)
{
    ASSERT_NE(m_err, nullptr);
    const CommandReport report("velmora-query claim", m_err.get());
    // Status 2 adds the line that points to --help, status 1 does not. fail() returns the status
    // it was given, so a command can return the call.
    EXPECT_EQ(report.fail(2, QStringLiteral("--letters: \"x\" is not a list of letters")), 2);
    EXPECT_EQ(report.fail(1, QString::fromUtf8("no profile \"مدينة\"")), 1);
    report.say(QStringLiteral("a profile was left out: madina"));
    // The escaped bytes are the Arabic name in UTF-8, two for each of its five letters.
    EXPECT_EQ(written(),
              QByteArray("velmora-query claim: --letters: \"x\" is not a list of letters\n"
                         "Try velmora-query claim --help.\n"
                         "velmora-query claim: no profile \"\xd9\x85\xd8\xaf\xd9\x8a\xd9\x86\xd8\xa9\"\n"
                         "velmora-query claim: a profile was left out: madina\n"));
}

} // namespace
} // namespace velmora::query
