/*
 * Exercises the cursor of a table: stepping, jumping, clamping at both ends, and its behaviour
 * when the table is empty or closed. Tests call load() to write a file of numbered rows and open
 * it, so the value of N equals the record number and shows whether the cursor and the data agree.
 * Record numbers start at 1, with 0 meaning no record, while the positions taken by textAt() and
 * its siblings start at 0. Moving past an end is not an error; it leaves the cursor on the last or
 * first record and sets eof or bof.
 */
#include "TableTestSupport.h"

#include "platform/services/Error.h"

namespace velmora::test {
namespace {

class TableCursorTest : public TableFileFixture
{
protected:
    // A table of `count` rows whose field N holds 1, 2, 3 ...
    void load(int count)
    {
        TableContent content;
        content.fields = {{QStringLiteral("N"), FieldType::Integer, 0, true}};
        for (int i = 1; i <= count; ++i)
            content.rows.push_back({i});
        writeTableFile(path("n.cds"), content);
        m_table.loadFromFile(path("n.cds"));
    }

    // Looks the field up under a lower-case name, which works because lookups ignore case. With no
    // record to stand on it gives 0.
    int current() { return m_table.fieldByName(QStringLiteral("n")).asInteger(); }

    Table m_table{QStringLiteral("NCDS")};
};

TEST_F(TableCursorTest, WalkVisitsEveryRecordAndStaysOnTheLast)
{
    load(4);
    std::vector<int> seen;
    // The next() that finds no further record sets eof and leaves the cursor where it is. That
    // ends the loop after the fourth record has been visited once, with recNo still 4.
    for (m_table.first(); !m_table.eof(); m_table.next())
        seen.push_back(current());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(m_table.recNo(), 4);
    EXPECT_EQ(current(), 4);
    m_table.next();
    EXPECT_TRUE(m_table.eof());
    EXPECT_EQ(m_table.recNo(), 4);
}

struct MoveCase
{
    int from;     // recNo before
    int distance; // moveBy argument
    int to;       // recNo after
    bool eof;
    bool bof;
};

TEST_F(TableCursorTest, MoveByIsClampedToTheTable)
{
    // A flag is set when the move would go beyond the end, not when it lands on it: from 2 by 3
    // reaches record 5 with eof false, from 2 by 4 stops at 5 with eof true. The last two rows use
    // the extreme distances, where 5 + INT32_MAX no longer fits an int, so the clamping must not
    // depend on that sum.
    const MoveCase cases[] = {
        {1, 2, 3, false, false},        {3, -2, 1, false, false},       {2, 3, 5, false, false},
        {2, 4, 5, true, false},         {4, 100, 5, true, false},       {4, -3, 1, false, false},
        {4, -4, 1, false, true},        {3, -1000, 1, false, true},     {3, 0, 3, false, false},
        {5, INT32_MAX, 5, true, false}, {1, INT32_MIN, 1, false, true},
    };
    load(5);
    for (const MoveCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.distance);
        // The table is shared by the cases, so a flag from the previous one must not linger: 3 by
        // 0 follows a case that ended with bof true and expects false.
        m_table.setRecNo(c.from);
        m_table.moveBy(c.distance);
        EXPECT_EQ(m_table.recNo(), c.to);
        EXPECT_EQ(current(), c.to);
        EXPECT_EQ(m_table.eof(), c.eof);
        EXPECT_EQ(m_table.bof(), c.bof);
    }
}

TEST_F(TableCursorTest, SetRecNoIsClamped)
{
    load(3);
    // Numbers below 1 go to the first record and numbers above the count go to the last.
    for (const auto &[given, expected] : std::vector<std::pair<int, int>>{{2, 2}, {0, 1}, {-5, 1}, {3, 3}, {9, 3}}) {
        m_table.setRecNo(given);
        EXPECT_EQ(m_table.recNo(), expected) << given;
        EXPECT_EQ(current(), expected) << given;
    }
}

TEST_F(TableCursorTest, EmptyTableHasNoRecordToStandOn)
{
    load(0);
    m_table.first();
    // With no records both ends are true at once, and the moves below must leave recNo at 0.
    EXPECT_TRUE(m_table.eof());
    EXPECT_TRUE(m_table.bof());
    m_table.next();
    m_table.moveBy(3);
    m_table.moveBy(-3);
    m_table.setRecNo(2);
    EXPECT_EQ(m_table.recNo(), 0);
    EXPECT_TRUE(m_table.fieldByName(QStringLiteral("N")).isNull());
    EXPECT_EQ(current(), 0);
}

TEST_F(TableCursorTest, ClosedTableRefusesReadsWithoutFailingTheCursor)
{
    load(3);
    // From here the cursor calls do nothing and raise nothing, while reading a field, appending
    // and setting an index throw.
    m_table.close();
    EXPECT_FALSE(m_table.isActive());
    EXPECT_TRUE(m_table.eof());
    EXPECT_EQ(m_table.recordCount(), 0);
    EXPECT_EQ(m_table.recNo(), 0);
    m_table.first();
    m_table.next();
    m_table.moveBy(2);
    m_table.setRecNo(2);
    try {
        m_table.field(0);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Table \"NCDS\" is not open"));
    }
    EXPECT_THROW(m_table.append(), Error);
    EXPECT_THROW(m_table.setIndexFieldNames({QStringLiteral("N")}), Error);
    EXPECT_THROW(m_table.textAt(0, 0), Error);
}

TEST_F(TableCursorTest, OpenAfterCreateOrCloseGivesTheDeclaredEmptyTable)
{
    m_table.addFieldDef(QStringLiteral("SORANO"), FieldType::Integer, 0, true);
    m_table.addFieldDef(QStringLiteral("HARF"), FieldType::WideText, 1, true);
    load(3); // the file's fields replace the declared ones
    EXPECT_EQ(m_table.fieldCount(), 1);
    m_table.close();
    m_table.open();
    // Loading replaced the fields in use but not the declarations, so reopening brings back the
    // two declared fields and no rows.
    EXPECT_EQ(m_table.fields(), m_table.fieldDefs());
    EXPECT_EQ(m_table.recordCount(), 0);
    m_table.open(); // already open: nothing changes
    EXPECT_EQ(m_table.fieldCount(), 2);
}

TEST_F(TableCursorTest, ReadsByPositionFollowTheOrderWithoutMovingTheCursor)
{
    load(4);
    m_table.setRecNo(2);
    // Position 3 is the fourth record, so it holds 4, while setRecNo(2) stands on position 1.
    EXPECT_EQ(m_table.integerAt(3, 0), 4);
    EXPECT_EQ(m_table.textAt(0, 0), QStringLiteral("1"));
    EXPECT_EQ(m_table.valueAt(1, 0), QVariant(2));
    EXPECT_EQ(m_table.recNo(), 2);
    // One past the last position, a negative position and a field index past the last are all
    // refused, not clamped as cursor moves are.
    EXPECT_THROW(m_table.integerAt(4, 0), Error);
    EXPECT_THROW(m_table.integerAt(-1, 0), Error);
    EXPECT_THROW(m_table.integerAt(0, 1), Error);
}

} // namespace
} // namespace velmora::test
