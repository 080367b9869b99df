/*
 * Maps an errno value from a failed file operation to a translated sentence for an error message,
 * falling back to the system's own text for codes not listed.
 */
#include "FileErrors.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace velmora {

// Takes the code as an argument and does not read errno, so the caller must save it before another
// call can change it.
QString writeFailureReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC: return QCoreApplication::translate("FileErrors", "No space left on the device");
    case EDQUOT: return QCoreApplication::translate("FileErrors", "The disk quota is used up");
    case EACCES:
    case EPERM: return QCoreApplication::translate("FileErrors", "Permission denied");
    case ENOENT:
        // Creating a file: what is missing is its folder.
        return QCoreApplication::translate("FileErrors", "The folder does not exist");
    // chooseExportFolder also gets here when the export path itself is a plain file, as its probe
    // returns ENOTDIR for that.
    case ENOTDIR: return QCoreApplication::translate("FileErrors", "A part of the path is not a folder");
    case EROFS: return QCoreApplication::translate("FileErrors", "The device is read-only");
    case EISDIR: return QCoreApplication::translate("FileErrors", "A folder has that name");
    case ENAMETOOLONG: return QCoreApplication::translate("FileErrors", "The file name is too long");
    case EFBIG:
        return QCoreApplication::translate("FileErrors",
                                           "The file is larger than the device or this program may write");
    case EIO: return QCoreApplication::translate("FileErrors", "The device reported an input/output error");
    // EMFILE is the limit of this process, ENFILE that of the whole system.
    case EMFILE:
    case ENFILE: return QCoreApplication::translate("FileErrors", "Too many files are open");
    case ELOOP: return QCoreApplication::translate("FileErrors", "The path is a loop of symbolic links");
    case ENOMEM: return QCoreApplication::translate("FileErrors", "Not enough memory");
    // Handled apart because strerror(0) describes success, which would mislead in a failure
    // message.
    case 0: return QCoreApplication::translate("FileErrors", "The system gave no reason");
    // strerror answers in the locale's encoding, hence the local 8-bit conversion.
    default: return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

} // namespace velmora
