#pragma once

// The data behind each chart: pure functions of the corpus figures, so
// that what a chart shows can be checked without drawing it.

#include "ChartCorpus.h"

#include <QString>

#include <vector>

namespace velmora {

enum class LetterOrdering { Alphabet, ByCount };
enum class SuraOrdering { Mushaf, Revelation };
enum class HeatValue { Count, Share };
enum class SuraMeasure { Letters, Words, Verses };

// One bar of the letter chart: a letter's count in a selection of suras
// and its share of the selection's letters (0 when the selection is empty).
// The compare fields hold the same for the second selection, if any.
struct LetterBar
{
    int position = 0; // 1..28 in the letter order
    QString letter;
    qint64 count = 0;
    double share = 0;
    qint64 compareCount = 0;
    double compareShare = 0;
};

struct LetterFrequencies
{
    std::vector<LetterBar> bars; // 28, in the ordering asked for
    qint64 total = 0;
    qint64 compareTotal = 0;
    bool compared = false;
};

// The 28 letter counts over the suras numbered in `selection` (numbers the
// corpus lacks are ignored), with a second selection when `comparison` is
// given. ByCount orders by the first selection's count, largest first,
// equal counts in the letter order.
LetterFrequencies letterFrequencies(const ChartCorpus &corpus, const std::vector<int> &selection,
                                    LetterOrdering ordering, const std::vector<int> *comparison = nullptr);

// The sura numbers in mushaf order (OrdreMushaf) or in order of revelation
// (OrdreNouzoul); equal ranks by sura number.
std::vector<int> suraOrder(const ChartCorpus &corpus, SuraOrdering ordering);

// Suras by letters: one row per sura in the ordering asked for, one column
// per letter in the letter order. A share is the letter's count over the
// sura's 28 counts (0 for a sura without letters).
struct HeatMatrix
{
    HeatValue kind = HeatValue::Count;
    std::vector<int> suras; // the sura number of each row
    std::vector<QString> names;
    std::vector<qint64> counts; // rows × 28, row by row
    std::vector<double> values; // what the colour shows: the count or the share
    double maximum = 0;         // the largest value, 0 when there is none

    int rowCount() const { return int(suras.size()); }
    double value(int row, int column) const { return values[size_t(row) * kLetterCount + size_t(column)]; }
    qint64 count(int row, int column) const { return counts[size_t(row) * kLetterCount + size_t(column)]; }
    double share(int row, int column) const;
};

HeatMatrix heatMatrix(const ChartCorpus &corpus, SuraOrdering ordering, HeatValue kind);

// One point of the sura-size chart.
struct SuraSize
{
    int rank = 0; // 1-based place in the ordering
    int sura = 0;
    QString name;
    bool medinan = false;
    int value = 0;
};

std::vector<SuraSize> suraSizes(const ChartCorpus &corpus, SuraMeasure measure, SuraOrdering ordering);

} // namespace velmora
