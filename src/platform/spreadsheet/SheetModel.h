#pragma once

// The in-memory worksheet of the xlsx backend: its cells, its formatting
// calls in the order they were made, and the column widths fitted so far.

#include "CellStore.h"

#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <vector>

namespace velmora::spreadsheet {

// Font and alignment attributes; an attribute left unset keeps the default
// (Calibri 11, black, regular, general alignment).
struct Style
{
    std::optional<int> color; // red in the low byte
    std::optional<QString> fontStyle;
    std::optional<int> size;
    std::optional<QString> fontName;
    std::optional<int> horizontalAlignment;

    // Attributes set in `later` replace those of this style.
    void overlay(const Style &later);
    bool isDefault() const;
    bool bold() const;
    bool italic() const;
    QString key() const; // equal styles give equal keys
};

inline constexpr int kDefaultFontSize = 11;

// What a range stands for.
struct Target
{
    enum class Kind { AllColumns, Block, EntireRows };
    Kind kind = Kind::Block;
    int row1 = 1, col1 = 1, row2 = 1, col2 = 1; // Block: corners; EntireRows: row1..row2

    bool covers(int row, int col) const;
    bool coversWholeRow(int row) const;
    bool coversWholeColumn(int col) const;
    bool touchesRow(int row) const;
    int firstCol() const { return kind == Kind::Block ? col1 : 1; }
    int lastCol() const;
};

struct FormatCall
{
    Target target;
    Style patch;
};

class SheetModel
{
public:
    explicit SheetModel(QString name)
        : m_name(std::move(name))
    { }

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // A text that reads as a number (readsAsNumber) is stored as a number,
    // as the application does with a text it is handed; an integer within
    // 32 bits as an integer.
    void setCell(int row, int col, const QVariant &value);
    // A cell of a value array; `remap` keeps what each of `from`'s texts
    // became in this sheet, so each is looked at once.
    void setCell(int row, int col, const CellValue &value, const TextPool &from, std::vector<CellValue> &remap);
    // Row and column from 1; nullptr when the cell was never set.
    const CellValue *cell(int row, int col) const;
    int rowCount() const { return static_cast<int>(m_rows.size()); } // last row that holds cells
    const std::vector<CellValue> &row(int row) const { return m_rows[static_cast<std::size_t>(row - 1)]; }
    const TextPool &texts() const { return m_texts; }
    QString text(const CellValue &cell) const;

    void addFormat(const Target &target, const Style &patch) { m_formats.push_back({target, patch}); }
    const std::vector<FormatCall> &formats() const { return m_formats; }
    // The style of a cell, of a whole row, of a whole column: every
    // formatting call that reached it, in order.
    Style cellStyle(int row, int col) const;
    Style rowStyle(int row) const;
    Style columnStyle(int col) const;

    // Fits the widths of the target's columns to the texts they hold now.
    void autoFit(const Target &target);
    const std::map<int, double> &columnWidths() const { return m_widths; }

private:
    std::vector<CellValue> &rowForWrite(int row, int col);
    CellValue cellForText(const QString &text);

    QString m_name;
    std::vector<std::vector<CellValue>> m_rows; // index row - 1, each as long as its last column set
    TextPool m_texts;
    std::vector<FormatCall> m_formats;
    std::map<int, double> m_widths;
};

} // namespace velmora::spreadsheet
