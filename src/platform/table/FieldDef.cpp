/*
 * Translates field types to names and back by scanning one table, so a row added there serves both
 * directions.
 */
#include "FieldDef.h"

namespace velmora {

namespace {

struct TypeName
{
    FieldType type;
    const char *name;
};

constexpr TypeName kTypeNames[] = {
    {FieldType::Integer, "integer"},
    {FieldType::WideText, "widetext"},
    {FieldType::NarrowText, "narrowtext"},
    {FieldType::WideMemo, "widememo"},
};

} // namespace

QString fieldTypeName(FieldType type)
{
    for (const TypeName &entry : kTypeNames) {
        if (entry.type == type)
            return QString::fromLatin1(entry.name);
    }
    // A value without a row yields a null string.
    return QString();
}

// The match is exact, case included; on failure `*type` stays untouched, and `type` may be null.
bool fieldTypeFromName(const QString &name, FieldType *type)
{
    for (const TypeName &entry : kTypeNames) {
        if (name == QLatin1String(entry.name)) {
            if (type)
                *type = entry.type;
            return true;
        }
    }
    return false;
}

} // namespace velmora
