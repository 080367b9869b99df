#pragma once

#include "ExportProgress.h"
#include "platform/services/NewFile.h"
#include "platform/table/Table.h"

#include <QString>

namespace velmora {

// Writes `qDataSet` to `AFileName` as comma-separated values in UTF-16
// little-endian without a byte-order mark: the field names, then every
// record in the table's current order, every value between double quotes
// and unchanged, "," between values, CR LF after every row. The cursor is
// left on the last record. The file appears only once complete, under the
// first name of `AFileName` that is free when it is placed: no file is
// ever replaced, and a failed save leaves no file behind. Returns the name
// written. Failures throw velmora::Error naming the file and the reason
// in words ("No space left on the device"). `progress` is told of every
// record; when it says stop, ExportCancelled is thrown and no file is written.
QString SaveToCSVFile(const FileNaming &AFileName, Table &qDataSet, const ExportProgress &progress = {});

// Refuses a closed table: it has no records to write.
void requireOpenForExport(const Table &table);

} // namespace velmora
