#pragma once

#include "ExportProgress.h"
#include "platform/services/NewFile.h"
#include "platform/table/Table.h"

#include <QString>

#include <optional>

namespace velmora {

// The formats of the export choice, by item index of its radio group.
enum class ExportFormat { None = -1, Spreadsheet = 0, Csv = 1 };

// The export command of the main window: writes `shown` (the table the grid
// shows) to "Data/Out/<date>_Statis_HarfParSora_<n><ext>" under the program
// folder (Documents/Velmora when that folder cannot be written), n a random
// number from 0 to 99 drawn at every call, ext ".xlsx" for item 0 and ".csv"
// for item 1; then says "تم التصدير بنجاح", with the
// full path of the file as the message's detail.
// No item chosen (-1): nothing is written or said and nothing is returned.
// An earlier export is never replaced, whatever runs beside the program:
// the name is taken only when the file is complete (exportFileNaming).
// `progress` is handed to the writer, and `saving` too, told of the rows a
// spreadsheet writes to its file; when either stops the export, no file is
// left, exportCancelledMessage() is said and nothing is returned.
// Returns the file written; failures propagate to the caller's guard.
std::optional<QString> exportShownTable(Table *shown, int formatIndex, const ExportProgress &progress = {},
                                        const ExportProgress &saving = {});

// The file name for number `n` of today, without the extension.
QString exportBaseName(int n);

// The names an export may take, tried when its file is complete: number
// `drawn` of today first, then the day's other numbers in a random order,
// then, when all 100 are taken, the drawn name with "_2", "_3" … before the
// extension.
FileNaming exportFileNaming(int drawn, const QString &extension);

} // namespace velmora
