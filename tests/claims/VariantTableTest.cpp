/*
 * Checks how a claim about a count is judged again under other counting rules, down to the wording
 * shown to the reader. Two tests run tabulateVariants over five small texts, one of them
 * cancelling midway. Two more feed hand-made rows to decisiveChanges and variantTable, so their
 * numbers need no text behind them. In both forms the row of the chosen variant comes first and
 * the others are compared with its verdict. The last test compares claimText with whole Arabic
 * sentences.
 */
#include "ClaimFixture.h"

#include "claims/ClaimAnswer.h"
#include "claims/VariantTable.h"
#include "platform/services/Error.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora::claims {
namespace {

using test::verse;

// ق twice in sura 1, once more with the basmala counted; the spelled
// initial ق (قاف) adds no ق; the other profile has one ق fewer.
test::FixtureSource source()
{
    // The counts of ق are 2 for t, 3 with the basmala, 2 with spelled initials, 3 with both
    // changes and 1 for m. The verses of ن add none in either spelling.
    test::FixtureSource s;
    s.add(test::fixtureText(QStringLiteral("t"), {verse(1, 1, "ق قال"), verse(2, 1, "ن")}));
    s.add(test::fixtureText(QStringLiteral("t+basmala=count"), {verse(1, 1, "ق قال قل"), verse(2, 1, "ن")}));
    s.add(test::fixtureText(QStringLiteral("t+initials=spelled"), {verse(1, 1, "قاف قال"), verse(2, 1, "نون")}));
    s.add(test::fixtureText(QStringLiteral("t+basmala=count+initials=spelled"),
                            {verse(1, 1, "قاف قال قل"), verse(2, 1, "نون")}));
    s.add(test::fixtureText(QStringLiteral("m"), {verse(1, 1, "قال"), verse(2, 1, "ن")}));
    return s;
}

Claim qafIsEven()
{
    Claim claim;
    claim.quantity.letters = {QString::fromUtf8("ق")};
    // Divisor 2 splits counts as small as 1, 2 and 3 into passing and failing ones.
    claim.property = {PropertyKind::DivisibleBy, 2};
    return claim;
}

TEST(VariantTable, VariantsThatChangeTheVerdictComeFirstAndNameTheDecidingRules)
{
    test::FixtureSource s = source();
    // The chosen count 2 is even; 3, 3 and 1 are odd and turn the verdict. The variant with both
    // changes gets no entry of its own in decisive, because basmala=count alone already turns it.
    const VariantTable table = tabulateVariants(s, qafIsEven(), QStringLiteral("t"));
    EXPECT_EQ(table.value, 2);
    EXPECT_TRUE(table.holds);
    // A fatal check, since the lines below index up to rows[4] and would read past the end of a
    // shorter table.
    ASSERT_EQ(table.rows.size(), 5u);
    EXPECT_EQ(table.rows[0].variant, QStringLiteral("t"));
    // The three that break it, then the one that keeps it.
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_FALSE(table.rows[i].holds) << table.rows[i].variant.toStdString();
    EXPECT_EQ(table.rows[4].variant, QStringLiteral("t+initials=spelled"));
    EXPECT_TRUE(table.rows[4].holds);
    // In the source's order of variants.
    EXPECT_EQ(table.decisive, (QStringList{QStringLiteral("profile m"), QStringLiteral("basmala=count")}));
    EXPECT_TRUE(table.sentence().contains(QStringLiteral("basmala=count")));
}

TEST(VariantTable, APairDecidesWhereNeitherRuleAloneDoes)
{
    // c=1 turns the verdict alone, so a=1+c=1 adds nothing and is left out. a=1 and b=1 each keep
    // 19 and only together give 20, so they are named as one entry.
    std::vector<VariantRow> rows = {
        {QStringLiteral("t"), 19, true, {}, {}},
        {QStringLiteral("t+a=1"), 19, true, {QStringLiteral("a=1")}, {}},
        {QStringLiteral("t+b=1"), 19, true, {QStringLiteral("b=1")}, {}},
        {QStringLiteral("t+c=1"), 20, false, {QStringLiteral("c=1")}, {}},
        {QStringLiteral("t+a=1+b=1"), 20, false, {QStringLiteral("a=1"), QStringLiteral("b=1")}, {}},
        {QStringLiteral("t+a=1+c=1"), 21, false, {QStringLiteral("a=1"), QStringLiteral("c=1")}, {}},
    };
    EXPECT_EQ(decisiveChanges(rows, true), (QStringList{QStringLiteral("c=1"), QStringLiteral("a=1+b=1")}));
}

// A row: its variant string names its changes after the profile, "p".
VariantRow row(const char *variant, qint64 value, const ClaimProperty &property)
{
    VariantRow r;
    r.variant = QString::fromUtf8(variant);
    r.value = value;
    // Computed from the value, so a case cannot state a verdict that contradicts its own property.
    r.holds = property.holds(value);
    // The first part is the profile and is dropped: "p+a=1+b=1" gives a=1 and b=1, and "p" alone
    // gives an empty list.
    r.changes = r.variant.split(QLatin1Char('+')).mid(1);
    return r;
}

TEST(VariantTable, TheSentenceAgreesWithTheRowsTheTableShows)
{
    // The cases rely on the default property being divisibility by 19: 114 is 6 × 19 and 133 is 7
    // × 19, while 111, 112 and 113 fail.
    const ClaimProperty by19;
    const ClaimProperty equal{PropertyKind::Equals, 2698};
    struct Case
    {
        const char *what;
        ClaimProperty property;
        std::vector<std::pair<const char *, qint64>> rows; // the chosen first
        QStringList decisive;
    };
    // Where the chosen count is 112 the claim fails, so the rows that turn it are those that hold,
    // 114 and 133. 0 is a multiple of 19, yet it must be judged differently from 19, or b=1 could
    // turn nothing in the case with both.
    const Case cases[] = {
        {"nothing turns it", by19, {{"p", 114}, {"p+a=1", 133}, {"p+b=1", 19}}, {}},
        {"a change of three rules alone turns it",
         equal,
         {{"p", 2698}, {"p+a=1", 2698}, {"p+b=1", 2698}, {"p+profile=m+a=1+b=1", 0}},
         {QStringLiteral("profile=m+a=1+b=1")}},
        {"a single rule, and a pair that holds it, name the single rule only",
         by19,
         {{"p", 114}, {"p+a=1", 113}, {"p+a=1+b=1", 112}, {"p+b=1", 114}},
         {QStringLiteral("a=1")}},
        {"two pairs of which no rule alone turns it",
         by19,
         {{"p", 112}, {"p+a=1", 113}, {"p+b=1", 111}, {"p+a=1+b=1", 114}, {"p+b=1+c=1", 133}},
         {QStringLiteral("a=1+b=1"), QStringLiteral("b=1+c=1")}},
        {"absent under the chosen rules, present and holding under others",
         by19,
         {{"p", 0}, {"p+a=1", 0}, {"p+b=1", 19}},
         {QStringLiteral("b=1")}},
        {"absent everywhere", by19, {{"p", 0}, {"p+a=1", 0}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<VariantRow> rows;
        for (const auto &[variant, value] : c.rows)
            rows.push_back(row(variant, value, c.property));
        const VariantTable table = variantTable(rows);
        EXPECT_EQ(table.decisive, c.decisive);
        EXPECT_EQ(table.rows.front().variant, QStringLiteral("p"));
        // Every row that turns the verdict comes before the others, and
        // holds one of the decisive sets; every decisive set is a row's.
        bool turning = true;
        // Row 0 is the chosen variant, the one the others are measured against.
        for (std::size_t r = 1; r < table.rows.size(); ++r) {
            const VariantRow &shown = table.rows[r];
            const bool turns = shown.holds != table.holds;
            // Here turning still tells about the row before, so a row that turns the verdict right
            // after one that keeps it is reported.
            EXPECT_FALSE(turns && !turning) << shown.variant.toStdString();
            turning = turns;
            if (!turns)
                continue;
            // As sets, the order of the changes does not matter. A row passes when it has all
            // parts of at least one decisive set, so a=1+b=1 is covered by a=1.
            const QSet<QString> changes(shown.changes.begin(), shown.changes.end());
            EXPECT_TRUE(std::any_of(table.decisive.begin(), table.decisive.end(), [&](const QString &set) {
                const QStringList parts = set.split(QLatin1Char('+'));
                return changes.contains(QSet<QString>(parts.begin(), parts.end()));
            })) << shown.variant.toStdString();
        }
        // The sentence says that nothing turns the verdict exactly when no
        // row does, in both languages, and names each decisive set.
        const bool none = table.changingRows() == 0;
        EXPECT_EQ(none, table.sentence().contains(QStringLiteral("every variant tried")));
        EXPECT_EQ(none, table.sentenceText().contains(QString::fromUtf8("كل متغير جُرّب")));
        for (const QString &set : table.decisive) {
            EXPECT_TRUE(table.sentence().contains(set));
            EXPECT_TRUE(table.sentenceText().contains(set));
        }
        // Comparing the two booleans checks both directions: the word must appear for an absent
        // verdict and must not appear for another.
        EXPECT_EQ(table.verdict() == Verdict::Absent, table.sentence().contains(QStringLiteral("absent")));
    }
}

// The token is looked at between variants: cancelled while the second is
// told, the work stops before the third.
TEST(VariantTable, TheTokenStopsTheWorkBetweenVariants)
{
    test::FixtureSource s = source();
    int calls = 0;
    WorkControl control;
    // control is captured by reference, so the callback cancels the token of the very object
    // passed to tabulateVariants.
    control.progress = [&](int done, int total) {
        ++calls;
        EXPECT_EQ(total, 5);
        if (done == 2)
            control.cancel.cancel();
    };
    EXPECT_THROW(tabulateVariants(s, qafIsEven(), QStringLiteral("t"), control), Cancelled);
    EXPECT_EQ(calls, 2);
}

TEST(ClaimText, NamesTheQuantityTheScopeAndThePropertyInTheInterfaceLanguage)
{
    struct Case
    {
        QuantityKind quantity;
        const char *letters;
        const char *word;
        ScopeKind scope;
        PropertyKind property;
        const char *expected;
    };
    const Case cases[] = {
        {QuantityKind::Letters, "ق", "", ScopeKind::Suras, PropertyKind::DivisibleBy,
         "عدد الحروف ق في السور 42,50 يقبل القسمة على 19"},
        {QuantityKind::Word, "", "الله", ScopeKind::Whole, PropertyKind::Equals,
         "عدد الكلمة الله في النص كله يساوي 19"},
        {QuantityKind::TotalVerses, "", "", ScopeKind::Verses, PropertyKind::Prime,
         "عدد الآيات في الآيات 2:1-2:20 عدد أولي"},
    };
    for (const Case &c : cases) {
        Claim claim;
        claim.quantity.kind = c.quantity;
        // SkipEmptyParts turns "" into no letters at all; a plain split would give a list with one
        // empty letter.
        claim.quantity.letters = QString::fromUtf8(c.letters).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        claim.quantity.word = QString::fromUtf8(c.word);
        claim.scope.kind = c.scope;
        // Suras, verses and number are set in every case, so the expected texts also show that
        // unused ones stay out: no 42,50 for the whole text, no 19 for a prime.
        claim.scope.suras = {42, 50};
        claim.scope.verses = {{{2, 1}, {2, 20}}};
        claim.property.kind = c.property;
        claim.property.number = 19;
        EXPECT_EQ(claimText(claim), QString::fromUtf8(c.expected));
    }
}

} // namespace
} // namespace velmora::claims
