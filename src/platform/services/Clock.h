#pragma once

// The process-wide date and time format and the clock the program reads.
// Qt Core only.

#include <QDateTime>
#include <QString>

namespace velmora {

// The process-wide date and time format: day-month-year and
// hours-minutes-seconds, two digits each, four-digit year, '-' between.
void applyDateTimeFormat();
QString formatShortDate(const QDate &date); // 25-10-2022
QString formatLongTime(const QTime &time);  // 14-05-09

// Today's date and the time of day; tests may fix them.
QDateTime currentDateTime();
void setClockForTests(const QDateTime &fixed); // invalid QDateTime: real clock

} // namespace velmora
