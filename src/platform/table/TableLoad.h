#pragma once

#include <QString>

namespace velmora {

class TableFileReader;
struct TableData;

// Reads every row of `reader` straight into the columns of `data`, whose
// fields become the file's; the cursor is on the first record. Throws
// LoadError (through the reader) on a bad value.
void loadColumns(TableFileReader &reader, TableData &data);

// Reads the whole table file at `path` into `data` as loadColumns does. A
// large file is read in runs of rows on several threads at once, each with
// its own connection, and the runs joined in record order; the failure
// reported is that of the first run that failed, which is the first bad
// row in record order, as a reading from one end to the other finds it.
void loadFileColumns(const QString &path, TableData &data);

} // namespace velmora
