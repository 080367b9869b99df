#include "NumberRoutines.h"

#include <cmath>

namespace velmora {

std::uint32_t ISqrt(std::uint32_t I)
{
    // The square root of a whole number never lies half-way between two
    // whole numbers, so rounding to nearest is unambiguous; the odd result
    // keeps the divisor bound on the odd divisors tried.
    const long long rounded = std::llround(std::sqrt(static_cast<double>(I)));
    return static_cast<std::uint32_t>(rounded) | 1u;
}

bool IsPrime(std::uint32_t Value)
{
    if (Value == 2 || Value == 3)
        return true;
    if (Value % 2 == 0 || Value == 1)
        return false;
    const std::uint32_t s = ISqrt(Value);
    // d stays below 2^17 for any 32-bit value: the quotient falls to s long
    // before, so d += 2 cannot wrap.
    for (std::uint32_t d = 3;; d += 2) {
        const std::uint32_t q = Value / d;
        const std::uint32_t r = Value % d;
        if (r == 0)
            return false;
        if (q <= s)
            return true;
    }
}

} // namespace velmora
