// Every long computation of the claims stops at a cancelled token: the
// chance estimate of each shape between draws, the comparison between
// verses, and the check as a whole.

#include "ClaimFixture.h"

#include "claims/ChanceEstimate.h"
#include "claims/ClaimAnswer.h"
#include "claims/TextComparison.h"

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

// Runs the long claim computations with an already cancelled token and expects Cancelled to be
// thrown. Each is first run with a live token, so that the throw can only be put down to the
// cancellation. estimateChance and compareTexts take the token directly, while checkClaim receives
// it inside a WorkControl.
CancelToken cancelled()
{
    CancelToken token;
    token.cancel();
    return token;
}

TEST(Cancellation, TheChanceEstimateOfEachShapeStopsBetweenDraws)
{
    const CountedText text = test::hundredFourteenSuras();
    Claim suras;
    suras.quantity.letters = {QString::fromUtf8("ق")};
    suras.scope.kind = ScopeKind::Suras;
    suras.scope.suras = {42, 50};
    Claim whole = suras;
    whole.scope.kind = ScopeKind::Whole;
    Claim run = suras;
    run.scope.kind = ScopeKind::Verses;
    run.scope.verses = {{{10, 1}, {14, 1}}};
    Claim total;
    total.quantity.kind = QuantityKind::TotalLetters;
    Claim word;
    word.quantity.kind = QuantityKind::Word;
    word.quantity.word = QString::fromUtf8("ق");
    for (const Claim &claim : {suras, whole, run, total, word}) {
        const ChanceResult chance = estimateChance(text, claim, 3, kDefaultDraws, {}, CancelToken());
        // The trace needs the shape from the first result, so it can only be set after the live
        // run; it then names the shape if the cancelled run does not throw.
        SCOPED_TRACE(chance.shape.toStdString());
        // The live run must complete every draw it was asked for, with no early stop.
        EXPECT_EQ(chance.draws, kDefaultDraws);
        EXPECT_THROW(estimateChance(text, claim, 3, kDefaultDraws, {}, cancelled()), Cancelled);
    }
}

TEST(Cancellation, TheComparisonAndTheCheckStop)
{
    const CountedText a = test::hundredFourteenSuras();
    CountedText b = a;
    // Only the variant name differs, so the live comparison finds no differing verse.
    b.variant = QStringLiteral("other");
    EXPECT_TRUE(compareTexts(a, b, CancelToken()).verses.empty());
    EXPECT_THROW(compareTexts(a, b, cancelled()), Cancelled);

    test::FixtureSource source;
    source.add(test::fixtureText(QStringLiteral("t"), {test::verse(1, 1, "ق قال")}));
    source.add(test::fixtureText(QStringLiteral("m"), {test::verse(1, 1, "قال")}));
    Claim claim;
    claim.quantity.letters = {QString::fromUtf8("ق")};
    claim.property = {PropertyKind::DivisibleBy, 2};
    // Both variants, t and m, must be tried in the live check before the cancelled one means
    // anything.
    EXPECT_EQ(checkClaim(source, claim, QStringLiteral("t"), 1, 300).variants.rows.size(), 2u);
    WorkControl control;
    control.cancel = cancelled();
    EXPECT_THROW(checkClaim(source, claim, QStringLiteral("t"), 1, 300, control), Cancelled);
}

} // namespace
} // namespace velmora::claims
