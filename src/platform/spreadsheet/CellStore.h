#pragma once

// Compact cell storage shared by the value array a writer hands to a range
// and by the in-memory worksheet of the xlsx backend. A cell is 8 bytes:
// nothing, a 32-bit integer, or an index into a pool of distinct texts (a
// text, or a number kept as the text it was given in), so a table of some
// five million cells fits in a few tens of megabytes.

#include <QHash>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace velmora::spreadsheet {

struct CellValue
{
    // Number: a decimal or an integer beyond 32 bits, held as its text in
    // the C locale and written to the file as a number.
    enum class Kind : std::uint8_t { Empty, Integer, Text, Number };

    Kind kind = Kind::Empty;
    union {
        std::int32_t integer;
        std::uint32_t text; // index into the owner's TextPool
    };

    CellValue()
        : integer(0)
    { }
    static CellValue makeInteger(std::int32_t value)
    {
        CellValue cell;
        cell.kind = Kind::Integer;
        cell.integer = value;
        return cell;
    }
    static CellValue makeText(std::uint32_t index, Kind kind = Kind::Text)
    {
        CellValue cell;
        cell.kind = kind;
        cell.text = index;
        return cell;
    }
};

// How the spreadsheet application reads a text handed to a cell, as when a
// person types it: an integer or a decimal number in the C locale
// ("-12", "3.75", ".5"; no exponent, no spaces, no group separators) is a
// number; anything else stays text.
bool readsAsNumber(QStringView text);

// Distinct texts, each stored once; cells refer to them by index.
class TextPool
{
public:
    std::uint32_t intern(const QString &text);
    const QString &text(std::uint32_t index) const { return m_texts[index]; }
    std::size_t size() const { return m_texts.size(); }

private:
    std::vector<QString> m_texts;
    QHash<QString, std::uint32_t> m_index;
};

// A rectangular block of values with rows and columns counted from 1, the
// form in which a whole table crosses to a range in one assignment.
class ValueArray
{
public:
    ValueArray() = default;
    ValueArray(int rows, int cols);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }

    void setInteger(int row, int col, std::int32_t value);
    void setText(int row, int col, const QString &text);
    void setEmpty(int row, int col);
    // int, QString (or anything else, by its text form), or null for nothing.
    void setValue(int row, int col, const QVariant &value);

    const CellValue &at(int row, int col) const { return m_cells[offset(row, col)]; }
    QVariant value(int row, int col) const; // int, QString or a null QVariant
    const TextPool &texts() const { return m_texts; }

private:
    std::size_t offset(int row, int col) const;

    int m_rows = 0;
    int m_cols = 0;
    std::vector<CellValue> m_cells;
    TextPool m_texts;
};

} // namespace velmora::spreadsheet
