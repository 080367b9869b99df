#pragma once

#include "platform/table/Table.h"

#include <QString>
#include <QStringList>

namespace velmora {

// One line of tab-separated values, ending in '\n'. A tab or a line break
// inside a value would split it, so each becomes a space.
QString tsvLine(const QStringList &values);

// The field names, then every record of `table` in its current order, as
// tab-separated lines. The cursor is not moved.
QString tableAsTsv(const Table &table);

} // namespace velmora
