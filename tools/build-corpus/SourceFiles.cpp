/*
 * Reads the source files and turns their contents into verses, suras and sura facts, throwing
 * Error at the first thing out of place. The parsers take contents and a file name, the name
 * serving only for messages, so a caller can check the bytes before parsing them. parseVerseArray
 * and parseTanzilXml both give a flat verse list in text order, which splitIntoSuras cuts up by
 * the counts from parseSuraFacts. Suras must be numbered from 1 without gaps, which lets callers
 * take a list position plus one as the sura number.
 */
#include "SourceFiles.h"

#include "platform/services/Error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace velmora::corpusbuild {

namespace {

// An empty file is no error here and gives empty bytes; the parsers refuse it later for having no
// content.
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
    // Bytes that are not valid UTF-8 do not throw; fromUtf8 puts replacement characters in their
    // place.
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
        // Trimming serves only the test for blank entries; the verse is stored with its white
        // space. Entries are numbered from 1 in the message.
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

namespace {

// The notice of a comment framed by '#' lines: each line without its '#'
// and the two spaces after it, the ruler lines left out.
QString noticeOfComment(const QString &comment)
{
    // The pattern needs at least one character, so blank lines inside a notice are kept as
    // paragraph breaks.
    static const QRegularExpression ruler(QStringLiteral("^[=\\-]+$"));
    QStringList lines;
    // For example, "#  Some text" becomes "Some text", while "#=====" is reduced to "=====" and
    // dropped as a ruler. Only one leading '#' is removed.
    for (QString line : comment.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('#')))
            line = line.mid(1).trimmed();
        if (!ruler.match(line).hasMatch())
            lines.append(line);
    }
    return lines.join(QLatin1Char('\n')).trimmed();
}

int positiveIndex(const QXmlStreamReader &reader, const QString &where)
{
    bool ok = false;
    // A missing attribute reads as empty text, which toInt refuses, so it meets the same error as
    // a malformed or non-positive index.
    const int index = reader.attributes().value(QLatin1String("index")).toInt(&ok);
    if (!ok || index < 1)
        throw Error(QStringLiteral("%1: expected a positive index").arg(where));
    return index;
}

} // namespace

// Walks the XML once, keeping the current sura and the last verse number in it. An index must be
// exactly one more than the one before, so gaps, repeats and swaps all throw. After a normal
// return there is at least one verse, and the counts in versesPerSura add up to the number of
// verses.
TanzilXmlText parseTanzilXml(const QByteArray &xml, const QString &fileName)
{
    TanzilXmlText text;
    QXmlStreamReader reader(xml);
    int sura = 0, aya = 0;
    bool inQuran = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const QString where = QStringLiteral("%1, line %2").arg(fileName).arg(reader.lineNumber());
        // A comment that holds nothing but rulers leaves the notice empty, so the next comment
        // before <quran> is tried. Once a notice is found, later comments are ignored.
        if (reader.isComment() && !inQuran && text.notice.isEmpty()) {
            text.notice = noticeOfComment(reader.text().toString());
            continue;
        }
        // End tags and text between elements are passed over; the data sits in the attributes of
        // start tags.
        if (!reader.isStartElement())
            continue;
        const QStringView name = reader.name();
        if (name == QLatin1String("quran") && !inQuran) {
            inQuran = true;
        } else if (name == QLatin1String("sura") && inQuran) {
            if (positiveIndex(reader, where) != sura + 1)
                throw Error(QStringLiteral("%1: sura %2 where sura %3 was expected")
                                .arg(where)
                                .arg(positiveIndex(reader, where))
                                .arg(sura + 1));
            ++sura;
            aya = 0;
            // The count starts at 0 when the sura opens and grows with each verse, so last() is
            // the current sura's count. The condition sura > 0 on verses ensures that there is
            // one.
            text.versesPerSura.append(0);
        } else if (name == QLatin1String("aya") && sura > 0) {
            const int index = positiveIndex(reader, where);
            if (index != aya + 1)
                throw Error(QStringLiteral("%1: verse %2:%3 where %2:%4 was expected")
                                .arg(where)
                                .arg(sura)
                                .arg(index)
                                .arg(aya + 1));
            aya = index;
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString verse = attributes.value(QLatin1String("text")).toString();
            if (verse.trimmed().isEmpty())
                throw Error(QStringLiteral("%1: verse %2:%3 has no text").arg(where).arg(sura).arg(aya));
            text.verses.append(verse);
            ++text.versesPerSura.last();
            // Presence is tested apart from the value, so that an empty bismillah attribute is an
            // error and not taken for a verse without one.
            if (attributes.hasAttribute(QLatin1String("bismillah"))) {
                const QString basmala = attributes.value(QLatin1String("bismillah")).toString();
                if (aya != 1 || basmala.trimmed().isEmpty())
                    throw Error(QStringLiteral("%1: verse %2:%3 carries a basmala, which only a sura's first verse "
                                               "may, and not empty")
                                    .arg(where)
                                    .arg(sura)
                                    .arg(aya));
                text.basmalas.append({sura, basmala});
            }
        } else {
            // Known elements in the wrong place also end here: a second <quran>, a sura before
            // <quran>, or a verse before the first sura.
            throw Error(QStringLiteral("%1: unexpected element <%2>").arg(where, name.toString()));
        }
    }
    // A syntax error also ends the loop, so it must be told apart from a normal end. It is tested
    // before the check for verses, or a file broken near its start would be reported as having
    // none.
    if (reader.hasError())
        throw Error(QStringLiteral("%1, line %2: not well-formed XML: %3")
                        .arg(fileName)
                        .arg(reader.lineNumber())
                        .arg(reader.errorString()));
    if (text.verses.isEmpty())
        throw Error(QStringLiteral("%1: no verses").arg(fileName));
    return text;
}

QList<SourceSura> splitIntoSuras(const QList<QString> &verses, const QList<SuraFact> &facts, const QString &fileName)
{
    // The total is checked before cutting, because mid() shortens a range that runs past the end
    // without complaint. Only the total is compared, so counts that differ per sura but add up the
    // same are not noticed here.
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
    // With counts 7 and 286, sura 1 takes positions 0 to 6 and sura 2 takes 7 to 292, leaving
    // `next` at 293.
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
    // Comments and blank lines are skipped but still counted, so the line number in a message
    // matches the file.
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("%1, line %2").arg(fileName).arg(i + 1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 6)
            throw Error(QStringLiteral("%1: expected 6 tab-separated fields, found %2").arg(where).arg(fields.size()));
        // The first line that is neither blank nor a comment must be the header. It needs six
        // fields too, but only the first one's text is checked.
        if (!headerSeen) {
            headerSeen = true;
            if (fields[0] != QLatin1String("sura"))
                throw Error(QStringLiteral("%1: expected the header line 'sura<TAB>verses<TAB>...'").arg(where));
            continue;
        }
        int numbers[4] = {};
        // The number fields by position, counted from 0; position 3 is the place, so numbers[3]
        // holds field 4, the first page. Messages count from 1 and call that one field 5.
        const int numberFields[4] = {0, 1, 2, 4};
        for (int k = 0; k < 4; ++k) {
            bool ok = false;
            numbers[k] = fields[numberFields[k]].toInt(&ok);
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
        // The next number must be one more than the suras read so far, which refuses repeats, gaps
        // and a wrong start.
        if (fact.sura != facts.size() + 1)
            throw Error(QStringLiteral("%1: sura %2, expected %3").arg(where).arg(fact.sura).arg(facts.size() + 1));
        facts.append(fact);
    }
    // Reached with an empty list when the file holds only comments, or a header and nothing after
    // it.
    if (facts.isEmpty())
        throw Error(QStringLiteral("%1: no suras").arg(fileName));
    return facts;
}

QList<SuraFact> readSuraFacts(const QString &path)
{
    return parseSuraFacts(readUtf8File(path), path);
}

} // namespace velmora::corpusbuild
