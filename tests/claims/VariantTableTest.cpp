#include "ClaimFixture.h"

#include "claims/ClaimAnswer.h"
#include "claims/VariantTable.h"
#include "platform/services/Error.h"

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

using test::verse;

// ق twice in sura 1, once more with the basmala counted; the spelled
// initial ق (قاف) adds no ق; the other profile has one ق fewer.
test::FixtureSource source()
{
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
    claim.property = {PropertyKind::DivisibleBy, 2};
    return claim;
}

TEST(VariantTable, VariantsThatChangeTheVerdictComeFirstAndNameTheDecidingRules)
{
    test::FixtureSource s = source();
    const VariantTable table = tabulateVariants(s, qafIsEven(), QStringLiteral("t"));
    EXPECT_EQ(table.value, 2);
    EXPECT_TRUE(table.holds);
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

TEST(VariantTable, ProgressCanStopTheWork)
{
    test::FixtureSource s = source();
    int calls = 0;
    EXPECT_THROW(tabulateVariants(s, qafIsEven(), QStringLiteral("t"),
                                  [&](int done, int total) {
                                      ++calls;
                                      EXPECT_EQ(total, 5);
                                      return done < 2;
                                  }),
                 Error);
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
        claim.quantity.letters = QString::fromUtf8(c.letters).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        claim.quantity.word = QString::fromUtf8(c.word);
        claim.scope.kind = c.scope;
        claim.scope.suras = {42, 50};
        claim.scope.verses = {{{2, 1}, {2, 20}}};
        claim.property.kind = c.property;
        claim.property.number = 19;
        EXPECT_EQ(claimText(claim), QString::fromUtf8(c.expected));
    }
}

} // namespace
} // namespace velmora::claims
