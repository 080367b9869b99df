#pragma once

// The per-sura letter counts as the analysis reads them from a table.

#include <QString>
#include <QStringList>

#include <vector>

namespace velmora {

class Table;

// A title per column (the field names, the sura number first), then one row
// of cell texts per record. Texts rather than numbers: the grid shows what
// the table holds, and the conversion to counts may stop at a text that is
// not a whole number.
struct CountSheet
{
    QStringList titles;
    std::vector<QStringList> rows;

    int columnCount() const { return static_cast<int>(titles.size()); }
    int rowCount() const { return static_cast<int>(rows.size()); }
};

// Reads an open table by position in its current order, without moving its
// cursor; a field with no value reads as empty text, an integer in decimal.
CountSheet readCountSheet(const Table &table);

} // namespace velmora
