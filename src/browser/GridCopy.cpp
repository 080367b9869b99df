/*
 * Collects the selected cells by row and column, then writes one line per row, with a header line
 * when whole rows are selected.
 */
#include "GridCopy.h"

#include "export/TsvText.h"
#include "platform/table/Table.h"

#include <map>
#include <set>

namespace velmora {

QString selectionAsTsv(const Table &table, const QModelIndexList &selected)
{
    if (!table.isActive())
        return QString();
    // The ordered containers sort the cells, whatever order they were selected in, and drop
    // duplicates.
    std::map<int, std::set<int>> rows; // view row → columns
    for (const QModelIndex &index : selected) {
        if (index.row() >= 0 && index.row() < table.recordCount() && index.column() >= 0
            && index.column() < table.fieldCount())
            rows[index.row()].insert(index.column());
    }
    if (rows.empty())
        return QString();
    bool wholeRows = true;
    // Columns are unique and in range, so a count equal to fieldCount() means none is missing; one
    // partial row suppresses the header.
    for (const auto &[row, columns] : rows)
        wholeRows = wholeRows && static_cast<int>(columns.size()) == table.fieldCount();
    QString text;
    if (wholeRows) {
        QStringList names;
        for (const FieldDef &field : table.fields())
            names.append(field.name);
        text += tsvLine(names);
    }
    for (const auto &[row, columns] : rows) {
        QStringList values;
        for (const int column : columns)
            values.append(table.textAt(row, column));
        text += tsvLine(values);
    }
    return text;
}

} // namespace velmora
