#pragma once

#include <QString>

#include <vector>

namespace velmora::spreadsheet {

class SheetModel;

// Writes the sheets to `fileName` as an .xlsx workbook, whatever the name's
// extension. The file is first written beside its destination under a
// temporary name and then renamed into place, so a failed save leaves no
// partial file and an existing file of that name is replaced only by a
// complete one. Failures throw velmora::Error naming the file and the reason.
void writeXlsxFile(const std::vector<const SheetModel *> &sheets, const QString &fileName);

} // namespace velmora::spreadsheet
