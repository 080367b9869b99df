/*
 * Lays morphology segments out as a table: a fixed list of column definitions, and one row of
 * values for each segment given. Columns and values meet by position alone, so the field list and
 * the row initializer must change together. Small helpers decide which columns are required and
 * turn an empty text into a null.
 */
#include "MorphologyTable.h"

namespace velmora {

namespace {

FieldDef integer(const char *name)
{
    return {QString::fromLatin1(name), FieldType::Integer, 0, true};
}

// Optional unless the caller asks otherwise; only SEGMENT and ROLE do.
FieldDef text(const char *name, bool required = false)
{
    return {QString::fromLatin1(name), FieldType::WideText, 0, required};
}

// A default-constructed QVariant is null, while one holding an empty QString would still count as
// a value.
QVariant textValue(const QString &value)
{
    return value.isEmpty() ? QVariant() : QVariant(value);
}

} // namespace

FieldDefs morphologyFields()
{
    return {integer("SORANO"), integer("AIANO"),      integer("WORDNO"),  integer("SEGNO"),   integer("NODE"),
            integer("PARTNO"), text("SEGMENT", true), text("ROLE", true), text("LEMMA"),      text("LEMMA_TR"),
            text("ROOT"),      text("ROOT_TR"),       text("POS"),        text("POS_DETAIL"), text("NUMBER"),
            text("GENDER"),    text("PERSON"),        text("CASE"),       text("TENSE"),      text("VOICE"),
            text("MOOD"),      text("FORMATION")};
}

TableContent morphologyTable(const std::vector<MorphologySegment> &segments)
{
    TableContent table;
    table.fields = morphologyFields();
    table.rows.reserve(segments.size());
    // The text and the role skip textValue because their columns are required.
    // GrammaticalNumber::None passes through numberName as "" and so ends up null.
    for (const MorphologySegment &s : segments)
        table.rows.push_back({s.sura,
                              s.verse,
                              s.word,
                              s.segment,
                              s.node,
                              s.part,
                              s.text,
                              roleName(s.role),
                              textValue(s.lemma),
                              textValue(s.lemmaTr),
                              textValue(s.root),
                              textValue(s.rootTr),
                              textValue(s.pos),
                              textValue(s.posDetail),
                              textValue(numberName(s.number)),
                              textValue(s.gender),
                              textValue(s.person),
                              textValue(s.grammaticalCase),
                              textValue(s.tense),
                              textValue(s.voice),
                              textValue(s.mood),
                              textValue(s.formation)});
    return table;
}

} // namespace velmora
