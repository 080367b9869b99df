#include "ClaimFixture.h"

#include "claims/ChanceEstimate.h"

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

// All k-subsets counted one by one: the reference for the exact count.
double bruteForce(const std::vector<qint64> &values, int k, const ClaimProperty &property)
{
    const int n = static_cast<int>(values.size());
    double holding = 0;
    if (k == 2) {
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                holding += property.holds(values[static_cast<std::size_t>(i)] + values[static_cast<std::size_t>(j)]);
    } else if (k == 3) {
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                for (int l = j + 1; l < n; ++l)
                    holding += property.holds(values[static_cast<std::size_t>(i)] + values[static_cast<std::size_t>(j)]
                                              + values[static_cast<std::size_t>(l)]);
    }
    return holding;
}

Claim qafOverSuras(std::vector<int> suras, ClaimProperty property = {})
{
    Claim claim;
    claim.quantity.kind = QuantityKind::Letters;
    claim.quantity.letters = {QString::fromUtf8("ق")};
    claim.scope.kind = ScopeKind::Suras;
    claim.scope.suras = std::move(suras);
    claim.property = property;
    return claim;
}

TEST(ChanceEstimate, ExactSubsetCountsAgreeWithBruteForce)
{
    std::vector<qint64> values;
    for (int s = 1; s <= 40; ++s)
        values.push_back((s * 37) % 61);
    const ClaimProperty properties[] = {{PropertyKind::DivisibleBy, 19},
                                        {PropertyKind::DivisibleBy, 7},
                                        {PropertyKind::Equals, 60},
                                        {PropertyKind::Prime, 0}};
    for (const ClaimProperty &property : properties) {
        for (int k : {2, 3})
            EXPECT_EQ(countSubsetsWithProperty(values, k, property), bruteForce(values, k, property))
                << property.describe().toStdString() << " k=" << k;
    }
}

TEST(ChanceEstimate, MonteCarloOverPairsFallsWithinItsIntervalAroundTheExactShare)
{
    const CountedText text = test::hundredFourteenSuras();
    const Claim claim = qafOverSuras({42, 50});
    const ChanceResult chance = estimateChance(text, claim, 20261216);
    EXPECT_EQ(chance.draws, kDefaultDraws);
    EXPECT_EQ(chance.seed, 20261216u);
    ASSERT_GE(chance.exactFraction, 0);
    // The exact share, counted over all 6,441 pairs independently.
    std::vector<qint64> perSura;
    for (int s = 1; s <= 114; ++s)
        perSura.push_back((s * 7) % 23);
    EXPECT_DOUBLE_EQ(chance.exactFraction, bruteForce(perSura, 2, claim.property) / 6441);
    EXPECT_TRUE(chance.interval.contains(chance.exactFraction))
        << chance.fraction << " [" << chance.interval.low << ", " << chance.interval.high << "] exact "
        << chance.exactFraction;
    EXPECT_TRUE(chance.interval.contains(chance.fraction));
    EXPECT_DOUBLE_EQ(chance.naive, 1.0 / 19);
    qint64 tallied = 0;
    for (qint64 n : chance.remainders)
        tallied += n;
    EXPECT_EQ(tallied, kDefaultDraws);
    EXPECT_EQ(chance.remainders.size(), 19u);
    EXPECT_EQ(chance.remainders[0], chance.hits);
}

TEST(ChanceEstimate, OfferedQuantitiesForOneLetterOverPairsAreTheTwentyEightLettersTimesEveryPair)
{
    const CountedText text = test::hundredFourteenSuras();
    const ChanceResult chance = estimateChance(text, qafOverSuras({42, 50}), 1);
    EXPECT_EQ(chance.offered, 180348.0);
    ASSERT_TRUE(chance.offeredExact);
    std::vector<qint64> qaf;
    std::vector<qint64> noon;
    for (int s = 1; s <= 114; ++s) {
        qaf.push_back((s * 7) % 23);
        noon.push_back(s % 5);
    }
    // The 26 letters the text lacks sum to 0 over every pair: all divisible.
    const ClaimProperty by19;
    EXPECT_EQ(chance.offeredHolding, bruteForce(qaf, 2, by19) + bruteForce(noon, 2, by19) + 26 * 6441.0);
}

TEST(ChanceEstimate, TheSameSeedGivesTheSameDraws)
{
    const CountedText text = test::hundredFourteenSuras();
    const Claim claim = qafOverSuras({1, 2, 3}, {PropertyKind::DivisibleBy, 7});
    const ChanceResult a = estimateChance(text, claim, 99, 2000);
    const ChanceResult b = estimateChance(text, claim, 99, 2000);
    const ChanceResult c = estimateChance(text, claim, 100, 2000);
    EXPECT_EQ(a.hits, b.hits);
    EXPECT_EQ(a.remainders, b.remainders);
    EXPECT_NE(a.remainders, c.remainders);
    EXPECT_TRUE(a.shape.contains(QStringLiteral("3 distinct suras")));
}

TEST(ChanceEstimate, EachScopeHasItsNamedAnalogue)
{
    const CountedText text = test::hundredFourteenSuras();
    struct Case
    {
        Claim claim;
        const char *shapeHas;
        double offered;
    };
    Claim whole = qafOverSuras({});
    whole.scope.kind = ScopeKind::Whole;
    Claim run = qafOverSuras({});
    run.scope.kind = ScopeKind::Verses;
    run.scope.verses = {{{10, 1}, {14, 1}}};
    Claim total;
    total.quantity.kind = QuantityKind::TotalLetters;
    Claim word;
    word.quantity.kind = QuantityKind::Word;
    word.quantity.word = QString::fromUtf8("ق");
    const Case cases[] = {
        {whole, "letter(s) drawn uniformly from the 28", 28},
        {run, "5 consecutive verses", 114 - 5 + 1},
        {total, "run of consecutive suras", 114 * 115 / 2},
        {word, "word form drawn uniformly", 0},
    };
    for (const Case &c : cases) {
        const ChanceResult chance = estimateChance(text, c.claim, 5, 500);
        EXPECT_TRUE(chance.shape.contains(QLatin1String(c.shapeHas))) << chance.shape.toStdString();
        if (c.offered > 0) {
            EXPECT_EQ(chance.offered, c.offered) << c.shapeHas;
        }
        EXPECT_TRUE(chance.offeredExact) << c.shapeHas;
        EXPECT_GE(chance.exactFraction, 0) << c.shapeHas;
        EXPECT_TRUE(chance.interval.contains(chance.fraction))
            << c.shapeHas << " " << chance.fraction << " [" << chance.interval.low << ", " << chance.interval.high
            << "]";
    }
}

} // namespace
} // namespace velmora::claims
