/*
 * Loads the vendored source data for the corpus build tests and makes small sources for them from
 * a few verses or verse counts. The rules, facts and texts are function-local statics, read on
 * first use and then shared by reference; loading either text loads the facts first.
 */
#include "BuildFixtures.h"

#include "ProfileSources.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace velmora::test {

using namespace corpusbuild;

QString sourceDataDir()
{
    return QStringLiteral(VELMORA_SOURCE_DATA_DIR);
}

const LetterRules &vendoredRules()
{
    static const LetterRules rules = readLetterRules(sourceDataDir() + QStringLiteral("/letter-rules.tsv"));
    return rules;
}

const QList<SuraFact> &vendoredFacts()
{
    static const QList<SuraFact> facts = readSuraFacts(sourceDataDir() + QLatin1Char('/') + QLatin1String(kSuraFacts));
    return facts;
}

namespace {

QList<SourceSura> readText(const char *file)
{
    const QString path = sourceDataDir() + QLatin1Char('/') + QLatin1String(file);
    // The array is flat, so the verse counts in the facts decide where each sura ends.
    return splitIntoSuras(readVerseArray(path), vendoredFacts(), path);
}

} // namespace

const QList<SourceSura> &vendoredSuras()
{
    static const QList<SourceSura> suras = readText(kTanzilText);
    return suras;
}

const QList<SourceSura> &vendoredMadinaSuras()
{
    static const QList<SourceSura> suras = readText(kMadinaText);
    return suras;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file and an empty one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray verseArrayJson(const std::vector<const char *> &verses)
{
    QJsonArray array;
    for (const char *verse : verses)
        array.append(QString::fromUtf8(verse));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QByteArray suraFactsTsv(const std::vector<int> &versesPerSura)
{
    QByteArray tsv = "# facts\nsura\tverses\trevelation_order\tplace\tfirst_page\tname\n";
    // The first arg() fills every %1, the second %2: {3, 5} gives sura 1 with 3 verses and sura 2
    // with 5.
    for (std::size_t s = 0; s < versesPerSura.size(); ++s)
        tsv += QStringLiteral("%1\t%2\t%1\tmeccan\t%1\tسورة %1\n").arg(s + 1).arg(versesPerSura[s]).toUtf8();
    return tsv;
}

CorpusSources sourcesFor(QList<SourceSura> suras)
{
    CorpusSources sources;
    sources.textFile = QStringLiteral("text.json");
    sources.factsFile = QStringLiteral("sura-facts.tsv");
    for (const SourceSura &sura : suras) {
        // Assumes suras numbered from 1 without gaps. For three suras the third value runs 3, 2, 1
        // and the fifth 1, 3, 5.
        sources.facts.append({sura.number, int(sura.verses.size()), int(suras.size()) + 1 - sura.number,
                              sura.number % 2 == 1, 1 + 2 * (sura.number - 1), sura.name});
        sources.tanzilVerses.append(sura.verses);
        sources.madinaVerses.append(sura.verses);
    }
    // Moved only after the loop, which still reads the list and its size.
    sources.suras = std::move(suras);
    return sources;
}

QVariant cell(const TableContent &table, std::size_t row, const char *field)
{
    for (qsizetype i = 0; i < table.fields.size(); ++i) {
        if (table.fields[i].name == QLatin1String(field))
            return table.rows.at(row).at(std::size_t(i));
    }
    // A misspelt field fails the test instead of passing as an empty value.
    throw std::invalid_argument(field);
}

} // namespace velmora::test
