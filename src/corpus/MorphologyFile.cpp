/*
 * Finds the morphology file of a corpus folder, reads its rows and turns them into a table. The
 * work is split in two: readMorphologyRows does the file access and the field check and returns
 * shared, read-only rows, and morphologyTableFrom later loads those rows into a Table.
 * emptyMorphologyTable takes its fields from the same morphologyFields() list that the check uses,
 * so an empty table offers the fields a loaded one must have.
 */
#include "MorphologyFile.h"

#include "morphology/MorphologyTable.h"
#include "platform/services/ProgramFolder.h"
#include "platform/table/Table.h"
#include "platform/table/TableData.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace velmora {

namespace {

// Gives the free functions here a tr() whose translation context is "MorphologyFile".
class MorphologyTexts
{
    Q_DECLARE_TR_FUNCTIONS(MorphologyFile)
};

// Whatever is not an integer counts as text, so checkFields accepts one text type in place of
// another.
bool isText(FieldType type)
{
    return type != FieldType::Integer;
}

// Every morphology field, by name and kind (integer or text): the view, the
// drill-down and the queries name them.
void checkFields(const QString &path, const FieldDefs &fields)
{
    // The loop runs over the wanted fields, so extra fields in the file pass unnoticed, and the
    // first missing or mistyped one ends the check.
    for (const FieldDef &wanted : morphologyFields()) {
        const auto found = std::find_if(fields.begin(), fields.end(), [&wanted](const FieldDef &field) {
            return field.name.compare(wanted.name, Qt::CaseInsensitive) == 0;
        });
        if (found == fields.end())
            throw LoadError(MorphologyTexts::tr("جدول الصرف %1 ليس فيه الحقل «%2»").arg(path, wanted.name));
        if (isText(found->type) != isText(wanted.type))
            throw LoadError(
                isText(wanted.type)
                    ? MorphologyTexts::tr("جدول الصرف %1: الحقل «%2» عدد، وينبغي أن يكون نصًا").arg(path, wanted.name)
                    : MorphologyTexts::tr("جدول الصرف %1: الحقل «%2» نص، وينبغي أن يكون عددًا صحيحًا")
                          .arg(path, wanted.name));
    }
}

} // namespace

QString morphologyFileName()
{
    return QStringLiteral("Morphology.cds");
}

QString morphologyMember()
{
    return QStringLiteral("MorphologyCDS");
}

QString morphologyPath(const QString &folder)
{
    return resolvePathNoCase(withSlash(folder), morphologyFileName());
}

std::shared_ptr<const TableFileRows> readMorphologyRows(const QString &folder)
{
    const QString path = morphologyPath(folder);
    // Tested before reading, so that an absent file gets its own error type, apart from a file
    // that cannot be used.
    if (!QFileInfo::exists(path))
        throw MorphologyMissingError(
            MorphologyTexts::tr("هذه المدونة ليس فيها جدول صرف الكلمات: الملف %1 غير موجود").arg(path));
    auto rows = readTableFileRows(path);
    checkFields(path, rows->data.fields);
    return rows;
}

std::unique_ptr<Table> morphologyTableFrom(const TableFileRows &rows)
{
    auto table = std::make_unique<Table>(morphologyMember());
    table->loadFromRows(rows);
    return table;
}

std::unique_ptr<Table> emptyMorphologyTable()
{
    auto table = std::make_unique<Table>(morphologyMember());
    // The fields must be set before createDataSet(), which opens the table with them.
    table->fieldDefs() = morphologyFields();
    table->createDataSet();
    return table;
}

} // namespace velmora
