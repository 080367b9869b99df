/*
 * Checks the numeric helpers behind a claim's statistics and the judging of a count against a
 * property. The helpers are compared with tabulated values, hand-computed ones or a slower
 * reference, and their edge inputs are pinned as well. The property tests then fix how verdict()
 * tells an absent count from a failed one, while holds() is false for both.
 */
#include "claims/ClaimProperty.h"
#include "claims/ClaimStatistics.h"

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

TEST(ClaimStatistics, WilsonIntervalMatchesPublishedValues)
{
    struct Case
    {
        qint64 successes, trials;
        double low, high;
    };
    // Values of the Wilson score interval at z = 1.96 (Newcombe 1998, table I).
    const Case cases[] = {
        {81, 263, 0.2553, 0.3662},
        {15, 148, 0.0624, 0.1605},
        {0, 20, 0.0, 0.1611},
        {1, 29, 0.0061, 0.1718},
    };
    for (const Case &c : cases) {
        const Interval interval = wilsonInterval(c.successes, c.trials);
        EXPECT_NEAR(interval.low, c.low, 5e-4) << c.successes << "/" << c.trials;
        EXPECT_NEAR(interval.high, c.high, 5e-4) << c.successes << "/" << c.trials;
    }
    // With no trials there is no evidence, so the interval has to span the whole range from 0 to 1
    // rather than divide by zero.
    const Interval none = wilsonInterval(0, 0);
    EXPECT_EQ(none.low, 0.0);
    EXPECT_EQ(none.high, 1.0);
}

TEST(ClaimStatistics, PrimesAgainstTrialDivision)
{
    const auto reference = [](qint64 n) {
        if (n < 2)
            return false;
        // A composite n has a divisor no larger than its square root, so d can stop there; the
        // bound is inclusive so that 49 is caught at d = 7.
        for (qint64 d = 2; d * d <= n; ++d)
            if (n % d == 0)
                return false;
        return true;
    };
    for (qint64 n = -3; n < 5000; ++n)
        ASSERT_EQ(isPrime(n), reference(n)) << n;
    EXPECT_TRUE(isPrime(2147483647));
    EXPECT_TRUE(isPrime(1000000007));
    EXPECT_FALSE(isPrime(3215031751)); // a strong pseudoprime to bases 2, 3, 5 and 7
}

TEST(ClaimStatistics, Binomials)
{
    EXPECT_EQ(binomial(114, 2), 6441);
    EXPECT_EQ(binomial(114, 3), 240464);
    EXPECT_EQ(binomial(28, 1), 28);
    EXPECT_EQ(binomial(5, 7), 0);
    // The -1 can't be mistaken for a result, since a binomial coefficient is never negative.
    EXPECT_EQ(binomial(114, 57), -1); // past 2^62
}

TEST(ClaimProperty, Verdicts)
{
    const ClaimProperty by19{PropertyKind::DivisibleBy, 19};
    EXPECT_TRUE(by19.holds(114));
    // 0 is absent: a multiple of nothing, not prime; only "equal to 0" holds on it.
    EXPECT_FALSE(by19.holds(0));
    EXPECT_EQ(by19.verdict(0), Verdict::Absent);
    EXPECT_EQ(by19.verdict(113), Verdict::Fails);
    EXPECT_EQ(by19.verdict(114), Verdict::Holds);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((ClaimProperty{PropertyKind::Equals, 0}.verdict(0)), Verdict::Holds);
    EXPECT_EQ((ClaimProperty{PropertyKind::Equals, 5}.verdict(0)), Verdict::Absent);
    EXPECT_EQ((ClaimProperty{PropertyKind::Prime, 0}.verdict(0)), Verdict::Absent);
    EXPECT_FALSE(by19.holds(113));
    EXPECT_DOUBLE_EQ(by19.naive(), 1.0 / 19);
    const ClaimProperty equal{PropertyKind::Equals, 57};
    EXPECT_TRUE(equal.holds(57));
    EXPECT_FALSE(equal.holds(58));
    const ClaimProperty prime{PropertyKind::Prime, 0};
    EXPECT_TRUE(prime.holds(19));
    EXPECT_FALSE(prime.holds(57));
    EXPECT_EQ(prime.naive(), 0.0);
}

} // namespace
} // namespace velmora::claims
