#include "analysis/NumberRoutines.h"
#include "platform/services/Error.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace velmora {
namespace {

struct PrimeCase
{
    std::uint32_t value;
    bool prime;
};

class IsPrimeCases : public testing::TestWithParam<PrimeCase>
{ };

TEST_P(IsPrimeCases, DecidesPrimality)
{
    EXPECT_EQ(IsPrime(GetParam().value), GetParam().prime) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(NumberRoutines, IsPrimeCases,
                         testing::Values(PrimeCase{0, false}, PrimeCase{1, false}, PrimeCase{2, true},
                                         PrimeCase{3, true}, PrimeCase{9, false}, PrimeCase{23, true},
                                         PrimeCase{29, true}, PrimeCase{139, true}, PrimeCase{10, false},
                                         PrimeCase{28, false}, PrimeCase{63, false}, PrimeCase{114, false},
                                         PrimeCase{25, false}, PrimeCase{49, false},
                                         PrimeCase{4294967291u, true},   // the largest 32-bit prime
                                         PrimeCase{4294967295u, false},  // 3 * 5 * 17 * 257 * 65537
                                         PrimeCase{4293001441u, false},  // 65521 squared
                                         PrimeCase{4294836225u, false},  // 65535 squared
                                         PrimeCase{4294049777u, false},  // 65521 * 65537
                                         PrimeCase{2147483647u, true})); // 2^31 - 1

TEST(NumberRoutines, ISqrtIsTheRoundedRootMadeOdd)
{
    const struct
    {
        std::uint32_t in, out;
    } cases[] = {{25, 5}, {30, 5}, {31, 7}, {36, 7}, {0, 1}, {1, 1}, {4, 3}, {4294967295u, 65537}};
    for (const auto &c : cases)
        EXPECT_EQ(ISqrt(c.in), c.out) << c.in;
}

// Plain trial division by every number up to the square root.
bool referenceIsPrime(std::uint64_t n)
{
    if (n < 2)
        return false;
    for (std::uint64_t d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

TEST(NumberRoutines, IsPrimeAgreesWithTrialDivision)
{
    // Every value up to 200,000, then a stretch at the top of the range.
    for (std::uint32_t n = 0; n <= 200000; ++n)
        ASSERT_EQ(IsPrime(n), referenceIsPrime(n)) << n;
    for (std::uint64_t n = 4294967295ull - 3000; n <= 4294967295ull; ++n)
        ASSERT_EQ(IsPrime(static_cast<std::uint32_t>(n)), referenceIsPrime(n)) << n;
}

TEST(NumberRoutines, ProductsOfNearbyPrimesAreNotPrime)
{
    // The divisor loop stops once the quotient falls to the rounded root;
    // products of two close primes put the smallest factor right at that
    // bound, over the whole 32-bit range.
    std::vector<std::uint32_t> primes;
    for (std::uint32_t n = 3; n < 65536; n += 2) {
        if (referenceIsPrime(n))
            primes.push_back(n);
    }
    for (std::size_t a = 0; a < primes.size(); a += 7) {
        for (std::size_t b = a; b < primes.size() && b < a + 4; ++b) {
            const std::uint64_t n = std::uint64_t{primes[a]} * primes[b];
            if (n > 0xFFFFFFFFull)
                break;
            ASSERT_FALSE(IsPrime(static_cast<std::uint32_t>(n))) << primes[a] << " * " << primes[b];
        }
    }
}

// A plain grid of texts, row-major, for SomCol.
struct TextGrid
{
    int colCount = 0;
    QStringList cells;
    QString cell(int col, int row) const
    {
        const qsizetype at = qsizetype(row) * colCount + col;
        return col < colCount && at < cells.size() ? cells[at] : QString();
    }
};

TEST(SomCol, SumsRowsOneToTheLastAskedCountingEmptyCellsAsZero)
{
    // Row 0 holds titles and is never summed.
    const TextGrid grid{2, {"A00", "A01", "1", "23", "2", "", "3", "139", "4", "1000"}};
    EXPECT_EQ(SomCol(0, 3, grid), 6);
    EXPECT_EQ(SomCol(1, 3, grid), 162);
    EXPECT_EQ(SomCol(1, 114, grid), 1162) << "rows past the grid read as empty";
    EXPECT_EQ(SomCol(5, 114, grid), 0) << "a column past the grid";
    EXPECT_EQ(SomCol(1, 0, grid), 0);
}

TEST(SomCol, RefusesATextThatIsNotAWholeNumberAndWrapsAt32Bits)
{
    const TextGrid bad{1, {"A00", "5", "x"}};
    EXPECT_THROW(SomCol(0, 2, bad), ConversionError);
    const TextGrid large{1, {"A00", "2147483647", "2"}};
    EXPECT_EQ(SomCol(0, 2, large), -2147483647);
}

} // namespace
} // namespace velmora
