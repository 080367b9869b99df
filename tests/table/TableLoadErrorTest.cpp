/*
 * Checks that damaged or unusual table files are refused with a LoadError giving the path and a
 * reason, and that files at the edge of what is allowed still load. The cases in kCases spoil a
 * freshly written good file, which is then loaded through Table and through readTableFile, with
 * expectLoadError judging both. The Table already holds declared fields, so the test also sees
 * what a failed load leaves behind. The remaining tests cover the memo cap, an extra table,
 * missing values, a relative path, and a file of 200,000 rows compared with the content it was
 * written from.
 */
#include "TableTestSupport.h"

#include "platform/services/Error.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace velmora::test {
namespace {

// A way to spoil a good table file (written first at `file`), and a piece
// of the reason the load error must give.
struct LoadErrorCase
{
    // Also the source of the generated test name, so two cases must still differ once characters
    // other than letters and digits have become underscores.
    const char *what;
    // A plain function pointer, so a lambda given here must capture nothing.
    void (*spoil)(const QString &file);
    // Looked for anywhere in the message, so a fragment of the wording is enough.
    const char *reason;
};

// The ASSERT returns from this helper only: if the open fails, the test is marked failed but its
// body runs on. Opening truncates, so empty `bytes` leave a file of 0 bytes. The data is flushed
// when `out` goes out of scope, before the caller loads the file.
void replaceWith(const QString &file, const QByteArray &bytes)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

void truncateToHalf(const QString &file)
{
    // The bytes must be in memory before replaceWith opens the same path, because that open
    // empties the file. The half that is kept is the front one, so the file begins well and ends
    // early.
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    in.close();
    replaceWith(file, bytes.left(bytes.size() / 2));
}

// Replaces the file with something that is not a regular file.
void replaceWithFifo(const QString &file)
{
    // mkfifo fails on a name that is in use, so the good file has to go first.
    QFile::remove(file);
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
}

// Makes `file` point to `file.other` and `file.other` back to `file`. The first link dangles until
// the second is made, which a symbolic link may do.
void replaceWithSymlinkLoop(const QString &file)
{
    QFile::remove(file);
    ASSERT_TRUE(QFile::link(file + QStringLiteral(".other"), file));
    ASSERT_TRUE(QFile::link(file, file + QStringLiteral(".other")));
}

// Rowids count from 1 and field positions from 0: A is 0, T is 1, N is 2 and M is 3. An update
// with a WHERE on rowid spoils one row, which fixes the row number in the reason; the width case
// spoils all rows and expects the first, row 1, to be named.
const LoadErrorCase kCases[] = {
    {"missing file", [](const QString &f) { QFile::remove(f); }, "No such file or directory"},
    {"a folder",
     [](const QString &f) {
         QFile::remove(f);
         QDir().mkdir(f);
     },
     "it is a folder, not a table file"},
    // Opening a named pipe would wait for a writer: it is refused unopened.
    {"a named pipe", replaceWithFifo, "it is a named pipe (FIFO), not a table file"},
    {"a device",
     [](const QString &f) {
         // The reason speaks of the character device, so the check has to look at what the link
         // leads to and not at the link.
         QFile::remove(f);
         QFile::link(QStringLiteral("/dev/null"), f);
     },
     "it is a character device, not a table file"},
    {"a symbolic link loop", replaceWithSymlinkLoop, "Too many levels of symbolic links"},
    {"not SQLite", [](const QString &f) { replaceWith(f, QByteArray(4096, 'x')); }, "file is not a database"},
    {"empty file", [](const QString &f) { replaceWith(f, QByteArray()); }, "the file is empty (0 bytes)"},
    {"truncated file", truncateToHalf, ""},
    {"wrong application id", [](const QString &f) { execSql(f, QStringLiteral("PRAGMA application_id = 7")); },
     "application id 0x00000007"},
    {"wrong version", [](const QString &f) { execSql(f, QStringLiteral("PRAGMA user_version = 2")); },
     "format version 2"},
    {"missing rows table", [](const QString &f) { execSql(f, QStringLiteral("DROP TABLE \"rows\"")); },
     "no \"rows\" table"},
    {"missing fields table", [](const QString &f) { execSql(f, QStringLiteral("DROP TABLE fields")); },
     "no \"fields\" table"},
    {"a column missing", [](const QString &f) { execSql(f, QStringLiteral("ALTER TABLE \"rows\" DROP COLUMN M")); },
     "no column for field \"M\""},
    {"an extra column", [](const QString &f) { execSql(f, QStringLiteral("ALTER TABLE \"rows\" ADD COLUMN X")); },
     "column \"X\""},
    {"columns out of order",
     [](const QString &f) {
         // Swaps the names of T and N in the field list while the columns of "rows" stay put. The
         // detour over 'Z' keeps two fields from having one name at any moment. The list then
         // reads A, N, T, M against the columns A, T, N, M, so the first mismatch is at the second
         // column, where N was expected.
         execSql(f,
                 QStringLiteral("UPDATE fields SET name = 'Z' WHERE position = 1;"
                                "UPDATE fields SET name = 'T' WHERE position = 2;"
                                "UPDATE fields SET name = 'N' WHERE position = 1;"));
     },
     "where field \"N\" was expected"},
    {"text in an integer field",
     [](const QString &f) { execSql(f, QStringLiteral("UPDATE \"rows\" SET A = 'x' WHERE rowid = 2")); },
     "row 2, field \"A\": expected an integer, found text"},
    {"blob in a text field",
     [](const QString &f) { execSql(f, QStringLiteral("UPDATE \"rows\" SET T = x'41' WHERE rowid = 3")); },
     "row 3, field \"T\": expected text, found a blob"},
    {"real number", [](const QString &f) { execSql(f, QStringLiteral("UPDATE \"rows\" SET A = 1.5")); },
     "found a real number"},
    {"integer beyond 32 bits",
     [](const QString &f) { execSql(f, QStringLiteral("UPDATE \"rows\" SET A = 4294967296 WHERE rowid = 1")); },
     "row 1, field \"A\": the integer 4294967296 does not fit in 32 bits"},
    {"width exceeded", [](const QString &f) { execSql(f, QStringLiteral("UPDATE \"rows\" SET T = 'abc'")); },
     "row 1, field \"T\": text of 3 characters is longer than the field's 2"},
    {"text that is not UTF-8",
     [](const QString &f) {
         // The byte FF occurs nowhere in UTF-8. The CAST keeps the bytes but makes the value text;
         // without it this would be refused as a blob, before its encoding mattered.
         execSql(f, QStringLiteral("UPDATE \"rows\" SET M = CAST(x'41FF42' AS TEXT) WHERE rowid = 2"));
     },
     "row 2, field \"M\": the text is not valid UTF-8"},
    {"a field name that is not UTF-8",
     [](const QString &f) {
         // C3 opens a two-byte sequence and must be followed by a byte from 80 to BF, which 28 is
         // not.
         execSql(f, QStringLiteral("UPDATE fields SET name = CAST(x'C328' AS TEXT) WHERE position = 3"));
     },
     "is not valid UTF-8"},
    {"a memo over the cap",
     [](const QString &f) {
         // SQLite's printf repeats the character as often as the precision says, here one more
         // than the cap of 65536. It is stored by SQL because writeTableFile refuses such a memo.
         execSql(f, QStringLiteral("UPDATE \"rows\" SET M = printf('%.*c', 65537, 'x') WHERE rowid = 3"));
     },
     "row 3, field \"M\": a memo of 65537 characters is longer than the 65536 characters a memo may hold"},
    {"narrow text outside the code page",
     [](const QString &f) { execSql(f, QStringLiteral("UPDATE \"rows\" SET N = '中' WHERE rowid = 3")); },
     "row 3, field \"N\": text holds characters outside the Windows-1256 code page"},
    {"unknown field type", [](const QString &f) { execSql(f, QStringLiteral("UPDATE fields SET type = 'real'")); },
     "unknown type \"real\""},
    {"field name used twice",
     [](const QString &f) { execSql(f, QStringLiteral("UPDATE fields SET name = 'a' WHERE position = 1")); },
     "the name \"a\" is used twice"},
    {"positions with a gap",
     [](const QString &f) { execSql(f, QStringLiteral("UPDATE fields SET position = 9 WHERE position = 3")); },
     "position 9 where 3 was expected"},
    {"negative size", [](const QString &f) { execSql(f, QStringLiteral("UPDATE fields SET size = -1")); },
     "has the size -1"},
    {"no fields", [](const QString &f) { execSql(f, QStringLiteral("DELETE FROM fields")); },
     "the field list is empty"},
    {"rows is a view",
     [](const QString &f) {
         // The view gives the same rows under the old name, so a plain SELECT would succeed; only
         // a look at the kind of object can tell. The rename comes first to free the name.
         execSql(f, QStringLiteral("ALTER TABLE \"rows\" RENAME TO r2; CREATE VIEW \"rows\" AS SELECT * FROM r2"));
     },
     "\"rows\" is not a table"},
};

// Each case runs as a test with a folder of its own, so a pipe, link or folder left by one case
// cannot meet the next.
class TableLoadErrorTest : public TableFileFixture, public ::testing::WithParamInterface<LoadErrorCase>
{ };

// Another type of exception is not caught here and fails the test by leaving its body. The checks
// are not fatal, so when one way of loading disappoints, the other is still tried. `file` must be
// spelled exactly as the message spells it, since the prefix is compared literally.
void expectLoadError(const std::function<void()> &load, const QString &file, const char *reason)
{
    try {
        load();
        ADD_FAILURE() << "no error";
    } catch (const LoadError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot open table file \"%1\": ").arg(file)))
            << error.what();
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(reason))) << error.what();
    }
}

TEST_P(TableLoadErrorTest, LoadFailsNamingThePathAndTheReason)
{
    const QString file = path("Sora.cds");
    writeTableFile(file, sampleContent());
    GetParam().spoil(file);

    // Given a table created empty from its declared fields
    Table table(QStringLiteral("SoraCDS"));
    table.addFieldDef(QStringLiteral("SoraNo"), FieldType::Integer, 0, true);
    table.addFieldDef(QStringLiteral("Name"), FieldType::WideText, 25, true);
    // The table has to be active before the load: one that was never opened could not show that a
    // failed load closes it.
    table.createDataSet();

    // When the file fails to load, through the table or the plain reader
    expectLoadError([&] { table.loadFromFile(file); }, file, GetParam().reason);
    expectLoadError([&] { readTableFile(file); }, file, GetParam().reason);

    // Then the table is closed and harmless, and opens as declared
    EXPECT_FALSE(table.isActive());
    EXPECT_EQ(table.fieldCount(), 0);
    EXPECT_EQ(table.recordCount(), 0);
    EXPECT_TRUE(table.eof());
    // Moving in a closed table must do nothing; an exception from either call would fail the test.
    table.first();
    table.next();
    EXPECT_THROW(table.fieldByName(QStringLiteral("SoraNo")).asInteger(), Error);
    // No file is involved here: open() works from the declared fields and gives an active table
    // without rows.
    table.open();
    EXPECT_TRUE(table.isActive());
    EXPECT_EQ(table.fields(), table.fieldDefs());
    EXPECT_EQ(table.recordCount(), 0);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "integer beyond 32
// bits" becomes "integer_beyond_32_bits".
INSTANTIATE_TEST_SUITE_P(Cases, TableLoadErrorTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LoadErrorCase> &param) {
                             std::string name;
                             // The cast matters because std::isalnum is undefined for a negative
                             // char.
                             for (const char *c = param.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(TableFileFixture, AMemoAtTheCapLoadsAndOneCharacterMoreIsRefusedByTheWriter)
{
    TableContent content = sampleContent();
    // Field 3 is the memo M. The cap is inclusive: 65536 characters pass both the writer and the
    // reader.
    content.rows[0][3] = QString(65536, QLatin1Char('x'));
    const QString file = path(QStringLiteral("Quran.cds"));
    writeTableFile(file, content);
    EXPECT_EQ(readTableFile(file).rows[0][3].toString().size(), 65536);

    content.rows[0][3] = QString(65537, QLatin1Char('x'));
    EXPECT_THROW(writeTableFile(path(QStringLiteral("Long.cds")), content), Error);
    // A refused write must leave nothing under the target name that could later be taken for a
    // table.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Long.cds"))));
}

TEST_F(TableFileFixture, AFileWithAnAboutTableLoadsLikeOneWithout)
{
    const QString file = path(QStringLiteral("Sora.cds"));
    writeTableFile(file, sampleContent());
    // A table beside "rows" and "fields", even one holding a NULL, must not change the rows that
    // are read.
    execSql(file,
            QStringLiteral("CREATE TABLE about(key TEXT PRIMARY KEY, value TEXT);"
                           "INSERT INTO about VALUES ('profile', 'tanzil'), ('notice', NULL)"));
    EXPECT_EQ(rowsText(readTableFile(file)), rowsText(sampleContent()));
}

// The required flag matters when a row is posted, never when a file is
// read: a field with no value loads as no value, 0 or empty text.
TEST_F(TableFileFixture, NoValueInARequiredFieldLoadsAsNoValue)
{
    const QString file = path(QStringLiteral("Sora.cds"));
    writeTableFile(file, sampleContent());
    // Marks all fields as required and then takes values away, which posting would not allow.
    // Rowid 3 is record 2 in the calls below, and T is field 1, hence isNullAt(2, 1).
    execSql(file,
            QStringLiteral("UPDATE fields SET required = 1;"
                           "UPDATE \"rows\" SET A = NULL, M = NULL WHERE rowid = 1;"
                           "UPDATE \"rows\" SET T = NULL WHERE rowid = 3"));

    Table table(QStringLiteral("SoraCDS"));
    table.loadFromFile(file);

    ASSERT_EQ(table.recordCount(), 3);
    EXPECT_TRUE(table.fields()[0].required);
    EXPECT_TRUE(table.isNullAt(0, 0));
    EXPECT_EQ(table.integerAt(0, 0), 0);
    EXPECT_EQ(table.textAt(0, 0), QString());
    EXPECT_TRUE(table.isNullAt(0, 3));
    EXPECT_EQ(table.textAt(0, 3), QString());
    EXPECT_TRUE(table.isNullAt(2, 1));
    EXPECT_EQ(table.integerAt(1, 0), -7) << "the other rows keep their values";
    EXPECT_TRUE(readTableFile(file).rows[0][0].isNull());

    // Posting a row without it is still refused.
    table.append();
    // Only T gets a value; the others, required by now, have none, so post() must throw.
    table.field(1).setAsString(QStringLiteral("ب"));
    EXPECT_THROW(table.post(), RequiredFieldError);
}

TEST(TableLoadPath, RelativePathIsReportedInFull)
{
    Table table(QStringLiteral("T"));
    try {
        // The path is resolved against the current folder, so the message can be understood
        // without knowing where the program ran.
        table.loadFromFile(QStringLiteral("no-such-dir/x.cds"));
        FAIL() << "no error";
    } catch (const LoadError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Cannot open table file \"%1\": No such file or directory")
                      .arg(QDir::current().absoluteFilePath(QStringLiteral("no-such-dir/x.cds"))));
    }
}

} // namespace
} // namespace velmora::test

namespace velmora::test {
namespace {

// A file large enough to be read in runs on several threads joins into the
// rows a reading from one end to the other gives: texts that first appear
// in a later run, texts of every run, no values; a gap in the rowids; and a
// bad value in a later run is named by its record number in the file.
TEST_F(TableFileFixture, ALargeFileReadInRunsGivesTheRowsInOrderAndNamesABadRecord)
{
    constexpr int kRows = 200000;
    TableContent content;
    content.fields = {{QStringLiteral("A"), FieldType::Integer, 0, false},
                      {QStringLiteral("T"), FieldType::WideText, 8, false}};
    const QStringList words{QStringLiteral("ق"), QStringLiteral("ن"), QStringLiteral("ص"), QStringLiteral("طه")};
    content.rows.reserve(kRows);
    // Row 1 holds -99999 and words[7 % 4], the fourth word. Multiples of 13 have no number,
    // multiples of 11 no text, and row 143 has neither. The texts made with arg() start after row
    // 180,000, so no earlier run has met them.
    for (int row = 1; row <= kRows; ++row) {
        const QVariant text = row % 11 == 0 ? QVariant()
            : row > 180000                  ? QVariant(QStringLiteral("آخر%1").arg(row % 3))
                                            : QVariant(words[(row * 7) % words.size()]);
        content.rows.push_back({row % 13 == 0 ? QVariant() : QVariant(row - 100000), text});
    }
    const QString file = path(QStringLiteral("HarfTZ.cds"));
    writeTableFile(file, content);

    Table table(QStringLiteral("QuranHarfCDS"));
    table.loadFromFile(file);
    EXPECT_EQ(table.recordCount(), kRows);
    EXPECT_EQ(rowsText(table), rowsText(content));

    // Rows 60,001 to 100,000 gone: the runs by rowid are no longer even.
    execSql(file, QStringLiteral("DELETE FROM \"rows\" WHERE rowid BETWEEN 60001 AND 100000"));
    // Index 60000 is rowid 60,001, and the end index 100000, rowid 100,001, is kept: 40,000 rows
    // go and 160,000 stay.
    content.rows.erase(content.rows.begin() + 60000, content.rows.begin() + 100000);
    // Loads over the table that is still open, so nothing of the first load may remain.
    table.loadFromFile(file);
    EXPECT_EQ(rowsText(table), rowsText(content));

    // Rowid 170,000 is now record 130,000.
    execSql(file, QStringLiteral("UPDATE \"rows\" SET A = 'x' WHERE rowid = 170000"));
    try {
        table.loadFromFile(file);
        FAIL() << "no error";
    } catch (const LoadError &error) {
        // 170,000 less the 40,000 deleted rows before it. The rowid itself, or a count that starts
        // again in each run, would give another number.
        EXPECT_TRUE(
            error.message().contains(QStringLiteral("row 130000, field \"A\": expected an integer, found text")))
            << error.message().toStdString();
    }
}

} // namespace
} // namespace velmora::test
