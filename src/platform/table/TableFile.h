#pragma once

#include "FieldDef.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace velmora {

// A table as stored in a table file: the fields and the rows in record
// order. Each value is a null QVariant, an int (integer fields) or a
// QString (the other types). Used by the writer (data build, test fixtures).
struct TableContent
{
    FieldDefs fields;
    std::vector<std::vector<QVariant>> rows;
};

// The file format: an SQLite 3 database with application_id 0x564C4D52,
// user_version 1, a `fields` table and a `rows` table.
inline constexpr int kTableFileApplicationId = 0x564C4D52;
inline constexpr int kTableFileVersion = 1;

// Writes `content` atomically: to a temporary file in the same folder,
// renamed into place. Throws Error naming the path on failure; an existing
// file of that name is then untouched.
void writeTableFile(const QString &path, const TableContent &content);

// Reads a whole table file; throws LoadError naming the path and what is
// wrong. Mostly for tools and tests: Table::loadFromFile reads straight
// into its columns.
TableContent readTableFile(const QString &path);

} // namespace velmora
