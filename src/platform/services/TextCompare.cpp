/*
 * Orders texts by the locale's collation, with a collator built on first use and kept, and parses
 * whole texts into 32-bit integers, throwing on anything else.
 */
#include "TextCompare.h"

#include "Error.h"

#include <QCollator>
#include <QCoreApplication>

namespace velmora {

int compareText(const QString &a, const QString &b)
{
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
    // toLongLong() tolerates surrounding whitespace, so " 7" has to be turned away before parsing.
    if (!trimmed.isEmpty() && !trimmed.front().isSpace() && !trimmed.back().isSpace()) {
        const qlonglong value = trimmed.toLongLong(&ok, 10);
        if (ok && value >= INT32_MIN && value <= INT32_MAX)
            return static_cast<std::int32_t>(value);
    }
    throw ConversionError(QCoreApplication::translate("Services", "'%1' is not a valid integer value").arg(text));
}

} // namespace velmora
