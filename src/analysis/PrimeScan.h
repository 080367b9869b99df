#pragma once

// The scan of the letter counts: the primes among them and how often each
// watched number occurs.

#include <array>
#include <cstdint>
#include <vector>

namespace velmora {

class CountMatrix;

// The numbers whose occurrences the analysis counts.
inline constexpr std::array<std::int32_t, 8> kWatchedNumbers = {23, 63, 28, 114, 29, 139, 10, 19};

struct PrimeScan
{
    // The cells that are prime, in row-major order.
    std::vector<std::int32_t> primes;
    // How many cells are prime and their sum; both are 32-bit and wrap.
    std::int32_t primeCount = 0;
    std::int32_t primeSum = 0;
    // watched[k]: the cells equal to kWatchedNumbers[k].
    std::array<std::int32_t, kWatchedNumbers.size()> watched{};

    // The cells equal to `number`, one of kWatchedNumbers (0 for others).
    std::int32_t occurrences(std::int32_t number) const;
};

// Scans every cell. A cell is tested for primality on its 32 bits read as
// unsigned, so a negative count can be taken for a prime as it always was
// (-5 is 4294967291); the sum adds the signed value.
PrimeScan scanCounts(const CountMatrix &counts);

} // namespace velmora
