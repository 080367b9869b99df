#pragma once

// The morphology table of a corpus folder (Morphology.cds): one row per
// segment of the text's words. It is read only when something asks for it
// (the morphology view, a query), never with the other corpus tables.

#include "platform/services/Error.h"
#include "platform/table/FieldDef.h"

#include <QString>

#include <memory>

namespace velmora {

class Table;
struct TableFileRows;

// "Morphology.cds", and the member name of its table, "MorphologyCDS".
QString morphologyFileName();
QString morphologyMember();

// The path of the morphology table of `folder`, its name matched without
// regard to case; the name as written when there is no such file.
QString morphologyPath(const QString &folder);

// The folder has no morphology table: the message names the file looked for.
class MorphologyMissingError : public LoadError
{
public:
    using LoadError::LoadError;
};

// Reads the morphology table of `folder` (ending in '/'; the file's name is
// matched without regard to case). Throws MorphologyMissingError when there
// is no such file, and LoadError naming the file and what is wrong when it
// cannot be read or lacks one of the morphology fields (or has it with
// another type). Touches no table: it may run on any thread.
std::shared_ptr<const TableFileRows> readMorphologyRows(const QString &folder);

// A new table named morphologyMember(), holding the rows read.
std::unique_ptr<Table> morphologyTableFrom(const TableFileRows &rows);

// A new table named morphologyMember(), open and empty with the morphology
// fields: what the morphology view shows when its file could not be read.
std::unique_ptr<Table> emptyMorphologyTable();

} // namespace velmora
