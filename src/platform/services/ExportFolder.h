#pragma once

#include <QString>

namespace velmora {

// The folder an export is written to, with a trailing '/': `programOut` when
// it is a folder this process can write in; otherwise the subfolder "Velmora"
// of `documents`, created when missing. So an export from the build folder
// lands in Data/Out beside the program as before, and one from an installed
// package (whose program folder nobody writes in) in the user's documents.
// When neither can take a file, throws Error naming both folders and the
// system's reason for each (permission denied, read-only device, not a
// folder…).
QString chooseExportFolder(const QString &programOut, const QString &documents);

// chooseExportFolder for `relative` ("Data/Out/") under the program folder,
// its names matched without regard to case, and the user's documents folder.
QString exportFolder(const QString &relative);

// The user's documents folder (QStandardPaths); tests may point it
// elsewhere, an empty text restores it.
QString documentsFolder();
void setDocumentsFolder(const QString &folder);

// Removes the partial files that an export cut short (the process killed)
// left in Data/Out and in the documents export folder; called at start-up.
void removeInterruptedExports();

} // namespace velmora
