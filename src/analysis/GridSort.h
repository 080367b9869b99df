#pragma once

// Sorting the rows of a string grid by the texts of one column, in place.

#include "platform/widgets/StringGrid.h"

namespace velmora {

// The direction of a sort.
enum class TSortOrder { soNone, soUp, soDown };

// Compares rows Index1 and Index2 of a grid in one column under a direction:
// negative when Index1 is to come first, positive when after, 0 otherwise.
using TCellCompare = int (*)(const StringGrid &AStringGrid, TSortOrder SortOrder, int Column, int Index1, int Index2);

// Two cells that both hold whole numbers (an optional "-" and digits) compare
// as numbers (9 < 23 < 100); any other pair by the locale-aware,
// case-sensitive comparison of their texts. soDown reverses the result and
// soNone gives 0.
int CellCompare(const StringGrid &AStringGrid, TSortOrder SortOrder, int Column, int Index1, int Index2);

// Sorts rows L to R (L <= R) of the grid in place. The pivot stays in the
// grid and is re-read at every comparison; its row number follows it when
// it is exchanged. The left part is sorted by recursion, the right part by
// the loop, which bounds the recursion depth by the left parts only.
void QuickSort(StringGrid &AStringGrid, TSortOrder SortOrder, int Column, int L, int R, TCellCompare SCompare);

} // namespace velmora
