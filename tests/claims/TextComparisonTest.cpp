/*
 * Compares small hand-built texts and checks the differences by sura, letter and verse.
 * compareTexts takes two counted texts and yields signed differences, first minus second, along
 * with the verses that differ; alignVerse then needs both texts and one of those verses to mark
 * the changed words. The second test checks the total against letter sums taken from the texts
 * themselves.
 */
#include "ClaimFixture.h"

#include "claims/TextComparison.h"

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

using test::verse;

TEST(TextComparison, CountsDifferencesBySuraLetterAndVerse)
{
    const CountedText a = test::fixtureText(
        QStringLiteral("a"),
        {verse(1, 1, "بسم الله"), verse(1, 2, "الحمد لله"), verse(2, 1, "الم"), verse(2, 2, "ذلك الكتاب")});
    const CountedText b = test::fixtureText(
        QStringLiteral("b"),
        {verse(1, 1, "بسم الله"), verse(1, 2, "الحمد لله رب"), verse(2, 1, "الم"), verse(2, 2, "ذلك الكتب")});
    const TextComparison c = compareTexts(a, b);
    const int alef = static_cast<int>(c.letters.indexOf(QString::fromUtf8("ا")));
    const int reh = static_cast<int>(c.letters.indexOf(QString::fromUtf8("ر")));
    EXPECT_EQ(c.difference(2, alef), 1); // الكتاب against الكتب
    EXPECT_EQ(c.difference(1, reh), -1); // رب only in b
    // رب takes off two letters in sura 1 and the alef of الكتاب gives one back in sura 2, so the
    // total is -2 + 1 = -1.
    EXPECT_EQ(c.suraDifference(1), -2);
    EXPECT_EQ(c.totalDifference(), -1);
    ASSERT_EQ(c.verses.size(), 2u);
    EXPECT_EQ(c.verses[0].sura, 1);
    EXPECT_EQ(c.verses[0].aya, 2);
    EXPECT_EQ(c.verses[0].wordsA, 2);
    EXPECT_EQ(c.verses[0].wordsB, 3);
    // ذلك has 3 letters and الكتاب 6, against 5 for الكتب.
    EXPECT_EQ(c.verses[1].lettersA, 9);
    EXPECT_EQ(c.verses[1].lettersB, 8);
    const WordAlignment words = alignVerse(a, b, c.verses[1]);
    EXPECT_EQ(words.changedA, (std::vector<bool>{false, true}));
}

TEST(TextComparison, TotalDifferenceIsTheDifferenceOfTheTotals)
{
    const CountedText a = test::hundredFourteenSuras();
    std::vector<SourceVerse> other;
    // s % 7 copies of ق: none in sura 7, one in sura 8.
    for (int s = 1; s <= 114; ++s)
        other.push_back({s, 1, QString(static_cast<qsizetype>(s % 7), QChar(0x0642)) + QStringLiteral(" ب")});
    other.push_back({114, 2, QStringLiteral("ن")}); // a verse only b has
    const CountedText b = test::fixtureText(QStringLiteral("b"), other);
    const TextComparison c = compareTexts(a, b);
    qint64 lettersA = 0;
    qint64 lettersB = 0;
    for (std::size_t v = 0; v < a.verseCount(); ++v)
        lettersA += a.verseLetters(v);
    for (std::size_t v = 0; v < b.verseCount(); ++v)
        lettersB += b.verseLetters(v);
    EXPECT_EQ(c.totalDifference(), lettersA - lettersB);
    EXPECT_EQ(c.verses.back().aya, 2);
    // -1 marks the side that lacks the verse.
    EXPECT_EQ(c.verses.back().verseA, -1);
}

} // namespace
} // namespace velmora::claims
