#pragma once

// Ordering the rows of the letter-count sheet by the texts of one column.

#include <QString>

#include <functional>

namespace velmora {

// The direction of a sort.
enum class TSortOrder { soNone, soUp, soDown };

// Two texts that both hold whole numbers (an optional "-" and digits)
// compare as numbers (9 < 23 < 100); any other pair by the locale-aware,
// case-sensitive comparison of the texts. Negative when `first` comes first.
int compareCellTexts(const QString &first, const QString &second);

// compareCellTexts in a direction: soDown reverses it, soNone gives 0.
int compareCellTexts(TSortOrder order, const QString &first, const QString &second);

// Sorts rows first..last (first <= last) in place by quicksort. `compare(i,
// j)` compares rows i and j as they stand now; `exchange(i, j)` swaps them.
// The pivot is a row, compared where it stands; its row number follows it
// when it is exchanged. The left part is sorted by recursion, the right part
// by the loop, which bounds the recursion depth by the left parts only.
void quickSortRows(int first, int last, const std::function<int(int, int)> &compare,
                   const std::function<void(int, int)> &exchange);

} // namespace velmora
