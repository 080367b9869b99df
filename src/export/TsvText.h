#pragma once

#include "platform/table/Table.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

namespace velmora {

// One line of tab-separated values, ending in '\n'. A tab or a line break
// inside a value would split it, so each becomes a space.
QString tsvLine(const QStringList &values);

// The field names, then every record of `table` in its current order, as
// tab-separated lines. The cursor is not moved.
QString tableAsTsv(const Table &table);

// tableAsTsv in UTF-8, written to `out` as the records are read; a failed
// write throws Error naming the output (writeAll), and a signal asking the
// process to end stops it at its next record (ExportCancelled).
void writeTsv(const Table &table, QIODevice &out);

} // namespace velmora
