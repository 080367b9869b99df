/*
 * Checks the morphology as a table, from the corpus through rows to fields and cells, and then
 * through a file and back. Cells are compared as text with a mark for null, so the same helper
 * serves for the expected rows and for the round trip.
 */
#include "MorphologyFixture.h"
#include "morphology/MorphologyTable.h"

#include <QDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// A row of the table as text, null values as "-".
QString rowText(const std::vector<QVariant> &row)
{
    // Null and empty text are kept apart: an analysis value that is missing has to show as "-",
    // while an empty string would leave nothing between the bars.
    QStringList cells;
    for (const QVariant &value : row)
        cells << (value.isNull() ? QStringLiteral("-") : value.toString());
    return cells.join(u'|');
}

TEST(MorphologyTable, WritesOneRowPerSegmentPartAndReadsBackTheSame)
{
    const MorphologyFolder folder;
    const TableContent table = morphologyTable(readMorphology(TextFabric(folder.path()), MorphologyFolder::text()));
    QStringList names;
    for (const FieldDef &field : table.fields)
        names << field.name;
    EXPECT_EQ(names.join(u' ').toStdString(),
              "SORANO AIANO WORDNO SEGNO NODE PARTNO SEGMENT ROLE LEMMA LEMMA_TR ROOT ROOT_TR POS POS_DETAIL NUMBER "
              "GENDER PERSON CASE TENSE VOICE MOOD FORMATION");
    // The fixture's five segments give six rows, as node 5 is cut between two words.
    ASSERT_EQ(table.rows.size(), 6U);
    EXPECT_EQ(rowText(table.rows[0]).toStdString(), "1|1|1|1|1|1|بِ|prefix|-|-|-|-|preposition|-|-|-|-|-|-|-|-|-");
    EXPECT_EQ(rowText(table.rows[3]).toStdString(),
              "1|2|1|1|4|1|يَوْمَ|stem|يَوْم|yawom|يوم|ywm|noun|-|singular|m|-|accusative|-|-|-|-");
    // The second part of node 5, with PARTNO 2. It repeats the analysis of the whole segment, and
    // its missing root and case are null.
    EXPECT_EQ(rowText(table.rows[5]).toStdString(),
              "1|2|3|1|5|2|يَاسِينَ|stem|إِلْيَاس|<iloyaAs|-|-|noun|proper|dual|m|-|-|-|-|-|-");

    const QTemporaryDir out;
    const QString path = QDir(out.path()).filePath(QStringLiteral("Morphology.cds"));
    writeTableFile(path, table);
    const TableContent read = readTableFile(path);
    EXPECT_EQ(read.fields, table.fields);
    // Asserted before the loop, which uses one index for both tables.
    ASSERT_EQ(read.rows.size(), table.rows.size());
    for (std::size_t i = 0; i < read.rows.size(); ++i)
        EXPECT_EQ(rowText(read.rows[i]).toStdString(), rowText(table.rows[i]).toStdString()) << i;
}

} // namespace
} // namespace velmora::test
