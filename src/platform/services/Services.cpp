/*
 * Gives the program its folder, clock, random numbers, text order and integer parsing as free
 * functions over three file-local variables. The folder and the clock fall back to the real value
 * while their override is empty or invalid, so clearing the override restores normal behaviour.
 * The random engine repeats one fixed sequence until it is reseeded.
 */
#include "Services.h"

#include "Error.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <random>

namespace velmora {

namespace {

QString g_programFolder;
QDateTime g_fixedClock;
std::mt19937 g_random{5489u};

} // namespace

QString withSlash(QString folder)
{
    // An empty folder gets the slash as well and becomes "/".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString programFolder()
{
    if (g_programFolder.isEmpty())
        return withSlash(QCoreApplication::applicationDirPath());
    return g_programFolder;
}

void setProgramFolder(const QString &folder)
{
    // Empty has to stay empty: withSlash() would make it "/", and programFolder() would take that
    // for a real override.
    g_programFolder = folder.isEmpty() ? QString() : withSlash(folder);
}

QString resolvePathNoCase(const QString &base, const QString &relative)
{
    QString resolved = withSlash(base);
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        // Empty parts come from leading, doubled or trailing slashes. "Data/out/" splits into
        // "Data", "out" and ""; the slash after "out" is added in its own round, so the last part
        // adds nothing.
        if (part.isEmpty())
            continue;
        QString chosen = part;
        const QDir dir(resolved);
        // The exact spelling wins and costs no directory listing. `resolved` ends in a slash at
        // this point, so the part can simply be appended.
        if (dir.exists() && !QFileInfo::exists(resolved + part)) {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    chosen = entry;
                    break;
                }
            }
        }
        resolved += chosen;
        if (i + 1 < parts.size())
            resolved += QLatin1Char('/');
    }
    return resolved;
}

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

void randomize()
{
    // The standard lets random_device be deterministic, so both halves of the millisecond clock go
    // into the seed with it.
    std::random_device device;
    const auto clock = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    std::seed_seq seed{static_cast<std::uint32_t>(clock), static_cast<std::uint32_t>(clock >> 32), device()};
    g_random.seed(seed);
}

int randomInt(int bound)
{
    if (bound <= 0)
        return 0;
    std::uniform_int_distribution<int> distribution(0, bound - 1);
    return distribution(g_random);
}

void setRandomSeedForTests(std::uint32_t seed)
{
    g_random.seed(seed);
}

int compareText(const QString &a, const QString &b)
{
    // Built on the first call and then kept, so a default locale changed later does not alter the
    // order.
    static const QCollator collator = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return collator.compare(a, b);
}

std::int32_t strToInt(const QString &text)
{
    bool ok = false;
    // Only the whole text counts: no surrounding spaces, an optional sign.
    const QString trimmed = text;
    // toLongLong() skips surrounding whitespace, so " 12" would pass without this test. The empty
    // check comes first because front() and back() need a character.
    if (!trimmed.isEmpty() && !trimmed.front().isSpace() && !trimmed.back().isSpace()) {
        const qlonglong value = trimmed.toLongLong(&ok, 10);
        // Parsing in 64 bits lets the range be tested afterwards: 2147483648 parses, fails here
        // and ends in the throw.
        if (ok && value >= INT32_MIN && value <= INT32_MAX)
            return static_cast<std::int32_t>(value);
    }
    throw ConversionError(QCoreApplication::translate("Services", "'%1' is not a valid integer value").arg(text));
}

} // namespace velmora
