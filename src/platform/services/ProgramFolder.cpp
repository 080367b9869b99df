/*
 * Finds the program folder and resolves paths below it. Folders carry a trailing slash so that
 * names can be appended directly, and resolvePathNoCase() relies on this as it looks up each
 * component in the path resolved so far.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {

QString g_programFolder;

} // namespace

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString programFolder()
{
    if (g_programFolder.isEmpty())
        return withSlash(QCoreApplication::applicationDirPath());
    return g_programFolder;
}

void setProgramFolder(const QString &folder)
{
    // withSlash() would turn an empty name into "/", the root; kept empty, it brings back the
    // executable's folder.
    g_programFolder = folder.isEmpty() ? QString() : withSlash(folder);
}

QString resolvePathNoCase(const QString &base, const QString &relative)
{
    QString resolved = withSlash(base);
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        // Empty parts come from doubled, leading or trailing slashes. The slash after "out" in
        // "Data/out/" was already added with "out" itself.
        if (part.isEmpty())
            continue;
        QString chosen = part;
        const QDir dir(resolved);
        // An exact match wins, and the folder is listed only without one.
        if (dir.exists() && !QFileInfo::exists(resolved + part)) {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    // When several entries differ only in case, the first listed is taken.
                    chosen = entry;
                    break;
                }
            }
        }
        resolved += chosen;
        if (i + 1 < parts.size())
            resolved += QLatin1Char('/');
    }
    return resolved;
}

} // namespace velmora
