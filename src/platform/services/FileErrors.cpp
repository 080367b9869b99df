#include "FileErrors.h"

#include <cerrno>
#include <cstring>

namespace velmora {

QString writeFailureReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("No space left on the device");
    case EDQUOT:
        return QStringLiteral("The disk quota is used up");
    case EACCES:
    case EPERM:
        return QStringLiteral("Permission denied");
    case ENOENT:
        // Creating a file: what is missing is its folder.
        return QStringLiteral("The folder does not exist");
    case ENOTDIR:
        return QStringLiteral("A part of the path is not a folder");
    case EROFS:
        return QStringLiteral("The device is read-only");
    case EISDIR:
        return QStringLiteral("A folder has that name");
    case ENAMETOOLONG:
        return QStringLiteral("The file name is too long");
    case EFBIG:
        return QStringLiteral("The file is larger than the device or this program may write");
    case EIO:
        return QStringLiteral("The device reported an input/output error");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many files are open");
    case ELOOP:
        return QStringLiteral("The path is a loop of symbolic links");
    case ENOMEM:
        return QStringLiteral("Not enough memory");
    case 0:
        return QStringLiteral("The system gave no reason");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

} // namespace velmora
