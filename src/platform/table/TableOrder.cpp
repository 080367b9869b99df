/*
 * Turns order keys into numbers, then sorts, places and searches rows by comparing them. orderRows
 * stores the keys, has refreshRanks rank the text dictionaries and sorts the row numbers into
 * data.order; insertionPoint and findFirst binary-search an order sorted that way. Comparisons go
 * through keyOf, which reads the stored ranks, so refreshRanks must run after a dictionary grows
 * and before rows are compared. A row without a value has key 0 and comes first.
 */
#include "TableOrder.h"

#include "platform/services/Error.h"
#include "platform/services/TextCompare.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <numeric>

namespace velmora {

namespace {

int collate(const QString &a, const QString &b, bool caseInsensitive)
{
    if (!caseInsensitive)
        return compareText(a, b);
    // Built on the first case-insensitive call and then kept, so a later change of the default
    // locale does not alter it.
    static const QCollator collator = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

// Ranks of the distinct values of a text column: the collation is applied
// once per distinct value, never per row.
std::vector<std::uint32_t> textRanks(const Column &column, bool caseInsensitive)
{
    const std::size_t size = column.dictionary.size();
    // Code 0 stands for no value: it is left out of the sort and keeps rank 0.
    std::vector<std::uint32_t> codes(size > 0 ? size - 1 : 0);
    std::iota(codes.begin(), codes.end(), 1u);
    std::stable_sort(codes.begin(), codes.end(), [&](std::uint32_t a, std::uint32_t b) {
        return collate(column.dictionary[a], column.dictionary[b], caseInsensitive) < 0;
    });
    std::vector<std::uint32_t> ranks(size, 0);
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Values that collate as equal share a rank, so the next order key can decide between
        // them. Ignoring case, codes 1 to 3 holding b, A, a sort as 2, 3, 1 and get ranks 2, 1, 1.
        if (i == 0 || collate(column.dictionary[codes[i - 1]], column.dictionary[codes[i]], caseInsensitive) != 0)
            ++rank;
        ranks[codes[i]] = rank;
    }
    return ranks;
}

// A row's key for one order field, as a non-negative number below 2^33:
// 0 for no value, then integers or text ranks in ascending order.
std::uint64_t keyOf(const TableData &data, const OrderKey &key, int row)
{
    const Column &column = data.column(key.field);
    const auto r = static_cast<std::size_t>(row);
    if (data.fields[key.field].type == FieldType::Integer) {
        if (column.nulls[r])
            return 0;
        // Widened to 64 bits before the subtraction, which would overflow 32. The smallest integer
        // gives 1, 0 gives 2147483649 and the largest gives 2^32.
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(column.integers[r])
                                          - std::numeric_limits<std::int32_t>::min())
            + 1;
    }
    return key.ranks[column.codes[r]];
}

bool rowLess(const TableData &data, int a, int b)
{
    for (const OrderKey &key : data.orderKeys) {
        const std::uint64_t ka = keyOf(data, key, a);
        const std::uint64_t kb = keyOf(data, key, b);
        if (ka != kb)
            return ka < kb;
    }
    // Rows equal on every key are not less either way, which leaves ties to the stable sort.
    return false;
}

} // namespace

void orderRows(TableData &data, std::vector<OrderKey> keys)
{
    data.orderKeys = std::move(keys);
    refreshRanks(data);
    std::vector<int> &order = data.order;
    order.resize(static_cast<std::size_t>(data.rowCount));
    // Starting again from record order keeps the previous order from deciding ties.
    std::iota(order.begin(), order.end(), 0);
    if (data.orderKeys.empty())
        return;
    if (data.orderKeys.size() == 1) {
        // Key and row number packed in one word (33 + 31 bits): a plain
        // sort of distinct words is the stable sort by key.
        const OrderKey &key = data.orderKeys.front();
        std::vector<std::uint64_t> packed(order.size());
        // Key 3 in row 5 becomes 3 * 2^31 + 5 = 6442450949; the low 31 bits give the row back
        // after the sort.
        for (std::size_t row = 0; row < packed.size(); ++row)
            packed[row] = (keyOf(data, key, static_cast<int>(row)) << 31) | row;
        std::sort(packed.begin(), packed.end());
        for (std::size_t i = 0; i < packed.size(); ++i)
            order[i] = static_cast<int>(packed[i] & 0x7fffffffu);
        return;
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rowLess(data, a, b); });
}

void refreshRanks(TableData &data)
{
    for (OrderKey &key : data.orderKeys) {
        if (data.fields[key.field].type == FieldType::Integer)
            continue;
        const Column &column = data.column(key.field);
        // Only a change in size marks ranks as stale, so this relies on dictionaries changing by
        // growth. All ranks are rebuilt, as one new value can shift those after it.
        if (key.ranks.size() != column.dictionary.size())
            key.ranks = textRanks(column, key.caseInsensitive);
    }
}

std::size_t insertionPoint(const TableData &data, const std::vector<int> &order, int row)
{
    if (data.orderKeys.empty())
        return order.size();
    // The row's values must already be in the columns. Among keys 10, 20, 20, 30 a new 20 goes to
    // position 3.
    const auto it = std::upper_bound(order.begin(), order.end(), row,
                                     [&](int value, int element) { return rowLess(data, value, element); });
    return static_cast<std::size_t>(it - order.begin());
}

int findFirst(const TableData &data, const QVariant &key)
{
    if (key.isNull() || !key.isValid())
        return -1;
    const OrderKey &first = data.orderKeys.front();
    const FieldDef &def = data.fields[first.field];
    std::uint64_t target = 0;
    if (def.type == FieldType::Integer) {
        qlonglong value = 0;
        if (key.metaType().id() == QMetaType::QString) {
            value = strToInt(key.toString());
        } else {
            bool ok = false;
            value = key.toLongLong(&ok);
            if (!ok)
                throw ConversionError(
                    QCoreApplication::translate("Services", "'%1' is not a valid integer value").arg(key.toString()));
        }
        // The column holds 32-bit integers, so no row can match a value outside that range.
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            return -1;
        target = static_cast<std::uint64_t>(value - std::numeric_limits<std::int32_t>::min()) + 1;
    } else {
        const QString text = key.toString();
        if (text.isEmpty())
            return -1;
        const Column &column = data.column(first.field);
        // The first match is enough, because all values that collate like it have the same rank.
        for (std::size_t code = 1; code < column.dictionary.size() && target == 0; ++code) {
            if (collate(column.dictionary[code], text, first.caseInsensitive) == 0)
                target = first.ranks[code];
        }
        if (target == 0)
            return -1;
    }
    const auto it = std::lower_bound(data.order.begin(), data.order.end(), target,
                                     [&](int row, std::uint64_t wanted) { return keyOf(data, first, row) < wanted; });
    // The search stops at the first key not below the target, which may be a greater one. The
    // result is a position in the order, not a row number.
    if (it == data.order.end() || keyOf(data, first, *it) != target)
        return -1;
    return static_cast<int>(it - data.order.begin());
}

} // namespace velmora
