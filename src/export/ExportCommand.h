#pragma once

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
// for item 1; then says "تم التصدير بنجاح" with the file's full path.
// No item chosen (-1): nothing is written or said and nothing is returned.
// An earlier export is never replaced while a name of the day is free.
// Returns the file written; failures propagate to the caller's guard.
std::optional<QString> exportShownTable(Table *shown, int formatIndex);

// The file name for number `n` of today, without the extension.
QString exportBaseName(int n);

// Picks a free name: `drawn` first, then further draws, then the first free
// number; when all of the day's names are taken, `drawn` (whose file is then
// replaced).
QString chooseExportFileName(int drawn, const QString &extension);

} // namespace velmora
