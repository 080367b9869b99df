/*
 * Orders rows through callbacks on row numbers alone, and supplies the text comparison such a
 * callback can use, which first tries both texts as whole numbers.
 */
#include "RowSort.h"

#include "platform/services/TextCompare.h"

#include <optional>

namespace velmora {

namespace {

// The value of a text that holds a whole number: an optional "-", then one
// to eighteen digits and nothing else. Counts fit far within that.
std::optional<long long> wholeNumber(const QString &text)
{
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype digits = text.size() - start;
    // Eighteen digits stay below 2^63, so value cannot overflow; a lone "-" or an empty text has
    // no digits and is no number.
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

} // namespace

int compareCellTexts(const QString &first, const QString &second)
{
    const std::optional<long long> x = wholeNumber(first);
    const std::optional<long long> y = x ? wholeNumber(second) : std::nullopt;
    if (x && y)
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    return compareText(first, second);
}

int compareCellTexts(TSortOrder order, const QString &first, const QString &second)
{
    switch (order) {
    case TSortOrder::soUp: return compareCellTexts(first, second);
    case TSortOrder::soDown: return compareCellTexts(second, first);
    case TSortOrder::soNone: break;
    }
    return 0;
}

void quickSortRows(int first, int last, const std::function<int(int, int)> &compare,
                   const std::function<void(int, int)> &exchange)
{
    int left = first;
    int i = first;
    do {
        i = left;
        int j = last;
        // Widened so that left + last cannot overflow an int.
        int pivot = static_cast<int>((static_cast<long long>(left) + last) / 2);
        do {
            while (compare(i, pivot) < 0)
                ++i;
            while (compare(j, pivot) > 0)
                --j;
            // Rows equal to the pivot stop both scans and are exchanged too, so equal rows may
            // change places; when i equals j, exchange gets the same row twice.
            if (i <= j) {
                exchange(i, j);
                // Left at its old number, pivot would name a different row and the scans would
                // compare against the wrong text.
                if (pivot == i)
                    pivot = j;
                else if (pivot == j)
                    pivot = i;
                ++i;
                --j;
            }
        } while (i <= j);
        // The call sorts left to j, the next turn of the loop i to last; a row between them
        // already stands in its place.
        if (left < j)
            quickSortRows(left, j, compare, exchange);
        left = i;
    } while (i < last);
}

} // namespace velmora
