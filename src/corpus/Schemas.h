#pragma once

#include "platform/table/FieldDef.h"

#include <QString>

#include <vector>

namespace velmora {

// One corpus table: its member name, its file under Data/Dat and its
// declared fields (the shape of the empty table before its file loads).
struct CorpusTableSchema
{
    QString member;
    QString fileName;
    FieldDefs fields;
};

// The eight corpus tables in loading order.
const std::vector<CorpusTableSchema> &corpusSchemas();

// The 36 required fields of the per-sura letter table.
FieldDefs perSuraFields();

} // namespace velmora
