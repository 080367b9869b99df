#pragma once

#include "Application.h"

#include "platform/services/NewFile.h"

#include <QString>

#include <vector>

namespace velmora::spreadsheet {

class SheetModel;

// Writes the sheets as an .xlsx workbook, whatever the name's extension,
// under the first name of `fileName` that is free when the file is
// complete, and returns that name. The file is written beside its
// destination under a temporary name and linked into place without
// replacing anything, so a failed save leaves no partial file and no
// earlier file is lost. Failures throw velmora::Error naming the file and
// the reason in words (the library's error codes translated, with the
// system's reason behind them where there is one). `progress` is told of
// every row written; when it says stop, the writing ends, the temporary
// file is removed and SaveCancelled is thrown.
QString writeXlsxFile(const std::vector<const SheetModel *> &sheets, const OutputPlacement &fileName,
                      const SaveProgress &progress = {});

// The words for one of libxlsxwriter's error codes; `errorNumber` is the
// system's error behind it (0 when none is known).
QString xlsxFailureReason(int lxwError, int errorNumber);

} // namespace velmora::spreadsheet
