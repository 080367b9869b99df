/*
 * Turns typed text into a claim's letters, suras, verse range and initials, settling the syntax
 * and leaving it to scopeVerses() to find whether verses exist, a verse range runs forwards and a
 * group opens a sura.
 */
#include "ClaimParsing.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace velmora::claims {

std::optional<QStringList> parseLetterList(const QString &text)
{
    QStringList letters;
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c.isSpace())
            continue;
        // Digits, punctuation and combining vowel marks are not letters, so one of them rejects
        // the whole list.
        if (!c.isLetter())
            return std::nullopt;
        if (!letters.contains(QString(c)))
            letters.append(QString(c));
    }
    if (letters.isEmpty())
        return std::nullopt;
    return letters;
}

std::optional<std::vector<int>> parseSuraList(const QString &text)
{
    QSet<int> suras;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        if (ends.size() > 2)
            return std::nullopt;
        bool okFirst = false;
        bool okLast = false;
        const int first = ends.first().trimmed().toInt(&okFirst);
        // Without a dash, first and last are the same element, so 42 reads as 42-42. A leading
        // dash leaves an empty first end, which fails toInt().
        const int last = ends.last().trimmed().toInt(&okLast);
        if (!okFirst || !okLast || first < 1 || last > 114 || last < first)
            return std::nullopt;
        for (int s = first; s <= last; ++s)
            suras.insert(s);
    }
    if (suras.isEmpty())
        return std::nullopt;
    // The set merges overlaps, so 1-3,2-5 gives 1 to 5, but it has no order of its own; hence the
    // sort.
    std::vector<int> sorted(suras.begin(), suras.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

std::optional<std::pair<VerseRef, VerseRef>> parseVerseRange(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,3}):(\\d{1,3})\\s*(?:-\\s*(\\d{1,3}):(\\d{1,3})\\s*)?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const VerseRef from{match.captured(1).toInt(), match.captured(2).toInt()};
    // An unmatched second half is captured as empty, so 2:5 becomes the range from 2:5 to 2:5.
    const VerseRef to = match.captured(3).isEmpty() ? from
                                                    : VerseRef{match.captured(3).toInt(), match.captured(4).toInt()};
    return std::make_pair(from, to);
}

QStringList parseInitialsList(const QString &text)
{
    QStringList groups = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &group : groups)
        group = group.trimmed();
    // Comes after the trimming, since a part made of spaces becomes empty just then.
    groups.removeAll(QString());
    return groups;
}

} // namespace velmora::claims
