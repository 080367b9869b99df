/*
 * Checks, without a window, the steps by which a table becomes a list of primes and counts. A
 * table is read into a sheet of texts, the sheet is converted into a matrix of 32-bit numbers, and
 * the matrix is scanned. Each stage is tested on input built by hand, so a failure points at one
 * stage. Conversion hands back its error together with the cells converted so far, which lets a
 * caller use the part before the bad text.
 */
#include "analysis/AnalysisTestSupport.h"
#include "analysis/CountMatrix.h"
#include "analysis/CountSheet.h"
#include "analysis/PrimeScan.h"
#include "platform/services/Error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace velmora {
namespace {

using test::integerTable;

// A sheet of texts, titles A00, A01, ...
CountSheet sheetOf(const std::vector<QStringList> &rows, int columnCount)
{
    CountSheet sheet;
    for (int c = 0; c < columnCount; ++c)
        sheet.titles << QStringLiteral("A%1").arg(c, 2, 10, QLatin1Char('0'));
    sheet.rows = rows;
    return sheet;
}

// The cells are given flat, row after row; the column count alone decides where a row ends. {1, 2,
// 3} with two columns is a full row and a short one.
CountMatrix matrixOf(int columnCount, const std::vector<std::int32_t> &cells)
{
    CountMatrix matrix(columnCount);
    for (const std::int32_t value : cells)
        matrix.append(value);
    return matrix;
}

TEST(CountSheet, ReadsTitlesAndRowsByPositionWithoutMovingTheCursor)
{
    const auto table = integerTable(QStringLiteral("SoraHarf2CDS"), {{1, 23, 10}, {2, 100, 63}, {3, 139, 0}});
    // The cursor is parked on the middle record, so a read that left it at the first or last one
    // would be noticed.
    table->setRecNo(2);
    const CountSheet sheet = readCountSheet(*table);
    EXPECT_EQ(sheet.titles, (QStringList{"A00", "A01", "A02"}));
    ASSERT_EQ(sheet.rowCount(), 3);
    EXPECT_EQ(sheet.rows[0], (QStringList{"1", "23", "10"}));
    EXPECT_EQ(sheet.rows[2], (QStringList{"3", "139", "0"}));
    EXPECT_EQ(table->recNo(), 2);
}

TEST(CountSheet, FollowsTheTableOrderAndReadsNoValueAsEmpty)
{
    Table table(QStringLiteral("Counts"));
    table.addFieldDef(QStringLiteral("A00"), FieldType::Integer);
    table.addFieldDef(QStringLiteral("Name"), FieldType::WideText, 10);
    table.createDataSet();
    for (const int number : {3, 1, 2}) {
        table.append();
        table.field(0).setAsInteger(number);
        // The record numbered 2 gets no name, leaving its field without a value.
        if (number != 2)
            table.field(1).setAsString(QStringLiteral("n%1").arg(number));
        table.post();
    }
    // Ordering by A00 after the records were posted as 3, 1, 2 makes the sheet come out as 1, 2,
    // 3, which tells table order from entry order.
    table.setIndexFieldNames(QStringList{QStringLiteral("A00")});
    const CountSheet sheet = readCountSheet(table);
    ASSERT_EQ(sheet.rowCount(), 3);
    EXPECT_EQ(sheet.rows[0], (QStringList{"1", "n1"}));
    EXPECT_EQ(sheet.rows[1], (QStringList{"2", ""}));
    EXPECT_EQ(sheet.rows[2], (QStringList{"3", "n3"}));
}

TEST(CountConversion, ConvertsEveryCellRowByRow)
{
    const CountConversion conversion = convertCounts(sheetOf({{"1", "23"}, {"2", "-7"}}, 2));
    EXPECT_FALSE(conversion.failure);
    EXPECT_EQ(conversion.counts.cells(), (std::vector<std::int32_t>{1, 23, 2, -7}));
    EXPECT_EQ(conversion.counts.rowCount(), 2);
    EXPECT_EQ(conversion.counts.at(1, 1), -7);
}

// The bad texts are a word, an empty text, a number one past the 32-bit maximum and a number with
// a trailing space, which is not trimmed away.
TEST(CountConversion, StopsAtTheFirstTextThatIsNotAWholeNumberKeepingTheCellsBefore)
{
    const struct
    {
        const char *bad;
    } cases[] = {{"abc"}, {""}, {"2147483648"}, {"1 "}};
    for (const auto &c : cases) {
        const QString bad = QString::fromUtf8(c.bad);
        const CountConversion conversion = convertCounts(sheetOf({{"2", "5"}, {"3", bad}, {"7", "11"}}, 2));
        EXPECT_EQ(conversion.counts.cells(), (std::vector<std::int32_t>{2, 5, 3})) << c.bad;
        // Three cells in two columns count as two rows, so a row count times the width can exceed
        // the cells present.
        EXPECT_EQ(conversion.counts.rowCount(), 2) << "the short last row counts";
        ASSERT_TRUE(conversion.failure) << c.bad;
        try {
            // The failure is kept as an exception pointer, so it has to be rethrown to read its
            // type and its message, which must quote the bad text.
            std::rethrow_exception(conversion.failure);
        } catch (const ConversionError &error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(bad)) << error.what();
        }
    }
}

TEST(PrimeScan, ListsThePrimesInOrderAndCountsTheWatchedNumbers)
{
    // Primes in scan order: 23 2 | 2 29 | 3 139 19 23.
    const PrimeScan scan = scanCounts(matrixOf(5, {1, 23, 10, 2, 28, 2, 100, 63, 29, 114, 3, 139, 10, 19, 23}));
    EXPECT_EQ(scan.primes, (std::vector<std::int32_t>{23, 2, 2, 29, 3, 139, 19, 23}));
    EXPECT_EQ(scan.primeCount, 8);
    EXPECT_EQ(scan.primeSum, 240);
    const struct
    {
        // Occurrences do not depend on being prime: 10 is counted twice. 7 is not among the cells
        // and gives 0.
        std::int32_t number, occurrences;
    } expected[] = {{23, 2}, {63, 1}, {28, 1}, {114, 1}, {29, 1}, {139, 1}, {10, 2}, {19, 1}, {7, 0}};
    for (const auto &e : expected)
        EXPECT_EQ(scan.occurrences(e.number), e.occurrences) << e.number;
}

TEST(PrimeScan, AnEmptyMatrixFindsNothing)
{
    // The matrix has a width of 29 but no cells, the state of a table without records.
    const PrimeScan scan = scanCounts(CountMatrix(29));
    EXPECT_TRUE(scan.primes.empty());
    EXPECT_EQ(scan.primeCount, 0);
    EXPECT_EQ(scan.primeSum, 0);
    for (const std::int32_t number : kWatchedNumbers)
        EXPECT_EQ(scan.occurrences(number), 0);
}

TEST(PrimeScan, TestsTheUnsignedBitsAndWrapsTheSum)
{
    // -5 is 4294967291 read as unsigned, a prime; -5 + 2 * (2^31 - 1) is
    // 2^32 - 7, which wraps to -7.
    const PrimeScan scan = scanCounts(matrixOf(3, {-5, 2147483647, 2147483647}));
    // The list keeps the signed value -5, although its unsigned reading was the one tested.
    EXPECT_EQ(scan.primes, (std::vector<std::int32_t>{-5, 2147483647, 2147483647}));
    EXPECT_EQ(scan.primeCount, 3);
    EXPECT_EQ(scan.primeSum, -7);
}

} // namespace
} // namespace velmora
