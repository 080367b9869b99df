#pragma once

// Process-wide services the program's logic relies on: the program folder,
// the date and time format, the random generator, text comparison and
// text-to-integer conversion. Qt Core only.

#include <QDateTime>
#include <QString>

#include <cstdint>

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

// The process-wide date and time format: day-month-year and
// hours-minutes-seconds, two digits each, four-digit year, '-' between.
void applyDateTimeFormat();
QString formatShortDate(const QDate &date);  // 25-10-2022
QString formatLongTime(const QTime &time);   // 14-05-09

// Today's date and the time of day; tests may fix them.
QDateTime currentDateTime();
void setClockForTests(const QDateTime &fixed); // invalid QDateTime: real clock

// One pseudo-random generator for the process, seeded once from the clock.
void randomize();
int randomInt(int bound); // 0 .. bound-1
void setRandomSeedForTests(std::uint32_t seed);

// Locale-aware, case-sensitive comparison for the user's default locale.
int compareText(const QString &a, const QString &b);

// The whole text as a signed 32-bit integer (optional sign), or a
// ConversionError quoting the text.
std::int32_t strToInt(const QString &text);

} // namespace velmora
