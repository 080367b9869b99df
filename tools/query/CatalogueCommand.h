#pragma once

// velmora-query claim --catalogue: every claim of the catalogue of published
// claims checked in one run, written as a table, JSON, TSV or CSV.

#include "ClaimCommand.h"

#include "claims/Catalogue.h"

#include <QByteArray>

#include <cstdio>

namespace velmora::query {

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
