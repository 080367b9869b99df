#pragma once

// Reads a table file row by row after checking its header, its field list
// and the columns of its rows. Every problem is a LoadError naming the full
// path and what is wrong (which field, which row).

#include "FieldDef.h"
#include "SqliteHandle.h"
#include "TableFile.h"

#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

// A run of rows in record order: the rowids from `firstRowid` to
// `lastRowid`, after `rowsBefore` rows (so the first is record
// rowsBefore + 1); about `rows` of them, for reserving room.
struct RowRange
{
    long long firstRowid = 0;
    long long lastRowid = 0;
    long long rowsBefore = 0;
    long long rows = 0;
};

class TableFileReader
{
public:
    // Opens the file read-only and checks everything but the row values.
    explicit TableFileReader(const QString &path);
    // The same, stepping only through the rows of `range`; rowNumber()
    // and the messages count records from the start of the file.
    TableFileReader(const QString &path, const RowRange &range);

    TableFileReader(const TableFileReader &) = delete;
    TableFileReader &operator=(const TableFileReader &) = delete;

    const QString &path() const { return m_path; } // absolute
    const FieldDefs &fields() const { return m_fields; }

    // The number of rows, for reserving room; step() may still fail on a
    // damaged file before reaching it.
    long long rowCount() const { return m_rowCount; }

    // Moves to the next row in record order; false after the last.
    bool step();
    // Cuts the rows into at most `parts` runs by rowid, in record order,
    // covering every row (one run for a file of few rows); rowsBefore is 0
    // in each, for the caller to set once it knows.
    std::vector<RowRange> splitRows(int parts) const;
    // The current row's record number, from 1.
    long long rowNumber() const { return m_rowNumber; }

    // The value of `field` in the current row; false when it has none.
    // A value of the wrong storage type or beyond 32 bits fails. No value
    // loads as no value, required field or not: the required flag is
    // checked when a row is posted, never when a file is read.
    bool integer(int field, std::int32_t *value) const;
    // The UTF-8 bytes of a text value; an empty text counts as no value.
    bool text(int field, std::string_view *value) const;
    // Decodes the UTF-8 bytes (invalid UTF-8 fails) and checks the field's
    // width.
    QString checkedText(int field, std::string_view bytes) const;

    // The optional `about` table: empty when missing or not of the
    // expected shape (it never makes a file unreadable).
    TableAbout about() const;

    [[noreturn]] void fail(const QString &what) const;
    [[noreturn]] void failAtValue(int field, const QString &what) const;

private:
    void openDatabase();
    void checkHeader();
    void readFields();
    void checkRowsColumns();
    void prepareRows(const RowRange *range);
    SqliteStatement prepare(const char *sql) const;
    [[noreturn]] void failSqlite(const QString &doing) const;

    QString m_path;
    SqliteDatabase m_db;
    SqliteStatement m_rows;
    QByteArray m_rowid; // the name that reaches the rowid
    FieldDefs m_fields;
    long long m_rowNumber = 0;
    long long m_rowCount = 0;
};

} // namespace velmora
