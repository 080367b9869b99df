#pragma once

// The per-sura letter counts as whole numbers.

#include <cstdint>
#include <exception>
#include <vector>

namespace velmora {

struct CountSheet;

// A matrix of 32-bit counts stored row by row. The last row may be short:
// a conversion that stops part-way keeps the cells before the failure.
class CountMatrix
{
public:
    explicit CountMatrix(int columnCount = 0)
        : m_columnCount(columnCount)
    { }

    int columnCount() const { return m_columnCount; }
    // Rows begun, the short last one included.
    int rowCount() const;
    std::size_t cellCount() const { return m_cells.size(); }
    // Row and column from 0; the cell must have been appended.
    std::int32_t at(int row, int column) const;
    // Every cell in row-major order.
    const std::vector<std::int32_t> &cells() const { return m_cells; }

    void append(std::int32_t value) { m_cells.push_back(value); }

private:
    int m_columnCount = 0;
    std::vector<std::int32_t> m_cells;
};

// The counts of a sheet's rows, and why the conversion stopped early.
struct CountConversion
{
    CountMatrix counts;
    // The ConversionError of the first text that is not a whole number
    // (quoting it); null when every cell converted.
    std::exception_ptr failure;
};

// Converts the sheet's cells row by row with strToInt and stops at the first
// text that is not a 32-bit whole number; the counts before it are kept.
CountConversion convertCounts(const CountSheet &sheet);

} // namespace velmora
