#include "Clock.h"

namespace velmora {

namespace {

QDateTime g_fixedClock;

} // namespace

void applyDateTimeFormat()
{
    // The format is fixed; formatShortDate and formatLongTime apply it. The
    // call marks the places where the program sets it.
}

QString formatShortDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

QString formatLongTime(const QTime &time)
{
    return time.toString(QStringLiteral("hh-mm-ss"));
}

QDateTime currentDateTime()
{
    return g_fixedClock.isValid() ? g_fixedClock : QDateTime::currentDateTime();
}

void setClockForTests(const QDateTime &fixed)
{
    g_fixedClock = fixed;
}

} // namespace velmora
