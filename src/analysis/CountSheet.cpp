/*
 * Copies a table's field names and cell texts into plain strings, so the sheet no longer depends
 * on the table.
 */
#include "CountSheet.h"

#include "platform/table/Table.h"

namespace velmora {

CountSheet readCountSheet(const Table &table)
{
    CountSheet sheet;
    const int fieldCount = table.fieldCount();
    for (const FieldDef &field : table.fields())
        sheet.titles << field.name;
    const int recordCount = table.recordCount();
    sheet.rows.reserve(static_cast<std::size_t>(recordCount));
    for (int position = 0; position < recordCount; ++position) {
        QStringList row;
        row.reserve(fieldCount);
        // Cells follow the same field order as the titles, so cell n belongs under title n.
        for (int field = 0; field < fieldCount; ++field)
            row << table.textAt(position, field);
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

} // namespace velmora
