#pragma once

// velmora-query compare: the differences of two texts or two variants, by
// letter, by sura and letter, or by verse.

#include "CommandArguments.h"
#include "QueryCommand.h"

#include <QString>
#include <QStringList>

#include <cstdio>

namespace velmora::query {

enum class CompareBy { Letter, SuraLetter, Verse };

// One text compared: a variant of the bundled profiles ("madina",
// "tanzil+basmala=count"), or a corpus folder with its own profile.
struct CompareSide
{
    QString text;
    bool folder = false;
};

// Whether a side's text names a folder: written as a path (with a '/', or
// "." or ".."). Any other name is a variant of the bundled profiles, even
// when the current folder holds a folder of that name.
bool namesFolder(const QString &text);

struct CompareOptions
{
    bool help = false;
    CompareSide a; // --a, or the --corpus folder when --a is not given
    CompareSide b; // --b, or the --corpus folder when only --a is given
    CompareBy by = CompareBy::SuraLetter;
    OutputMode mode = OutputMode::Csv;    // --csv or --tsv
    QString output = QStringLiteral("-"); // a file name, "-" for standard output
    bool noClobber = false;               // an existing output file is left alone
};

// Reads the arguments after "compare", with `global` the options given
// before it; UsageError on a fault.
CompareOptions parseCompareArguments(const QStringList &arguments, GlobalOptions global = {});
QString compareHelpText();

// Runs "velmora-query compare ...": the table to the file or `out`, the
// texts compared and errors to `err`; returns the exit status (0 done, 1 a
// data error, 2 a usage error).
int runCompare(const QStringList &arguments, const GlobalOptions &global, std::FILE *out, std::FILE *err);

} // namespace velmora::query
