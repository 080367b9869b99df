/*
 * Covers field access on a table declared in code: lookup by name, the append, write and post
 * cycle, and the conversions between a field's type and the value given or asked for. A row is
 * opened with append(), filled through field handles and then either added by post() or dropped by
 * cancel(); writes outside that cycle are refused. Values are fitted to their field when they are
 * set, whereas required fields are checked at post(). The last fixture test carries a posted row
 * through a file, and a separate test covers declarations that cannot be created.
 */
#include "TableTestSupport.h"

#include "platform/services/Error.h"

namespace velmora::test {
namespace {

// A table declared like the sura table, created empty.
class TableFieldTest : public ::testing::Test
{
protected:
    // The third argument is the width in UTF-16 code units, 0 for no limit, and the last says
    // whether post() demands a value. createDataSet() must come after the declarations, since it
    // opens the table with them.
    TableFieldTest()
    {
        m_table.addFieldDef(QStringLiteral("SoraNo"), FieldType::Integer, 0, true);
        m_table.addFieldDef(QStringLiteral("Name"), FieldType::WideText, 3, true);
        m_table.addFieldDef(QStringLiteral("LieuNouzoul"), FieldType::NarrowText, 2, false);
        m_table.addFieldDef(QStringLiteral("Text"), FieldType::WideMemo, 0, false);
        m_table.addFieldDef(QStringLiteral("Free"), FieldType::WideText, 0, false);
        m_table.createDataSet();
    }

    Field f(const char *name) { return m_table.fieldByName(QString::fromUtf8(name)); }

    Table m_table{QStringLiteral("SoraCDS")};
};

TEST_F(TableFieldTest, LookupsIgnoreCase)
{
    EXPECT_EQ(m_table.fieldIndex(QStringLiteral("SORANO")), 0);
    EXPECT_EQ(m_table.fieldIndex(QStringLiteral("lieunouzoul")), 2);
    // The whole name has to match, so a leading part of "Name" is not found and gives -1.
    EXPECT_EQ(m_table.fieldIndex(QStringLiteral("Nam")), -1);
    // The handle reports the name as declared, not as it was asked for.
    EXPECT_EQ(f("NAME").fieldName(), QStringLiteral("Name"));
    EXPECT_EQ(f("sorano").displayName(), QStringLiteral("SoraNo"));
    try {
        f("X");
        FAIL() << "no error";
    } catch (const FieldNotFoundError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Field \"X\" not found in table \"SoraCDS\""));
    }
}

TEST_F(TableFieldTest, PostedRowGoesToTheEndWithTheCursorOnIt)
{
    for (int i = 1; i <= 3; ++i) {
        m_table.append();
        f("SORANO").setAsInteger(i * 10);
        f("name").setAsString(QStringLiteral("س%1").arg(i));
        m_table.post();
        EXPECT_EQ(m_table.recNo(), i);
        EXPECT_FALSE(m_table.eof());
    }
    // rowsText shows a field without a value as "-"; the three fields not written here are
    // optional, so post() accepts them empty.
    EXPECT_EQ(rowsText(m_table), QStringLiteral("10|س1|-|-|-\n20|س2|-|-|-\n30|س3|-|-|-"));
    EXPECT_EQ(f("SoraNo").asInteger(), 30);
}

TEST_F(TableFieldTest, PostChecksRequiredFieldsAndKeepsTheRowPending)
{
    m_table.append();
    f("SoraNo").setAsInteger(1);
    f("Name").setAsString(QString()); // empty text is no value
    try {
        m_table.post();
        FAIL() << "no error";
    } catch (const RequiredFieldError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Field \"Name\" of table \"SoraCDS\" must have a value"));
    }
    // The failed post() keeps the pending row with SoraNo already set, so filling in Name and
    // posting again is enough.
    EXPECT_TRUE(m_table.isAppending());
    EXPECT_EQ(m_table.recordCount(), 0);
    f("Name").setAsString(QStringLiteral("ق"));
    m_table.post();
    EXPECT_EQ(rowsText(m_table), QStringLiteral("1|ق|-|-|-"));

    // This time the missing field is SoraNo, and cancel() gives the row up, leaving the count at
    // the one posted before.
    m_table.append();
    f("Name").setAsString(QStringLiteral("ص"));
    EXPECT_THROW(m_table.post(), RequiredFieldError);
    m_table.cancel();
    EXPECT_FALSE(m_table.isAppending());
    EXPECT_EQ(m_table.recordCount(), 1);
}

TEST_F(TableFieldTest, WritesOutsideAppendAreRefused)
{
    try {
        f("SoraNo").setAsInteger(1);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Table \"SoraCDS\" is not in edit mode"));
    }
}

struct WriteCase
{
    const char *field;
    QVariant written;
    QVariant read; // asVariant after the write
};

TEST_F(TableFieldTest, WrittenValuesAreFittedToTheirField)
{
    // Narrow text has characters outside the code page replaced before it is cut to width. "😀x" is
    // three code units; replaced first it becomes "?x" and fits 2, while cutting first would have
    // lost the x. In the wide field "a😀b" is four units, and the cut at 3 falls just after the
    // surrogate pair. An integer field takes a double with no fraction, and an empty text clears
    // it.
    const WriteCase cases[] = {
        {"Name", QStringLiteral("الفاتحة"), QStringLiteral("الف")}, // cut to 3 code units
        {"Name", QStringLiteral("a😀b"), QString::fromUtf16(u"a\xD83D\xDE00")},
        {"Free", QStringLiteral("بسم الله الرحمن"), QStringLiteral("بسم الله الرحمن")}, // size 0: no width
        {"Text", QString(500, QLatin1Char('x')), QString(500, QLatin1Char('x'))},
        {"LieuNouzoul", QStringLiteral("مكة"), QStringLiteral("مك")}, // narrow, cut to 2
        {"LieuNouzoul", QStringLiteral("中é"), QStringLiteral("?é")}, // é is in the code page
        {"LieuNouzoul", QStringLiteral("😀x"), QStringLiteral("?x")},  // one '?' per character
        {"Name", 123456, QStringLiteral("123")},
        {"SoraNo", QStringLiteral("-42"), -42},
        {"SoraNo", qlonglong(7), 7},
        {"SoraNo", 3.0, 3},
        {"SoraNo", QVariant(), QVariant()},
        {"SoraNo", QString(), QVariant()},
        {"Name", QVariant(), QVariant()},
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(c.written.toString().toStdString());
        // A new row for each case keeps one value from showing up in the next. It is cancelled,
        // not posted, because the other required fields are never filled.
        m_table.append();
        f(c.field).setValue(c.written);
        EXPECT_EQ(f(c.field).asVariant(), c.read);
        m_table.cancel();
    }
}

TEST_F(TableFieldTest, BadIntegersAreConversionErrorsQuotingTheText)
{
    m_table.append();
    // Trailing letters, a leading space, a fraction and a number beyond 32 bits (1 << 33 is
    // 8589934592) are all refused. The row stays open after a failed write, so one append() serves
    // all four.
    for (const QVariant &bad : {QVariant(QStringLiteral("12a")), QVariant(QStringLiteral(" 1")), QVariant(2.5),
                                QVariant(qlonglong(1) << 33)}) {
        try {
            f("SoraNo").setValue(bad);
            ADD_FAILURE() << "no error for " << bad.toString().toStdString();
        } catch (const ConversionError &error) {
            EXPECT_TRUE(error.message().contains(bad.toString())) << error.what();
        }
    }
}

TEST_F(TableFieldTest, ReadsOfNoValueAndAcrossTypes)
{
    m_table.append();
    f("SoraNo").setAsInteger(5);
    f("Name").setAsString(QStringLiteral("12"));
    f("Free").setAsString(QStringLiteral("ب"));
    m_table.post();

    // No value reads as an empty text, as 0 or as an invalid variant, depending on the accessor.
    // isNull() is what tells it from a real 0.
    EXPECT_TRUE(f("Text").isNull());
    EXPECT_EQ(f("Text").asString(), QString());
    EXPECT_EQ(f("Text").asInteger(), 0);
    EXPECT_FALSE(f("Text").asVariant().isValid());
    EXPECT_EQ(f("SoraNo").asString(), QStringLiteral("5"));
    // A text field can be read as an integer if its text is a number; otherwise the read throws
    // and quotes the text.
    EXPECT_EQ(f("Name").asInteger(), 12);
    try {
        f("Free").asInteger();
        FAIL() << "no error";
    } catch (const ConversionError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("'ب'"))) << error.what();
    }
}

TEST_F(TableFieldTest, PostedTextsSurviveAWriteReadThroughAFile)
{
    QTemporaryDir dir;
    m_table.append();
    f("SoraNo").setAsInteger(1);
    // Cut to "abc" as it is set. That matters for the file, because writeTableFile refuses a text
    // wider than its field instead of cutting it.
    f("Name").setAsString(QStringLiteral("abcdef"));
    f("LieuNouzoul").setAsString(QStringLiteral("M"));
    m_table.post();

    TableContent content;
    content.fields = m_table.fields();
    // Starts one empty row, which the loop fills in field order; the writer needs exactly one
    // value per field.
    content.rows.push_back({});
    for (int i = 0; i < m_table.fieldCount(); ++i)
        content.rows.back().push_back(m_table.valueAt(0, i));
    writeTableFile(dir.filePath(QStringLiteral("s.cds")), content);

    Table copy(QStringLiteral("Copy"));
    copy.loadFromFile(dir.filePath(QStringLiteral("s.cds")));
    EXPECT_EQ(rowsText(copy), QStringLiteral("1|abc|M|-|-"));
}

TEST(TableDeclaration, CreateRefusesDuplicateNames)
{
    Table table(QStringLiteral("T"));
    table.addFieldDef(QStringLiteral("NUM"), FieldType::Integer);
    // Names that differ in case alone count as duplicates, since lookups ignore case. The
    // declaration is accepted here and refused by createDataSet(), which leaves the table closed.
    table.addFieldDef(QStringLiteral("num"), FieldType::Integer);
    EXPECT_THROW(table.createDataSet(), Error);
    EXPECT_FALSE(table.isActive());
}

} // namespace
} // namespace velmora::test
