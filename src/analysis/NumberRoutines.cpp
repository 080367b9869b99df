#include "NumberRoutines.h"

#include <cmath>

namespace velmora {

std::uint32_t ISqrt(std::uint32_t value)
{
    // The square root of a whole number never lies half-way between two
    // whole numbers, so rounding to nearest is unambiguous; the odd result
    // keeps the divisor bound on the odd divisors tried.
    const long long rounded = std::llround(std::sqrt(static_cast<double>(value)));
    return static_cast<std::uint32_t>(rounded) | 1u;
}

bool IsPrime(std::uint32_t value)
{
    if (value == 2 || value == 3)
        return true;
    if (value % 2 == 0 || value == 1)
        return false;
    const std::uint32_t s = ISqrt(value);
    // d stays below 2^17 for any 32-bit value: the quotient falls to s long
    // before, so d += 2 cannot wrap.
    for (std::uint32_t d = 3;; d += 2) {
        const std::uint32_t q = value / d;
        const std::uint32_t r = value % d;
        if (r == 0)
            return false;
        if (q <= s)
            return true;
    }
}

} // namespace velmora
