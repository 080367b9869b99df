#include "ExportFolder.h"

#include "Error.h"
#include "FileErrors.h"
#include "FileNames.h"
#include "Interruption.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

QString g_documentsFolder;

// 0 when a file can be created in `folder`, else the system's reason:
// tried, not guessed from the permission bits, which say nothing of
// read-only mounts, and which the superuser passes whatever they say.
int writeProbe(const QString &folder)
{
    struct stat status = {};
    if (::stat(nativeFileName(folder).constData(), &status) != 0)
        return errno;
    if (!S_ISDIR(status.st_mode))
        return ENOTDIR;
    QByteArray pattern = nativeFileName(withSlash(folder) + QStringLiteral(".velmora-write-probe-XXXXXX"));
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(pattern.constData());
    return 0;
}

// Creates `folder` and the folders above it that are missing; 0 or the
// system's reason for the first one that could not be made.
int makeFolders(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    struct stat status = {};
    if (::stat(nativeFileName(clean).constData(), &status) == 0)
        return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean) {
        if (const int reason = makeFolders(parent))
            return reason;
    }
    if (::mkdir(nativeFileName(clean).constData(), 0777) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

} // namespace

QString chooseExportFolder(const QString &programOut, const QString &documents)
{
    const int programReason = writeProbe(programOut);
    if (programReason == 0)
        return withSlash(programOut);
    const QString fallback = withSlash(documents) + QStringLiteral("Velmora/");
    const int fallbackReason = makeFolders(fallback);
    if (fallbackReason == 0)
        return fallback;
    // Neither folder can take the file: say why of each, so that a
    // permission is not mistaken for a missing folder.
    throw Error(QCoreApplication::translate("ExportFolder",
                                            "لا يمكن التصدير: لا يمكن الكتابة في المجلد \"%1\" (%2)، ولا إنشاء "
                                            "المجلد \"%3\" (%4)")
                    .arg(QDir::toNativeSeparators(programOut), writeFailureReason(programReason),
                         QDir::toNativeSeparators(fallback), writeFailureReason(fallbackReason)));
}

void removeInterruptedExports()
{
    removeStalePartialFiles({resolvePathNoCase(programFolder(), QStringLiteral("Data/Out/")),
                             withSlash(documentsFolder()) + QStringLiteral("Velmora/")});
}

QString exportFolder(const QString &relative)
{
    return chooseExportFolder(resolvePathNoCase(programFolder(), relative), documentsFolder());
}

QString documentsFolder()
{
    if (!g_documentsFolder.isEmpty())
        return g_documentsFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

void setDocumentsFolder(const QString &folder)
{
    g_documentsFolder = folder;
}

} // namespace velmora
