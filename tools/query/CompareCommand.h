#pragma once

// velmora-query compare: the differences of two texts or two variants, by
// letter, by sura and letter, or by verse.

#include <QString>
#include <QStringList>

#include <cstdio>

namespace velmora::query {

enum class CompareBy { Letter, SuraLetter, Verse };

struct CompareOptions
{
    bool help = false;
    QString a; // a variant string or a corpus folder
    QString b;
    CompareBy by = CompareBy::SuraLetter;
    QString csv;            // a file name, "-" for standard output; empty: "-"
    bool noClobber = false; // an existing output file is left alone
};

CompareOptions parseCompareArguments(const QStringList &arguments);
QString compareHelpText();

// Runs "velmora-query compare ...": CSV to the file or `out`, errors to
// `err`; returns the exit status (0 done, 1 a data error, 2 a usage error).
int runCompare(const QStringList &arguments, std::FILE *out, std::FILE *err);

} // namespace velmora::query
