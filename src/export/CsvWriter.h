#pragma once

#include "ExportProgress.h"
#include "platform/services/NewFile.h"
#include "platform/table/Table.h"

#include <QIODevice>
#include <QString>

namespace velmora {

// The comma-separated values of `qDataSet`: the field names, then every
// record in the table's current order (and filter), every value between
// double quotes and unchanged, "," between values, CR LF after every row.
// Records are read by position: the cursor is not moved and the bound
// controls are not disturbed. `progress` is told of every record; when it
// says stop (or the process is asked to end), ExportCancelled is thrown.
QString csvText(const Table &qDataSet, const ExportProgress &progress = {});

// csvText in UTF-16 little-endian without a byte-order mark, to `out`;
// a failed write throws Error naming the output (writeAll).
void writeCsv(const Table &qDataSet, QIODevice &out, const ExportProgress &progress = {});

// writeCsv to a new file placed by `placement` once complete; returns the
// name written. A failed save leaves no file behind.
QString saveCsvFile(const OutputPlacement &placement, const Table &qDataSet, const ExportProgress &progress = {});

// The window's CSV export: saveCsvFile under the first free name of
// `AFileName` (no file is ever replaced), after which the table's cursor
// stands on its last record, so the grid shows the end of the table.
// Failures throw velmora::Error naming the file and the reason in words
// ("No space left on the device"); when `progress` says stop, no file is
// written and the cursor is not moved.
QString SaveToCSVFile(const FileNaming &AFileName, Table &qDataSet, const ExportProgress &progress = {});

// Moves the cursor of an open, non-empty table to its last record.
void leaveCursorOnLastRecord(Table &table);

// Refuses a closed table: it has no records to write.
void requireOpenForExport(const Table &table);

} // namespace velmora
