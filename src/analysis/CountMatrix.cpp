/*
 * Keeps the counts in one flat vector and finds rows by arithmetic. Conversion appends in reading
 * order, so a failure leaves a valid prefix.
 */
#include "CountMatrix.h"

#include "CountSheet.h"

#include "platform/services/Error.h"
#include "platform/services/TextCompare.h"

namespace velmora {

int CountMatrix::rowCount() const
{
    // Avoids dividing by zero for a matrix without columns.
    if (m_columnCount <= 0)
        return 0;
    // Rounds up to count a short last row: 60 cells in 29 columns give (60 + 28) / 29 = 3.
    return static_cast<int>((m_cells.size() + static_cast<std::size_t>(m_columnCount) - 1)
                            / static_cast<std::size_t>(m_columnCount));
}

std::int32_t CountMatrix::at(int row, int column) const
{
    return m_cells.at(static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columnCount)
                      + static_cast<std::size_t>(column));
}

CountConversion convertCounts(const CountSheet &sheet)
{
    CountConversion conversion{CountMatrix(sheet.columnCount()), nullptr};
    for (const QStringList &row : sheet.rows) {
        for (const QString &text : row) {
            try {
                conversion.counts.append(strToInt(text));
            } catch (const ConversionError &) {
                // The caller shows what was converted before reporting this.
                conversion.failure = std::current_exception();
                // The cells after the failing one are not looked at.
                return conversion;
            }
        }
    }
    return conversion;
}

} // namespace velmora
