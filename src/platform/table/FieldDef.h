#pragma once

#include <QList>
#include <QString>

namespace velmora {

enum class FieldType {
    Integer,    // signed 32-bit
    WideText,   // UTF-16 text of at most `size` code units (0: no width)
    NarrowText, // single-byte text (Windows-1256) of at most `size` characters
    WideMemo,   // UTF-16 text of any length
};

struct FieldDef
{
    QString name;
    FieldType type = FieldType::Integer;
    int size = 0;
    bool required = false;

    friend bool operator==(const FieldDef &, const FieldDef &) = default;
};

using FieldDefs = QList<FieldDef>;

// "integer", "widetext", "narrowtext", "widememo": the names the table file uses.
QString fieldTypeName(FieldType type);
bool fieldTypeFromName(const QString &name, FieldType *type);

} // namespace velmora
