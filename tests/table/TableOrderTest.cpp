/*
 * Checks the ordering and key lookup of Table against a reference computed from the same rows in
 * memory. SetUp fills m_content, writes it to a file and loads m_table from that. Field 0, ID,
 * holds the row number, so tableOrder, which reads the IDs in table order, can be compared
 * directly with the row numbers from referenceOrder. The two copies must stay in step: a test that
 * posts a row to the table has to add it to m_content as well.
 */
#include "TableTestSupport.h"

#include "platform/services/Error.h"
#include "platform/services/TextCompare.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace velmora::test {
namespace {

// Rows with ties, missing values and texts that differ only in case, and
// a simple reference ordering: std::stable_sort of the row numbers.
class TableOrderTest : public TableFileFixture
{
protected:
    void SetUp() override
    {
        const QStringList texts = {QStringLiteral("b"), QStringLiteral("B"),  QStringLiteral("a"),
                                   QStringLiteral("A"), QStringLiteral("ب"),  QStringLiteral("ا"),
                                   QStringLiteral("ت"), QStringLiteral("ab"), QString()};
        // The fixed seed gives the same rows on each run. One draw more or less in the loop shifts
        // all the rows after it.
        std::mt19937 random(19);
        m_content.fields = {{QStringLiteral("ID"), FieldType::Integer, 0, true},
                            {QStringLiteral("I"), FieldType::Integer, 0, false},
                            {QStringLiteral("H"), FieldType::WideText, 2, false},
                            {QStringLiteral("J"), FieldType::Integer, 0, false}};
        for (int row = 0; row < 400; ++row) {
            const int pick = static_cast<int>(random() % 10);
            const QVariant i = pick == 0 ? QVariant() : QVariant(static_cast<int>(random() % 2001) - 1000);
            const QString &h = texts[static_cast<int>(random() % texts.size())];
            const QVariant j = pick == 1 ? QVariant() : QVariant(static_cast<int>(random() % 4));
            m_content.rows.push_back({row, i, h.isEmpty() ? QVariant() : QVariant(h), j});
        }
        // The extremes catch a comparison by subtraction: INT32_MAX - INT32_MIN overflows an int.
        m_content.rows[0][1] = INT32_MIN;
        m_content.rows[1][1] = INT32_MAX;
        writeTableFile(path("t.cds"), m_content);
        m_table.loadFromFile(path("t.cds"));
    }

    // -1, 0, 1 for the values of one field in two rows: no value first.
    int compareField(int field, int a, int b) const
    {
        const QVariant &x = m_content.rows[static_cast<std::size_t>(a)][static_cast<std::size_t>(field)];
        const QVariant &y = m_content.rows[static_cast<std::size_t>(b)][static_cast<std::size_t>(field)];
        // With x missing and y present this gives 0 - 1 = -1, so x comes first; with both missing
        // it gives 0, a tie.
        if (x.isNull() || y.isNull())
            return int(!x.isNull()) - int(!y.isNull());
        if (m_content.fields[field].type == FieldType::Integer)
            return (x.toInt() > y.toInt()) - (x.toInt() < y.toInt());
        // The expected order is whatever compareText says, so these tests do not judge its ranking
        // of letters.
        const int c = compareText(x.toString(), y.toString());
        return (c > 0) - (c < 0);
    }

    // The first field that differs decides. When all are equal the comparison returns false both
    // ways and stable_sort keeps the record order, which is how ties are expected to fall.
    std::vector<int> referenceOrder(const std::vector<int> &fields) const
    {
        std::vector<int> rows(m_content.rows.size());
        std::iota(rows.begin(), rows.end(), 0);
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            for (int field : fields) {
                if (const int c = compareField(field, a, b))
                    return c < 0;
            }
            return false;
        });
        return rows;
    }

    std::vector<int> tableOrder(const Table &table) const
    {
        std::vector<int> rows;
        // Positions count from 0 here, while recNo() counts from 1.
        for (int position = 0; position < table.recordCount(); ++position)
            rows.push_back(table.integerAt(position, 0));
        return rows;
    }

    TableContent m_content;
    Table m_table{QStringLiteral("QuranHarfCDS")};
};

TEST_F(TableOrderTest, OrderingMatchesAStableSortReference)
{
    // Names in another case, such as "h" and "j", must find their fields and be given back as
    // typed. The orders are set one after another on the same table, so ties must fall by record
    // order and not by the order set before.
    const std::vector<std::pair<QStringList, std::vector<int>>> cases = {
        {{QStringLiteral("I")}, {1}},
        {{QStringLiteral("h")}, {2}},
        {{QStringLiteral("J")}, {3}},
        {{QStringLiteral("J"), QStringLiteral("H")}, {3, 2}},
        {{QStringLiteral("H"), QStringLiteral("j"), QStringLiteral("I")}, {2, 3, 1}},
        {{QStringLiteral("ID")}, {0}},
    };
    for (const auto &[names, fields] : cases) {
        SCOPED_TRACE(names.join(QLatin1Char(',')).toStdString());
        m_table.setIndexFieldNames(names);
        EXPECT_EQ(m_table.indexFieldNames(), names);
        EXPECT_EQ(tableOrder(m_table), referenceOrder(fields));
        // the cursor walk and recNo follow the same order
        std::vector<int> walked;
        int expectedRecNo = 1;
        for (m_table.first(); !m_table.eof(); m_table.next()) {
            EXPECT_EQ(m_table.recNo(), expectedRecNo++);
            walked.push_back(m_table.fieldByName(QStringLiteral("id")).asInteger());
        }
        EXPECT_EQ(walked, referenceOrder(fields));
    }
}

TEST_F(TableOrderTest, OrderingKeepsTheCurrentRecord)
{
    // Record 123 is row 122 while no order is set. Afterwards recNo() is the place of that same
    // row in the new order.
    m_table.setRecNo(123);
    m_table.setIndexFieldNames({QStringLiteral("H")});
    EXPECT_EQ(m_table.fieldByName(QStringLiteral("ID")).asInteger(), 122);
    const std::vector<int> order = referenceOrder({2});
    EXPECT_EQ(order[static_cast<std::size_t>(m_table.recNo() - 1)], 122);
}

TEST_F(TableOrderTest, UnknownFieldLeavesTheOrderAlone)
{
    m_table.setIndexFieldNames({QStringLiteral("I")});
    EXPECT_THROW(m_table.setIndexFieldNames({QStringLiteral("H"), QStringLiteral("Nope")}), FieldNotFoundError);
    EXPECT_EQ(tableOrder(m_table), referenceOrder({1}));
}

TEST_F(TableOrderTest, TwoTablesFromOneFileOrderIndependently)
{
    Table other(QStringLiteral("HarfTZCDS"));
    other.loadFromFile(path("t.cds"));
    m_table.setIndexFieldNames({QStringLiteral("H")});
    m_table.setRecNo(50);
    other.setIndexFieldNames({QStringLiteral("J")});
    EXPECT_EQ(tableOrder(m_table), referenceOrder({2}));
    EXPECT_EQ(tableOrder(other), referenceOrder({3}));
    const std::vector<int> byJ = referenceOrder({3});
    // A freshly loaded table stands on its first record, so its recNo() becomes the place of row 0
    // in the order by J.
    EXPECT_EQ(other.recNo(), 1 + (std::find(byJ.begin(), byJ.end(), 0) - byJ.begin())); // row 0 stays current
    EXPECT_EQ(m_table.recNo(), 50);
}

TEST_F(TableOrderTest, IndexFindsTheFirstMatchOrLeavesTheCursor)
{
    m_table.addIndex(QStringLiteral("JIndex"), QStringLiteral("j"), IndexOption::CaseInsensitive);
    m_table.setIndexName(QStringLiteral("JIndex"));
    EXPECT_EQ(m_table.indexName(), QStringLiteral("JIndex"));
    const std::vector<int> order = referenceOrder({3});
    EXPECT_EQ(tableOrder(m_table), order);

    // J runs from 0 to 3, so 7 and -1 lie beyond either end. The text "1" must be converted to
    // match, and a key with no value matches nothing, not even rows without J.
    const std::vector<std::pair<QVariant, bool>> keys = {
        {2, true}, {0, true}, {3, true}, {QStringLiteral("1"), true}, {7, false}, {-1, false}, {QVariant(), false}};
    for (const auto &[key, found] : keys) {
        SCOPED_TRACE(key.toString().toStdString());
        // Set anew for each key, so that a failed search can be seen to leave the cursor where it
        // was.
        m_table.setRecNo(77);
        EXPECT_EQ(m_table.findKey(key), found);
        if (!found) {
            EXPECT_EQ(m_table.recNo(), 77);
            continue;
        }
        const int wanted = key.toInt();
        // The null test is needed because toInt() of a missing value is 0: such rows sort first
        // and would pass for the key 0.
        const auto first = std::find_if(order.begin(), order.end(), [&](int row) {
            const QVariant &j = m_content.rows[static_cast<std::size_t>(row)][3];
            return !j.isNull() && j.toInt() == wanted;
        });
        EXPECT_EQ(m_table.recNo(), first - order.begin() + 1);
    }
    EXPECT_THROW(m_table.setIndexName(QStringLiteral("Missing")), Error);
}

TEST_F(TableOrderTest, CaseInsensitiveTextIndexFindsEitherCase)
{
    m_table.addIndex(QStringLiteral("HIndex"), QStringLiteral("H"), IndexOption::CaseInsensitive);
    m_table.setIndexName(QStringLiteral("HIndex"));
    ASSERT_TRUE(m_table.findKey(QStringLiteral("B")));
    const int recNo = m_table.recNo();
    EXPECT_EQ(m_table.fieldByName(QStringLiteral("H")).asString().toLower(), QStringLiteral("b"));
    // the group of b and B starts here: the record before holds another text
    m_table.moveBy(-1);
    EXPECT_NE(m_table.fieldByName(QStringLiteral("H")).asString().toLower(), QStringLiteral("b"));
    // Searched from the record before the group and in the other case, the key must lead to the
    // same first record.
    ASSERT_TRUE(m_table.findKey(QStringLiteral("b")));
    EXPECT_EQ(m_table.recNo(), recNo);
    m_table.setRecNo(5);
    EXPECT_FALSE(m_table.findKey(QStringLiteral("c")));
    EXPECT_EQ(m_table.recNo(), 5);
}

TEST_F(TableOrderTest, FindKeyNeedsAnOrder)
{
    // SetUp only loads the file, so no order or index is set at this point.
    EXPECT_THROW(m_table.findKey(1), Error);
}

TEST_F(TableOrderTest, PostedRowJoinsTheOrderAfterItsEquals)
{
    m_table.setIndexFieldNames({QStringLiteral("J")});
    m_table.append();
    m_table.fieldByName(QStringLiteral("ID")).setAsInteger(400); // its row number
    m_table.fieldByName(QStringLiteral("J")).setAsInteger(1);
    m_table.post();
    m_content.rows.push_back({400, QVariant(), QVariant(), 1});
    EXPECT_EQ(tableOrder(m_table), referenceOrder({3}));
    EXPECT_EQ(m_table.fieldByName(QStringLiteral("ID")).asInteger(), 400);
}

} // namespace
} // namespace velmora::test
