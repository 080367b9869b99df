#pragma once

#include "ExportProgress.h"
#include "platform/services/NewFile.h"
#include "platform/table/Table.h"

#include <QString>

namespace velmora {

// The A1-style reference of a cell: the column in letters (1 A, 26 Z, 27 AA,
// 703 AAA) followed by the row in decimal ("AJ115").
QString RefToCell(int ARow, int ACol);

// Writes `qDataSet` to the spreadsheet file `AFileName`: the field names in
// row 1 and every record below in the table's current order, integers as
// numbers, texts as texts, a field without a value as an empty cell. The
// whole table goes to the worksheet "Sheet1" in one assignment. A failed
// save is reported as "Data transfer error: " and the application's words;
// the application is closed on every path once started. Once every record
// is taken the cursor is left on the last record, whether the application
// then starts and saves or fails (the records are read by position: the
// walk itself moves nothing); a stop asked during the walk leaves it where
// it was. The file is placed by `AFileName`: for a naming, under its
// first name that is free when the file is complete (no file is ever
// replaced); returns the name written.
// `progress` is told of every record taken, then `saving` of every row
// written to the file; when either says stop, ExportCancelled is thrown and
// no file is left.
QString SaveToExcelFile(const OutputPlacement &AFileName, Table &qDataSet, const ExportProgress &progress = {},
                        const ExportProgress &saving = {});

// SaveToExcelFile without touching the table at all: the cursor stays.
QString saveExcelFile(const OutputPlacement &AFileName, const Table &qDataSet, const ExportProgress &progress = {},
                      const ExportProgress &saving = {});

} // namespace velmora
