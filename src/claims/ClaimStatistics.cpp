/*
 * Plain calculations that keep no state and throw nothing: a score interval for a proportion, a
 * primality test and a binomial coefficient. isPrime leans on powMod, which leans on mulMod, and
 * products that can outgrow 64 bits go through a 128-bit type.
 */
#include "ClaimStatistics.h"

#include <algorithm>
#include <cmath>

namespace velmora::claims {

Interval wilsonInterval(qint64 successes, qint64 trials, double z)
{
    if (trials <= 0)
        return {};
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(successes) / n;
    const double z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    // At 0 and at every trial the bound is exact; rounding must not move it.
    return {successes <= 0 ? 0.0 : std::max(0.0, centre - half),
            successes >= trials ? 1.0 : std::min(1.0, centre + half)};
}

namespace {

using u128 = unsigned __int128;

quint64 mulMod(quint64 a, quint64 b, quint64 m)
{
    return static_cast<quint64>(static_cast<u128>(a) * b % m);
}

quint64 powMod(quint64 base, quint64 exponent, quint64 m)
{
    // Square and multiply: powMod(3, 5, 7) takes 3 for the lowest bit, squares the base to 2 and
    // then 4, and ends with 3 * 4 % 7 = 5.
    quint64 result = 1;
    base %= m;
    while (exponent > 0) {
        if (exponent & 1)
            result = mulMod(result, base, m);
        base = mulMod(base, base, m);
        exponent >>= 1;
    }
    return result;
}

} // namespace

bool isPrime(qint64 value)
{
    if (value < 2)
        return false;
    const quint64 n = static_cast<quint64>(value);
    for (quint64 p : {2ULL, 3ULL, 5ULL, 7ULL, 11ULL, 13ULL, 17ULL, 19ULL, 23ULL, 29ULL, 31ULL, 37ULL}) {
        if (n % p == 0)
            return n == p;
    }
    // Miller-Rabin with the first twelve primes as witnesses: exact below 3.3e24.
    quint64 d = n - 1;
    int shifts = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++shifts;
    }
    // Here n is above 37, so no witness is a multiple of it. For n = 41, d is 5 and shifts 3;
    // witness 2 gives 32, whose square is 40 = n - 1, so 2 passes.
    for (quint64 a : {2ULL, 3ULL, 5ULL, 7ULL, 11ULL, 13ULL, 17ULL, 19ULL, 23ULL, 29ULL, 31ULL, 37ULL}) {
        quint64 x = powMod(a, d, n);
        if (x == 1 || x == n - 1)
            continue;
        bool composite = true;
        for (int r = 1; r < shifts; ++r) {
            x = mulMod(x, x, n);
            if (x == n - 1) {
                composite = false;
                break;
            }
        }
        if (composite)
            return false;
    }
    return true;
}

qint64 binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    u128 result = 1;
    for (int i = 1; i <= k; ++i) {
        // The division leaves no remainder, since each step ends on a binomial: binomial(5, 2)
        // goes 4, then 4 * 5 / 2 = 10. The steps don't shrink, so passing the limit early settles
        // the outcome.
        result = result * static_cast<u128>(n - k + i) / static_cast<u128>(i);
        if (result > (static_cast<u128>(1) << 62))
            return -1;
    }
    return static_cast<qint64>(result);
}

} // namespace velmora::claims
