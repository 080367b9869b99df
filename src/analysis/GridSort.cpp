#include "GridSort.h"

#include "platform/services/Services.h"

#include <optional>

namespace velmora {

namespace {

// The value of a cell that holds a whole number: an optional "-", then one
// to eighteen digits and nothing else. Counts fit far within that.
std::optional<long long> wholeNumber(const QString &text)
{
    qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype digits = text.size() - start;
    if (digits < 1 || digits > 18)
        return std::nullopt;
    long long value = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        value = value * 10 + (unit - u'0');
    }
    return start ? -value : value;
}

int compareCells(const QString &a, const QString &b)
{
    const std::optional<long long> x = wholeNumber(a);
    const std::optional<long long> y = x ? wholeNumber(b) : std::nullopt;
    if (x && y)
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    return compareText(a, b);
}

} // namespace

int CellCompare(const StringGrid &AStringGrid, TSortOrder SortOrder, int Column, int Index1, int Index2)
{
    switch (SortOrder) {
    case TSortOrder::soUp:
        return compareCells(AStringGrid.cell(Column, Index1), AStringGrid.cell(Column, Index2));
    case TSortOrder::soDown:
        return compareCells(AStringGrid.cell(Column, Index2), AStringGrid.cell(Column, Index1));
    case TSortOrder::soNone:
        break;
    }
    return 0;
}

void QuickSort(StringGrid &AStringGrid, TSortOrder SortOrder, int Column, int L, int R, TCellCompare SCompare)
{
    // Swaps two whole rows, the fixed column included.
    const auto ExchangeItems = [&AStringGrid](int Index1, int Index2) { AStringGrid.swapRows(Index1, Index2); };

    int I = L;
    do {
        I = L;
        int J = R;
        int P = static_cast<int>((static_cast<long long>(L) + R) / 2);
        do {
            while (SCompare(AStringGrid, SortOrder, Column, I, P) < 0)
                ++I;
            while (SCompare(AStringGrid, SortOrder, Column, J, P) > 0)
                --J;
            if (I <= J) {
                ExchangeItems(I, J);
                if (P == I)
                    P = J;
                else if (P == J)
                    P = I;
                ++I;
                --J;
            }
        } while (I <= J);
        if (L < J)
            QuickSort(AStringGrid, SortOrder, Column, L, J, SCompare);
        L = I;
    } while (I < R);
}

} // namespace velmora
