#include "BuildFixtures.h"
#include "TextForms.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace corpusbuild;

struct VerseCase
{
    int sura;
    int verse;
    const char *verseText;  // vowel signs and marks removed
    const char *letterForm; // reduced to the 28 letters
};

// Real verses of the vendored text, each showing one or more rules.
const VerseCase kVerses[] = {
    // superscript alef removed, alef wasla becomes alef
    {1, 1, "بسم الله الرحمن الرحيم", "بسم الله الرحمن الرحيم"},
    // maddah above removed from the opening letters
    {2, 1, "الم", "الم"},
    // alef with hamza above; alef maksura with a sukun-like mark
    {1, 7, "صرط الذين أنعمت عليهم غير المغضوب عليهم ولا الضالين",
     "صرط الذين انعمت عليهم غير المغضوب عليهم ولا الضالين"},
    // standalone hamza dropped
    {78, 26, "جزاء وفاقا", "جزا وفاقا"},
    // teh marbuta becomes heh
    {69, 1, "الحاقة", "الحاقه"},
    // alef maksura becomes yeh
    {93, 1, "والضحى", "والضحي"},
    // tatweel removed
    {26, 134, "وجنت وعيون", "وجنت وعيون"},
    // small waw removed
    {101, 9, "فأمه هاوية", "فامه هاويه"},
    // small yeh removed
    {80, 35, "وأمه وأبيه", "وامه وابيه"},
    // rub el hizb mark removed, alef with hamza below
    {70, 19, "إن الإنسن خلق هلوعا", "ان الانسن خلق هلوعا"},
    // waw with hamza above
    {38, 67, "قل هو نبؤا عظيم", "قل هو نبوا عظيم"},
    // yeh with hamza above
    {80, 30, "وحدائق غلبا", "وحدايق غلبا"},
    // place of sajdah removed
    {53, 62, "فاسجدوا لله واعبدوا", "فاسجدوا لله واعبدوا"},
};

TEST(TextForms, RealVersesGiveTheirVerseTextAndLetterForm)
{
    const LetterRules &rules = vendoredRules();
    for (const VerseCase &c : kVerses) {
        SCOPED_TRACE(QStringLiteral("%1:%2").arg(c.sura).arg(c.verse).toStdString());
        const QString source = vendoredSuras().at(c.sura - 1).verses.at(c.verse - 1);
        const QString verse = verseText(source, rules);
        EXPECT_EQ(verse, QString::fromUtf8(c.verseText));
        QString letters;
        char32_t bad = 0;
        ASSERT_TRUE(letterForm(verse, rules, &letters, &bad)) << "bad character " << uint(bad);
        EXPECT_EQ(letters, QString::fromUtf8(c.letterForm));
    }
}

TEST(TextForms, WhiteSpaceBecomesOneSpaceAndNoneAtTheEnds)
{
    // tab, no-break space, thin space, line feed, and runs of them
    const QString source = QString::fromUtf8("  بِسۡمِ\t\u00A0ٱللَّهِ\u2009\u2009 ٱلرَّحۡمَٰنِ\n ۞ ");
    EXPECT_EQ(verseText(source, vendoredRules()), QString::fromUtf8("بسم الله الرحمن"));
}

TEST(TextForms, DroppedHamzaLeavesNoEmptyWord)
{
    QString letters;
    char32_t bad = 0;
    ASSERT_TRUE(letterForm(QString::fromUtf8("ء جزاء ء وفاقا ء"), vendoredRules(), &letters, &bad));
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
        {"بسم الله x", U'x'},
        {"بسم ۝ الله", U'\u06DD'}, // end of ayah: a format character, not removed
        {"بسم 1", U'1'},
        {"پسم", U'\u067E'},         // peh: not one of the 28 letters
        {"بسم\u200Dالله", U'\u200D'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString verse = verseText(QString::fromUtf8(c.text), vendoredRules());
        QString letters;
        char32_t bad = 0;
        EXPECT_FALSE(letterForm(verse, vendoredRules(), &letters, &bad));
        EXPECT_EQ(uint(bad), uint(c.bad));
    }
}

} // namespace
} // namespace velmora::test
