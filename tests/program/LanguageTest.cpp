/*
 * Checks how the interface language is chosen and what applying it changes: the translated texts,
 * currentLanguage(), interfaceDirection() and the direction of the main window. The language is
 * state of the whole process, set by applyLanguage and read by later calls, so the tests that
 * change it end on Arabic. The same holds for the program folder, which the window test sets
 * before it builds a window and clears at the end.
 */
#include "browser/Language.h"
#include "browser/MainWindow.h"
#include "common/CorpusFixture.h"
#include "platform/services/ProgramFolder.h"

#include <QTemporaryDir>

#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

struct Choice
{
    const char *asked;  // the --lang value, "" for none
    const char *locale; // the system locale
    Language expected;
};

TEST(Language, TheCommandLineWinsOverTheLocaleWhichWinsOverArabic)
{
    // A language outside the three falls back to Arabic, as de_DE does, and the country part does
    // not count: fr_CA gives French as fr_FR does.
    const Choice cases[] = {
        {"", "ar_SA", Language::Arabic},   {"", "C", Language::Arabic},        {"", "de_DE", Language::Arabic},
        {"", "en_US", Language::English},  {"", "en_GB", Language::English},   {"", "fr_FR", Language::French},
        {"", "fr_CA", Language::French},   {"en", "fr_FR", Language::English}, {"fr", "C", Language::French},
        {"ar", "en_US", Language::Arabic},
    };
    for (const Choice &c : cases) {
        // An empty entry becomes no choice here and does not go through languageFromCode.
        const std::optional<Language> asked = *c.asked ? languageFromCode(QString::fromLatin1(c.asked)) : std::nullopt;
        EXPECT_EQ(chooseLanguage(asked, QLocale(QString::fromLatin1(c.locale))), c.expected)
            << c.asked << " / " << c.locale;
    }
}

TEST(Language, OnlyTheThreeCodesNameALanguage)
{
    EXPECT_EQ(languageFromCode(QStringLiteral("ar")), Language::Arabic);
    EXPECT_EQ(languageFromCode(QStringLiteral("en")), Language::English);
    EXPECT_EQ(languageFromCode(QStringLiteral("fr")), Language::French);
    // The match is exact: capitals, a locale name and a language's full name are refused.
    for (const char *wrong : {"", "EN", "de", "en_US", "french"})
        EXPECT_EQ(languageFromCode(QString::fromLatin1(wrong)), std::nullopt) << wrong;
}

// The translations are built into the program: installing one changes the
// texts and the direction of the windows; the application-wide direction
// stays as Qt sets it, so the Arabic windows look as they always have.
TEST(Language, ApplyingALanguageTranslatesAndSetsTheDirection)
{
    // The Arabic text is itself the lookup key, in the context CommandLine. It must match the
    // source string letter for letter, or translate() would give it back unchanged.
    const char *source = "لغة الواجهة: ar أو en أو fr.";
    // Looked up anew at each call, since the result depends on the language installed at that
    // moment.
    const auto translated = [source] { return QCoreApplication::translate("CommandLine", source); };
    const Qt::LayoutDirection applicationDirection = QGuiApplication::layoutDirection();
    // Holds if no earlier test in the process left another language applied.
    EXPECT_EQ(interfaceDirection(), Qt::RightToLeft) << "Arabic before any language is applied";

    ASSERT_TRUE(applyLanguage(Language::French));
    EXPECT_EQ(translated(), QStringLiteral("Langue de l’interface : ar, en ou fr."));
    EXPECT_EQ(currentLanguage(), Language::French);
    EXPECT_EQ(interfaceDirection(), Qt::LeftToRight);

    ASSERT_TRUE(applyLanguage(Language::English));
    EXPECT_EQ(translated(), QStringLiteral("Interface language: ar, en or fr."));
    EXPECT_EQ(interfaceDirection(), Qt::LeftToRight);

    ASSERT_TRUE(applyLanguage(Language::Arabic));
    EXPECT_EQ(translated(), QString::fromUtf8(source));
    EXPECT_EQ(currentLanguage(), Language::Arabic);
    EXPECT_EQ(interfaceDirection(), Qt::RightToLeft);
    EXPECT_EQ(QGuiApplication::layoutDirection(), applicationDirection);
}

TEST(Language, TheMainWindowTakesTheDirectionOfTheLanguage)
{
    QTemporaryDir folder;
    writeSmallCorpus(folder.path());
    setProgramFolder(folder.path());
    ASSERT_TRUE(applyLanguage(Language::English));
    // The direction is read from a window built after the language was applied, so a new one is
    // made for each language.
    EXPECT_EQ(TFormExport().layoutDirection(), Qt::LeftToRight);
    ASSERT_TRUE(applyLanguage(Language::Arabic));
    EXPECT_EQ(TFormExport().layoutDirection(), Qt::RightToLeft);
    setProgramFolder(QString());
}

} // namespace
} // namespace velmora::test
