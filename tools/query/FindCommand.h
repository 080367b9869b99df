#pragma once

// velmora-query find: every quantity of one shape that has a property,
// under one variant of the loaded profiles.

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
    QString corpus;  // a profile folder to load beside the bundled ones
    QString variant; // empty: the default profile's default variant
    QString csv;     // a file, "-" for standard output, or empty for text
    bool noClobber = false;
};

// Reads the arguments after "find"; UsageError on a fault.
FindOptions parseFindArguments(const QStringList &arguments);
QString findHelpText();

// Runs "velmora-query find ...": the list to `out` (or the CSV file), the
// summary and errors to `err`; returns the exit status (0 done, 1 a data
// error, 2 a usage error).
int runFind(const QStringList &arguments, std::FILE *out, std::FILE *err);

} // namespace velmora::query
