#include "ExportFolder.h"

#include "Services.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace velmora {

namespace {

QString g_documentsFolder;

// Whether a file can be created in `folder`: tried, not guessed from the
// permission bits, which say nothing of read-only mounts, and which the
// superuser passes whatever they say.
bool canWriteIn(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(withSlash(folder) + QStringLiteral(".velmora-write-probe-XXXXXX"));
    return probe.open();
}

} // namespace

QString chooseExportFolder(const QString &programOut, const QString &documents)
{
    if (canWriteIn(programOut))
        return withSlash(programOut);
    const QString fallback = withSlash(documents) + QStringLiteral("Velmora/");
    // When it cannot be made, the writer's own error names the file.
    QDir().mkpath(fallback);
    return fallback;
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
