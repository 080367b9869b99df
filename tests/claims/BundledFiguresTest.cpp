// Figures of the bundled profiles under a few variants, through the same
// source the program and velmora-query use.

#include "claims/ChanceEstimate.h"
#include "claims/ProfileVariants.h"
#include "claims/TextComparison.h"
#include "claims/VariantTable.h"

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

// Evaluates claims on the bundled profiles and compares the results with fixed figures or with a
// second way of reaching them. One ProfileVariants, filled from two folders, is shared by the
// suite through a static pointer, and the tests ask it for texts by variant name such as
// "tanzil+basmala=count". value() builds a quantity and a scope from plain arguments and hands
// them to evaluateClaim. Tests on words, left-out verses, whole-text comparison or chance build
// their claims and fetch their texts themselves.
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
        // The pointer is cleared as well as deleted, so a repeated run of the suite starts from
        // null and not from a dangling address.
        delete s_source;
        s_source = nullptr;
    }

    // An empty letters string or sura list leaves that part of the quantity or scope at its
    // default, which is how the totals ask for the whole text. Letters are separated by single
    // spaces.
    static qint64 value(const char *variant, QuantityKind kind, const char *letters, std::vector<int> suras)
    {
        ClaimQuantity quantity;
        quantity.kind = kind;
        // Splitting an empty string would give a list holding one empty string, not an empty list,
        // so the split is skipped.
        if (*letters)
            quantity.letters = QString::fromUtf8(letters).split(QLatin1Char(' '));
        ClaimScope scope;
        if (!suras.empty()) {
            scope.kind = ScopeKind::Suras;
            scope.suras = std::move(suras);
        }
        // Only letter, total and abjad kinds come through here; the tests on a word fetch their
        // text with true as the second argument instead.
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
    // The first three rows take suras 42 and 50 alone and then together, 57 + 57 = 114, so a
    // letter credited to the wrong sura cannot hide in the sum.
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
    // EXPECT lets the remaining rows run after a mismatch, and the streamed variant and letters
    // name the row that failed.
    for (const Case &c : cases)
        EXPECT_EQ(value(c.variant, c.kind, c.letters, c.suras), c.expected) << c.variant << " " << c.letters;
}

// Differences between two variants isolate what the switch adds: 112 * 4 = 448 words and 112 * 19
// = 2128 letters. Sura 1 is outside the 112 because its basmala is already a numbered verse, and
// sura 9 because it has none.
TEST_F(BundledFigures, CountingTheBasmalasAddsItsWordsAndLettersToTheHundredAndTwelveSuras)
{
    // بسم الله الرحمن الرحيم: 4 words and 19 letters, heading suras 2-114 but 9.
    EXPECT_EQ(value("tanzil+basmala=count", QuantityKind::TotalWords, "", {})
                  - value("tanzil", QuantityKind::TotalWords, "", {}),
              112 * 4);
    EXPECT_EQ(value("tanzil+basmala=count", QuantityKind::TotalLetters, "", {})
                  - value("tanzil", QuantityKind::TotalLetters, "", {}),
              112 * 19);
    // The added basmalas carry no verse number, so they must raise words and letters but leave the
    // verse total alone.
    EXPECT_EQ(value("tanzil+basmala=count", QuantityKind::TotalVerses, "", {}), 6236);
}

TEST_F(BundledFigures, KeepingALetterApartLeavesTheAbjadSumOfTheTextAsItIs)
{
    // Each kept form is worth the letter it is written on or stands for,
    // so only the letters a rule drops or turns into another letter change
    // the sum: ء kept adds alef's 1 a hamza, ة as ت adds 400 - 5 each.
    const qint64 base = value("tanzil", QuantityKind::Abjad, "", {});
    for (const char *variant : {"tanzil+hamza=keep", "tanzil+maksura=keep", "tanzil+marbuta=keep", "tanzil+wasla=keep",
                                "madina+hamza=keep+marbuta=keep"}) {
        // Taking the part before the first plus gives the plain profile to compare with:
        // "madina+hamza=keep+marbuta=keep" is measured against "madina", not against tanzil's
        // base.
        const QString profile = QString::fromUtf8(variant).section(QLatin1Char('+'), 0, 0);
        EXPECT_EQ(value(variant, QuantityKind::Abjad, "", {}),
                  value(profile.toUtf8().constData(), QuantityKind::Abjad, "", {}))
            << variant;
    }
    // The count is taken under the variant that keeps ء as a letter of its own, since that is
    // where the added letters can be counted.
    const qint64 hamzas = value("tanzil+hamza-alone=keep", QuantityKind::Letters, "ء", {});
    // With a count of zero the next check would hold even if the switch did nothing.
    EXPECT_GT(hamzas, 0);
    EXPECT_EQ(value("tanzil+hamza-alone=keep", QuantityKind::Abjad, "", {}), base + hamzas);
    // Counted under marbuta=keep, because under marbuta=ta the letter has already become ت and
    // cannot be told from the other ت. Ten of them would raise the sum by 10 * 395 = 3950.
    const qint64 marbutas = value("tanzil+marbuta=keep", QuantityKind::Letters, "ة", {});
    EXPECT_GT(marbutas, 0);
    EXPECT_EQ(value("tanzil+marbuta=ta", QuantityKind::Abjad, "", {}), base + marbutas * (400 - 5));
}

TEST_F(BundledFigures, TheFamilyOfAllahWithoutTheTwoLastVersesOfSuraNine)
{
    const CountedTextPtr text = s_source->text(QStringLiteral("tanzil"), true);
    ClaimScope scope;
    // This is one range given by its first and last verse, both included, so exactly two verses
    // leave the scope.
    scope.except = {{{9, 128}, {9, 129}}};
    const std::vector<std::size_t> verses = scopeVerses(*text, scope);
    // The exclusion is checked by itself first, so that a wrong sum below can be put down to the
    // counting and not to the scope.
    EXPECT_EQ(verses.size(), text->verseCount() - 2);
    qint64 sum = 0;
    QStringList forms;
    for (const FormCount &form : wordFamily(*text, QString::fromUtf8("الله"), verses)) {
        sum += form.count;
        forms.append(form.form);
    }
    EXPECT_EQ(sum, 2698);
    // These prefixed forms must be present, but the list may hold others too; the sum above is
    // what bounds the family as a whole.
    for (const char *form : {"الله", "والله", "بالله", "لله", "ولله", "تالله", "فالله", "فلله"})
        EXPECT_TRUE(forms.contains(QString::fromUtf8(form))) << form;
    // The two verses left out hold the word once (9:129).
    ClaimQuantity allah;
    allah.kind = QuantityKind::Word;
    allah.word = QString::fromUtf8("الله");
    allah.match = WordMatch::Family;
    // The same family is counted here by evaluateClaim over the default scope instead of by adding
    // up wordFamily's list, and 2698 + 1 = 2699 ties the two together.
    EXPECT_EQ(evaluateClaim(*text, allah, {}), 2699);
}

// The table counts a word claim's variants by their words' indexes, over
// the cores; each row must be what the claim gives counted verse by verse
// in that variant's text.
TEST_F(BundledFigures, EveryRowOfAWordClaimIsTheClaimCountedVerseByVerse)
{
    struct Case
    {
        const char *word;
        WordMatch match;
        bool except;
    };
    const Case cases[] = {
        {"الله", WordMatch::Family, true},
        {"الله", WordMatch::Forms, false},
        {"الرحمن,الرحيم,رحمة", WordMatch::Forms, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        Claim claim;
        claim.quantity.kind = QuantityKind::Word;
        claim.quantity.word = QString::fromUtf8(c.word);
        claim.quantity.match = c.match;
        if (c.except)
            claim.scope.except = {{{9, 128}, {9, 129}}};
        const VariantTable table = tabulateVariants(*s_source, claim, QStringLiteral("tanzil"));
        // A short table would make the loop below pass while comparing little, so too few rows end
        // the test here.
        ASSERT_GT(table.rows.size(), 50U);
        for (const VariantRow &row : table.rows) {
            const CountedTextPtr text = s_source->text(row.variant, true);
            // The scope is resolved anew on each row's own text, and the evaluator then walks
            // those verses, which gives a count that does not come from the table.
            const qint64 expected = QuantityEvaluator(*text, claim.quantity).evaluate(scopeVerses(*text, claim.scope));
            EXPECT_EQ(row.value, expected) << row.variant.toStdString();
        }
        // Zeros on both sides would satisfy every row check, so the claim must also count
        // something.
        EXPECT_GT(table.value, 0);
    }
}

TEST_F(BundledFigures, ComparisonTotalIsTheDifferenceOfTheProfilesTotals)
{
    const CountedTextPtr tanzil = s_source->text(QStringLiteral("tanzil"), false);
    const CountedTextPtr madina = s_source->text(QStringLiteral("madina"), false);
    const TextComparison comparison = compareTexts(*tanzil, *madina);
    // The total from the comparison is checked against two separate evaluations, first text minus
    // second, so a swapped sign would show too.
    EXPECT_EQ(comparison.totalDifference(),
              value("tanzil", QuantityKind::TotalLetters, "", {})
                  - value("madina", QuantityKind::TotalLetters, "", {}));
    // If the two profiles were identical, the other checks would reduce to 0 = 0; at least one
    // differing verse rules that out.
    EXPECT_FALSE(comparison.verses.empty());
    // For each letter the signed differences of the 114 suras must add up to the difference of the
    // totals; +2 in one sura and -2 in another cancel to 0 on both sides of the check.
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
    // There are 114 * 113 / 2 = 6441 pairs of suras, and 28 * 6441 = 180348 choices of a letter
    // with a pair.
    EXPECT_EQ(chance.offered, 180348.0);
    EXPECT_TRUE(chance.offeredExact);
    // The interval comes from random draws, so the fixed seed 7 is what makes this check give the
    // same answer on each run.
    EXPECT_TRUE(chance.interval.contains(chance.exactFraction));
}

TEST_F(BundledFigures, TheBasmalaPhraseIsComparedWithPhrasesOfFourWords)
{
    // Counted with the unnumbered basmalas, as its proponents count it.
    Claim claim;
    claim.quantity.kind = QuantityKind::Word;
    claim.quantity.match = WordMatch::Phrase;
    claim.quantity.word = QString::fromUtf8("بسم الله الرحمن الرحيم");
    const CountedTextPtr text = s_source->text(QStringLiteral("tanzil+basmala=count"), true);
    // The 114 are the 112 unnumbered basmalas and the two inside numbered verses, 1:1 and 27:30.
    // The rest of the test relies on this figure, hence the ASSERT.
    ASSERT_EQ(evaluateClaim(*text, claim.quantity, claim.scope), 114);
    const std::vector<CountedTextPtr> others{s_source->text(QStringLiteral("tanzil"), true),
                                             s_source->text(QStringLiteral("madina+basmala=count"), true)};
    // Seed 19 and 4000 draws; the texts in others are the further variants that the anyVariant
    // figure looks at.
    const ChanceResult chance = estimateChance(*text, claim, 19, 4000, others);
    EXPECT_TRUE(chance.estimable);
    EXPECT_TRUE(chance.shape.contains(QLatin1String("phrase of 4 consecutive words"))) << chance.shape.toStdString();
    EXPECT_TRUE(chance.shape.contains(QLatin1String("claim's 114"))) << chance.shape.toStdString();
    // At least the 50 nearest phrases; the basmala itself among them holds.
    EXPECT_GE(chance.offered, 50);
    EXPECT_GE(chance.offeredHolding, 1);
    // A share of phrases, not of single words: neither none nor most of them.
    EXPECT_GT(chance.exactFraction, 0);
    EXPECT_LT(chance.exactFraction, 0.25);
    EXPECT_GT(chance.hits, 0);
    EXPECT_TRUE(chance.interval.contains(chance.exactFraction));
    EXPECT_TRUE(chance.anyVariant.estimable);
    EXPECT_EQ(chance.anyVariant.draws, 4000);
    // A draw that holds in the claim's own text also counts as holding in some variant, so this
    // figure can equal the plain one but not fall below it.
    EXPECT_GE(chance.anyVariant.hits, chance.hits);
}

} // namespace
} // namespace velmora::claims
