// Claims by lemma and root on the bundled uthmani profile, whose
// morphology table is the corpus's own analysis word for word: the figures
// worked out from the corpus's feature files.

#include "claims/ClaimAnswer.h"
#include "claims/ClaimParsing.h"
#include "claims/ProfileVariants.h"
#include "claims/VariantTable.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

// Evaluates claims by lemma and root on the uthmani profile and compares them with fixed counts.
// stemClaim turns a table row, typed in Arabic or Latin letters, into a Claim by way of
// readStemText, and the tests hand it to evaluateClaim, tabulateVariants or checkClaim. The source
// is shared by the suite through a static pointer and also holds the data folder's profiles, so
// claims meet profiles that may lack a morphology table.
QString uthmaniFolder()
{
    // The trailing slash matters: the test for Morphology.cds appends the file name directly.
    return QStringLiteral(VELMORA_DAT_DIR "/../Profiles/uthmani/");
}

class BundledStemFigures : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_source = new ProfileVariants;
        s_source->addFolder(QStringLiteral(VELMORA_DAT_DIR));
        s_source->addFolder(uthmaniFolder());
    }
    static void TearDownTestSuite()
    {
        delete s_source;
        s_source = nullptr;
    }
    static ProfileVariants *s_source;
};

ProfileVariants *BundledStemFigures::s_source = nullptr;

// An empty number or except sets no restriction. stemClaim does not read expected, so tests that
// check the count in another way pass 0 for it.
struct StemFigure
{
    WordMatch match;
    const char *typed; // as a user types it
    const char *number;
    bool noAffixes;
    const char *except; // verses left out
    qint64 expected;
};

// A row that cannot be read records a failure but still yields a claim; ASSERT is not possible
// here because the function returns a value.
Claim stemClaim(const StemFigure &c)
{
    Claim claim;
    claim.quantity.kind = QuantityKind::Word;
    claim.quantity.match = c.match;
    const TypedReading read = readStemText(QString::fromUtf8(c.typed), c.match);
    EXPECT_TRUE(read.ok()) << c.typed << ": " << read.fault.toStdString();
    // value(0) gives an empty word when nothing was read, where plain indexing would run past the
    // end.
    claim.quantity.word = read.items.value(0);
    claim.quantity.number = QString::fromLatin1(c.number);
    claim.quantity.noAffixes = c.noAffixes;
    // The result is dereferenced unchecked, so a non-empty except must be a valid verse list, such
    // as "9:128-129" for two verses.
    if (*c.except)
        claim.scope.except = *parseVerseList(QString::fromLatin1(c.except));
    return claim;
}

TEST_F(BundledStemFigures, TheProfileCarriesItsMorphologyTable)
{
    EXPECT_TRUE(QFileInfo::exists(uthmaniFolder() + QStringLiteral("Morphology.cds")));
    // The file on disk and the source's own answer are checked separately, since a table can be
    // present without having been picked up.
    EXPECT_TRUE(s_source->hasMorphology(QStringLiteral("uthmani")));
}

TEST_F(BundledStemFigures, TheCorpusFiguresOfTheLemmasAndRoots)
{
    // The numbers of يوم add up to its lemma, 375 + 3 + 27 = 405, while the 70 of يومئذ belong to
    // a lemma of their own. Rows that repeat a figure do so through another spelling: vowelled,
    // transliterated, or a root written with or without spaces.
    const StemFigure cases[] = {
        {WordMatch::Lemma, "الله", "", false, "", 2699},
        {WordMatch::Lemma, "{ll~ah", "", false, "", 2699},
        {WordMatch::Lemma, "الله", "", false, "9:128-129", 2698},
        {WordMatch::Lemma, "يوم", "", false, "", 405},
        {WordMatch::Lemma, "yawom", "singular", false, "", 375},
        {WordMatch::Lemma, "يَوْم", "dual", false, "", 3},
        {WordMatch::Lemma, "يوم", "plural", false, "", 27},
        {WordMatch::Lemma, "يومئذ", "", false, "", 70},
        {WordMatch::Root, "ي و م", "", false, "", 405},
        {WordMatch::Root, "ywm", "", false, "", 405},
        {WordMatch::Lemma, "شهر", "", false, "", 21},
        {WordMatch::Lemma, "شهر", "singular", false, "", 12},
        // The article kept, every other prefix and suffix left out.
        {WordMatch::Lemma, "يوم", "", true, "", 302},
    };
    for (const StemFigure &c : cases) {
        const Claim claim = stemClaim(c);
        EXPECT_EQ(evaluateClaim(*s_source->morphologyText(QStringLiteral("uthmani")), claim.quantity, claim.scope),
                  c.expected)
            << c.typed << " " << c.number << (c.noAffixes ? " no affixes" : "") << " " << c.except;
    }
}

TEST_F(BundledStemFigures, TheDayInTheSingularListsItsFormsAndIsTriedUnderTheProfilesWithAMorphology)
{
    Claim claim = stemClaim({WordMatch::Lemma, "يوم", "singular", false, "", 0});
    // The stated 365 differs from the 375 counted on purpose: the answer must give the real count
    // and say that the property fails.
    claim.property = {PropertyKind::Equals, 365};
    const ClaimAnswer answer = checkClaim(*s_source, claim, QStringLiteral("uthmani"), 19, 1000);
    EXPECT_EQ(answer.variants.value, 375);
    EXPECT_FALSE(answer.variants.holds);
    qint64 sum = 0;
    for (const FormCount &form : answer.forms)
        sum += form.count;
    EXPECT_EQ(sum, 375);
    // front() on an empty vector is undefined, so an empty list must end the test before the next
    // line.
    ASSERT_FALSE(answer.forms.empty());
    EXPECT_EQ(answer.forms.front().form, QString::fromUtf8("يوم"));
    // Only the profiles with a morphology table are tried; tanzil is loaded
    // without one until the build projects it.
    for (const VariantRow &row : answer.variants.rows)
        EXPECT_TRUE(s_source->hasMorphology(row.variant)) << row.variant.toStdString();
    EXPECT_TRUE(answer.chance.estimable);
    EXPECT_TRUE(answer.chance.anyVariant.estimable);
    // The rows include the chosen variant, so the any-variant figure has to cover exactly as many
    // variants as the table has rows.
    EXPECT_EQ(answer.chance.anyVariant.variants, static_cast<int>(answer.variants.rows.size()));
    // The range runs from half to double the count, 375 / 2 = 187.5 and 375 * 2 = 750. With fewer
    // than 50 lemmas in it, the nearest 50 are offered instead.
    EXPECT_EQ(answer.chance.offered, 50); // the 50 lemmas nearest to 375: fewer than 50 occur 188 to 750 times
}

TEST_F(BundledStemFigures, CountingTheBasmalasAddsTheirAnalysesAsThoseOfTheFirstVerse)
{
    Claim claim = stemClaim({WordMatch::Lemma, "الله", "", false, "", 0});
    claim.property = {PropertyKind::Equals, 2699};
    const VariantTable table = tabulateVariants(*s_source, claim, QStringLiteral("uthmani"));
    bool sawBasmala = false;
    for (const VariantRow &row : table.rows) {
        const bool basmala = row.variant.contains(QStringLiteral("basmala=count"));
        sawBasmala = sawBasmala || basmala;
        // Each of the 112 unnumbered basmalas holds the lemma once, so those rows give 2699 + 112
        // = 2811, and a row without the switch must not move.
        EXPECT_EQ(row.value, basmala ? 2699 + 112 : 2699) << row.variant.toStdString();
    }
    // Without this, a table that never tried the switch would pass the loop on its plain rows
    // alone.
    EXPECT_TRUE(sawBasmala);
    // An empty list yields an empty string here, so a missing decisive switch fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(table.decisive.value(0), QStringLiteral("basmala=count"));
}

TEST_F(BundledStemFigures, ALemmaTheTableLacksNamesTheNearestAndAProfileWithoutOneSaysSo)
{
    Claim claim;
    claim.quantity.kind = QuantityKind::Word;
    claim.quantity.match = WordMatch::Lemma;
    // This word is one letter away from يوم, which the message is therefore expected to suggest.
    claim.quantity.word = QString::fromUtf8("يوو");
    try {
        tabulateVariants(*s_source, claim, QStringLiteral("uthmani"));
        // Reached only when nothing was thrown. FAIL records the failure and returns, so the catch
        // below cannot swallow it.
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QString::fromUtf8("يوم"))) << error.message().toStdString();
    }
    // When tanzil does have a morphology table no error is due, and this half is skipped.
    if (!s_source->hasMorphology(QStringLiteral("tanzil"))) {
        claim.quantity.word = QString::fromUtf8("يوم");
        try {
            tabulateVariants(*s_source, claim, QStringLiteral("tanzil"));
            FAIL() << "no error";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), noMorphologyMessage(QStringLiteral("tanzil")));
        }
    }
}

} // namespace
} // namespace velmora::claims
