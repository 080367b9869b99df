#pragma once

// What an export does when the process is told to end (SIGTERM, SIGINT,
// SIGHUP). While no output is being written the signal ends the process
// at once, as it would without a handler. While one is, the handler only
// notes the signal: the writer sees interruptionRequested() at its next
// row, stops, and its temporary file is removed on the way out; when the
// last one is gone the signal is raised again with its default action, so
// the process ends as the signal says, leaving no partial file. What a
// signal that cannot be caught (SIGKILL) leaves is removed at the next
// start by removeStalePartialFiles.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace velmora {

// Installs the handler for SIGTERM, SIGINT and SIGHUP, and notes the time
// the process started. Called once at start-up.
void installInterruptionHandlers();

// A signal arrived while an output was being written.
bool interruptionRequested();

// Kept by NewFile: a temporary output file exists / was removed or placed.
// The last release, once a signal has arrived, ends the process.
void temporaryOutputOpened();
void temporaryOutputClosed();

// The suffix of every temporary output file: ".<name>.XXXXXX.velmora-partial".
inline constexpr char kPartialSuffix[] = ".velmora-partial";
// Whether `fileName` (without folder) has the form of a temporary output.
bool isPartialFileName(const QString &fileName);

// Removes from `folders` the temporary output files of this program that
// were last written before `before` (by default the start of this process)
// and belong to this user; nothing else is touched. Returns how many.
int removeStalePartialFiles(const QStringList &folders, const QDateTime &before = QDateTime());

} // namespace velmora
