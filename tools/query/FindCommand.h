#pragma once

// velmora-query find: every quantity of one shape that has a property,
// under one variant of the loaded profiles.

#include "CommandArguments.h"
#include "QueryCommand.h"

#include "claims/ClaimProperty.h"
#include "claims/FindQuantities.h"

#include <QString>
#include <QStringList>

#include <cstdio>

namespace velmora::query {

struct FindOptions
{
    bool help = false;
    claims::FindShape shape = claims::FindShape::LetterEachSura;
    claims::ClaimProperty property;
    bool fold = false;
    QString corpus;                     // a profile folder to load beside the bundled ones
    QString variant;                    // empty: the default profile's default variant
    OutputMode mode = OutputMode::None; // --csv or --tsv; None: text on standard output
    QString output;                     // their file, "-" for standard output
    bool noClobber = false;
};

// Reads the arguments after "find", with `global` the options given before
// it; UsageError on a fault.
FindOptions parseFindArguments(const QStringList &arguments, GlobalOptions global = {});
QString findHelpText();

// Runs "velmora-query find ...": the list to `out` (or the CSV file), the
// summary and errors to `err`; returns the exit status (0 done, 1 a data
// error, 2 a usage error).
int runFind(const QStringList &arguments, const GlobalOptions &global, std::FILE *out, std::FILE *err);

} // namespace velmora::query
