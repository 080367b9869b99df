/*
 * Reads a sha256sum list into a map and compares file contents with it. Paths are cleaned both
 * when stored and when looked up, and checksums are kept in lower case, so plain string comparison
 * is enough. The list is optional: without it the map is empty and checkRecordedChecksum lets
 * files through.
 */
#include "RecordedChecksums.h"

#include "ProfileSources.h"
#include "SourceFiles.h"
#include "platform/services/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace velmora::corpusbuild {

QHash<QString, QString> parseRecordedChecksums(const QString &text, const QString &fileName)
{
    // sha256sum writes two spaces, or a space and '*' for binary mode.
    static const QRegularExpression line(QStringLiteral("^([0-9a-fA-F]{64}) [ *](.+)$"));
    QHash<QString, QString> recorded;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also removes the carriage return of a Windows line ending, which would
        // otherwise become part of the path.
        const QString trimmed = lines[i].trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = line.match(trimmed);
        if (!match.hasMatch())
            throw Error(QStringLiteral("%1, line %2: expected a SHA-256 in hex, two spaces and a path")
                            .arg(fileName)
                            .arg(i + 1));
        // Cleaned before the duplicate test, so ./json/a.json and json/a.json count as the same
        // file.
        const QString path = QDir::cleanPath(match.captured(2));
        if (recorded.contains(path))
            throw Error(QStringLiteral("%1, line %2: %3 is listed twice").arg(fileName).arg(i + 1).arg(path));
        recorded.insert(path, match.captured(1).toLower());
    }
    return recorded;
}

QHash<QString, QString> readRecordedChecksums(const QString &folder)
{
    const QString path = QDir(folder).filePath(QLatin1String(kRecordedChecksums));
    // Only an absent list gives an empty map; one that exists but cannot be opened throws.
    if (!QFileInfo::exists(path))
        return {};
    return parseRecordedChecksums(readUtf8File(path), path);
}

void checkRecordedChecksum(const QHash<QString, QString> &recorded, const QString &relativePath, const QString &path,
                           const QByteArray &bytes)
{
    const auto found = recorded.constFind(QDir::cleanPath(relativePath));
    if (found == recorded.constEnd())
        return;
    // The hash is computed only for listed files, from the bytes the caller has already read, so
    // the file is not opened again.
    const QString actual = sha256Hex(bytes);
    if (actual != *found)
        throw Error(QStringLiteral("%1 is not the vendored file: its SHA-256 is %2, but %3 records %4; "
                                   "restore the file as published")
                        .arg(path, actual, QLatin1String(kRecordedChecksums), *found));
}

} // namespace velmora::corpusbuild
