#pragma once

// Sorting the rows of a string grid by the texts of one column, in place:
// the grid's adapters over the row sort.

#include "analysis/RowSort.h"
#include "platform/widgets/StringGrid.h"

namespace velmora {

// Compares rows index1 and index2 of a grid in one column under a direction:
// negative when index1 is to come first, positive when after, 0 otherwise.
using TCellCompare = int (*)(const StringGrid &grid, TSortOrder sortOrder, int column, int index1, int index2);

// compareCellTexts over two cells of a column.
int CellCompare(const StringGrid &grid, TSortOrder sortOrder, int column, int index1, int index2);

// Sorts rows first to last (first <= last) of the grid in place with quickSortRows; whole
// rows move, the fixed column included.
void QuickSort(StringGrid &grid, TSortOrder sortOrder, int column, int first, int last, TCellCompare compare);

} // namespace velmora
