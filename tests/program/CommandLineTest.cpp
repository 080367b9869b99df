/*
 * Checks how the program's arguments become ProgramOptions: the defaults when nothing is given,
 * the options alone, two of them together, and an Error for what cannot be read. The tests give
 * just the arguments a user would type; read() completes the list and passes it to
 * readCommandLine.
 */
#include "browser/CommandLine.h"
#include "platform/services/Error.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

ProgramOptions read(QStringList arguments)
{
    // The list starts with the program's own name, as a process gets it, so that entry is not read
    // as a stray argument.
    arguments.prepend(QStringLiteral("velmora"));
    return readCommandLine(arguments);
}

TEST(CommandLine, NoArgumentsAskForNothing)
{
    const ProgramOptions options = read({});
    // No value is kept apart from Arabic, so the caller can tell that no language was asked for.
    EXPECT_EQ(options.language, std::nullopt);
    EXPECT_FALSE(options.checkStart);
    EXPECT_FALSE(options.showHelp);
}

TEST(CommandLine, ReadsTheLanguageTheStartCheckAndHelp)
{
    EXPECT_EQ(read({"--lang", "fr"}).language, Language::French);
    EXPECT_EQ(read({"--lang=en"}).language, Language::English);
    EXPECT_EQ(read({"--lang", "ar"}).language, Language::Arabic);
    EXPECT_TRUE(read({"--check-start"}).checkStart);
    EXPECT_TRUE(read({"--help"}).showHelp);
    const ProgramOptions both = read({"--check-start", "--lang", "en"});
    EXPECT_TRUE(both.checkStart);
    EXPECT_EQ(both.language, Language::English);
}

TEST(CommandLine, AWrongArgumentIsAnErrorThatNamesIt)
{
    const struct
    {
        QStringList arguments;
        // Text the message must contain; for a missing value it is the option's name, as there is
        // no value to quote.
        const char *named;
    } cases[] = {
        {{"--lang", "de"}, "de"},
        {{"--lang"}, "lang"},
        {{"--colour"}, "colour"},
        {{"stray"}, "stray"},
    };
    for (const auto &c : cases) {
        try {
            read(c.arguments);
            ADD_FAILURE() << "accepted: " << c.arguments.join(' ').toStdString();
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(c.named))) << error.message().toStdString();
        }
    }
}

TEST(CommandLine, HelpNamesEveryOption)
{
    const QString help = commandLineHelp();
    for (const char *option : {"--lang", "--check-start", "--help"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option;
}

} // namespace
} // namespace velmora::test
