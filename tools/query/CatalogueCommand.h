#pragma once

// velmora-query claim --catalogue: every claim of the catalogue of published
// claims checked in one run, written as a table, JSON, TSV or CSV.

#include "ClaimCommand.h"
#include "CommandArguments.h"

#include "claims/Catalogue.h"

#include <QByteArray>

#include <cstdio>

namespace velmora::query {

// Reads the option at `args` when it is one of the catalogue's (--catalogue,
// --catalogue-file FILE, --tsv FILE|-, --csv FILE|-) into `options`.
bool readCatalogueOption(ArgumentReader &args, ClaimOptions &options);
// Checks the catalogue's options once all are read; `claimGiven` says
// whether a quantity, a scope or a property was given as well. True when
// the command checks the catalogue. UsageError on options that do not go
// together.
bool finishCatalogueOptions(const ClaimOptions &options, bool claimGiven);

// Reads one part of a catalogue entry with the options of `claim`: the
// quantity, the scope and the property, nothing else. Throws Error with
// the usage message.
claims::ClaimReader catalogueClaimReader();

// The results as the command writes them.
QByteArray catalogueText(const std::vector<claims::CatalogueResult> &results, quint64 seed, int draws);
QByteArray catalogueJson(const std::vector<claims::CatalogueResult> &results);

// Runs the catalogue for "velmora-query claim --catalogue ..." (`options`
// already read); returns the exit status: 0 done, even when some entries
// could not be checked (each says why), 1 a data error.
int runCatalogue(const ClaimOptions &options, std::FILE *out, std::FILE *err);

} // namespace velmora::query
