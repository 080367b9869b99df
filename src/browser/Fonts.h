#pragma once

#include <QString>

namespace velmora {

// The face that draws the Uthmani text (with every Quranic mark) in the
// grid cells and boxes that show it.
inline const QString kUthmaniFace = QStringLiteral("Amiri Quran");

// The field that holds the Uthmani text of a verse.
inline const QString kUthmaniField = QStringLiteral("AIAMADINA");

// Maps the families the windows ask for onto the Debian fonts that shape
// Arabic whole: "Tahoma" to a sans face covering Arabic and Latin, the
// Uthmani face to the Quranic faces that stand in for it when it is
// missing. "KacstBook" is installed and needs none. Call once at start.
void installFontSubstitutions();

} // namespace velmora
