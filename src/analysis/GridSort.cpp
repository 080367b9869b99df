#include "GridSort.h"

#include "platform/services/Services.h"

namespace velmora {

int CellCompare(const StringGrid &AStringGrid, TSortOrder SortOrder, int Column, int Index1, int Index2)
{
    switch (SortOrder) {
    case TSortOrder::soUp:
        return compareText(AStringGrid.cell(Column, Index1), AStringGrid.cell(Column, Index2));
    case TSortOrder::soDown:
        return compareText(AStringGrid.cell(Column, Index2), AStringGrid.cell(Column, Index1));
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
