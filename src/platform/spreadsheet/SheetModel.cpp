/*
 * Holds a worksheet's cells and works out their look from the list of format calls. Rows grow only
 * as far as they are written, and texts live in the sheet's own pool. Styles are not stored per
 * cell: the style queries replay the calls in order and overlay each matching patch, so the later
 * call wins property by property. autoFit() measures the texts and styles as they are when it
 * runs, so cells and fonts set afterwards do not change its widths.
 */
#include "SheetModel.h"

#include "Application.h"

#include "platform/services/Error.h"

#include <algorithm>

namespace velmora::spreadsheet {

// Unset properties of `later` leave the earlier value alone: bold followed by size 16 gives both.
void Style::overlay(const Style &later)
{
    if (later.color)
        color = later.color;
    if (later.fontStyle)
        fontStyle = later.fontStyle;
    if (later.size)
        size = later.size;
    if (later.fontName)
        fontName = later.fontName;
    if (later.horizontalAlignment)
        horizontalAlignment = later.horizontalAlignment;
}

bool Style::isDefault() const
{
    return !color && !fontStyle && !size && !fontName && !horizontalAlignment;
}

bool Style::bold() const
{
    // Matches part of the name, so "Bold Italic" is both bold and italic.
    return fontStyle && fontStyle->contains(QLatin1String("bold"), Qt::CaseInsensitive);
}

bool Style::italic() const
{
    return fontStyle && fontStyle->contains(QLatin1String("italic"), Qt::CaseInsensitive);
}

// Styles that look alike share a key, because the font style enters only as its bold and italic
// flags: unset and "Regular" come out the same. Colour 255, bold and size 16 with the rest unset
// give "255|10|16|-|-".
QString Style::key() const
{
    const auto part = [](const auto &value) {
        if (!value)
            return QStringLiteral("-");
        // The quotes keep a font named "-" apart from an unset one. The test must be made at
        // compile time, since QString::number() does not take a QString.
        if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, QString>)
            return QStringLiteral("'%1'").arg(*value);
        else
            return QString::number(*value);
    };
    return part(color) + QLatin1Char('|') + QString::number(int(bold())) + QString::number(int(italic()))
        + QLatin1Char('|') + part(size) + QLatin1Char('|') + part(fontName) + QLatin1Char('|')
        + part(horizontalAlignment);
}

bool Target::covers(int row, int col) const
{
    switch (kind) {
    case Kind::AllColumns: return true;
    case Kind::EntireRows: return row >= row1 && row <= row2;
    case Kind::Block: return row >= row1 && row <= row2 && col >= col1 && col <= col2;
    }
    return false;
}

// The kind is not tested, so a block that runs from column 1 to kMaxCols counts as well.
bool Target::coversWholeRow(int row) const
{
    return covers(row, 1) && lastCol() == kMaxCols && firstCol() == 1;
}

bool Target::coversWholeColumn(int col) const
{
    switch (kind) {
    case Kind::AllColumns: return true;
    case Kind::EntireRows: return row1 == 1 && row2 == kMaxRows;
    case Kind::Block: return row1 == 1 && row2 == kMaxRows && col >= col1 && col <= col2;
    }
    return false;
}

bool Target::touchesRow(int row) const
{
    return kind == Kind::AllColumns || (row >= row1 && row <= row2);
}

int Target::lastCol() const
{
    // The column bounds matter for a block only; the other kinds reach the sheet's last column.
    return kind == Kind::Block ? col2 : kMaxCols;
}

// Grows the storage just far enough: writing (5, 3) into an empty sheet makes five rows, four of
// them without cells, and gives row 5 three cells. The returned reference holds only until a write
// to a further row enlarges m_rows.
std::vector<CellValue> &SheetModel::rowForWrite(int row, int col)
{
    if (row < 1 || row > kMaxRows || col < 1 || col > kMaxCols)
        throw Error(QStringLiteral("Cell (%1, %2) is outside the worksheet \"%3\"").arg(row).arg(col).arg(m_name));
    if (static_cast<std::size_t>(row) > m_rows.size())
        m_rows.resize(static_cast<std::size_t>(row));
    std::vector<CellValue> &cells = m_rows[static_cast<std::size_t>(row - 1)];
    if (static_cast<std::size_t>(col) > cells.size())
        cells.resize(static_cast<std::size_t>(col));
    return cells;
}

void SheetModel::setCell(int row, int col, const QVariant &value)
{
    std::vector<CellValue> &cells = rowForWrite(row, col);
    CellValue &cell = cells[static_cast<std::size_t>(col - 1)];
    // Null clears the cell, but the row keeps its length.
    if (value.isNull())
        cell = CellValue();
    else if (value.typeId() == QMetaType::Int)
        cell = CellValue::makeInteger(value.toInt());
    else
        cell = cellForText(value.toString());
}

// Sorts a text into one of three kinds: "abc" stays text, "12" becomes an integer, and "3.75" or
// "3000000000" becomes a Number that keeps its text. "007" turns into the integer 7 and loses its
// zeros.
CellValue SheetModel::cellForText(const QString &text)
{
    if (!readsAsNumber(text))
        return CellValue::makeText(m_texts.intern(text));
    bool whole = false;
    const int integer = text.toInt(&whole);
    if (whole)
        return CellValue::makeInteger(integer);
    return CellValue::makeText(m_texts.intern(text), CellValue::Kind::Number);
}

// `remap` caches, by index into `from`, the cell each text became in this sheet. The caller starts
// with an empty one and may reuse it only for the same pool and the same sheet, as its entries
// point into m_texts.
void SheetModel::setCell(int row, int col, const CellValue &value, const TextPool &from, std::vector<CellValue> &remap)
{
    std::vector<CellValue> &cells = rowForWrite(row, col);
    CellValue &cell = cells[static_cast<std::size_t>(col - 1)];
    // Integers and empty cells hold no pool index and can be copied as they are.
    if (value.kind != CellValue::Kind::Text) {
        cell = value;
        return;
    }
    // Texts move into this sheet's pool once each; an empty entry is one
    // not seen yet (a text never becomes an empty cell).
    if (remap.size() < from.size())
        remap.resize(from.size());
    CellValue &mapped = remap[value.text];
    // The text is examined on first sight only; a "12" that occurs a thousand times is parsed once
    // and becomes an integer each time.
    if (mapped.kind == CellValue::Kind::Empty)
        mapped = cellForText(from.text(value.text));
    cell = mapped;
}

// Gives nullptr beyond the stored area, while a gap within a row gives a cell of kind Empty, so
// callers have to handle both. A later write that grows the storage can invalidate the pointer.
const CellValue *SheetModel::cell(int row, int col) const
{
    if (row < 1 || static_cast<std::size_t>(row) > m_rows.size() || col < 1)
        return nullptr;
    const std::vector<CellValue> &cells = m_rows[static_cast<std::size_t>(row - 1)];
    if (static_cast<std::size_t>(col) > cells.size())
        return nullptr;
    return &cells[static_cast<std::size_t>(col - 1)];
}

QString SheetModel::text(const CellValue &cell) const
{
    switch (cell.kind) {
    case CellValue::Kind::Integer: return QString::number(cell.integer);
    case CellValue::Kind::Text:
    case CellValue::Kind::Number: return m_texts.text(cell.text);
    case CellValue::Kind::Empty: break;
    }
    return {};
}

Style SheetModel::cellStyle(int row, int col) const
{
    Style style;
    for (const FormatCall &call : m_formats)
        if (call.target.covers(row, col))
            style.overlay(call.patch);
    return style;
}

// Calls that cover just part of the row are left out here and show up only in cellStyle().
Style SheetModel::rowStyle(int row) const
{
    Style style;
    for (const FormatCall &call : m_formats)
        if (call.target.coversWholeRow(row))
            style.overlay(call.patch);
    return style;
}

Style SheetModel::columnStyle(int col) const
{
    Style style;
    for (const FormatCall &call : m_formats)
        if (call.target.coversWholeColumn(col))
            style.overlay(call.patch);
    return style;
}

void SheetModel::autoFit(const Target &target)
{
    // Widths are in the application's unit, the width of one digit of the
    // default 11-point font, plus a small margin; larger fonts widen a text
    // in proportion to their size.
    constexpr double kMargin = 0.71;
    const int first = target.firstCol();
    std::map<int, double> fitted;
    for (int row = 1; row <= rowCount(); ++row) {
        if (!target.touchesRow(row))
            continue;
        const std::vector<CellValue> &cells = m_rows[static_cast<std::size_t>(row - 1)];
        // Stopping at the row's stored length keeps a whole-sheet target from walking all kMaxCols
        // columns.
        const int last = std::min(target.lastCol(), static_cast<int>(cells.size()));
        for (int col = first; col <= last; ++col) {
            const CellValue &cell = cells[static_cast<std::size_t>(col - 1)];
            if (cell.kind == CellValue::Kind::Empty)
                continue;
            // Replays every format call for each filled cell, so the cost grows with cells times
            // calls.
            const int size = cellStyle(row, col).size.value_or(kDefaultFontSize);
            // With a default size of 11, ten characters at size 22 give 10 * 22 / 11 + 0.71 =
            // 20.71.
            const double width = text(cell).size() * size / double(kDefaultFontSize) + kMargin;
            // A column seen for the first time starts at 0, so its first width is always taken.
            double &best = fitted[col];
            best = std::max(best, width);
        }
    }
    // Columns without a filled cell in the touched rows are not in `fitted` and keep the width
    // they had.
    for (const auto &[col, width] : fitted)
        m_widths[col] = width;
}

} // namespace velmora::spreadsheet
