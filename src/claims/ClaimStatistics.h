#pragma once

// Small exact and statistical helpers of the claim checker.

#include <QtGlobal>

namespace velmora::claims {

// The 95 % Wilson score interval of a proportion: `successes` of `trials`
// (z = 1.96). Both ends lie in [0, 1]; with no trials the interval is [0, 1].
struct Interval
{
    double low = 0;
    double high = 1;
    bool contains(double value) const { return value >= low && value <= high; }
};
Interval wilsonInterval(qint64 successes, qint64 trials, double z = 1.959963984540054);

// Whether `value` is prime (deterministic for every 64-bit value).
bool isPrime(qint64 value);

// The number of ways to choose k of n, or -1 when it exceeds 2^62.
qint64 binomial(int n, int k);

} // namespace velmora::claims
