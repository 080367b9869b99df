// The filter language over a small table: each operator, precedence,
// quoting, and the errors with their positions.

#include "TableTestSupport.h"

#include "platform/services/Error.h"
#include "platform/table/FilterExpression.h"

namespace velmora::test {
namespace {

// Writes six records to a table file and loads them back for each test, so the filters run on
// loaded data. ID is the first field and numbers the records from 1, which lets the tests name
// their matches by ID.
class FilterExpressionTest : public TableFileFixture
{
protected:
    void SetUp() override
    {
        TableContent content;
        content.fields = {{QStringLiteral("ID"), FieldType::Integer, 0, true},
                          {QStringLiteral("SORANO"), FieldType::Integer, 0, false},
                          {QStringLiteral("HARF"), FieldType::WideText, 1, false},
                          {QStringLiteral("AIA"), FieldType::WideMemo, 0, false},
                          {QStringLiteral("مكي_مدني"), FieldType::NarrowText, 1, false}};
        // Records 5 and 6 carry the nulls: 5 has no value in its three text fields, 6 has none in
        // SORANO. The two kinds behave differently: SORANO != 50 leaves out record 6, while HARF
        // != 'ق' keeps record 5.
        content.rows = {
            {1, 1, QStringLiteral("ب"), QStringLiteral("بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ"), QStringLiteral("ك")},
            {2, 2, QStringLiteral("ق"), QStringLiteral("ذَٰلِكَ ٱلْكِتَٰبُ"), QStringLiteral("د")},
            {3, 50, QStringLiteral("ق"), QStringLiteral("قٓ ۚ وَٱلْقُرْءَانِ ٱلْمَجِيدِ"), QStringLiteral("ك")},
            {4, 50, QStringLiteral("ا"), QStringLiteral("it's \"quoted\""), QStringLiteral("ك")},
            {5, -3, QVariant(), QVariant(), QVariant()},
            {6, QVariant(), QStringLiteral("ة"), QStringLiteral("رحمة"), QStringLiteral("د")},
        };
        writeTableFile(path("t.cds"), content);
        m_table.loadFromFile(path("t.cds"));
    }

    // The IDs of the matching records, joined by ','.
    QString matching(const QString &expression)
    {
        // Setting the filter comes first because it throws on a bad expression, and filtering is
        // then not switched on by this call.
        m_table.setFilter(expression);
        m_table.setFiltered(true);
        QStringList ids;
        // Walking the table visits only the records that pass, in table order, so the expected
        // lists are in that order too. No match gives an empty string.
        for (m_table.first(); !m_table.eof(); m_table.next())
            ids.append(m_table.field(0).asString());
        return ids.join(QLatin1Char(','));
    }

    // The name T appears in the message for an unknown field, which a test below compares in full.
    Table m_table{QStringLiteral("T")};
};

TEST_F(FilterExpressionTest, EachOperatorPrecedenceAndQuoting)
{
    // The rows to keep in mind when changing the evaluator: "not SORANO = 50" gives 1,2,5,6 but
    // "SORANO != 50" gives 1,2,5, because record 6 fails the plain comparison and 'not' turns that
    // into a match. "SORANO = 50 and HARF = 'ق' or ID = 6" gives 3,6; if 'or' bound tighter,
    // record 6 would drop out for want of a SORANO.
    const struct
    {
        // Text is compared after folding, and regular expressions see the folded text too: the
        // last word of record 2 loses its marks and superscript alef and becomes الكتب, so
        // '^ذ.*كتب$' matches it.
        const char *expression;
        const char *ids;
    } cases[] = {
        // integer comparisons; a record with no value matches none of them
        {"SORANO = 50", "3,4"},
        {"SORANO == 50", "3,4"},
        {"SORANO != 50", "1,2,5"},
        {"SORANO <> 50", "1,2,5"},
        {"SORANO ≠ 50", "1,2,5"},
        {"SORANO < 2", "1,5"},
        {"SORANO <= 2", "1,2,5"},
        {"SORANO ≤ 2", "1,2,5"},
        {"SORANO > 2", "3,4"},
        {"SORANO >= 2", "2,3,4"},
        {"SORANO ≥ 2", "2,3,4"},
        {"SORANO = -3", "5"},
        {"SORANO between 1 and 2", "1,2"},
        {"SORANO between 2 and 1", ""},
        {"SORANO in (50, -3)", "3,4,5"},
        {"SORANO in (7)", ""},
        {"SORANO = '50'", "3,4"},
        // text conditions, folded (marks, alef forms, teh marbuta)
        {"HARF = 'ق'", "2,3"},
        {"HARF != 'ق'", "1,4,5,6"},
        {"HARF in ('ب', 'ا')", "1,4"},
        {"HARF = 'ه'", "6"},
        {"AIA contains 'الرحمن'", "1"},
        {"AIA contains 'رحم'", "1,6"},
        {"AIA starts with 'بسم'", "1"},
        {"AIA ends with 'المجيد'", "3"},
        {"AIA ends with 'رحمه'", "6"},
        {"AIA matches '^ذ.*كتب$'", "2"},
        {"AIA matches 'ق\\s'", "3"},
        {"AIA = ''", "5"},
        {"HARF = 5", ""},
        // quoting: both quote marks, the quote doubled inside
        {"AIA contains 'it''s'", "4"},
        {"AIA contains \"\"\"quoted\"\"\"", "4"},
        {"AIA contains \"it's\"", "4"},
        // keywords in any case; fields by name in any case, or in brackets
        {"sorano BETWEEN 1 AND 2", "1,2"},
        {"[SORANO] = 1", "1"},
        {"مكي_مدني = 'د'", "2,6"},
        {"[مكي_مدني] = 'د' and SORANO = 2", "2"},
        // precedence: not over and over or; parentheses
        {"SORANO = 1 or SORANO = 2 and HARF = 'ب'", "1"},
        {"(SORANO = 1 or SORANO = 2) and HARF = 'ق'", "2"},
        {"SORANO = 50 and HARF = 'ق' or ID = 6", "3,6"},
        {"not SORANO = 50", "1,2,5,6"},
        {"not SORANO = 50 and ID > 1", "2,5,6"},
        {"not (SORANO = 50 or ID = 1)", "2,5,6"},
        {"((ID = 1))", "1"},
        {"ID between 1 and 3 and not ID = 2", "1,3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(matching(QString::fromUtf8(c.expression)), QString::fromUtf8(c.ids)) << c.expression;
}

TEST_F(FilterExpressionTest, ErrorsNameThePositionAndWhatWasExpected)
{
    // Positions count from 1 and point at the start of the offending token, or one past the end
    // when something is missing: "SORANO =" has 8 characters and reports 9. For a bad value that
    // is its opening quote, as in "AIA matches '('", where it stands at 13.
    const struct
    {
        const char *expression;
        int position;
        // Only a part of the message; the prefix with the position is checked separately.
        const char *says;
    } cases[] = {
        {"()", 2, "expected a field name, found ')'"},
        {"SORANO", 7, "expected an operator"},
        {"SORANO =", 9, "expected a number or a quoted text, found the end of the expression"},
        {"SORANO = 50 and", 16, "expected a field name, found the end of the expression"},
        {"SORANO = 50 HARF = 'ق'", 13, "expected 'and', 'or' or the end of the expression, found 'HARF'"},
        {"(SORANO = 50", 13, "expected ')'"},
        {"SORANO = 'ق", 10, "has no closing '"},
        {"SORANO between 1 or 2", 18, "expected 'and' after the first value of 'between'"},
        {"SORANO in 1, 2", 11, "expected '(' after 'in'"},
        {"SORANO in (1 2)", 14, "expected ',' or ')'"},
        {"AIA starts 'ب'", 12, "expected 'with' after 'starts'"},
        {"SORANO = 50x", 10, "'50x' is not a number"},
        {"SORANO = 99999999999", 10, "outside 32 bits"},
        {"SORANO ; 1", 8, "unexpected character ';'"},
        {"[SORANO = 1", 1, "no closing ']'"},
        // checked against the fields
        {"SORANO contains '5'", 8, "'contains' needs a text field; the field SORANO holds integers"},
        {"HARF < 'ق'", 6, "'<' compares numbers; the field HARF holds text"},
        {"ID = 1 and SORANO = 'five'", 21, "the field SORANO holds integers; 'five' is not a number"},
        {"AIA matches '('", 13, "the regular expression '(' is not valid"},
    };
    for (const auto &c : cases) {
        try {
            // Both kinds of error come out of this call, those of the grammar and those found by
            // checking a condition against the type of its field, so no record has to be visited.
            m_table.setFilter(QString::fromUtf8(c.expression));
            // Unlike FAIL, this does not leave the test, so the remaining expressions are still
            // tried.
            ADD_FAILURE() << "no error for: " << c.expression;
        } catch (const FilterError &error) {
            EXPECT_EQ(error.position(), c.position) << c.expression;
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Filter expression, position %1: ").arg(c.position)))
                << error.what();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << c.expression << " → " << error.what();
        }
    }
}

// An unknown field raises FieldNotFoundError, whose message carries no position, and not the
// FilterError of the other mistakes. The failed call must change nothing: the first half, ID = 1,
// is valid, yet it must not take effect.
TEST_F(FilterExpressionTest, UnknownFieldGivesTheEnginesMessageAndKeepsThePreviousFilter)
{
    EXPECT_EQ(matching(QStringLiteral("SORANO = 50")), QStringLiteral("3,4"));
    try {
        m_table.setFilter(QStringLiteral("ID = 1 or SURA = 2"));
        ADD_FAILURE() << "no error";
    } catch (const FieldNotFoundError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Field \"SURA\" not found in table \"T\""));
    }
    EXPECT_EQ(m_table.filter(), QStringLiteral("SORANO = 50"));
    // Filtering is still on from matching(), so the count covers the passing records 3 and 4, not
    // all six.
    EXPECT_EQ(m_table.recordCount(), 2);
}

TEST_F(FilterExpressionTest, QuotedTextsRoundTripAndAnEmptyExpressionIsAnError)
{
    try {
        parseFilterExpression(QStringLiteral("  "));
        ADD_FAILURE() << "no error";
    } catch (const FilterError &error) {
        // Two spaces, so the end of the expression is at position 3.
        EXPECT_EQ(error.position(), 3);
        EXPECT_TRUE(error.message().contains(QStringLiteral("expected a condition, found the end of the expression")));
    }
    // What quoteFilterText writes must be read back by the parser as the same text, even when it
    // consists of nothing but quote marks. The parser works without a table here, so AIA is not
    // looked up.
    for (const QString &text : {QStringLiteral("it's"), QStringLiteral("''"), QStringLiteral("ق")}) {
        const auto tree = parseFilterExpression(QStringLiteral("AIA = ") + quoteFilterText(text));
        // Has to be fatal: front() on an empty list is undefined.
        ASSERT_EQ(tree->values.size(), 1u);
        EXPECT_EQ(tree->values.front().text, text);
    }
}

} // namespace
} // namespace velmora::test
