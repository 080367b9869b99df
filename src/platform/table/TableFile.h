#pragma once

#include "FieldDef.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace velmora {

// Where a table comes from, as key and value texts in the order written
// (profile, source texts and checksums, rules, word rule, notice...).
using TableAbout = std::vector<std::pair<QString, QString>>;

// A table as stored in a table file: the fields and the rows in record
// order. Each value is a null QVariant, an int (integer fields) or a
// QString (the other types). Used by the writer (data build, test fixtures).
struct TableContent
{
    FieldDefs fields;
    std::vector<std::vector<QVariant>> rows;
};

// The file format: an SQLite 3 database with application_id 0x564C4D52,
// user_version 1, a `fields` table, a `rows` table and, optionally, an
// `about(key TEXT PRIMARY KEY, value TEXT)` table that loading ignores.
inline constexpr int kTableFileApplicationId = 0x564C4D52;
inline constexpr int kTableFileVersion = 1;

// Writes `content` atomically: to a temporary file in the same folder,
// renamed into place, with `about` as its `about` table when not empty.
// Throws Error naming the path on failure (an empty or repeated about key
// included); an existing file of that name is then untouched.
void writeTableFile(const QString &path, const TableContent &content, const TableAbout &about = {});

// Reads a whole table file; throws LoadError naming the path and what is
// wrong. Mostly for tools and tests: Table::loadFromFile reads straight
// into its columns.
TableContent readTableFile(const QString &path);

// The `about` table of a table file, in the order written; empty when the
// file has none or it is not a table of two text columns. Throws LoadError
// when the file itself is not a readable table file.
TableAbout readTableAbout(const QString &path);

} // namespace velmora
