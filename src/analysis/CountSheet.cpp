/*
 * Copies a table's field names and rows into plain texts, both in field order, so that a title's
 * position also finds its cell in a row.
 */
#include "CountSheet.h"

#include "platform/table/RowView.h"

namespace velmora {

CountSheet readCountSheet(const Table &table)
{
    CountSheet sheet;
    const int fieldCount = table.fieldCount();
    for (const FieldDef &field : table.fields())
        sheet.titles << field.name;
    // One walk: every row comes from the same filter and order.
    const TableRows records(table);
    sheet.rows.reserve(static_cast<std::size_t>(records.size()));
    for (const RowView record : records) {
        QStringList row;
        row.reserve(fieldCount);
        // A field with no value still adds its empty text, which keeps later cells in their
        // columns.
        for (int field = 0; field < fieldCount; ++field)
            row << record.text(field);
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

} // namespace velmora
