/*
 * Ties a string grid to the row sort: QuickSort wraps the grid, column and direction in two
 * callbacks, so quickSortRows itself handles nothing but row numbers.
 */
#include "GridSort.h"

namespace velmora {

int CellCompare(const StringGrid &grid, TSortOrder sortOrder, int column, int index1, int index2)
{
    return compareCellTexts(sortOrder, grid.cell(column, index1), grid.cell(column, index2));
}

void QuickSort(StringGrid &grid, TSortOrder sortOrder, int column, int first, int last, TCellCompare compare)
{
    quickSortRows(
        first, last, [&](int row1, int row2) { return compare(grid, sortOrder, column, row1, row2); },
        [&grid](int row1, int row2) { grid.swapRows(row1, row2); });
}

} // namespace velmora
