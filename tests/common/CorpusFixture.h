#pragma once

// A small, consistent corpus written with the table writer, for tests that
// need the seven table files: `suraCount` suras, each with a few verses of
// real letters, laid out as the bundled corpus is.

#include "platform/table/TableFile.h"

#include <QString>

#include <vector>

namespace velmora::test {

struct SmallCorpus
{
    int suraCount = 3;
};

// Writes Data/Dat/*.cds (and an empty Data/Out) under `programFolder`.
// The suras numbered in `medinanSuras` were revealed at Medina ("د"), the
// others at Mecca ("ك").
void writeSmallCorpus(const QString &programFolder, const SmallCorpus &options = {},
                      const std::vector<int> &medinanSuras = {});

// Writes the seven table files into `folder` (created if missing), each
// with `about` as its about table when not empty.
void writeSmallCorpusFiles(const QString &folder, const SmallCorpus &options = {}, const TableAbout &about = {},
                           const std::vector<int> &medinanSuras = {});

// The file names of the seven table files, in loading order of first use.
inline const char *const kTableFiles[] = {"Quran.cds",     "HarfTZ.cds",    "Sora.cds",  "SoraHarf.cds",
                                          "SoraHarf2.cds", "DicMotsTZ.cds", "MotsTZ.cds"};

} // namespace velmora::test
