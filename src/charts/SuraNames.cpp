#include "SuraNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <vector>

namespace velmora {

namespace {

constexpr int kSuraCount = 114;

// The built-in list, read once: index = sura number, index 0 unused.
const std::vector<QString> &transliteratedNames()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> list(kSuraCount + 1);
        QFile file(QStringLiteral(":/charts/sura-names-en.tsv"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return list;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // "#" comments and the column titles are skipped by the number test.
            const QStringList parts = line.split(QLatin1Char('\t'));
            bool ok = false;
            const int sura = parts.value(0).toInt(&ok);
            if (ok && parts.size() == 2 && sura >= 1 && sura <= kSuraCount)
                list[size_t(sura)] = parts[1].trimmed();
        }
        return list;
    }();
    return names;
}

} // namespace

bool showsTransliteratedSuraNames()
{
    //: Which sura names the charts show: leave "SURA_NAMES" for the Arabic
    //: names of the table files, or write "transliterated" for the English
    //: transliterated names (Al-Faatiha, Al-Baqara …).
    return QCoreApplication::translate("SuraNames", "SURA_NAMES") == QLatin1String("transliterated");
}

QString transliteratedSuraName(int sura)
{
    if (sura < 1 || sura > kSuraCount)
        return {};
    return transliteratedNames()[size_t(sura)];
}

QString suraDisplayName(int sura, const QString &tableName)
{
    if (showsTransliteratedSuraNames()) {
        const QString name = transliteratedSuraName(sura);
        if (!name.isEmpty())
            return name;
    }
    return tableName;
}

} // namespace velmora
