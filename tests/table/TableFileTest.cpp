/*
 * Takes table files through writing, reading back and refusal. Content goes out through
 * writeTableFile and returns either as plain content from readTableFile or as an open Table, and
 * both are compared as text through rowsText. The failure tests rely on the writer being all or
 * nothing: a refused write must leave an earlier file as it was and no temporary file in the
 * folder. Field order, record order and the difference between no value and a value have to
 * survive the trip.
 */
#include "TableTestSupport.h"

#include "platform/services/Error.h"

#include <QFile>

namespace velmora::test {
namespace {

using TableFileTest = TableFileFixture;

// Fields are parted by "|", and "-" stands for no value. There are three records, not four: the
// last text holds a comma, quotes and a line break, so the final "c" still belongs to it.
const QString kSampleRows = QStringLiteral("3|ب|M|بسم الله\n"
                                           "-7|اب|-|-\n"
                                           "2147483647|-|ك|a,\"b\"\nc");

TEST_F(TableFileTest, WrittenFileReadsBackAsWritten)
{
    writeTableFile(path("sample.cds"), sampleContent());

    const TableContent read = readTableFile(path("sample.cds"));
    EXPECT_EQ(read.fields, sampleContent().fields);
    EXPECT_EQ(rowsText(read), kSampleRows);

    Table table(QStringLiteral("SampleCDS"));
    table.loadFromFile(path("sample.cds"));
    EXPECT_EQ(table.fields(), sampleContent().fields);
    EXPECT_EQ(rowsText(table), kSampleRows);
    // Loading puts the cursor on the first record.
    EXPECT_EQ(table.recNo(), 1);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("sample.cds")}); // no temporary left
}

TEST_F(TableFileTest, FileNamesNeedingEscapesLoad)
{
    // In a file URI "?" starts a query, "#" a fragment, and "%20" stands for a space, so a path
    // placed in one without escaping would name another file.
    for (const QString &name : {QStringLiteral("a b.cds"), QStringLiteral("q?x=1#y.cds"), QStringLiteral("p%20c.cds"),
                                QStringLiteral("حروف.cds")}) {
        writeTableFile(path(name), sampleContent());
        Table table(QStringLiteral("T"));
        ASSERT_NO_THROW(table.loadFromFile(path(name))) << name.toStdString();
        EXPECT_EQ(table.recordCount(), 3);
    }
}

TEST_F(TableFileTest, FieldNamedLikeTheRowidKeepsRecordOrder)
{
    // A declared column named ROWID hides SQLite's built-in one. Sorting by that name would give
    // 10, 20, 30 instead of the order written.
    TableContent content;
    content.fields = {{QStringLiteral("ROWID"), FieldType::Integer, 0, false},
                      {QStringLiteral("oid"), FieldType::Integer, 0, false}};
    content.rows = {{30, 1}, {10, 2}, {20, 3}};
    writeTableFile(path("rowid.cds"), content);

    Table table(QStringLiteral("T"));
    table.loadFromFile(path("rowid.cds"));
    EXPECT_EQ(rowsText(table), QStringLiteral("30|1\n10|2\n20|3"));
}

TEST_F(TableFileTest, EmptyTableKeepsItsFields)
{
    TableContent content = sampleContent();
    content.rows.clear();
    writeTableFile(path("empty.cds"), content);

    Table table(QStringLiteral("T"));
    table.loadFromFile(path("empty.cds"));
    EXPECT_TRUE(table.isActive());
    EXPECT_EQ(table.fields(), content.fields);
    EXPECT_EQ(table.recordCount(), 0);
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.recNo(), 0);
}

TEST_F(TableFileTest, WriterReplacesAnExistingFile)
{
    writeTableFile(path("t.cds"), sampleContent());
    TableContent smaller = sampleContent();
    // Shrinks three rows to one, so rows surviving from the first file would show in the count.
    smaller.rows.resize(1);
    writeTableFile(path("t.cds"), smaller);
    EXPECT_EQ(readTableFile(path("t.cds")).rows.size(), 1u);
}

struct BadContentCase
{
    const char *what;
    // Spoils a fresh copy of the sample content in place. It is a plain function pointer, so the
    // lambdas in the table cannot capture anything.
    void (*damage)(TableContent &);
    const char *expected;
};

// Messages count rows from 1, so damage to rows[1] is reported as row 2. Dropping one of four
// values from rows[2] gives "row 3 has 3 values". The repeated name is "a" against the existing
// "A", so the writer's check ignores case.
const BadContentCase kBadContent[] = {
    {"text wider than the field", [](TableContent &c) { c.rows[0][1] = QStringLiteral("abc"); }, "field \"T\""},
    {"text in an integer field", [](TableContent &c) { c.rows[1][0] = QStringLiteral("7"); }, "row 2, field \"A\""},
    {"integer beyond 32 bits", [](TableContent &c) { c.rows[0][0] = qlonglong(1) << 40; }, "32-bit"},
    {"narrow text outside the code page", [](TableContent &c) { c.rows[0][2] = QStringLiteral("中"); }, "Windows-1256"},
    {"row of the wrong length", [](TableContent &c) { c.rows[2].pop_back(); }, "row 3 has 3 values"},
    {"field name used twice", [](TableContent &c) { c.fields[1].name = QStringLiteral("a"); }, "used twice"},
    {"no fields",
     [](TableContent &c) {
         // The rows go as well, so that the lack of fields is the one thing wrong and not also the
         // length of the rows.
         c.fields.clear();
         c.rows.clear();
     },
     "at least one field"},
};

TEST_F(TableFileTest, WriterRefusesBadContentAndLeavesTheFileAlone)
{
    writeTableFile(path("t.cds"), sampleContent());
    for (const BadContentCase &c : kBadContent) {
        SCOPED_TRACE(c.what);
        TableContent content = sampleContent();
        c.damage(content);
        try {
            writeTableFile(path("t.cds"), content);
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(path("t.cds"))) << error.what();
            EXPECT_TRUE(error.message().contains(QLatin1String(c.expected))) << error.what();
        }
        // Checked after every refusal: the good file written before the loop still holds its rows,
        // and no temporary file lies beside it.
        EXPECT_EQ(rowsText(readTableFile(path("t.cds"))), kSampleRows);
        EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("t.cds")});
    }
}

TEST_F(TableFileTest, WriterIntoMissingFolderFailsNamingThePath)
{
    const QString target = path("no-such-folder/t.cds");
    try {
        writeTableFile(target, sampleContent());
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot write table file \"%1\"").arg(target)))
            << error.what();
    }
    EXPECT_FALSE(QFile::exists(target));
    // The missing folder is not created on the way, and nothing is left in its parent.
    EXPECT_TRUE(filesInFolder().isEmpty());
}

} // namespace
} // namespace velmora::test
