/*
 * Walks the count matrix once, collecting the primes, their count and sum, and a tally for each
 * watched number, which occurrences reads back by number.
 */
#include "PrimeScan.h"

#include "CountMatrix.h"
#include "NumberRoutines.h"

#include <algorithm>

namespace velmora {

namespace {

// Adds without overflow traps: the figures are 32-bit and wrap as such.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    // Added as unsigned because signed overflow is undefined: 2147483647 + 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

std::int32_t PrimeScan::occurrences(std::int32_t number) const
{
    // Found by number, not position: the window shows 19 before 10, while kWatchedNumbers has 10
    // first.
    const auto *found = std::find(kWatchedNumbers.begin(), kWatchedNumbers.end(), number);
    return found == kWatchedNumbers.end() ? 0 : watched[static_cast<std::size_t>(found - kWatchedNumbers.begin())];
}

PrimeScan scanCounts(const CountMatrix &counts)
{
    PrimeScan scan;
    for (const std::int32_t value : counts.cells()) {
        if (IsPrime(static_cast<std::uint32_t>(value))) {
            scan.primes.push_back(value);
            scan.primeCount = wrappingAdd(scan.primeCount, 1);
            scan.primeSum = wrappingAdd(scan.primeSum, value);
        }
        // Independent of the prime test: a 23 counts in both, a 28 only here.
        const auto *found = std::find(kWatchedNumbers.begin(), kWatchedNumbers.end(), value);
        if (found != kWatchedNumbers.end())
            ++scan.watched[static_cast<std::size_t>(found - kWatchedNumbers.begin())];
    }
    return scan;
}

} // namespace velmora
