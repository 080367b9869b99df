#pragma once

// How often a quantity of the claim's shape has the claim's property: a
// seeded Monte Carlo over quantities of the same shape, and, beside it, how
// many quantities of that shape the text offers and how many of them have
// the property (exact where they can be enumerated).

#include "Claim.h"
#include "ClaimStatistics.h"
#include "platform/concurrent/CancelToken.h"

#include <QString>

#include <vector>

namespace velmora::claims {

inline constexpr int kDefaultDraws = 10000;

struct ChanceResult
{
    QString shape;     // what one draw is, in English (the command line's outputs)
    QString shapeText; // the same in the interface language
    int draws = 0;
    quint64 seed = 0;
    qint64 hits = 0; // draws whose value has the property
    double fraction = 0;
    Interval interval; // 95 % Wilson
    double naive = 0;  // 1/m for divisibility, else 0
    // Remainders of the drawn values modulo `modulus` (m, or 19 for the
    // other properties): how many draws left each remainder.
    int modulus = 19;
    std::vector<qint64> remainders;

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
// generator seeded by `seed`. The same seed gives the same result.
// Throws Error where the claim's scope is not in the text, and Cancelled
// once `cancel` is cancelled (looked at between draws).
ChanceResult estimateChance(const CountedText &text, const Claim &claim, quint64 seed, int draws = kDefaultDraws,
                            const CancelToken &cancel = {});

// Of all ways to pick k of `values` (distinct positions), how many sum to a
// value with `property`; -1 when that would take too long to count.
double countSubsetsWithProperty(const std::vector<qint64> &values, int k, const ClaimProperty &property);

// A seed from the clock, for when the user sets none.
quint64 freshSeed();

} // namespace velmora::claims
