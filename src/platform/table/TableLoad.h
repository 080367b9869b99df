#pragma once

namespace velmora {

class TableFileReader;
struct TableData;

// Reads every row of `reader` straight into the columns of `data`, whose
// fields become the file's; the cursor is on the first record. Throws
// LoadError (through the reader) on a bad value.
void loadColumns(TableFileReader &reader, TableData &data);

} // namespace velmora
