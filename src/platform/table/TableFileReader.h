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

namespace velmora {

class TableFileReader
{
public:
    // Opens the file read-only and checks everything but the row values.
    explicit TableFileReader(const QString &path);

    TableFileReader(const TableFileReader &) = delete;
    TableFileReader &operator=(const TableFileReader &) = delete;

    const QString &path() const { return m_path; } // absolute
    const FieldDefs &fields() const { return m_fields; }

    // The number of rows, for reserving room; step() may still fail on a
    // damaged file before reaching it.
    long long rowCount() const { return m_rowCount; }

    // Moves to the next row in record order; false after the last.
    bool step();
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
    void prepareRows();
    SqliteStatement prepare(const char *sql) const;
    [[noreturn]] void failSqlite(const QString &doing) const;

    QString m_path;
    SqliteDatabase m_db;
    SqliteStatement m_rows;
    FieldDefs m_fields;
    long long m_rowNumber = 0;
    long long m_rowCount = 0;
};

} // namespace velmora
