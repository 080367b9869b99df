#pragma once

// A small text of 114 suras in two variants and catalogue files over it,
// for the tests of the catalogue of published claims.

#include "ClaimFixture.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace velmora::claims::test {

// 114 suras of one verse each. Sura 1 holds 19 ق, sura 2 holds `qafIn2` ق
// and 3 ن, sura 3 holds 38 ن; every other sura the one word ب.
inline CountedText fixtureSuras(const QString &variant, int qafIn2)
{
    std::vector<SourceVerse> verses;
    for (int s = 1; s <= 114; ++s) {
        QString text = QStringLiteral("ب");
        if (s == 1)
            text = QString(19, QChar(0x0642));
        else if (s == 2)
            text = QString(qafIn2, QChar(0x0642)) + QLatin1Char(' ') + QString(3, QChar(0x0646));
        else if (s == 3)
            text = QString(38, QChar(0x0646));
        verses.push_back({s, 1, text});
    }
    return fixtureText(variant, verses);
}

inline FixtureSource twoVariants()
{
    FixtureSource source;
    source.add(fixtureSuras(QStringLiteral("t"), 20));
    source.add(fixtureSuras(QStringLiteral("t+extra"), 19));
    return source;
}

inline QByteArray catalogueFile(const QList<QStringList> &entries)
{
    QByteArray text = "# a fixture\nid\tclaim\tstated\trules\tsource\n";
    for (const QStringList &entry : entries)
        text += entry.join(QLatin1Char('\t')).toUtf8() + '\n';
    return text;
}

} // namespace velmora::claims::test
