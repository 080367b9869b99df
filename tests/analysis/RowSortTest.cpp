/*
 * Tests the row sort and its text comparison without a grid. sortRows hands quickSortRows two
 * callbacks by row index, one comparing and one swapping, over a vector of text and tag pairs. The
 * results are held against std::stable_sort and against hand-written orders, and a table of text
 * pairs then fixes when compareCellTexts treats texts as numbers.
 */
#include "analysis/RowSort.h"
#include "platform/services/TextCompare.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Rows of a plain sheet: the text sorted on and a tag that travels with it.
using Row = std::pair<QString, QString>;

void sortRows(std::vector<Row> &rows, TSortOrder order)
{
    // Both bounds are inclusive, so the last index is size - 1.
    quickSortRows(
        0, static_cast<int>(rows.size()) - 1,
        [&](int i, int j) {
            return compareCellTexts(order, rows[static_cast<std::size_t>(i)].first,
                                    rows[static_cast<std::size_t>(j)].first);
        },
        [&](int i, int j) { std::swap(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(j)]); });
}

TEST(RowSort, OrdersLikeAStableReferenceOverManyRows)
{
    // Against std::stable_sort with the same comparison: the texts must end
    // in the same order (ties may differ in their tags).
    std::mt19937 random(19);
    // The fixed seed gives the same rows on each run. With only 60 possible values, the counts 115
    // and 400 are certain to contain ties.
    for (const int count : {1, 2, 3, 10, 115, 400}) {
        std::vector<Row> rows;
        for (int r = 1; r <= count; ++r) {
            const QString text = QString::number(random() % 60);
            rows.emplace_back(text, QStringLiteral("row%1-").arg(r) + text);
        }
        for (const TSortOrder order : {TSortOrder::soUp, TSortOrder::soDown}) {
            std::vector<Row> expected = rows;
            // Every text is a whole number, so the order is that of the numbers.
            std::stable_sort(expected.begin(), expected.end(), [&](const Row &a, const Row &b) {
                return order == TSortOrder::soUp ? a.first.toInt() < b.first.toInt()
                                                 : b.first.toInt() < a.first.toInt();
            });
            // The rows are not rebuilt between the two orders, so the descending sort starts from
            // rows already sorted ascending.
            sortRows(rows, order);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                EXPECT_EQ(rows[r].first, expected[r].first) << count;
                // A row built as "42" in place 7 is tagged "row7-42". Including the dash in the
                // suffix keeps a text of "2" from matching that tag.
                EXPECT_TRUE(rows[r].second.endsWith(QLatin1Char('-') + rows[r].first)); // moved with its row
            }
        }
    }
}

TEST(RowSort, MixedTextsPutNumbersInNumericOrderAmongThemselves)
{
    std::vector<Row> rows = {{"100", "a"}, {"9", "b"}, {"23", "c"}, {"5", "d"}};
    sortRows(rows, TSortOrder::soUp);
    QStringList tags;
    for (const Row &row : rows)
        tags << row.second;
    // As numbers the order is 5, 9, 23, 100, giving d, b, c, a; plain text order would be 100, 23,
    // 5, 9, giving a, c, d, b.
    EXPECT_EQ(tags, (QStringList{"d", "b", "c", "a"}));
}

TEST(CellTextCompare, WholeNumbersCompareAsNumbersAndAnythingElseAsText)
{
    // The value 2 lies outside the signs -1, 0 and 1, so it cannot be mistaken for an expected
    // result.
    constexpr int kAsText = 2; // the sign of the locale-aware text comparison
    struct Case
    {
        const char *first;
        const char *second;
        int sign; // of the ascending comparison
    };
    // One text that is not a whole number makes the pair compare as text, as with "10" and "9a";
    // an empty text, a lone "-" and a trailing space count as such. Leading zeros do not matter,
    // and 1234567890123 shows that numbers beyond 32 bits still compare by value.
    const Case cases[] = {
        {"9", "23", -1},       {"23", "100", -1},    {"100", "9", 1},
        {"0", "0", 0},         {"-5", "3", -1},      {"-10", "-9", -1},
        {"007", "7", 0},       {"1098", "11", 1},    {"10", "9a", kAsText},
        {"9a", "10", kAsText}, {"", "5", kAsText},   {"A05", "A10", kAsText},
        {"-", "1", kAsText},   {"1 ", "2", kAsText}, {"1234567890123", "99", 1},
    };
    // Comparisons promise only a sign, not a size, so results are reduced to -1, 0 or 1 before
    // they are checked.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const Case &c : cases) {
        const QString first = QString::fromUtf8(c.first);
        const QString second = QString::fromUtf8(c.second);
        const int expected = c.sign == kAsText ? sign(compareText(first, second)) : c.sign;
        EXPECT_EQ(sign(compareCellTexts(first, second)), expected) << c.first << " " << c.second;
        EXPECT_EQ(sign(compareCellTexts(TSortOrder::soUp, first, second)), expected) << c.first << " " << c.second;
        EXPECT_EQ(sign(compareCellTexts(TSortOrder::soDown, first, second)), -expected) << c.first << " " << c.second;
        EXPECT_EQ(compareCellTexts(TSortOrder::soNone, first, second), 0);
    }
}

} // namespace
} // namespace velmora
