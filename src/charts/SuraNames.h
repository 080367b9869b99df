#pragma once

// The sura names the charts show. The table files name the suras in
// Arabic; an English or French interface shows the English transliterated
// names of the built-in list instead (Al-Faatiha, Al-Baqara …).

#include <QString>

namespace velmora {

// Whether the interface's translation asks for the transliterated names.
bool showsTransliteratedSuraNames();

// The transliterated name of sura 1..114; empty for any other number.
QString transliteratedSuraName(int sura);

// The name to show for `sura`: its transliterated name when the interface
// asks for those and the list has one, else `tableName` unchanged.
QString suraDisplayName(int sura, const QString &tableName);

} // namespace velmora
