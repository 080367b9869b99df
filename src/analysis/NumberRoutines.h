#pragma once

#include "platform/services/TextCompare.h"

#include <QString>

#include <cstdint>

namespace velmora {

// True exactly when `value` is prime.
bool IsPrime(std::uint32_t value);

// The rounded square root of `value`, made odd (IsPrime's bound on divisors).
std::uint32_t ISqrt(std::uint32_t value);

// The sum of column `column` of a string grid over rows 1 to `lastRow`; an
// empty cell counts as 0, any other text must be a whole number
// (ConversionError). The total is 32-bit and wraps.
// `Grid` is any grid with `QString cell(int col, int row) const`.
template <class Grid> std::int32_t SomCol(int column, int lastRow, const Grid &grid)
{
    std::int32_t total = 0;
    for (int row = 1; row <= lastRow; ++row) {
        QString text = grid.cell(column, row);
        if (text.isEmpty())
            text = QStringLiteral("0");
        total = static_cast<std::int32_t>(static_cast<std::uint32_t>(total)
                                          + static_cast<std::uint32_t>(strToInt(text)));
    }
    return total;
}

} // namespace velmora
