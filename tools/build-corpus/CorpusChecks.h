#pragma once

#include "CorpusBuilder.h"

namespace velmora::corpusbuild {

inline constexpr int kSuraCount = 114;

// Recounts the built tables against each other and throws Error naming
// the first disagreement: the letters of HarfTZ, SoraHarf, SoraHarf2,
// Sora.HarfCount and Quran.NBHARFTZ; the words of MotsTZ, DicMotsTZ
// (sum of NBOCC), Sora.KalimaCount and Quran.NBKALIMATZ; the sura count;
// each sura's verses against the facts; SoraHarf laid out as 28 rows per
// sura in the letter order; every text within its declared width.
void checkCorpus(const BuiltCorpus &corpus, const QList<SuraFact> &facts, const LetterRules &rules, int expectedSuras);

} // namespace velmora::corpusbuild
