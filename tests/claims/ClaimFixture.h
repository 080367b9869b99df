#pragma once

// Small counted texts for the claim tests, with the 28 letters and their
// abjad values.

#include "claims/CountedText.h"

#include <QStringList>

#include <vector>

namespace velmora::claims::test {

inline QStringList letters28()
{
    return QString::fromUtf8("ا ب ت ث ج ح خ د ذ ر ز س ش ص ض ط ظ ع غ ف ق ك ل م ن ه و ي").split(QLatin1Char(' '));
}

inline std::vector<int> abjad28()
{
    return {1, 2, 400, 500, 3, 8, 600, 4, 700, 200, 7, 60, 300, 90, 800, 9, 900, 70, 1000, 80, 100, 20, 30, 40, 50, 5, 6, 10};
}

inline CountedText fixtureText(const QString &variant, const std::vector<SourceVerse> &verses)
{
    return countVerses(variant, variant.section(QLatin1Char('+'), 0, 0), verses, letters28(), abjad28());
}

inline SourceVerse verse(int sura, int aya, const char *text)
{
    return {sura, aya, QString::fromUtf8(text)};
}

// 114 suras of one verse each: sura s holds ق (s * 7) % 23 times and ن s % 5 times.
inline CountedText hundredFourteenSuras()
{
    std::vector<SourceVerse> verses;
    for (int s = 1; s <= 114; ++s) {
        QString text = QString(static_cast<qsizetype>((s * 7) % 23), QChar(0x0642));
        text += QLatin1Char(' ') + QString(static_cast<qsizetype>(s % 5), QChar(0x0646));
        verses.push_back({s, 1, text});
    }
    return fixtureText(QStringLiteral("synthetic"), verses);
}

} // namespace velmora::claims::test
