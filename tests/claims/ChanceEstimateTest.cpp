#include "ClaimFixture.h"

#include "claims/ChanceEstimate.h"
#include "claims/FindQuantities.h"
#include "claims/PhraseFigures.h"
#include "claims/WordFigures.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

// All k-subsets counted one by one: the reference for the exact count (a
// sum of 0 is absent and has no property).
double bruteForce(const std::vector<qint64> &values, int k, const ClaimProperty &property)
{
    const int n = static_cast<int>(values.size());
    double holding = 0;
    if (k == 2) {
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                holding += drawHolds(property,
                                     values[static_cast<std::size_t>(i)] + values[static_cast<std::size_t>(j)]);
    } else if (k == 3) {
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                for (int l = j + 1; l < n; ++l)
                    holding += drawHolds(property,
                                         values[static_cast<std::size_t>(i)] + values[static_cast<std::size_t>(j)]
                                             + values[static_cast<std::size_t>(l)]);
    }
    return holding;
}

// Without a property argument the claim keeps the default, divisibility by 19. Callers that want
// another kind of scope pass an empty list and then overwrite scope.kind.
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
    // Gives 40 distinct values from 1 to 60, starting 37, 13, 50. No two coincide because 61 is
    // prime and s stays below it.
    for (int s = 1; s <= 40; ++s)
        values.push_back((s * 37) % 61);
    const ClaimProperty properties[] = {{PropertyKind::DivisibleBy, 19},
                                        {PropertyKind::DivisibleBy, 7},
                                        {PropertyKind::Equals, 60},
                                        {PropertyKind::Prime, 0}};
    for (const ClaimProperty &property : properties) {
        // The 40 values have 780 pairs and 9880 triples, few enough to enumerate, and such counts
        // are exact in a double, so plain equality is fine.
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
    // Remainder 0 holds the hits and the draws of 0, which are not hits.
    EXPECT_EQ(chance.remainders[0], chance.hits + chance.zeros);
    EXPECT_GT(chance.zeros, 0);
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
    // The 26 letters the text lacks sum to 0 over every pair: absent, so none holds.
    const ClaimProperty by19;
    EXPECT_EQ(chance.offeredHolding, bruteForce(qaf, 2, by19) + bruteForce(noon, 2, by19));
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
    // The remainder tallies are compared rather than the hits, since two different seeds could
    // easily reach the same number of hits.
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
        {total, "run of consecutive suras", 114 * 115 / 2.0},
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

TEST(ChanceEstimate, ExactSubsetCountsLeaveOutSumsOfZero)
{
    std::vector<qint64> values{0, 0, 0, 19, 38, 5, 14, 0, 7};
    for (const ClaimProperty &property :
         {ClaimProperty{PropertyKind::DivisibleBy, 19}, ClaimProperty{PropertyKind::Prime, 0},
          ClaimProperty{PropertyKind::Equals, 0}}) {
        for (int k : {2, 3})
            EXPECT_EQ(countSubsetsWithProperty(values, k, property), bruteForce(values, k, property))
                << property.describe().toStdString() << " k=" << k;
    }
    // Only "equal to 0" is had by an absent quantity.
    EXPECT_EQ(countSubsetsWithProperty(values, 2, {PropertyKind::Equals, 0}), 6.0);
}

// 114 suras of one verse each holding ق `count(s)` times.
CountedText qafText(const QString &variant, const std::function<int(int)> &count)
{
    std::vector<SourceVerse> verses;
    for (int s = 1; s <= 114; ++s)
        verses.push_back({s, 1, QString(static_cast<qsizetype>(count(s)), QChar(0x0642)) + QStringLiteral(" ب")});
    return test::fixtureText(variant, verses);
}

TEST(ChanceEstimate, WithTheRulesChosenAfterwardsADrawCountsWhenAnyVariantGivesItTheProperty)
{
    // One sura drawn: under the chosen variant sura s holds s % 7 letters,
    // under the others s % 5 and s % 3; the claim is "divisible by 2".
    const CountedText chosen = qafText(QStringLiteral("a"), [](int s) { return s % 7; });
    const std::vector<CountedTextPtr> others{
        std::make_shared<const CountedText>(qafText(QStringLiteral("b"), [](int s) { return s % 5; })),
        std::make_shared<const CountedText>(qafText(QStringLiteral("c"), [](int s) { return s % 3; }))};
    const Claim claim = qafOverSuras({50}, {PropertyKind::DivisibleBy, 2});
    double exactAny = 0;
    double exactChosen = 0;
    for (int s = 1; s <= 114; ++s) {
        const auto even = [](int n) { return n != 0 && n % 2 == 0; };
        exactChosen += even(s % 7) ? 1 : 0;
        exactAny += even(s % 7) || even(s % 5) || even(s % 3) ? 1 : 0;
    }
    exactAny /= 114;
    exactChosen /= 114;
    const ChanceResult chance = estimateChance(chosen, claim, 4242, 20000, others);
    const AnyVariantChance &any = chance.anyVariant;
    EXPECT_EQ(any.variants, 3);
    EXPECT_EQ(any.draws, 20000);
    EXPECT_GE(any.hits, chance.hits);
    EXPECT_DOUBLE_EQ(chance.exactFraction, exactChosen);
    EXPECT_TRUE(any.interval.contains(exactAny)) << any.fraction << " exact " << exactAny;
    EXPECT_FALSE(any.interval.contains(exactChosen));
    EXPECT_DOUBLE_EQ(any.fraction, static_cast<double>(any.hits) / any.draws);

    // Without other variants both figures are the same draws.
    const ChanceResult alone = estimateChance(chosen, claim, 4242, 20000);
    EXPECT_EQ(alone.anyVariant.variants, 1);
    EXPECT_EQ(alone.anyVariant.hits, alone.hits);
    EXPECT_EQ(alone.hits, chance.hits);
}

TEST(ChanceEstimate, EveryShapeEvaluatesItsDrawsUnderTheOtherVariants)
{
    const CountedText chosen = test::hundredFourteenSuras();
    // The same text with one ق more in every sura.
    const CountedTextPtr other = std::make_shared<const CountedText>(
        qafText(QStringLiteral("other"), [](int s) { return (s * 7) % 23 + 1; }));
    Claim whole = qafOverSuras({});
    whole.scope.kind = ScopeKind::Whole;
    Claim run = qafOverSuras({});
    run.scope.kind = ScopeKind::Verses;
    run.scope.verses = {{{10, 1}, {14, 1}}};
    Claim total;
    total.quantity.kind = QuantityKind::TotalLetters;
    Claim word;
    word.quantity.kind = QuantityKind::Word;
    word.quantity.word = QStringLiteral("ب");
    for (const Claim &claim : {qafOverSuras({1, 2, 3}, {PropertyKind::DivisibleBy, 3}), whole, run, total, word}) {
        const ChanceResult chance = estimateChance(chosen, claim, 8, 3000, {other});
        EXPECT_EQ(chance.anyVariant.variants, 2) << claim.describe().toStdString();
        EXPECT_GT(chance.anyVariant.draws, 0) << claim.describe().toStdString();
        EXPECT_GE(chance.anyVariant.hits, chance.hits) << claim.describe().toStdString();
        EXPECT_LE(chance.anyVariant.hits, chance.anyVariant.draws) << claim.describe().toStdString();
    }
}

TEST(ChanceEstimate, DrawsOfZeroAreCountedApartAndNeverHave)
{
    // Only suras 1-10 hold the letter: most single suras drawn give 0.
    const CountedText text = qafText(QStringLiteral("a"), [](int s) { return s <= 10 ? 19 * (s % 2) : 0; });
    const ChanceResult chance = estimateChance(text, qafOverSuras({5}), 11, 5000);
    EXPECT_GT(chance.zeros, 4000);
    EXPECT_EQ(chance.hits + chance.zeros, chance.remainders[0]);
    EXPECT_DOUBLE_EQ(chance.exactFraction, 5.0 / 114);
    // "Equal to 0" is the one property an absent quantity has.
    const ChanceResult equalsZero = estimateChance(text, qafOverSuras({5}, {PropertyKind::Equals, 0}), 11, 5000);
    EXPECT_EQ(equalsZero.hits, equalsZero.zeros);
}

TEST(ChanceEstimate, TheHistogramShowsWhatThePropertyTests)
{
    const CountedText text = test::hundredFourteenSuras();
    struct Case
    {
        ClaimProperty property;
        HistogramKind kind;
    };
    const Case cases[] = {{{PropertyKind::DivisibleBy, 7}, HistogramKind::Remainders},
                          {{PropertyKind::DivisibleBy, 1001}, HistogramKind::Remainders},
                          {{PropertyKind::Equals, 30}, HistogramKind::AroundValue},
                          {{PropertyKind::Prime, 0}, HistogramKind::Prime}};
    for (const Case &c : cases) {
        const ChanceResult chance = estimateChance(text, qafOverSuras({42, 50}, c.property), 3, 4000);
        const ChanceHistogram &h = chance.histogram;
        const std::string name = c.property.describe().toStdString();
        EXPECT_EQ(h.kind, c.kind) << name;
        ASSERT_EQ(h.bars.size(), h.from.size()) << name;
        ASSERT_EQ(h.bars.size(), h.to.size()) << name;
        EXPECT_EQ(histogramLabels(h).size(), static_cast<qsizetype>(h.bars.size())) << name;
        qint64 all = 0;
        for (qint64 n : h.bars)
            all += n;
        EXPECT_EQ(all, 4000) << name;
        // The marked bar holds exactly the draws with the property, and the draws of 0 where 0 falls in it.
        const qint64 zerosThere = h.from[h.marked] <= 0 && h.to[h.marked] >= 0 && c.kind != HistogramKind::Prime
            ? chance.zeros
            : 0;
        EXPECT_EQ(h.bars[static_cast<std::size_t>(h.marked)], chance.hits + zerosThere) << name;
        if (c.kind == HistogramKind::Remainders) {
            EXPECT_EQ(chance.modulus, c.property.number) << name;
            EXPECT_EQ(h.to.back(), c.property.number - 1) << name;
        } else {
            EXPECT_EQ(chance.modulus, 0) << name;
            EXPECT_TRUE(chance.remainders.empty()) << name;
        }
        if (c.kind == HistogramKind::AroundValue) {
            EXPECT_EQ(h.from[h.marked], 30) << name;
            EXPECT_EQ(h.to[h.marked], 30) << name;
        }
    }
}

// Words "wN" occurring N times for N in `counts`, spread over 114 suras.
CountedText wordText(const std::vector<int> &counts)
{
    std::vector<QString> suras(114);
    int at = 0;
    for (std::size_t w = 0; w < counts.size(); ++w) {
        // Each form is its own run of the letter ب with a distinct ending.
        const QString form = QString(static_cast<qsizetype>(1 + w / 26), QChar(0x0628))
            + QChar(0x0627 + static_cast<int>(w % 26));
        for (int i = 0; i < counts[w]; ++i)
            suras[static_cast<std::size_t>(at++ % 114)] += form + QLatin1Char(' ');
    }
    std::vector<SourceVerse> verses;
    for (int s = 1; s <= 114; ++s)
        verses.push_back({s, 1, suras[static_cast<std::size_t>(s - 1)]});
    return test::fixtureText(QStringLiteral("words"), verses);
}

TEST(ChanceEstimate, AWordIsComparedWithFormsOfASimilarFrequency)
{
    // 200 forms: form i occurs i + 1 times.
    std::vector<int> counts;
    for (int i = 0; i < 200; ++i)
        counts.push_back(i + 1);
    const CountedText text = wordText(counts);
    const std::vector<WordFigure> figures = wordFigures(text, false);
    ASSERT_EQ(figures.size(), 200u);
    struct Case
    {
        int claimed;       // the count of the claimed form
        double offered;    // the forms of its band
        const char *shape; // what the shape says of the band
    };
    const Case cases[] = {
        {100, 151, "151 forms that occur 50 to 200 times (half to double the claim's 100)"},
        {10, 50, "50 forms whose counts are nearest to the claim's 10 (1 to 50 times)"},
    };
    for (const Case &c : cases) {
        Claim claim;
        claim.quantity.kind = QuantityKind::Word;
        claim.quantity.word = std::find_if(figures.begin(), figures.end(), [&](const WordFigure &f) {
                                  return f.count == c.claimed;
                              })->form;
        const ChanceResult chance = estimateChance(text, claim, 1, 2000);
        EXPECT_EQ(chance.offered, c.offered) << c.claimed;
        EXPECT_TRUE(chance.shape.contains(QLatin1String(c.shape))) << chance.shape.toStdString();
        // Multiples of 19 among the counts of the band, counted by hand.
        double holding = 0;
        const int low = c.claimed == 100 ? 50 : 1;
        const int high = c.claimed == 100 ? 200 : 50;
        for (int n = low; n <= high; ++n)
            holding += n % 19 == 0 ? 1 : 0;
        EXPECT_EQ(chance.offeredHolding, holding) << c.claimed;
    }
}

TEST(ChanceEstimate, AWordFamilyIsComparedWithFamiliesOfASimilarFrequency)
{
    // 200 words X (none a particle and another word): word i occurs i + 1
    // times alone and as many times with و before it.
    std::vector<QString> suras(114);
    int at = 0;
    QStringList heads;
    for (int w = 0; w < 200; ++w) {
        const QString head = QString(static_cast<qsizetype>(1 + w / 26), QChar(0x0633)) + QChar(0x0627 + w % 26);
        heads.append(head);
        for (int i = 0; i <= w; ++i) {
            suras[static_cast<std::size_t>(at++ % 114)] += head + QLatin1Char(' ');
            suras[static_cast<std::size_t>(at++ % 114)] += QChar(0x0648) + head + QLatin1Char(' ');
        }
    }
    std::vector<SourceVerse> verses;
    for (int s = 1; s <= 114; ++s)
        verses.push_back({s, 1, suras[static_cast<std::size_t>(s - 1)]});
    const CountedText text = test::fixtureText(QStringLiteral("families"), verses);
    Claim claim;
    claim.quantity.kind = QuantityKind::Word;
    claim.quantity.match = WordMatch::Family;
    claim.quantity.word = heads[99]; // 100 alone and 100 with و: 200
    const ChanceResult chance = estimateChance(text, claim, 1, 2000, {std::make_shared<const CountedText>(text)});
    // Families of 100 to 400: the 151 heads counted 2(i + 1) in that band,
    // and the 101 forms with و (their own families) counted i + 1 in it.
    EXPECT_EQ(chance.offered, 252);
    EXPECT_TRUE(chance.shape.contains(QLatin1String("word family"))) << chance.shape.toStdString();
    EXPECT_TRUE(chance.shape.contains(QLatin1String("(half to double the claim's 200)"))) << chance.shape.toStdString();
    // The same text as the other variant: the same families, so the same hits.
    EXPECT_EQ(chance.anyVariant.hits, chance.hits);

    const FindResult found = findQuantities(text, FindShape::WordFamilies, {PropertyKind::Equals, 200});
    EXPECT_EQ(found.tried, 400);
    ASSERT_EQ(found.found.size(), 2u); // the family of word 99, and word 199 with و
    EXPECT_EQ(found.found[0].value, 200);
}

TEST(ChanceEstimate, AnyNumberOfLettersAnswersWithoutACrash)
{
    // Every letter of the 28 and three kept forms beside them.
    QStringList letters = test::letters28();
    std::vector<int> abjad = test::abjad28();
    for (const char *kept : {"أ", "ة", "ى"}) {
        letters.append(QString::fromUtf8(kept));
        abjad.push_back(1);
    }
    std::vector<SourceVerse> verses;
    for (int s = 1; s <= 114; ++s)
        verses.push_back({s, 1, letters.join(QString()).repeated(1 + s % 3)});
    const CountedText text = countVerses(QStringLiteral("kept"), QStringLiteral("kept"), verses, letters, abjad);
    for (int named : {28, 29, 31}) {
        for (const ScopeKind scope : {ScopeKind::Whole, ScopeKind::Suras}) {
            for (const QuantityKind kind : {QuantityKind::Letters, QuantityKind::Abjad, QuantityKind::SumSuraNumbers}) {
                Claim claim = qafOverSuras({42, 50});
                claim.scope.kind = scope;
                claim.quantity.kind = kind;
                claim.quantity.letters = letters.mid(0, named);
                const ChanceResult chance = estimateChance(text, claim, 2, 300,
                                                           {std::make_shared<const CountedText>(text)});
                const std::string name =
                    QStringLiteral("%1 letters, %2").arg(named).arg(claim.describe()).toStdString();
                // Over the whole text, naming every letter of the pool leaves one choice: the claim's own.
                const bool single = scope == ScopeKind::Whole && (named == 28 || named == 31);
                EXPECT_EQ(chance.estimable, !single) << name;
                EXPECT_EQ(chance.draws, single ? 0 : 300) << name;
                EXPECT_EQ(chance.anyVariant.draws > 0, !single) << name;
                if (scope == ScopeKind::Whole && named > 28) {
                    // Drawn from every letter the text counts.
                    EXPECT_EQ(chance.offered, static_cast<double>(binomial(31, named))) << name;
                }
            }
        }
    }
}

TEST(ChanceEstimate, AShapeOfOneQuantityIsNotEstimable)
{
    const CountedText text = test::hundredFourteenSuras();
    struct Case
    {
        const char *name;
        Claim claim;
        bool estimable;
        double offered;
    };
    // The sum of the numbers of the suras where any of the 28 letters
    // occurs: the only choice of 28 letters of 28 is the claim's own.
    Claim suraNumbers;
    suraNumbers.quantity.kind = QuantityKind::SumSuraNumbers;
    suraNumbers.quantity.letters = test::letters28();
    Claim allLetters = suraNumbers;
    allLetters.quantity.kind = QuantityKind::Letters;
    // One run of verses covers the whole text.
    Claim everyVerse = qafOverSuras({});
    everyVerse.scope.kind = ScopeKind::Verses;
    everyVerse.scope.verses = {{{1, 1}, {114, 1}}};
    Claim twoLetters = suraNumbers;
    twoLetters.quantity.letters = {QString::fromUtf8("ق"), QString::fromUtf8("ن")};
    const Case cases[] = {
        {"sum of sura numbers, 28 letters of 28", suraNumbers, false, 1},
        {"count of 28 letters of 28", allLetters, false, 1},
        {"every verse at once", everyVerse, false, 1},
        {"sum of sura numbers, 2 letters of 28", twoLetters, true, 378},
        {"ق in suras 42 and 50", qafOverSuras({42, 50}), true, 180348},
    };
    const std::vector<CountedTextPtr> others{std::make_shared<const CountedText>(text)};
    for (const Case &c : cases) {
        const ChanceResult chance = estimateChance(text, c.claim, 7, 1000, others);
        const AnyVariantChance &any = chance.anyVariant;
        EXPECT_EQ(chance.estimable, c.estimable) << c.name;
        EXPECT_EQ(any.estimable, c.estimable) << c.name;
        EXPECT_EQ(chance.offered, c.offered) << c.name;
        EXPECT_EQ(any.variants, 2) << c.name;
        if (c.estimable) {
            EXPECT_EQ(chance.draws, 1000) << c.name;
            EXPECT_EQ(any.draws, 1000) << c.name;
            EXPECT_TRUE(chance.why.reason.isEmpty()) << c.name;
            EXPECT_FALSE(chance.histogram.bars.empty()) << c.name;
            continue;
        }
        // Nothing drawn, nothing to show, and the reason in both languages.
        EXPECT_EQ(chance.draws, 0) << c.name;
        EXPECT_EQ(chance.hits, 0) << c.name;
        EXPECT_EQ(any.draws, 0) << c.name;
        EXPECT_TRUE(chance.histogram.bars.empty()) << c.name;
        EXPECT_TRUE(chance.remainders.empty()) << c.name;
        EXPECT_TRUE(chance.why.reason.contains(QLatin1String("one quantity only"))) << chance.why.reason.toStdString();
        EXPECT_FALSE(chance.why.reasonText.isEmpty()) << c.name;
        EXPECT_EQ(any.why, chance.why) << c.name;
        // What the text offers is still told: the claim's own quantity.
        EXPECT_TRUE(chance.offeredExact) << c.name;
    }
}

TEST(ChanceEstimate, AWordBandOfOneFormIsNotEstimable)
{
    std::vector<SourceVerse> verses;
    for (int s = 1; s <= 114; ++s)
        verses.push_back({s, 1, QString::fromUtf8("قل قل")});
    const CountedText text = test::fixtureText(QStringLiteral("one-word"), verses);
    Claim claim;
    claim.quantity.kind = QuantityKind::Word;
    claim.quantity.word = QString::fromUtf8("قل");
    const ChanceResult chance = estimateChance(text, claim, 3, 500);
    EXPECT_FALSE(chance.estimable);
    EXPECT_EQ(chance.offered, 1);
    EXPECT_EQ(chance.draws, 0);
    EXPECT_FALSE(chance.anyVariant.estimable);
}

TEST(ChanceEstimate, TheFigureWithTheRulesChosenAfterwardsNeedsEnoughDrawsEvaluated)
{
    // Fourteen letters of 28 summed by verse numbers are counted afresh for
    // each set drawn, under each of 300 variants: the work allowed covers
    // fewer than kAnyVariantMinDraws draws.
    const CountedText text = test::hundredFourteenSuras();
    Claim claim;
    claim.quantity.kind = QuantityKind::SumVerseNumbers;
    claim.quantity.letters = test::letters28().mid(0, 14);
    const std::vector<CountedTextPtr> others(299, std::make_shared<const CountedText>(text));
    const ChanceResult chance = estimateChance(text, claim, 5, 300, others);
    EXPECT_TRUE(chance.estimable);
    EXPECT_EQ(chance.draws, 300);
    const AnyVariantChance &any = chance.anyVariant;
    EXPECT_EQ(any.variants, 300);
    EXPECT_GT(any.draws, 0);
    EXPECT_LT(any.draws, kAnyVariantMinDraws);
    EXPECT_FALSE(any.estimable);
    EXPECT_TRUE(any.why.reason.contains(QStringLiteral("only %1 of the 300 draws").arg(any.draws)))
        << any.why.reason.toStdString();
    EXPECT_FALSE(any.why.reasonText.isEmpty());

    // One letter: 28 sets, each counted once under each variant, so every draw is evaluated.
    claim.quantity.letters = {QString::fromUtf8("ق")};
    const ChanceResult one = estimateChance(text, claim, 5, 300, others);
    EXPECT_EQ(one.anyVariant.draws, 300);
    EXPECT_TRUE(one.anyVariant.estimable);
}

// Verses of two words each: phrase i of `counts` ("سi صi", its words told
// apart by their endings) occurs counts[i] times, each in a verse of its
// own; the verses are spread over the 114 suras. `extra` is added to each
// phrase's count.
CountedText pairText(const QString &variant, const std::vector<int> &counts, int extra = 0)
{
    std::vector<std::vector<QString>> suras(114);
    int at = 0;
    for (std::size_t p = 0; p < counts.size(); ++p) {
        const QString ending = QString(static_cast<qsizetype>(1 + p / 26), QChar(0x0628))
            + QChar(0x0627 + static_cast<int>(p % 26));
        const QString phrase = QChar(0x0633) + ending + QLatin1Char(' ') + QChar(0x0635) + ending;
        for (int i = 0; i < counts[p] + extra; ++i)
            suras[static_cast<std::size_t>(at++ % 114)].push_back(phrase);
    }
    std::vector<SourceVerse> verses;
    for (int s = 1; s <= 114; ++s) {
        int aya = 0;
        for (const QString &phrase : suras[static_cast<std::size_t>(s - 1)])
            verses.push_back({s, ++aya, phrase});
    }
    return test::fixtureText(variant, verses);
}

TEST(PhraseFigures, RunsOfConsecutiveWordsWithinAVerse)
{
    // "ا ب" twice in the first verse and once in the second; "ب ا" only
    // within the first; the last word of a verse and the first of the next
    // ("ب ت") never make a run.
    const CountedText text = test::fixtureText(
        QStringLiteral("runs"), {test::verse(1, 1, "ا ب ا ب"), test::verse(1, 2, "ت ا ب"), test::verse(2, 1, "إب")});
    const PhraseRuns pairs(text, 2, false);
    std::vector<WordFigure> named = pairs.figures();
    for (std::size_t i = 0; i < named.size(); ++i)
        named[i].form = pairs.form(i);
    ASSERT_EQ(named.size(), 3u);
    const auto figure = [&](const char *form) {
        const auto at = std::find_if(named.begin(), named.end(),
                                     [&](const WordFigure &f) { return f.form == QString::fromUtf8(form); });
        return at == named.end() ? WordFigure{} : *at;
    };
    EXPECT_EQ(figure("ا ب").count, 3);
    EXPECT_EQ(figure("ا ب").verseNumbers, 1 + 2);
    EXPECT_EQ(figure("ا ب").suraNumbers, 1);
    EXPECT_EQ(figure("ب ا").count, 1);
    EXPECT_EQ(figure("ت ا").count, 1);
    EXPECT_EQ(figure("ب ت").count, 0);
    // Runs longer than a verse are none; with folding, إب is not part of any run.
    EXPECT_TRUE(PhraseRuns(text, 5, false).figures().empty());
    EXPECT_EQ(PhraseRuns(text, 3, false).figures().size(), 3u); // ا ب ا, ب ا ب, ت ا ب

    // The same pairs counted in another text, by their words.
    const CountedText other = test::fixtureText(
        QStringLiteral("other"), {test::verse(1, 1, "ا ب"), test::verse(3, 4, "ب ا ب ا"), test::verse(4, 1, "ا")});
    PhraseFigureScanner scanner({QString::fromUtf8("ا ب").split(QLatin1Char(' ')),
                                 QString::fromUtf8("ب ا").split(QLatin1Char(' ')),
                                 QString::fromUtf8("ت ا").split(QLatin1Char(' '))},
                                false);
    EXPECT_EQ(scanner.countsIn(other), (std::vector<qint64>{2, 2, 0}));
    const std::vector<WordFigure> there = scanner.figuresIn(other);
    EXPECT_EQ(there[0].verseNumbers, 1 + 4);
    EXPECT_EQ(there[0].suraNumbers, 1 + 3);
    EXPECT_EQ(scanner.countsIn(text), (std::vector<qint64>{3, 1, 1}));
}

TEST(ChanceEstimate, APhraseIsComparedWithPhrasesOfAsManyWordsAndASimilarFrequency)
{
    // 120 phrases of two words: phrase i occurs i + 1 times.
    std::vector<int> counts;
    for (int i = 0; i < 120; ++i)
        counts.push_back(i + 1);
    const CountedText text = pairText(QStringLiteral("pairs"), counts);
    struct Case
    {
        int claimed;       // the count of the claimed phrase
        int low, high;     // the counts of its band
        const char *shape; // what the shape says of the band
    };
    const Case cases[] = {
        {40, 20, 80,
         "from the 61 phrases of 2 words (within a verse) that occur 20 to 80 times (half to double the "
         "claim's 40)"},
        {5, 1, 50,
         "from the 50 phrases of 2 words (within a verse) whose counts are nearest to the claim's 5 (1 to 50 "
         "times)"},
    };
    for (const Case &c : cases) {
        const std::size_t p = static_cast<std::size_t>(c.claimed - 1);
        const QString ending = QString(static_cast<qsizetype>(1 + p / 26), QChar(0x0628))
            + QChar(0x0627 + static_cast<int>(p % 26));
        Claim claim;
        claim.quantity.kind = QuantityKind::Word;
        claim.quantity.match = WordMatch::Phrase;
        claim.quantity.word = QChar(0x0633) + ending + QLatin1Char(' ') + QChar(0x0635) + ending;
        ASSERT_EQ(evaluateClaim(text, claim.quantity, claim.scope), c.claimed);
        // Under the other variant every phrase occurs once more.
        const CountedTextPtr other = std::make_shared<const CountedText>(
            pairText(QStringLiteral("pairs+one-more"), counts, 1));
        const ChanceResult chance = estimateChance(text, claim, 12, 10000, {other});
        EXPECT_TRUE(chance.shape.contains(QLatin1String(c.shape))) << chance.shape.toStdString();
        EXPECT_TRUE(chance.shapeText.contains(QString::number(c.high))) << chance.shapeText.toStdString();
        EXPECT_TRUE(chance.offeredShape.contains(QLatin1String("phrase of 2 words")))
            << chance.offeredShape.toStdString();
        EXPECT_EQ(chance.offered, c.high - c.low + 1) << c.claimed;
        // Multiples of 19 among the band's counts, and among them plus one.
        double holding = 0;
        double holdingAny = 0;
        for (int n = c.low; n <= c.high; ++n) {
            holding += n % 19 == 0 ? 1 : 0;
            holdingAny += n % 19 == 0 || (n + 1) % 19 == 0 ? 1 : 0;
        }
        EXPECT_EQ(chance.offeredHolding, holding) << c.claimed;
        EXPECT_DOUBLE_EQ(chance.exactFraction, holding / chance.offered) << c.claimed;
        EXPECT_TRUE(chance.interval.contains(chance.exactFraction)) << c.claimed;
        const AnyVariantChance &any = chance.anyVariant;
        EXPECT_TRUE(any.estimable);
        EXPECT_TRUE(any.interval.contains(holdingAny / chance.offered))
            << c.claimed << ": " << any.fraction << " exact " << holdingAny / chance.offered;
        EXPECT_FALSE(any.interval.contains(chance.exactFraction)) << c.claimed;
    }
}

} // namespace
} // namespace velmora::claims
