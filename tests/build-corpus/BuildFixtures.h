#pragma once

// Inputs for the corpus build tests: the vendored rules and texts, and small
// source files made from verse texts.

#include "CorpusBuilder.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <vector>

namespace velmora::test {

// data/source of the tree.
QString sourceDataDir();

// The vendored letter rules, sura facts and the two texts split into suras,
// read once.
const corpusbuild::LetterRules &vendoredRules();
const QList<corpusbuild::SuraFact> &vendoredFacts();
const QList<corpusbuild::SourceSura> &vendoredSuras();       // Tanzil simple-clean
const QList<corpusbuild::SourceSura> &vendoredMadinaSuras(); // Madina (Hafs)

// A text file: a JSON array of the verse texts as given (UTF-8).
QByteArray verseArrayJson(const std::vector<const char *> &verses);

// Sura facts in the file's format, one line per sura with that many verses.
QByteArray suraFactsTsv(const std::vector<int> &versesPerSura);

// Sources for the given suras, with facts that agree with them; both
// shown texts are the counted verses.
corpusbuild::CorpusSources sourcesFor(QList<corpusbuild::SourceSura> suras);

// The bytes of a file, or none when it cannot be read.
QByteArray readBytes(const QString &path);

// The value of `field` in row `row` (0-based) of `table`.
QVariant cell(const TableContent &table, std::size_t row, const char *field);

} // namespace velmora::test
