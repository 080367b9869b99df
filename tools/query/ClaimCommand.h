#pragma once

// velmora-query claim: checks a numerical claim under every variant of the
// loaded profiles, with the chance that a quantity of its shape has the
// property. velmora-query compare: the differences of two texts.

#include "CommandArguments.h"

#include "claims/Claim.h"

#include <QString>
#include <QStringList>

#include <cstdio>

namespace velmora::claims {
class ProfileVariants;
}

namespace velmora::query {

struct ClaimOptions
{
    bool help = false;
    QString corpus;  // a profile folder to load beside the bundled ones
    QString variant; // empty: the default profile's default variant
    claims::Claim claim;
    quint64 seed = 0;
    bool seedGiven = false;
    int draws = 0; // 0: the default
    bool json = false;
    QString report; // the report's file, .html or .pdf; empty for none
    bool noClobber = false;
    bool catalogue = false; // every claim of the catalogue of published claims, in one run
    QString catalogueFile;  // another catalogue than the one installed with the program
    QString tsvOutput;      // with --catalogue: a file, or "-" for standard output
    QString csvOutput;
};

// Reads the arguments after "claim", with `global` the options given
// before it; UsageError on a fault.
ClaimOptions parseClaimArguments(const QStringList &arguments, GlobalOptions global = {});
QString claimHelpText();

// The folder that the provenance of a variant names ("folder: ..."), or
// nothing.
QString provenanceFolder(const QStringList &provenance);

// Loads the bundled profiles into `source` (those that cannot be read are
// named in `skipped`) and the folder `corpus` beside them when given, and
// returns the variant to answer under in its stable form: `variant`, else
// the profile of `corpus`, else the default profile. Throws Error.
QString loadChosenVariant(claims::ProfileVariants &source, const QString &variant, const QString &corpus,
                          QStringList &skipped);

// Runs "velmora-query claim ...": the answer to `out`, errors to `err`;
// returns the exit status (0 done, 1 a data error, 2 a usage error).
int runClaim(const QStringList &arguments, const GlobalOptions &global, std::FILE *out, std::FILE *err);

} // namespace velmora::query
