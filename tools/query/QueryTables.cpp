/*
 * Resolves a table name typed by the user to its description, and lists the tables and their names
 * as text. The lookup and both listings draw on one list, built afresh on each call from the
 * corpus schemas plus the per-sura and morphology tables, so a table added there reaches all
 * three. No table data is read here.
 */
#include "QueryTables.h"

#include "corpus/MorphologyFile.h"
#include "corpus/Schemas.h"
#include "morphology/MorphologyTable.h"

#include <QStringList>

namespace velmora::query {

namespace {

std::vector<QueryTable> allTables()
{
    std::vector<QueryTable> tables;
    for (const CorpusTableSchema &schema : corpusSchemas())
        tables.push_back({schema.member, schema.fileName, schema.fields, false});
    // The braces fill QueryTable by position, so its member order matters: the fourth value is
    // perSura, the fifth morphology. The empty file name marks a table with no file of its own.
    tables.push_back({QStringLiteral("ClientDataSet1"), QString(), perSuraFields(), true});
    tables.push_back({morphologyMember(), morphologyFileName(), morphologyFields(), false, true});
    return tables;
}

QString withoutSuffix(const QString &name, QLatin1StringView suffix)
{
    // Case is ignored and the rest kept as written: "HarfTZCDS" less "CDS" gives "HarfTZ"; a name
    // without the suffix comes back whole.
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name.chopped(suffix.size()) : name;
}

QString typeText(const FieldDef &field)
{
    switch (field.type) {
    case FieldType::Integer: return QStringLiteral("integer");
    case FieldType::WideText: return QStringLiteral("text");
    case FieldType::NarrowText: return QStringLiteral("text");
    case FieldType::WideMemo: return QStringLiteral("memo");
    }
    // Reached only by a value outside the cases above.
    return QString();
}

} // namespace

std::optional<QueryTable> findQueryTable(const QString &name)
{
    const auto same = [&](const QString &candidate) {
        // The per-sura table has an empty file name; without the first test an empty `name` would
        // match it.
        return !candidate.isEmpty() && candidate.compare(name, Qt::CaseInsensitive) == 0;
    };
    const std::vector<QueryTable> tables = allTables();
    // Member names first: "HarfTZ" is both the file and HarfTZCDS without
    // its suffix, and both read the same file.
    for (const QueryTable &table : tables) {
        if (same(table.member) || same(withoutSuffix(table.member, QLatin1StringView("CDS"))))
            return table;
    }
    for (const QueryTable &table : tables) {
        if (same(table.fileName) || same(withoutSuffix(table.fileName, QLatin1StringView(".cds"))))
            return table;
    }
    // This alias is neither a member nor a file name, so the flag finds its table.
    if (same(QStringLiteral("PerSura"))) {
        for (const QueryTable &table : tables) {
            if (table.perSura)
                return table;
        }
    }
    return std::nullopt;
}

QString describeQueryTables()
{
    QString text;
    for (const QueryTable &table : allTables()) {
        text += table.perSura  ? QStringLiteral("  ClientDataSet1 (PerSura): the per-sura letter table, built from "
                                                 "Sora.cds and SoraHarf.cds\n")
            : table.morphology ? QStringLiteral("  %1 (%2): one row a segment of a word, read only when asked for; a "
                                                "profile may come without it\n")
                                     .arg(table.member, table.fileName)
                               : QStringLiteral("  %1 (%2)\n").arg(table.member, table.fileName);
        QStringList fields;
        for (const FieldDef &field : table.fields)
            fields.append(QStringLiteral("%1 %2").arg(field.name, typeText(field)));
        text += QStringLiteral("      ") + fields.join(QStringLiteral(", ")) + QLatin1Char('\n');
    }
    return text;
}

QString queryTableNames()
{
    QStringList names;
    for (const QueryTable &table : allTables()) {
        names.append(table.member);
        if (!table.fileName.isEmpty())
            names.append(withoutSuffix(table.fileName, QLatin1StringView(".cds")));
    }
    // Compares case-sensitively and keeps the first of equal names, so the table order stands.
    names.removeDuplicates();
    return names.join(QStringLiteral(", "));
}

} // namespace velmora::query
