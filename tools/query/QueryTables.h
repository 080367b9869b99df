#pragma once

// The tables velmora-query can read, by any of their names.

#include "platform/table/FieldDef.h"

#include <QString>

#include <optional>

namespace velmora::query {

struct QueryTable
{
    QString member;   // "HarfTZCDS", or "ClientDataSet1" for the per-sura letter table
    QString fileName; // under the corpus folder; empty for the per-sura letter table
    FieldDefs fields; // as declared (the file's own fields are what is read)
    bool perSura = false;
    bool morphology = false; // read alone, when asked for: the rest of the corpus is not needed
};

// A member name ("QuranHarfCDS"), the same without "CDS" ("QuranHarf"), or
// a table file name with or without ".cds" ("HarfTZ", "SoraHarf2.cds");
// "ClientDataSet1" or "PerSura" for the per-sura letter table;
// "MorphologyCDS", "Morphology" or "Morphology.cds" for the morphology
// table. Any case.
std::optional<QueryTable> findQueryTable(const QString &name);

// The tables with their fields, for --help; one table per paragraph.
QString describeQueryTables();

// The accepted table names, comma-separated, for an error message.
QString queryTableNames();

} // namespace velmora::query
