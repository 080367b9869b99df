// What velmora-query's commands share: reading options and their values,
// and the lines that say why a command failed.

#include "CommandArguments.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace velmora::query {
namespace {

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
