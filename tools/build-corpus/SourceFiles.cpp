/*
 * Loads the JSON verse arrays and the tab-separated sura facts, and cuts a flat list of verses
 * into suras. The path-taking readers hand the file's content and its path to the matching parser,
 * so errors name the file; the parsers also work on content already in memory. The facts are
 * needed before a text can be split, because their verse counts decide where each sura ends. Input
 * that fails a check throws Error, so no partial list is returned.
 */
#include "SourceFiles.h"

#include "platform/services/Error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace velmora::corpusbuild {

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

} // namespace

QString readUtf8File(const QString &path)
{
    // Invalid UTF-8 does not throw here: fromUtf8 puts replacement characters in its place.
    return QString::fromUtf8(readFile(path));
}

QByteArray readFileBytes(const QString &path)
{
    return readFile(path);
}

QList<QString> parseVerseArray(const QByteArray &json, const QString &fileName)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw Error(QStringLiteral("%1: not valid JSON at offset %2: %3")
                        .arg(fileName)
                        .arg(parseError.offset)
                        .arg(parseError.errorString()));
    if (!document.isArray())
        throw Error(QStringLiteral("%1: expected an array of verses").arg(fileName));
    const QJsonArray array = document.array();
    if (array.isEmpty())
        throw Error(QStringLiteral("%1: no verses").arg(fileName));
    QList<QString> verses;
    verses.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Trimming serves only this test; the verse is stored below with its white space intact.
        // Entries are numbered from 1 in the message.
        if (!array[i].isString() || array[i].toString().trimmed().isEmpty())
            throw Error(
                QStringLiteral("%1: entry %2 is not a verse text (a non-empty string)").arg(fileName).arg(i + 1));
        verses.append(array[i].toString());
    }
    return verses;
}

QList<QString> readVerseArray(const QString &path)
{
    return parseVerseArray(readFile(path), path);
}

QList<SourceSura> splitIntoSuras(const QList<QString> &verses, const QList<SuraFact> &facts, const QString &fileName)
{
    // The total is checked first because mid() would silently shorten the last suras of a text
    // that is too short. With counts 7 and 286 the text must hold 293 verses; the second sura
    // starts at index 7.
    qsizetype expected = 0;
    for (const SuraFact &fact : facts)
        expected += fact.verses;
    if (verses.size() != expected)
        throw Error(QStringLiteral("%1 holds %2 verses but the sura facts give %3")
                        .arg(fileName)
                        .arg(verses.size())
                        .arg(expected));
    QList<SourceSura> suras;
    suras.reserve(facts.size());
    qsizetype next = 0;
    for (const SuraFact &fact : facts) {
        suras.append({fact.sura, fact.name, verses.mid(next, fact.verses)});
        next += fact.verses;
    }
    return suras;
}

QList<SuraFact> parseSuraFacts(const QString &text, const QString &fileName)
{
    QList<SuraFact> facts;
    bool headerSeen = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also removes the carriage return of Windows line ends, and trailing tabs, so a
        // line with an empty last field fails the field count.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Skipped lines count too, so the number matches the one an editor shows.
        const QString where = QStringLiteral("%1, line %2").arg(fileName).arg(i + 1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 6)
            throw Error(QStringLiteral("%1: expected 6 tab-separated fields, found %2").arg(where).arg(fields.size()));
        // The first line that is neither blank nor a comment must be the header, and it too needs
        // six fields.
        if (!headerSeen) {
            headerSeen = true;
            if (fields[0] != QLatin1String("sura"))
                throw Error(QStringLiteral("%1: expected the header line 'sura<TAB>verses<TAB>...'").arg(where));
            continue;
        }
        int numbers[4] = {};
        // Indexes of the numeric fields; index 3, the place, is text and is checked separately.
        const int numberFields[4] = {0, 1, 2, 4};
        for (int k = 0; k < 4; ++k) {
            bool ok = false;
            numbers[k] = fields[numberFields[k]].toInt(&ok);
            // toInt also reports failure on overflow. Refusing zero means each sura has at least
            // one verse.
            if (!ok || numbers[k] < 1)
                throw Error(QStringLiteral("%1: field %2 '%3' is not a positive whole number")
                                .arg(where)
                                .arg(numberFields[k] + 1)
                                .arg(fields[numberFields[k]]));
        }
        const QString &place = fields[3];
        if (place != QLatin1String("meccan") && place != QLatin1String("medinan"))
            throw Error(QStringLiteral("%1: place '%2' is neither meccan nor medinan").arg(where, place));
        // The line is trimmed, so a sixth field is never empty.
        SuraFact fact{numbers[0], numbers[1],         numbers[2], place == QLatin1String("meccan"),
                      numbers[3], fields[5].trimmed()};
        // Catches gaps, duplicates and wrong order: after two suras only number 3 is accepted.
        if (fact.sura != facts.size() + 1)
            throw Error(QStringLiteral("%1: sura %2, expected %3").arg(where).arg(fact.sura).arg(facts.size() + 1));
        facts.append(fact);
    }
    if (facts.isEmpty())
        throw Error(QStringLiteral("%1: no suras").arg(fileName));
    return facts;
}

QList<SuraFact> readSuraFacts(const QString &path)
{
    return parseSuraFacts(readUtf8File(path), path);
}

} // namespace velmora::corpusbuild
