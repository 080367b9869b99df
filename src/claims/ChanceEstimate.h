#pragma once

// How often a quantity of the claim's shape has the claim's property: a
// seeded Monte Carlo over quantities of the same shape, and, beside it, how
// many quantities of that shape the text offers and how many of them have
// the property (exact where they can be enumerated).

#include "Claim.h"
#include "ClaimStatistics.h"
#include "platform/concurrent/CancelToken.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmora::claims {

inline constexpr int kDefaultDraws = 10000;

// The fewest draws the figure with the rules chosen afterwards is given
// for. Below about a hundred its 95 % interval spans tens of percentage
// points around any share, and a share of 1 in 19 is expected in fewer
// than five draws: the figure could not tell a claim from chance.
inline constexpr int kAnyVariantMinDraws = 100;

// Why a chance figure is not given where it is not: in English (the
// command line's outputs) and in the interface language. Empty where it is.
struct NotEstimable
{
    QString reason;
    QString reasonText;
    bool operator==(const NotEstimable &) const = default;
};

// The same draws, each evaluated under every variant tried: a draw counts
// when any of them gives it the property, as it would for a claim whose
// counting rules were chosen after looking at the counts.
struct AnyVariantChance
{
    int variants = 0; // the variants each draw is evaluated under, the chosen one included
    int draws = 0;    // the draws so evaluated: all of them, or the first where that would take too long
    qint64 hits = 0;
    double fraction = 0;
    Interval interval; // 95 % Wilson
    // Whether the figure means anything: not where the shape offers a
    // single quantity, nor where too few draws could be evaluated under
    // every variant (fewer than kAnyVariantMinDraws).
    bool estimable = true;
    NotEstimable why;
};

enum class HistogramKind {
    Remainders,  // the remainders by the claim's modulus, grouped where there are many
    AroundValue, // the drawn values about the claimed N, with a bar for N itself and one for each tail
    Prime,       // prime or not
};

// The drawn values in the terms of the property; bar `marked` holds the
// values that have it.
struct ChanceHistogram
{
    HistogramKind kind = HistogramKind::Remainders;
    std::vector<qint64> bars;
    // The lowest and the highest value (or remainder) each bar holds; the
    // tails of AroundValue reach the ends of the 64-bit range.
    std::vector<qint64> from;
    std::vector<qint64> to;
    int marked = 0;
};

// A label for each bar, in the interface language.
QStringList histogramLabels(const ChanceHistogram &histogram);

struct ChanceResult
{
    QString shape;     // what one draw is, in English (the command line's outputs)
    QString shapeText; // the same in the interface language
    // Whether a share of draws means anything: not where the shape offers
    // fewer than two quantities to draw (all 28 letters of 28, a band of one
    // form), as the only quantity is the claim's own. Where it does not,
    // nothing is drawn: `draws` is 0 and the histogram has no bars.
    bool estimable = true;
    NotEstimable why;
    int draws = 0;
    quint64 seed = 0;
    qint64 hits = 0;  // draws whose value has the property; a draw of 0 never does (but for "equal to 0")
    qint64 zeros = 0; // draws whose value was 0
    double fraction = 0;
    Interval interval; // 95 % Wilson
    double naive = 0;  // 1/m for divisibility, else 0
    // For divisibility, the remainders of the drawn values by the claim's
    // modulus m: how many draws left each (empty when m is above 1000).
    int modulus = 0;
    std::vector<qint64> remainders;
    ChanceHistogram histogram;
    AnyVariantChance anyVariant;

    // The share of all quantities of the drawn shape that have the
    // property, where they can be enumerated; -1 otherwise.
    double exactFraction = -1;

    // The quantities of this shape the text offers (over every letter
    // choice of the same size where the claim names letters), and how
    // many of them have the property: counted exactly, or estimated from
    // the draws when `offeredExact` is false.
    QString offeredShape;
    QString offeredShapeText; // in the interface language
    double offered = 0;
    double offeredHolding = 0;
    bool offeredExact = false;
};

// Draws `draws` quantities of the claim's shape from `text` with a
// generator seeded by `seed`, and evaluates each draw under `text` and
// under each of `others` (the other variants tried) for the figure with
// the rules chosen afterwards. The same seed gives the same result.
// Throws Error where the claim's scope is not in the text, and Cancelled
// once `cancel` is cancelled (looked at between draws).
ChanceResult estimateChance(const CountedText &text, const Claim &claim, quint64 seed, int draws = kDefaultDraws,
                            const std::vector<CountedTextPtr> &others = {}, const CancelToken &cancel = {});

// Whether a drawn value counts as having the property: 0 is absent, so
// it has none, but for a claim of "equal to 0".
bool drawHolds(const ClaimProperty &property, qint64 value);

// Of all ways to pick k of `values` (distinct positions), how many sum to a
// value with `property`; -1 when that would take too long to count.
double countSubsetsWithProperty(const std::vector<qint64> &values, int k, const ClaimProperty &property);

// A seed from the clock, for when the user sets none.
quint64 freshSeed();

} // namespace velmora::claims
