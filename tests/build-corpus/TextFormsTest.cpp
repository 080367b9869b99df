#include "BuildFixtures.h"
#include "counting/TextForms.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace corpusbuild;
using counting::letterForm;
using counting::verseText;
const counting::SwitchValues kDefaults;

enum class Text { Tanzil, Madina };

struct VerseCase
{
    Text text;
    int sura;
    int verse;
    const char *verseText;  // vowel signs and marks removed (alef wasla shown as alef here)
    const char *letterForm; // reduced to the 28 letters
};

// Real verses of the two vendored texts, each showing one or more rules.
const VerseCase kVerses[] = {
    // Tanzil: nothing to remove
    {Text::Tanzil, 1, 1, "بسم الله الرحمن الرحيم", "بسم الله الرحمن الرحيم"},
    // Madina: vowel signs and superscript alef removed, alef wasla becomes alef
    // in the letter form
    {Text::Madina, 1, 1, "بسم الله الرحمن الرحيم", "بسم الله الرحمن الرحيم"},
    // maddah above removed from the opening letters
    {Text::Madina, 2, 1, "الم", "الم"},
    // alef with hamza above; the two texts write صراط differently
    {Text::Tanzil, 1, 7, "صراط الذين أنعمت عليهم غير المغضوب عليهم ولا الضالين",
     "صراط الذين انعمت عليهم غير المغضوب عليهم ولا الضالين"},
    {Text::Madina, 1, 7, "صرط الذين أنعمت عليهم غير المغضوب عليهم ولا الضالين",
     "صرط الذين انعمت عليهم غير المغضوب عليهم ولا الضالين"},
    // Tanzil: pause marks after a no-break space are neither letters nor words
    {Text::Tanzil, 2, 2, "ذلك الكتاب لا ريب فيه هدى للمتقين", "ذلك الكتاب لا ريب فيه هدي للمتقين"},
    {Text::Tanzil, 2, 72, "وإذ قتلتم نفسا فادارأتم فيها والله مخرج ما كنتم تكتمون",
     "واذ قتلتم نفسا فاداراتم فيها والله مخرج ما كنتم تكتمون"},
    // standalone hamza dropped
    {Text::Tanzil, 78, 26, "جزاء وفاقا", "جزا وفاقا"},
    // teh marbuta becomes heh
    {Text::Tanzil, 69, 1, "الحاقة", "الحاقه"},
    // alef maksura becomes yeh
    {Text::Tanzil, 93, 1, "والضحى", "والضحي"},
    // Madina: tatweel removed
    {Text::Madina, 26, 134, "وجنت وعيون", "وجنت وعيون"},
    // Madina: small waw removed
    {Text::Madina, 101, 9, "فأمه هاوية", "فامه هاويه"},
    // Madina: small yeh removed
    {Text::Madina, 80, 35, "وأمه وأبيه", "وامه وابيه"},
    // Madina: rub el hizb mark removed, alef with hamza below
    {Text::Madina, 70, 19, "إن الإنسن خلق هلوعا", "ان الانسن خلق هلوعا"},
    // waw with hamza above (Madina) against alef with hamza above (Tanzil)
    {Text::Madina, 38, 67, "قل هو نبؤا عظيم", "قل هو نبوا عظيم"},
    {Text::Tanzil, 38, 67, "قل هو نبأ عظيم", "قل هو نبا عظيم"},
    // yeh with hamza above
    {Text::Tanzil, 80, 30, "وحدائق غلبا", "وحدايق غلبا"},
    // place of sajdah removed, in both texts
    {Text::Tanzil, 53, 62, "فاسجدوا لله واعبدوا", "فاسجدوا لله واعبدوا"},
    {Text::Madina, 53, 62, "فاسجدوا لله واعبدوا", "فاسجدوا لله واعبدوا"},
};

QString sourceVerse(Text text, int sura, int verse)
{
    const QList<SourceSura> &suras = text == Text::Tanzil ? vendoredSuras() : vendoredMadinaSuras();
    return suras.at(sura - 1).verses.at(verse - 1);
}

TEST(TextForms, RealVersesGiveTheirVerseTextAndLetterForm)
{
    const LetterRules &rules = vendoredRules();
    for (const VerseCase &c : kVerses) {
        SCOPED_TRACE(QStringLiteral("%1 %2:%3")
                         .arg(c.text == Text::Tanzil ? "Tanzil" : "Madina")
                         .arg(c.sura)
                         .arg(c.verse)
                         .toStdString());
        const QString verse = verseText(sourceVerse(c.text, c.sura, c.verse), rules);
        // The verse text keeps alef wasla (a switch of the letter form).
        EXPECT_EQ(QString(verse).replace(QChar(0x0671), QChar(0x0627)), QString::fromUtf8(c.verseText));
        QString letters;
        char32_t bad = 0;
        ASSERT_TRUE(letterForm(verse, rules, kDefaults, &letters, &bad)) << "bad character " << uint(bad);
        EXPECT_EQ(letters, QString::fromUtf8(c.letterForm));
    }
}

TEST(TextForms, VerseTextKeepsAlefWaslaAndDropsFormatCharacters)
{
    EXPECT_EQ(verseText(sourceVerse(Text::Madina, 1, 1), vendoredRules()), QString::fromUtf8("بسم ٱلله ٱلرحمن ٱلرحيم"));
    // zero width non-joiner and joiner, end of ayah: format characters (Cf)
    EXPECT_EQ(verseText(QString::fromUtf8("بسم\u200Cالله ۝\u200D"), vendoredRules()),
              QString::fromUtf8("بسمالله"));
}

TEST(TextForms, WordRuleDecidesWhetherANoBreakSpaceSeparatesWords)
{
    struct Case
    {
        int sura, verse;
        WordRule rule;
        int words;
        const char *first;
    };
    const Case cases[] = {
        // يا<no-break space>أيها: two words, or one
        {2, 21, WordRule::AnySpace, 12, "يا"},
        {2, 21, WordRule::AsciiSpace, 11, "ياأيها"},
        // a no-break space before a pause mark separates nothing either way
        {2, 2, WordRule::AnySpace, 7, "ذلك"},
        {2, 2, WordRule::AsciiSpace, 7, "ذلك"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1:%2 %3").arg(c.sura).arg(c.verse).arg(wordRuleName(c.rule)).toStdString());
        const QString verse = verseText(sourceVerse(Text::Tanzil, c.sura, c.verse), vendoredRules(), c.rule);
        const QStringList words = verse.split(QLatin1Char(' '));
        EXPECT_EQ(words.size(), c.words);
        EXPECT_EQ(words.first(), QString::fromUtf8(c.first));
        EXPECT_FALSE(verse.contains(QChar(0x00A0)));
    }
}

TEST(TextForms, WhiteSpaceBecomesOneSpaceAndNoneAtTheEnds)
{
    // tab, no-break space, thin space, line feed, and runs of them
    const QString source = QString::fromUtf8("  بِسۡمِ\t\u00A0ٱللَّهِ\u2009\u2009 ٱلرَّحۡمَٰنِ\n ۞ ");
    EXPECT_EQ(verseText(source, vendoredRules()), QString::fromUtf8("بسم ٱلله ٱلرحمن"));
}

TEST(TextForms, DroppedHamzaLeavesNoEmptyWord)
{
    QString letters;
    char32_t bad = 0;
    ASSERT_TRUE(letterForm(QString::fromUtf8("ء جزاء ء وفاقا ء"), vendoredRules(), kDefaults, &letters, &bad));
    EXPECT_EQ(letters, QString::fromUtf8("جزا وفاقا"));
}

TEST(TextForms, FirstCharacterOutsideTheRulesIsReported)
{
    struct Case
    {
        const char *text;
        char32_t bad;
    };
    const Case cases[] = {
        {"بسم الله x", U'x'},     {"بسم ، الله", U'\u060C'}, // Arabic comma
        {"بسم 1", U'1'},          {"پسم", U'\u067E'},        // peh: not one of the 28 letters
        {"بسم\u0660", U'\u0660'},                            // Arabic-Indic digit zero
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString verse = verseText(QString::fromUtf8(c.text), vendoredRules());
        QString letters;
        char32_t bad = 0;
        EXPECT_FALSE(letterForm(verse, vendoredRules(), kDefaults, &letters, &bad));
        EXPECT_EQ(uint(bad), uint(c.bad));
    }
}

} // namespace
} // namespace velmora::test
