#include "SourceFiles.h"

#include "platform/services/Error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// A whole number > 0 stored as a JSON number.
int positiveInt(const QJsonValue &value, const QString &where, const char *key)
{
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 1 || number > 1e6 || number != int(number))
        throw Error(QStringLiteral("%1: '%2' is missing or not a positive whole number").arg(where, QLatin1String(key)));
    return int(number);
}

} // namespace

QString readUtf8File(const QString &path)
{
    return QString::fromUtf8(readFile(path));
}

QList<SourceSura> parseQuranJson(const QByteArray &json, const QString &fileName)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw Error(QStringLiteral("%1: not valid JSON at offset %2: %3")
                        .arg(fileName).arg(parseError.offset).arg(parseError.errorString()));
    if (!document.isArray())
        throw Error(QStringLiteral("%1: expected an array of suras").arg(fileName));
    const QJsonArray suras = document.array();
    if (suras.isEmpty())
        throw Error(QStringLiteral("%1: no suras").arg(fileName));

    QList<SourceSura> result;
    result.reserve(suras.size());
    for (qsizetype i = 0; i < suras.size(); ++i) {
        const QString where = QStringLiteral("%1: sura entry %2").arg(fileName).arg(i + 1);
        if (!suras[i].isObject())
            throw Error(QStringLiteral("%1: not an object").arg(where));
        const QJsonObject sura = suras[i].toObject();
        SourceSura out;
        out.number = positiveInt(sura.value(QLatin1String("id")), where, "id");
        if (out.number != i + 1)
            throw Error(QStringLiteral("%1: id %2, expected %3").arg(where).arg(out.number).arg(i + 1));
        const QJsonValue name = sura.value(QLatin1String("name"));
        if (!name.isString() || name.toString().trimmed().isEmpty())
            throw Error(QStringLiteral("%1: 'name' is missing or empty").arg(where));
        out.name = name.toString().trimmed();
        const QJsonValue verses = sura.value(QLatin1String("verses"));
        if (!verses.isArray() || verses.toArray().isEmpty())
            throw Error(QStringLiteral("%1: 'verses' is missing, empty or not an array").arg(where));
        const QJsonArray verseArray = verses.toArray();
        out.verses.reserve(verseArray.size());
        for (qsizetype v = 0; v < verseArray.size(); ++v) {
            const QString verseWhere = QStringLiteral("%1: sura %2, verse entry %3").arg(fileName).arg(out.number).arg(v + 1);
            const QJsonObject verse = verseArray[v].toObject();
            const int id = positiveInt(verse.value(QLatin1String("id")), verseWhere, "id");
            if (id != v + 1)
                throw Error(QStringLiteral("%1: id %2, expected %3").arg(verseWhere).arg(id).arg(v + 1));
            const QJsonValue text = verse.value(QLatin1String("text"));
            if (!text.isString() || text.toString().trimmed().isEmpty())
                throw Error(QStringLiteral("%1: 'text' is missing or empty").arg(verseWhere));
            out.verses.append(text.toString());
        }
        result.append(std::move(out));
    }
    return result;
}

QList<SourceSura> readQuranJson(const QString &path)
{
    return parseQuranJson(readFile(path), path);
}

QList<SuraFact> parseSuraFacts(const QString &text, const QString &fileName)
{
    QList<SuraFact> facts;
    bool headerSeen = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("%1, line %2").arg(fileName).arg(i + 1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 5)
            throw Error(QStringLiteral("%1: expected 5 tab-separated fields, found %2").arg(where).arg(fields.size()));
        if (!headerSeen) {
            headerSeen = true;
            if (fields[0] != QLatin1String("sura"))
                throw Error(QStringLiteral("%1: expected the header line 'sura<TAB>verses<TAB>...'").arg(where));
            continue;
        }
        int numbers[4] = {};
        const int numberFields[4] = {0, 1, 2, 4};
        for (int k = 0; k < 4; ++k) {
            bool ok = false;
            numbers[k] = fields[numberFields[k]].toInt(&ok);
            if (!ok || numbers[k] < 1)
                throw Error(QStringLiteral("%1: field %2 '%3' is not a positive whole number")
                                .arg(where).arg(numberFields[k] + 1).arg(fields[numberFields[k]]));
        }
        const QString &place = fields[3];
        if (place != QLatin1String("meccan") && place != QLatin1String("medinan"))
            throw Error(QStringLiteral("%1: place '%2' is neither meccan nor medinan").arg(where, place));
        SuraFact fact{numbers[0], numbers[1], numbers[2], place == QLatin1String("meccan"), numbers[3]};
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
