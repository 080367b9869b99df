#pragma once

// Inputs for the corpus build tests: the vendored rules and text, and small
// source files made from verse texts.

#include "CorpusBuilder.h"
#include "LetterRules.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <vector>

namespace velmora::test {

// data/source of the tree.
QString sourceDataDir();

// The vendored letter rules and text, read once.
const corpusbuild::LetterRules &vendoredRules();
const QList<corpusbuild::SourceSura> &vendoredSuras();

// A quran.json holding one sura per list, verse texts as given (UTF-8).
QByteArray quranJson(const std::vector<std::vector<const char *>> &suras);

// Sources for the given suras, with facts that agree with them.
corpusbuild::CorpusSources sourcesFor(QList<corpusbuild::SourceSura> suras);

// The value of `field` in row `row` (0-based) of `table`.
QVariant cell(const TableContent &table, std::size_t row, const char *field);

} // namespace velmora::test
