#pragma once

#include "platform/services/Services.h"

#include <QString>

#include <cstdint>

namespace velmora {

// True exactly when `Value` is prime.
bool IsPrime(std::uint32_t Value);

// The rounded square root of I, made odd (IsPrime's bound on divisors).
std::uint32_t ISqrt(std::uint32_t I);

// The sum of column `j` of a string grid over rows 1 to `i`; an empty cell
// counts as 0, any other text must be a whole number (ConversionError).
// `Grid` is any grid with `QString cell(int col, int row) const`.
template <class Grid>
std::int32_t SomCol(int j, int i, const Grid &StringGrid2)
{
    std::int32_t total = 0;
    for (int row = 1; row <= i; ++row) {
        QString text = StringGrid2.cell(j, row);
        if (text.isEmpty())
            text = QStringLiteral("0");
        total = static_cast<std::int32_t>(static_cast<std::uint32_t>(total) + static_cast<std::uint32_t>(strToInt(text)));
    }
    return total;
}

} // namespace velmora
