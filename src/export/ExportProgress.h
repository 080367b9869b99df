#pragma once

#include "platform/services/Interruption.h"

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <functional>

namespace velmora {

// Told by a writer after each record it has taken: the records done so far
// and the total. Returning false asks the writer to stop at that record.
using ExportProgress = std::function<bool(int done, int total)>;

// Thrown by a writer whose progress asked it to stop. The writer leaves no
// file of its own behind (its temporary file is removed, an earlier file of
// the name is untouched). Not an Error: the caller says the export was
// cancelled instead of showing the error box.
class ExportCancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "The export was cancelled"; }
};

// What an export stopped by the user says: the text as written here, and
// in the interface's language (translated when it is said, not when the
// program starts, so the translation installed at start-up is the one used).
inline constexpr char kExportCancelledText[] = QT_TRANSLATE_NOOP("Export", "تم إلغاء التصدير: لم يكتب أي ملف");
inline const QString kExportCancelledMessage = QString::fromUtf8(kExportCancelledText);
inline QString exportCancelledMessage()
{
    return QCoreApplication::translate("Export", kExportCancelledText);
}

// Reports one record to `progress` when there is one; throws
// ExportCancelled when it says stop, or when the process was asked to end
// (the export then stops at its next record and leaves no file).
inline void reportRecord(const ExportProgress &progress, int done, int total)
{
    if (interruptionRequested() || (progress && !progress(done, total)))
        throw ExportCancelled();
}

} // namespace velmora
