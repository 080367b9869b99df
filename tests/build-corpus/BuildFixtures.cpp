#include "BuildFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

const QList<SourceSura> &vendoredSuras()
{
    static const QList<SourceSura> suras = readQuranJson(sourceDataDir() + QStringLiteral("/quran.json"));
    return suras;
}

QByteArray quranJson(const std::vector<std::vector<const char *>> &suras)
{
    QJsonArray array;
    for (std::size_t s = 0; s < suras.size(); ++s) {
        QJsonArray verses;
        for (std::size_t v = 0; v < suras[s].size(); ++v)
            verses.append(QJsonObject{{QStringLiteral("id"), int(v + 1)},
                                      {QStringLiteral("text"), QString::fromUtf8(suras[s][v])}});
        array.append(QJsonObject{{QStringLiteral("id"), int(s + 1)},
                                 {QStringLiteral("name"), QStringLiteral("سورة %1").arg(s + 1)},
                                 {QStringLiteral("verses"), verses}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

CorpusSources sourcesFor(QList<SourceSura> suras)
{
    CorpusSources sources;
    sources.quranFile = QStringLiteral("quran.json");
    sources.factsFile = QStringLiteral("sura-facts.tsv");
    for (const SourceSura &sura : suras)
        sources.facts.append({sura.number, int(sura.verses.size()), int(suras.size()) + 1 - sura.number,
                              sura.number % 2 == 1, 1 + 2 * (sura.number - 1)});
    sources.suras = std::move(suras);
    return sources;
}

QVariant cell(const TableContent &table, std::size_t row, const char *field)
{
    for (qsizetype i = 0; i < table.fields.size(); ++i) {
        if (table.fields[i].name == QLatin1String(field))
            return table.rows.at(row).at(std::size_t(i));
    }
    throw std::invalid_argument(field);
}

} // namespace velmora::test
