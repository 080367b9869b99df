// Claims by lemma and root on a small text with a morphology table made by
// the table's own writer: what is counted, what narrows it, the unnumbered
// basmala, the segment split over two words, and the faults.

#include "ClaimFixture.h"

#include "claims/ChanceEstimate.h"
#include "claims/ClaimCommandLine.h"
#include "claims/ClaimParsing.h"
#include "claims/FindQuantities.h"
#include "claims/MorphologyWords.h"
#include "claims/VariantTable.h"
#include "claims/WordFigures.h"
#include "morphology/MorphologyTable.h"

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// The defaults suit prefixes and suffixes, which have no lemma, root or number here. part is 2
// just for the second half of the stem that crosses a word boundary. The node is left to
// segments().
MorphologySegment segment(int sura, int verse, int word, const char *text, SegmentRole role, const char *pos,
                          const char *lemma = "", const char *root = "",
                          GrammaticalNumber number = GrammaticalNumber::None, int part = 1)
{
    MorphologySegment s;
    s.sura = sura;
    s.verse = verse;
    s.word = word;
    s.part = part;
    s.text = u8(text);
    s.role = role;
    s.pos = QString::fromLatin1(pos);
    s.lemma = u8(lemma);
    s.root = u8(root);
    s.number = number;
    return s;
}

// 1:1 بسم الله; 2:1 اليوم يومين وأياما; 2:2 يومئذ يومهم; 2:3 إل ياسين, whose
// one stem runs over both words (its second part in word 2).
std::vector<MorphologySegment> segments()
{
    using R = SegmentRole;
    using N = GrammaticalNumber;
    std::vector<MorphologySegment> s{
        segment(1, 1, 1, "بِ", R::Prefix, "preposition"),
        segment(1, 1, 1, "سْمِ", R::Stem, "noun", "ٱسْم", "سمو", N::Singular),
        segment(1, 1, 2, "ٱللَّهِ", R::Stem, "noun", "ٱللَّه", "أله", N::Singular),
        segment(2, 1, 1, "ٱلْ", R::Prefix, "determiner"),
        segment(2, 1, 1, "يَوْمَ", R::Stem, "noun", "يَوْم", "يوم", N::Singular),
        segment(2, 1, 2, "يَوْمَيْنِ", R::Stem, "noun", "يَوْم", "يوم", N::Dual),
        segment(2, 1, 3, "وَ", R::Prefix, "conjunction"),
        segment(2, 1, 3, "أَيَّامًا", R::Stem, "noun", "يَوْم", "يوم", N::Plural),
        segment(2, 2, 1, "يَوْمَئِذٍ", R::Stem, "noun", "يَوْمَئِذ", "يوم", N::Singular),
        segment(2, 2, 2, "يَوْمَ", R::Stem, "noun", "يَوْم", "يوم", N::Singular),
        segment(2, 2, 2, "هُمْ", R::Suffix, "pronoun"),
        segment(2, 3, 1, "إِلْ", R::Stem, "noun", "إِلْياس", "", N::Singular),
        segment(2, 3, 2, "يَاسِينَ", R::Stem, "noun", "إِلْياس", "", N::Singular, 2),
    };
    // Nodes run from 1 in the order of the list, so adding a segment in the middle renumbers those
    // after it.
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i].node = static_cast<int>(i) + 1;
    return s;
}

std::shared_ptr<const MorphologyWords> fixtureMorphology()
{
    // Goes through the table's writer and back through its reader, so the tests use morphology in
    // the form a stored table gives it.
    return std::make_shared<const MorphologyWords>(MorphologyWords::fromTable(morphologyTable(segments())));
}

// The text as counted, with the unnumbered basmala of sura 2 as a row of
// its own when `basmala`.
CountedText stemText(const QString &variant, bool basmala)
{
    std::vector<SourceVerse> verses{test::verse(1, 1, "بسم الله")};
    if (basmala)
        verses.push_back(test::verse(2, 0, "بسم الله"));
    verses.push_back(test::verse(2, 1, "اليوم يومين واياما"));
    verses.push_back(test::verse(2, 2, "يومئذ يومهم"));
    verses.push_back(test::verse(2, 3, "ال ياسين"));
    CountedText text = test::fixtureText(variant, verses);
    // fixtureText() attaches no morphology, which is why a text built without this step is refused
    // for lemma and root claims.
    text.morphology = fixtureMorphology();
    return text;
}

// An empty number means no narrowing, so a call with just a match and a name counts the stems of
// that lemma or root whatever their number or affixes.
ClaimQuantity stem(WordMatch match, const char *name, const char *number = "", bool noAffixes = false)
{
    ClaimQuantity q;
    q.kind = QuantityKind::Word;
    q.match = match;
    q.word = u8(name);
    q.number = QString::fromLatin1(number);
    q.noAffixes = noAffixes;
    return q;
}

struct StemCase
{
    WordMatch match;
    const char *name;
    const char *number;
    bool noAffixes;
    bool basmala;
    qint64 expected;
};

TEST(StemClaims, CountTheStemsOfTheLemmaOrRootAsNarrowed)
{
    // Lemma يوم has four stems: اليوم, يومين and وأياما in 2:1, يومهم in 2:2. Singular keeps اليوم
    // and يومهم; refusing affixes drops وأياما and يومهم and keeps the other two; both together
    // leave اليوم.
    const StemCase cases[] = {
        {WordMatch::Lemma, "يوم", "", false, false, 4},
        {WordMatch::Lemma, "يوم", "singular", false, false, 2},
        {WordMatch::Lemma, "يوم", "dual", false, false, 1},
        {WordMatch::Lemma, "يوم", "plural", false, false, 1},
        // The article is no affix; the conjunction and the pronoun are.
        {WordMatch::Lemma, "يوم", "", true, false, 2},
        {WordMatch::Lemma, "يوم", "singular", true, false, 1},
        {WordMatch::Lemma, "يومئذ", "", false, false, 1},
        // The root reaches يومئذ as well.
        {WordMatch::Root, "يوم", "", false, false, 5},
        // Marks and alef forms fold: الله is ٱللَّه.
        {WordMatch::Lemma, "الله", "", false, false, 1},
        {WordMatch::Lemma, "اللَّه", "", false, false, 1},
        // The unnumbered basmala counts as 1:1's words.
        {WordMatch::Lemma, "الله", "", false, true, 2},
        {WordMatch::Root, "اله", "", false, true, 2},
        // One stem over two words is one occurrence.
        {WordMatch::Lemma, "إلياس", "", false, false, 1},
        {WordMatch::Lemma, "يوم", "", false, true, 4},
    };
    for (const StemCase &c : cases) {
        const CountedText text = stemText(QStringLiteral("fixture"), c.basmala);
        const ClaimQuantity q = stem(c.match, c.name, c.number, c.noAffixes);
        // The empty scope takes in the whole text, here both suras. The message spells out the
        // case, as several share the same name.
        EXPECT_EQ(evaluateClaim(text, q, {}), c.expected)
            << c.name << " " << c.number << (c.noAffixes ? " no affixes" : "") << (c.basmala ? " basmala" : "");
    }
}

TEST(StemClaims, TheFormsCountedAreTheTextsWordsMostFrequentFirst)
{
    const CountedText text = stemText(QStringLiteral("fixture"), false);
    const ClaimQuantity q = stem(WordMatch::Lemma, "يوم");
    std::vector<FormCount> forms = stemForms(text, q, scopeVerses(text, {}));
    // The four stems are written in four different ways, so there are four forms of one occurrence
    // each, and their sum equals the count of the claim.
    ASSERT_EQ(forms.size(), 4u);
    qint64 sum = 0;
    QStringList names;
    for (const FormCount &form : forms) {
        sum += form.count;
        names.append(form.form);
    }
    EXPECT_EQ(sum, 4);
    EXPECT_TRUE(names.contains(u8("اليوم")) && names.contains(u8("يومين")) && names.contains(u8("واياما"))
                && names.contains(u8("يومهم")))
        << names.join(QLatin1Char(' ')).toStdString();

    // Where the text's words are not the table's, the word's own segments.
    CountedText other = test::fixtureText(QStringLiteral("fixture"), {test::verse(2, 1, "اليوم يومين")});
    other.morphology = fixtureMorphology();
    forms = stemForms(other, stem(WordMatch::Lemma, "يوم", "plural"), scopeVerses(other, {}));
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms.front().form, u8("وأياما"));
}

TEST(StemClaims, ANameTheTableLacksIsRefusedWithTheNearestItHolds)
{
    const CountedText text = stemText(QStringLiteral("fixture"), false);
    // Caught by hand and not with EXPECT_THROW, because the message is what matters: it must
    // repeat the name asked for and offer the nearest one known.
    try {
        checkStemKnown(text, stem(WordMatch::Lemma, "يوو"));
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(u8("يوم"))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(u8("يوو"))) << error.message().toStdString();
    }
    // A root is looked up among the roots, so the same check accepts يوم here.
    EXPECT_NO_THROW(checkStemKnown(text, stem(WordMatch::Root, "يوم")));

    // A text without a morphology table says so, naming its profile.
    const CountedText bare = test::fixtureText(QStringLiteral("bare"), {test::verse(1, 1, "بسم الله")});
    try {
        evaluateClaim(bare, stem(WordMatch::Lemma, "الله"), {});
        FAIL() << "no error";
    } catch (const Error &error) {
        // Compared whole with the shared message function, so this fault keeps one wording
        // wherever it is raised.
        EXPECT_EQ(error.message(), noMorphologyMessage(QStringLiteral("bare")));
    }
}

struct TypedStem
{
    const char *typed;
    WordMatch match;
    const char *read; // empty: a fault
    bool told;        // whether the reading is told
};

TEST(StemClaims, ALemmaOrRootIsReadFromArabicOrTheCorpusTransliteration)
{
    // In yawom the a and o are vowel marks and drop out, leaving y, w, m: يوم. The 2 that ends
    // EaAd2 is dropped, but a digit inside a name is a fault, and so is a second word in a lemma.
    // Spaces between the letters of a root are allowed.
    const TypedStem cases[] = {
        {"يوم", WordMatch::Lemma, "يوم", false},
        {"يَوْم", WordMatch::Lemma, "يوم", true},
        {"yawom", WordMatch::Lemma, "يوم", true},
        {"{ll~ah", WordMatch::Lemma, "ٱلله", true}, // the wasla as written; matching folds it
        {"EaAd2", WordMatch::Lemma, "عاد", true},
        {"ي و م", WordMatch::Root, "يوم", true},
        {"ywm", WordMatch::Root, "يوم", true},
        {"y w m", WordMatch::Root, "يوم", true},
        {"يوم يوم", WordMatch::Lemma, "", false},
        {"yawom7m", WordMatch::Lemma, "", false},
        {"yawom?", WordMatch::Lemma, "", false},
        {"", WordMatch::Root, "", false},
    };
    for (const TypedStem &c : cases) {
        const TypedReading reading = readStemText(u8(c.typed), c.match);
        // An empty expected reading marks a row that must be refused; nothing further is checked
        // for it.
        if (*c.read == '\0') {
            EXPECT_FALSE(reading.ok()) << c.typed;
            continue;
        }
        ASSERT_TRUE(reading.ok()) << c.typed << ": " << reading.fault.toStdString();
        ASSERT_EQ(reading.items.size(), 1) << c.typed;
        EXPECT_EQ(reading.items.front(), u8(c.read)) << c.typed;
        // One reading, of what was typed, when the form read differs from it.
        ASSERT_EQ(reading.readings.size(), c.told ? 1U : 0U) << c.typed;
        if (c.told) {
            EXPECT_EQ(reading.readings.front().typed, u8(c.typed)) << c.typed;
            EXPECT_EQ(reading.readings.front().read, u8(c.read)) << c.typed;
        }
    }
}

TEST(StemClaims, TheVariantTableTriesTheTextsWithAMorphologyAndTheBasmalaMovesIt)
{
    test::FixtureSource source;
    source.add(stemText(QStringLiteral("fixture"), false));
    source.add(stemText(QStringLiteral("fixture+basmala=count"), true));
    // This text has no morphology table. It is left out of the rows without failing the whole
    // table, which is why two rows are expected from three texts.
    source.add(test::fixtureText(QStringLiteral("bare"), {test::verse(1, 1, "بسم الله")}));
    Claim claim;
    claim.quantity = stem(WordMatch::Lemma, "الله");
    claim.property = {PropertyKind::Equals, 1};
    const VariantTable table = tabulateVariants(source, claim, QStringLiteral("fixture"));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].value, 1);
    // The claim is that الله occurs once. The chosen text has it in 1:1 alone, so the claim holds
    // there; the variant also counts the basmala of sura 2 and gives 2.
    EXPECT_TRUE(table.holds);
    EXPECT_EQ(table.rows[1].variant, QStringLiteral("fixture+basmala=count"));
    EXPECT_EQ(table.rows[1].value, 2);
    // Names the setting that changes the outcome, not the whole name of the variant.
    EXPECT_EQ(table.decisive, QStringList{QStringLiteral("basmala=count")});

    const ClaimAnswer answer = checkClaim(source, claim, QStringLiteral("fixture"), 7, 200);
    ASSERT_EQ(answer.forms.size(), 1u);
    EXPECT_EQ(answer.forms.front().form, u8("الله"));
    // The chance over the variants counts the same two texts as the table, without the bare one.
    EXPECT_EQ(answer.chance.anyVariant.variants, 2);

    claim.quantity.word = u8("يوو");
    EXPECT_THROW(tabulateVariants(source, claim, QStringLiteral("fixture")), Error);
    // Choosing the bare text itself is an error, whereas meeting it among the other variants is
    // not.
    EXPECT_THROW(tabulateVariants(source, claim, QStringLiteral("bare")), Error);
    // Asked about a text without morphology, this finds one in the source that has it.
    EXPECT_EQ(variantWithMorphology(source, QStringLiteral("bare")), QStringLiteral("fixture"));
}

TEST(StemClaims, TheChancePopulationIsTheLemmasOfTheText)
{
    const CountedText text = stemText(QStringLiteral("fixture"), false);
    // Five lemmas occur: اسم, الله, يوم, يومئذ, إلياس; four roots (إلياس has none).
    const std::vector<WordFigure> lemmas = stemFigures(text, stem(WordMatch::Lemma, "يوم"));
    const std::vector<WordFigure> roots = stemFigures(text, stem(WordMatch::Root, "يوم"));
    EXPECT_EQ(lemmas.size(), 5u);
    // The roots are سمو, أله and يوم: يومئذ shares the root of يوم, and إلياس has no root, so it
    // adds none.
    EXPECT_EQ(roots.size(), 3u);
    // A name that is not in the list gives -1, so it cannot be mistaken for a stem counted 0
    // times.
    const auto countOf = [](const std::vector<WordFigure> &figures, const char *name) {
        for (const WordFigure &f : figures)
            if (f.form == u8(name))
                return f.count;
        return qint64(-1);
    };
    EXPECT_EQ(countOf(lemmas, "يوم"), 4);
    EXPECT_EQ(countOf(roots, "يوم"), 5);
    // Narrowed as the claim is: the singular stems only.
    EXPECT_EQ(countOf(stemFigures(text, stem(WordMatch::Lemma, "يوم", "singular")), "يوم"), 2);

    Claim claim;
    claim.quantity = stem(WordMatch::Lemma, "يوم");
    claim.property = {PropertyKind::Equals, 4};
    const ChanceResult chance = estimateChance(text, claim, 3, 500);
    ASSERT_TRUE(chance.estimable);
    // The claim's lemma is compared with the five lemmas of the text, its own included. Their
    // counts are 4 for يوم and 1 for each of the others, so one of five meets "equals 4".
    EXPECT_EQ(chance.offered, 5);
    EXPECT_EQ(chance.offeredHolding, 1); // يوم alone occurs 4 times
    EXPECT_TRUE(chance.shape.contains(QStringLiteral("lemma"))) << chance.shape.toStdString();

    const FindResult found = findQuantities(text, FindShape::Lemmas, {PropertyKind::Equals, 1});
    EXPECT_EQ(found.tried, 5);
    // The same counts from the other side: four of the five lemmas occur exactly once.
    EXPECT_EQ(found.found.size(), 4u);
}

TEST(StemClaims, TheCommandLineGivesTheLemmaAndItsNarrowingBack)
{
    Claim claim;
    claim.quantity = stem(WordMatch::Lemma, "يوم", "singular", true);
    claim.property = {PropertyKind::Equals, 365};
    const QStringList args = claimArguments(claim, QStringLiteral("uthmani"), 1, 100);
    // The arguments are joined before the search, so their order and their being next to each
    // other are checked as well as their presence.
    EXPECT_TRUE(args.join(QLatin1Char(' ')).contains(u8("--lemma يوم --number singular --no-affixes")))
        << args.join(QLatin1Char(' ')).toStdString();
    // Replaces the whole quantity, so the number and the affix setting of the lemma claim do not
    // carry over into the root claim.
    claim.quantity = stem(WordMatch::Root, "يوم");
    EXPECT_TRUE(claimArguments(claim, QStringLiteral("uthmani"), 1, 100).contains(QStringLiteral("--root")));
    EXPECT_EQ(claim.quantity.describe(), u8("count of the words of the root يوم"));
}

} // namespace
} // namespace velmora::claims
