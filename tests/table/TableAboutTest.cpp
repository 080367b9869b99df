/*
 * Checks the key and value notes that can be stored in a table file next to its rows. They are
 * written by writeTableFile and come back through readTableAbout alone; loading the rows must give
 * the same result whatever `about` holds. Odd forms of `about` are made by writing a plain file
 * first and then running SQL on it. Files go into the fixture's folder through path(), which lets
 * a test also check that nothing was left there.
 */
#include "TableTestSupport.h"

#include "platform/services/Error.h"

namespace velmora::test {
namespace {

using TableAboutTest = TableFileFixture;

// The keys are not in alphabetical order, so a reader that sorted them would fail the comparison.
// An empty value is allowed, unlike an empty key.
const TableAbout kAbout = {{QStringLiteral("profile"), QStringLiteral("tanzil")},
                           {QStringLiteral("notice"), QStringLiteral("Tanzil Quran Text\nline two")},
                           {QStringLiteral("a_key"), QString()}};

TEST_F(TableAboutTest, WrittenBesideTheRowsAndIgnoredWhenLoading)
{
    writeTableFile(path("about.cds"), sampleContent(), kAbout);

    EXPECT_EQ(readTableAbout(path("about.cds")), kAbout) << "read back in the order written";
    EXPECT_EQ(rowsText(readTableFile(path("about.cds"))), rowsText(sampleContent()));
    Table table(QStringLiteral("SampleCDS"));
    table.loadFromFile(path("about.cds"));
    EXPECT_EQ(rowsText(table), rowsText(sampleContent()));
}

TEST_F(TableAboutTest, FilesWithoutOrWithAStrangeAboutStillLoad)
{
    struct Case
    {
        const char *name;
        const char *sql; // run on a file written without `about`
    };
    // In turn: no `about` at all, a table with other column names, a view in place of a table, and
    // a key that is a blob. All of them must read as no notes, not as an error.
    const Case cases[] = {
        {"none.cds", ""},
        {"columns.cds", "CREATE TABLE about(a, b, c); INSERT INTO about VALUES (1, 2, 3)"},
        {"view.cds", "CREATE VIEW about AS SELECT 1 AS key, 2 AS value"},
        {"blob.cds", "CREATE TABLE about(key, value); INSERT INTO about VALUES (x'00', 'v')"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeTableFile(path(c.name), sampleContent());
        if (*c.sql)
            execSql(path(c.name), QString::fromUtf8(c.sql));
        EXPECT_TRUE(readTableAbout(path(c.name)).empty());
        Table table(QStringLiteral("SampleCDS"));
        EXPECT_NO_THROW(table.loadFromFile(path(c.name)));
        EXPECT_EQ(rowsText(table), rowsText(sampleContent()));
    }
    // A file that does not exist is an error, unlike a file that merely has no notes.
    EXPECT_THROW(readTableAbout(path("missing.cds")), LoadError);
}

TEST_F(TableAboutTest, WriterRefusesAnEmptyOrRepeatedKey)
{
    for (const TableAbout &about :
         {TableAbout{{QString(), QStringLiteral("v")}},
          TableAbout{{QStringLiteral("k"), QStringLiteral("1")}, {QStringLiteral("k"), QStringLiteral("2")}}}) {
        EXPECT_THROW(writeTableFile(path("bad.cds"), sampleContent(), about), Error);
        // Checked after both refusals: neither the target nor a temporary file may remain.
        EXPECT_TRUE(filesInFolder().isEmpty());
    }
}

} // namespace
} // namespace velmora::test
