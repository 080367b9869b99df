#pragma once

// The figures the charts draw, read once from the corpus tables into plain
// values so that every chart is a pure function of them. Qt Core only.

#include "corpus/CorpusStore.h"

#include <QString>

#include <array>
#include <vector>

namespace velmora {

// One sura: its facts from SoraCDS and its 28 letter counts from
// SoraHarfCDS, in the letter order.
struct SuraFigures
{
    int number = 0;
    QString name;
    bool medinan = false;    // LieuNouzoul "د"; anything else counts as Meccan
    int revelationOrder = 0; // OrdreNouzoul
    int mushafOrder = 0;     // OrdreMushaf
    int verses = 0;          // AiaCount
    int words = 0;           // KalimaCount
    int letters = 0;         // HarfCount
    std::array<qint64, kLetterCount> counts{};
    qint64 letterSum() const; // the sum of the 28 counts
};

// The suras by ascending sura number.
struct ChartCorpus
{
    std::vector<SuraFigures> suras;
    const SuraFigures *find(int number) const; // nullptr when absent
    SuraFigures *find(int number);
};

// Reads SoraCDS and SoraHarfCDS by position, moving no cursor and changing
// no order, so the grid that shows them is left alone. Tables that were
// never loaded or are closed give an empty corpus. A letter row whose
// HARF is not one of the 28 letters, or whose sura SoraCDS lacks, throws
// Error naming the table, the record and the value.
ChartCorpus readChartCorpus(const CorpusStore &store);

// The suras of one place of revelation, by sura number.
std::vector<int> meccanSuras(const ChartCorpus &corpus);
std::vector<int> medinanSuras(const ChartCorpus &corpus);
std::vector<int> allSuras(const ChartCorpus &corpus);

} // namespace velmora
