#pragma once

#include <QModelIndexList>
#include <QString>

namespace velmora {

class Table;

// The selected cells of the grid over `table` as tab-separated text: rows
// in view order, cells of a row in column order; when every selected row
// is selected whole, the field names come first.
QString selectionAsTsv(const Table &table, const QModelIndexList &selected);

} // namespace velmora
