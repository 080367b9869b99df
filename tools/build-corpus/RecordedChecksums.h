#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace velmora::corpusbuild {

// The SHA-256 recorded for vendored files, in the format of sha256sum
// ("<64 hex digits>  <path>" a line, the path relative to the source
// folder; '#' starts a comment), so that `sha256sum -c SHA256SUMS` checks
// them too. The build checks every file it reads that is listed here.
inline constexpr const char *kRecordedChecksums = "SHA256SUMS";

// path -> checksum in lower-case hex. Throws Error naming `fileName` and the
// line on a line that is not a checksum and a path, or on a path given twice.
QHash<QString, QString> parseRecordedChecksums(const QString &text, const QString &fileName);

// The checksums recorded in `folder`, or none when it has no SHA256SUMS.
QHash<QString, QString> readRecordedChecksums(const QString &folder);

// Throws Error naming `path` and both checksums when `relativePath` is
// recorded and the SHA-256 of `bytes` differs from the recorded one; a file
// that is not listed passes.
void checkRecordedChecksum(const QHash<QString, QString> &recorded, const QString &relativePath, const QString &path,
                           const QByteArray &bytes);

} // namespace velmora::corpusbuild
