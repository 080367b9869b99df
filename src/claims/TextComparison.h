#pragma once

// The comparison of two texts or two variants: letter counts by sura, and
// the verses whose letters or words differ.

#include "CountedText.h"
#include "WordAlignment.h"
#include "platform/concurrent/CancelToken.h"

#include <QStringList>

#include <vector>

namespace velmora::claims {

struct VerseDifference
{
    int sura = 0;
    int aya = 0;
    int verseA = -1; // index in text A, -1 when A lacks the verse
    int verseB = -1;
    int lettersA = 0;
    int lettersB = 0;
    int wordsA = 0;
    int wordsB = 0;
};

struct TextComparison
{
    QString variantA;
    QString variantB;
    // The letters compared: A's columns, then those only B counts.
    QStringList letters;
    // Counts by sura and letter: [(sura - 1) * letters.size() + letter].
    std::vector<qint64> countsA;
    std::vector<qint64> countsB;

    qint64 a(int sura, int letter) const { return countsA[index(sura, letter)]; }
    qint64 b(int sura, int letter) const { return countsB[index(sura, letter)]; }
    qint64 difference(int sura, int letter) const { return a(sura, letter) - b(sura, letter); }
    // Over every sura (a - b for the difference).
    qint64 totalA(int letter) const;
    qint64 totalB(int letter) const;
    // Over every letter of one sura.
    qint64 suraDifference(int sura) const;
    // The net difference: a - b over every sura and letter, where a letter
    // A counts more and one B counts more cancel out.
    qint64 totalDifference() const;
    // The sum of |a - b| over every sura and letter: how much differs.
    qint64 totalAbsoluteDifference() const;

    // The verses whose count of any letter or whose number of words differs.
    std::vector<VerseDifference> verses;

private:
    std::size_t index(int sura, int letter) const
    {
        return static_cast<std::size_t>(sura - 1) * static_cast<std::size_t>(letters.size())
            + static_cast<std::size_t>(letter);
    }
};

// Compares `a` with `b`; verses are paired by sura and verse number. The
// token is looked at between verses (Cancelled).
TextComparison compareTexts(const CountedText &a, const CountedText &b, const CancelToken &cancel = {});

// The word alignment of one differing verse.
WordAlignment alignVerse(const CountedText &a, const CountedText &b, const VerseDifference &verse);

} // namespace velmora::claims
