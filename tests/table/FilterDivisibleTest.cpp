// `FIELD divisible by N` over a column of counts shaped like a per-sura
// table: multiples (0 among them, as arithmetic says), negatives, a record
// without a value, and the errors on a text field or a divisor below 1.

#include "TableTestSupport.h"

#include "platform/table/FilterExpression.h"

namespace velmora::test {
namespace {

// Writes ten records to a table file, loads them back, and checks which IDs a `divisible by`
// filter lets through. Most checks go through one helper that sets the filter and walks the
// cursor; the append test then walks again without setting it, and the refusal test calls
// setFilter directly. The table is rebuilt for each test, so rows appended in one are not seen by
// another.
class FilterDivisibleTest : public TableFileFixture
{
protected:
    void SetUp() override
    {
        TableContent content;
        content.fields = {{QStringLiteral("ID"), FieldType::Integer, 0, true},
                          {QStringLiteral("NB"), FieldType::Integer, 0, false},
                          {QStringLiteral("HARF"), FieldType::WideText, 1, false}};
        // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit an
        // int, so negating that literal would give a wider type. Record 7 has neither a count nor
        // a letter.
        content.rows = {
            {1, 0, QStringLiteral("ق")},          {2, 19, QStringLiteral("ق")},
            {3, 38, QStringLiteral("ن")},         {4, 57, QStringLiteral("ق")},
            {5, 20, QStringLiteral("ن")},         {6, -19, QStringLiteral("ص")},
            {7, QVariant(), QVariant()},          {8, 1, QStringLiteral("ص")},
            {9, 2147483647, QStringLiteral("ق")}, {10, -2147483647 - 1, QStringLiteral("ن")},
        };
        writeTableFile(path("t.cds"), content);
        m_table.loadFromFile(path("t.cds"));
    }

    // Returns the IDs of the visible records in cursor order, joined by commas. The filter stays
    // on afterwards and the cursor is left at the end, so the next call replaces a filter that is
    // already active.
    QString matching(const QString &expression)
    {
        m_table.setFilter(expression);
        m_table.setFiltered(true);
        QStringList ids;
        for (m_table.first(); !m_table.eof(); m_table.next())
            ids.append(m_table.field(0).asString());
        return ids.join(QLatin1Char(','));
    }

    Table m_table{QStringLiteral("T")};
};

TEST_F(FilterDivisibleTest, MatchesTheMultiplesZeroAndNegativesIncluded)
{
    // The two extremes guard the 32-bit arithmetic: 2147483647 = 19 * 113025455 + 2 is no multiple
    // of 19, while -2147483648 is even, so record 10 passes for 2.
    const struct
    {
        const char *expression;
        const char *ids;
    } cases[] = {
        {"NB divisible by 19", "1,2,3,4,6"},
        {"NB divisible by 19 and NB > 0", "2,3,4"},
        {"HARF = 'ق' and NB divisible by 19 and NB > 0", "2,4"},
        {"NB DIVISIBLE BY 2", "1,3,5,10"},
        {"NB divisible by 1", "1,2,3,4,5,6,8,9,10"},
        // a record without a value is no multiple; `not` takes it, as for `=`
        {"not NB divisible by 19", "5,7,8,9,10"},
        {"NB divisible by 2147483647", "1,9"},
        {"NB divisible by '19'", "1,2,3,4,6"},
        {"NB divisible by ١٩", "1,2,3,4,6"},
        {"NB divisible by 19 or ID = 8", "1,2,3,4,6,8"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(matching(QString::fromUtf8(c.expression)), QString::fromUtf8(c.ids)) << c.expression;
}

TEST_F(FilterDivisibleTest, ARecordAddedWhileTheFilterIsOnJoinsWhenItIsAMultiple)
{
    EXPECT_EQ(matching(QStringLiteral("NB divisible by 19 and NB > 0")), QStringLiteral("2,3,4"));
    // 76 is 4 * 19 and joins as ID 176; 77 leaves remainder 1; 0 is a multiple but fails `NB > 0`,
    // so ID 100 stays out.
    for (const int nb : {76, 77, 0}) {
        m_table.append();
        m_table.fieldByName(QStringLiteral("ID")).setAsInteger(nb + 100);
        m_table.fieldByName(QStringLiteral("NB")).setAsInteger(nb);
        m_table.post();
    }
    // Walked by hand, since matching() would set the filter again and hide a post() that failed to
    // test the new row.
    QStringList ids;
    for (m_table.first(); !m_table.eof(); m_table.next())
        ids.append(m_table.field(0).asString());
    EXPECT_EQ(ids.join(QLatin1Char(',')), QStringLiteral("2,3,4,176"));
}

TEST_F(FilterDivisibleTest, ATextFieldOrADivisorBelowOneIsRefusedWithItsPosition)
{
    const struct
    {
        const char *expression;
        // Counted from 1: in `NB divisible by 0` the divisor is character 17. When the operand is
        // missing it is one past the end, 16 for 15 characters.
        int position;
        const char *says;
    } cases[] = {
        {"HARF divisible by 19", 6, "'divisible by' needs an integer field; the field HARF holds text"},
        {"NB divisible by 0", 17, "'divisible by' needs a whole number above 0, not 0"},
        {"ID > 0 and NB divisible by -19", 28, "'divisible by' needs a whole number above 0, not -19"},
        {"NB divisible by 'x'", 17, "the field NB holds integers; 'x' is not a number"},
        {"NB divisible 19", 14, "expected 'by' after 'divisible'"},
        {"NB divisible by", 16, "expected a number or a quoted text, found the end of the expression"},
        {"NB divisible by (19)", 17, "expected a number or a quoted text, found '('"},
    };
    for (const auto &c : cases) {
        try {
            // Filtering is never switched on here, so the error has to come from setting the
            // expression, before any record is tested.
            m_table.setFilter(QString::fromUtf8(c.expression));
            ADD_FAILURE() << "no error for: " << c.expression;
        } catch (const FilterError &error) {
            EXPECT_EQ(error.position(), c.position) << c.expression;
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << c.expression << " → " << error.what();
        }
    }
    // No refused expression was kept, not even the last one.
    EXPECT_TRUE(m_table.filter().isEmpty());
}

} // namespace
} // namespace velmora::test
