// Figures of the bundled profiles under a few variants, through the same
// source the program and velmora-query use.

#include "claims/ChanceEstimate.h"
#include "claims/ProfileVariants.h"
#include "claims/TextComparison.h"

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

class BundledFigures : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_source = new ProfileVariants;
        s_source->addFolder(QStringLiteral(VELMORA_DAT_DIR));
        s_source->addFolder(QStringLiteral(VELMORA_MADINA_DIR));
    }
    static void TearDownTestSuite()
    {
        delete s_source;
        s_source = nullptr;
    }

    static qint64 value(const char *variant, QuantityKind kind, const char *letters, std::vector<int> suras)
    {
        ClaimQuantity quantity;
        quantity.kind = kind;
        if (*letters)
            quantity.letters = QString::fromUtf8(letters).split(QLatin1Char(' '));
        ClaimScope scope;
        if (!suras.empty()) {
            scope.kind = ScopeKind::Suras;
            scope.suras = std::move(suras);
        }
        return evaluateClaim(*s_source->text(QString::fromUtf8(variant), false), quantity, scope);
    }

    static ProfileVariants *s_source;
};

ProfileVariants *BundledFigures::s_source = nullptr;

TEST_F(BundledFigures, PublishedFiguresUnderTwoProfilesAndASwitchFlip)
{
    struct Case
    {
        const char *variant;
        QuantityKind kind;
        const char *letters;
        std::vector<int> suras;
        qint64 expected;
    };
    const Case cases[] = {
        {"tanzil", QuantityKind::Letters, "ق", {42}, 57},
        {"tanzil", QuantityKind::Letters, "ق", {50}, 57},
        {"tanzil", QuantityKind::Letters, "ق", {42, 50}, 114},
        {"madina", QuantityKind::Letters, "ق", {42, 50}, 114},
        // No ق in the basmala; spelled, the opening ق is قاف: still one ق.
        {"tanzil+basmala=count", QuantityKind::Letters, "ق", {42, 50}, 114},
        {"tanzil+initials=spelled", QuantityKind::Letters, "ق", {42, 50}, 114},
        {"tanzil", QuantityKind::Letters, "ص", {7, 19, 38}, 152},
        {"tanzil", QuantityKind::TotalWords, "", {}, 77800},
    };
    for (const Case &c : cases)
        EXPECT_EQ(value(c.variant, c.kind, c.letters, c.suras), c.expected) << c.variant << " " << c.letters;
}

TEST_F(BundledFigures, CountingTheBasmalasAddsItsWordsAndLettersToTheHundredAndTwelveSuras)
{
    // بسم الله الرحمن الرحيم: 4 words and 19 letters, heading suras 2-114 but 9.
    EXPECT_EQ(value("tanzil+basmala=count", QuantityKind::TotalWords, "", {})
                  - value("tanzil", QuantityKind::TotalWords, "", {}),
              112 * 4);
    EXPECT_EQ(value("tanzil+basmala=count", QuantityKind::TotalLetters, "", {})
                  - value("tanzil", QuantityKind::TotalLetters, "", {}),
              112 * 19);
    EXPECT_EQ(value("tanzil+basmala=count", QuantityKind::TotalVerses, "", {}), 6236);
}

TEST_F(BundledFigures, ComparisonTotalIsTheDifferenceOfTheProfilesTotals)
{
    const CountedTextPtr tanzil = s_source->text(QStringLiteral("tanzil"), false);
    const CountedTextPtr madina = s_source->text(QStringLiteral("madina"), false);
    const TextComparison comparison = compareTexts(*tanzil, *madina);
    EXPECT_EQ(comparison.totalDifference(),
              value("tanzil", QuantityKind::TotalLetters, "", {})
                  - value("madina", QuantityKind::TotalLetters, "", {}));
    EXPECT_FALSE(comparison.verses.empty());
    for (int letter = 0; letter < comparison.letters.size(); ++letter) {
        qint64 bySura = 0;
        for (int sura = 1; sura <= 114; ++sura)
            bySura += comparison.difference(sura, letter);
        ASSERT_EQ(bySura, comparison.totalA(letter) - comparison.totalB(letter));
    }
}

TEST_F(BundledFigures, OneLetterOverPairsOfSurasOffersTheTwentyEightLettersTimesEveryPair)
{
    Claim claim;
    claim.quantity.letters = {QString::fromUtf8("ق")};
    claim.scope.kind = ScopeKind::Suras;
    claim.scope.suras = {42, 50};
    const ChanceResult chance = estimateChance(*s_source->text(QStringLiteral("tanzil"), false), claim, 7);
    EXPECT_EQ(chance.offered, 180348.0);
    EXPECT_TRUE(chance.offeredExact);
    EXPECT_TRUE(chance.interval.contains(chance.exactFraction));
}

} // namespace
} // namespace velmora::claims
