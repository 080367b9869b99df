#pragma once

#include "ExportProgress.h"
#include "platform/table/Table.h"

#include <QString>

#include <functional>

namespace velmora {

// Writes every field of every record of `oDataSet` as text to the
// spreadsheet file `sFile`, one cell at a time from row 1 (no row of names),
// on a sheet named "List of Accounts" formatted for the letter-count table.
// The application is shown while it works. When it cannot be reached, the
// error box says "Excel may not be installed" and nothing else happens; any
// later failure propagates. No file is ever replaced: when `sFile` is
// taken, the workbook goes to the same name with "_2", "_3" … before the
// extension. `progress` is told of every record filled and, with the
// records all done, through the pause before the save; when it says stop,
// the application is closed, nothing is saved and ExportCancelled is thrown.
// `saving` is then told of every row written to the file, and may stop the
// save in the same way.
void ExportToExcel(Table &oDataSet, const QString &sFile, const ExportProgress &progress = {},
                   const ExportProgress &saving = {});

// The pause before the save, in milliseconds. Tests install one that does
// not wait; an empty function restores the real sleep. Returns the previous one.
using ExportPause = std::function<void(int milliseconds)>;
ExportPause setExportPause(ExportPause pause);

// The file of the analysis window's export: "Data/out/" under the program
// folder (matched without regard to case), today's date, "_", the time,
// "_SoraHarf2.xls"; Documents/Velmora when that folder cannot be written.
QString soraHarf2ExportFileName();

} // namespace velmora
