/*
 * Checks the search for quantities that have a wanted property, and the word figures beside it.
 * The letter searches run over a generated text of 114 suras whose counts follow two small
 * formulas, so the test works out the full expected lists by brute force and compares them. The
 * word search runs over three short verses counted by hand, and a scanner for a few chosen forms
 * must agree there with the figures of every form.
 */
#include "ClaimFixture.h"

#include "claims/FindQuantities.h"
#include "claims/WordFigures.h"

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

// The counts of ق and ن in the fixture of 114 suras.
qint64 qaf(int sura)
{
    // Zero for suras 23, 46, 69 and 92, so the search also meets suras without the letter. This
    // must stay the same rule as the fixture's.
    return (sura * 7) % 23;
}
qint64 noon(int sura)
{
    return sura % 5;
}

TEST(FindQuantities, ListsEveryLetterAndSuraOrPairThatHoldsAndNoZero)
{
    const CountedText text = test::hundredFourteenSuras();
    // A small and a larger divisor. The ق of suras 1 and 2 are 7 and 14, together 21: a pair found
    // for 3 but not for 19.
    for (const qint64 m : {qint64(3), qint64(19)}) {
        const ClaimProperty property{PropertyKind::DivisibleBy, m};
        const FindResult each = findQuantities(text, FindShape::LetterEachSura, property);
        const FindResult pairs = findQuantities(text, FindShape::LetterSuraPairs, property);
        // Worked out from the fixture's own rule, sura by sura.
        std::vector<FoundQuantity> expectEach;
        std::vector<FoundQuantity> expectPairs;
        // The other 26 letters never occur, so they are absent from each sura and each pair. 114
        // suras make 114 * 113 / 2 = 6441 pairs.
        qint64 zeroEach = 26 * 114;
        qint64 zeroPairs = 26 * 6441;
        for (const auto &[letter, count] : {std::pair{"ق", &qaf}, std::pair{"ن", &noon}}) {
            for (int a = 1; a <= 114; ++a) {
                const qint64 v = count(a);
                zeroEach += v == 0 ? 1 : 0;
                // Zero is divisible by any number, so without the first condition each absent
                // letter would be listed as a find.
                if (v != 0 && v % m == 0)
                    expectEach.push_back({QString::fromUtf8(letter), a, 0, v});
                // Starting after a takes each pair once and never pairs a sura with itself.
                for (int b = a + 1; b <= 114; ++b) {
                    const qint64 w = v + count(b);
                    zeroPairs += w == 0 ? 1 : 0;
                    if (w != 0 && w % m == 0)
                        expectPairs.push_back({QString::fromUtf8(letter), a, b, w});
                }
            }
        }
        EXPECT_EQ(each.tried, 28 * 114);
        EXPECT_EQ(pairs.tried, 28 * 6441);
        EXPECT_EQ(each.absent, zeroEach);
        EXPECT_EQ(pairs.absent, zeroPairs);
        // Absent quantities are left out of the expectation. Of 3192 tried, 2964 + 4 + 22 = 2990
        // are absent; the other 202 divided by 3 give about 67.3.
        EXPECT_DOUBLE_EQ(each.naiveExpected, static_cast<double>(each.tried - each.absent) / static_cast<double>(m));
        // Both lists are sorted first, so the order of the finds is not part of this check.
        const auto sameList = [](const std::vector<FoundQuantity> &found, const std::vector<FoundQuantity> &expected) {
            auto key = [](const FoundQuantity &q) { return std::tuple(q.what, q.sura, q.other, q.value); };
            std::vector<std::tuple<QString, int, int, qint64>> a;
            std::vector<std::tuple<QString, int, int, qint64>> b;
            std::transform(found.begin(), found.end(), std::back_inserter(a), key);
            std::transform(expected.begin(), expected.end(), std::back_inserter(b), key);
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            return a == b;
        };
        EXPECT_TRUE(sameList(each.found, expectEach)) << m;
        EXPECT_TRUE(sameList(pairs.found, expectPairs)) << m;
        EXPECT_FALSE(expectPairs.empty());
    }
}

TEST(FindQuantities, WordFormsOverTheWholeText)
{
    const CountedText text = test::fixtureText(
        QStringLiteral("t"),
        {test::verse(1, 1, "قال قال رب"), test::verse(2, 1, "قال رب رب"), test::verse(2, 2, "قال")});
    const FindResult result = findQuantities(text, FindShape::WordForms, {PropertyKind::DivisibleBy, 2});
    // Two different forms: قال occurs 2 + 1 + 1 = 4 times and رب 1 + 2 = 3, so only the first is
    // divisible by 2.
    EXPECT_EQ(result.tried, 2);
    EXPECT_EQ(result.absent, 0);
    ASSERT_EQ(result.found.size(), 1u);
    EXPECT_EQ(result.found[0].what, QString::fromUtf8("قال"));
    EXPECT_EQ(result.found[0].value, 4);
    const FindResult equal = findQuantities(text, FindShape::WordForms, {PropertyKind::Equals, 3});
    ASSERT_EQ(equal.found.size(), 1u);
    EXPECT_EQ(equal.found[0].what, QString::fromUtf8("رب"));
    EXPECT_EQ(equal.naiveExpected, 0);

    // The figures of a few forms, scanned across texts, agree with those of every form.
    const std::vector<WordFigure> all = wordFigures(text, false);
    WordFigureScanner scanner({QString::fromUtf8("رب"), QString::fromUtf8("غائب")}, false);
    const std::vector<WordFigure> few = scanner.figuresIn(text);
    // A requested form that does not occur still gets its entry, with count 0, in the order asked
    // for.
    ASSERT_EQ(few.size(), 2u);
    const auto rabb = std::find_if(all.begin(), all.end(),
                                   [](const WordFigure &f) { return f.form == QString::fromUtf8("رب"); });
    ASSERT_NE(rabb, all.end());
    EXPECT_EQ(few[0].count, rabb->count);
    EXPECT_EQ(few[0].verseNumbers, rabb->verseNumbers);
    EXPECT_EQ(few[0].suraNumbers, rabb->suraNumbers);
    // رب stands in suras 1 and 2, and 1 + 2 = 3; its two places in 2:1 do not add sura 2 twice.
    EXPECT_EQ(few[0].suraNumbers, 3);
    EXPECT_EQ(few[1].count, 0);
}

} // namespace
} // namespace velmora::claims
