/*
 * Decides which texts read as numbers, pools distinct texts, and stores a fixed-size grid of small
 * cells. ValueArray sends its cell accesses through offset(), which checks the 1-based position
 * and turns it into a row-major index. A text cell holds only an index into the array's own pool
 * and means nothing without it.
 */
#include "CellStore.h"

#include "platform/services/Error.h"

namespace velmora::spreadsheet {

bool readsAsNumber(QStringView text)
{
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    qsizetype digits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    // "5." and ".5" pass; "", "-" and "." fail here for want of a digit, and "1.2.3" has already
    // failed at its second point.
    return digits > 0;
}

std::uint32_t TextPool::intern(const QString &text)
{
    const auto found = m_index.constFind(text);
    if (found != m_index.constEnd())
        return found.value();
    // The text is appended at this position. Nothing is ever removed from the pool, so indexes
    // handed out stay valid.
    const auto index = static_cast<std::uint32_t>(m_texts.size());
    m_texts.push_back(text);
    m_index.insert(text, index);
    return index;
}

ValueArray::ValueArray(int rows, int cols)
    : m_rows(rows)
    , m_cols(cols)
{
    if (rows < 0 || cols < 0)
        throw Error(QStringLiteral("A value array cannot have %1 rows and %2 columns").arg(rows).arg(cols));
    // Widened before multiplying, since a large table's cell count can exceed an int.
    m_cells.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
}

std::size_t ValueArray::offset(int row, int col) const
{
    if (row < 1 || row > m_rows || col < 1 || col > m_cols)
        throw Error(QStringLiteral("Value array index (%1, %2) is outside 1..%3 by 1..%4")
                        .arg(row)
                        .arg(col)
                        .arg(m_rows)
                        .arg(m_cols));
    // With 3 columns, (2, 1) maps to 1 * 3 + 0 = 3.
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(m_cols) + static_cast<std::size_t>(col - 1);
}

void ValueArray::setInteger(int row, int col, std::int32_t value)
{
    m_cells[offset(row, col)] = CellValue::makeInteger(value);
}

void ValueArray::setText(int row, int col, const QString &text)
{
    // The position is checked before the text is interned, so a rejected call leaves the pool
    // unchanged.
    const std::size_t at = offset(row, col);
    m_cells[at] = CellValue::makeText(m_texts.intern(text));
}

void ValueArray::setEmpty(int row, int col)
{
    m_cells[offset(row, col)] = CellValue();
}

void ValueArray::setValue(int row, int col, const QVariant &value)
{
    // Only Int is kept as an integer; a double or a 64-bit integer is stored by its text.
    if (value.isNull())
        setEmpty(row, col);
    else if (value.typeId() == QMetaType::Int)
        setInteger(row, col, value.toInt());
    else
        setText(row, col, value.toString());
}

QVariant ValueArray::value(int row, int col) const
{
    const CellValue &cell = at(row, col);
    switch (cell.kind) {
    case CellValue::Kind::Integer: return QVariant(cell.integer);
    case CellValue::Kind::Text:
    case CellValue::Kind::Number: return QVariant(m_texts.text(cell.text));
    case CellValue::Kind::Empty: break;
    }
    return {};
}

} // namespace velmora::spreadsheet
