#pragma once

// The program folder and paths under it. Qt Core only.

#include <QString>

namespace velmora {

// `folder` with a trailing '/'.
QString withSlash(QString folder);

// The folder of the running executable, with a trailing '/'.
// Tests may point it elsewhere with setProgramFolder().
QString programFolder();
void setProgramFolder(const QString &folder);

// Resolves a path relative to `base` whose folder names are matched without
// regard to case against what exists ("Data/out/" finds "Data/Out/").
// Components that do not exist are kept as written.
QString resolvePathNoCase(const QString &base, const QString &relative);

} // namespace velmora
