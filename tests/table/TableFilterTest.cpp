// Filter semantics on a small table: the cursor, the record count and the
// reads see only the matching records in the current order; switching the
// filter off restores them all with the cursor on the same record.

#include "TableTestSupport.h"

#include "platform/table/FilterExpression.h"
#include "platform/table/RowView.h"

#include <random>

namespace velmora::test {
namespace {

// Twelve records are few enough to work out the expected lists by hand. The tests change the
// filter, order, folding or rows of one table and then read it back through ids() or the cursor.
class TableFilterTest : public TableFileFixture
{
protected:
    void SetUp() override
    {
        // ID 1..12; S cycles 3, 1, 2; W is a word with marks or without.
        content.fields = {{QStringLiteral("ID"), FieldType::Integer, 0, true},
                          {QStringLiteral("S"), FieldType::Integer, 0, true},
                          {QStringLiteral("W"), FieldType::WideText, 12, false}};
        // The words probe folding: the first is the third with marks and another form of alef, the
        // second shares no stem with the rest, and the fourth ends in teh marbuta, which folding
        // can turn into heh.
        const QStringList words = {QStringLiteral("ٱلرَّحْمَٰنِ"), QStringLiteral("كتاب"), QStringLiteral("الرحمن"),
                                   QStringLiteral("رَحْمَة")};
        // S comes from the ID and the word repeats every four records, so the two conditions cut
        // across each other: ID 1 gets S 2 and the first word, ID 2 gets S 3, ID 3 gets S 1, ID 5
        // gets S 3 and the first word again.
        for (int id = 1; id <= 12; ++id)
            content.rows.push_back({id, (id % 3) + 1, words[(id - 1) % 4]});
        writeTableFile(path("t.cds"), content);
        table.loadFromFile(path("t.cds"));
    }

    // Reads by position without touching the cursor, so a test can call it in the middle of a walk
    // or before checking the current record.
    QString ids()
    {
        QStringList list;
        for (int position = 0; position < table.recordCount(); ++position)
            list.append(table.textAt(position, 0));
        return list.join(QLatin1Char(','));
    }

    // Sets the expression first, so switching on filters by the new one and not by a leftover from
    // an earlier call.
    void filterBy(const QString &expression)
    {
        table.setFilter(expression);
        table.setFiltered(true);
    }

    TableContent content;
    Table table{QStringLiteral("T")};
};

TEST_F(TableFilterTest, TheCursorAndTheCountSeeOnlyMatchingRecordsInTheCurrentOrder)
{
    table.setIndexFieldNames({QStringLiteral("S")});
    filterBy(QStringLiteral("S >= 2"));
    // IDs 1, 4, 7 and 10 have S 2 and the others listed have S 3; within equal S the file order
    // holds.
    EXPECT_EQ(ids(), QStringLiteral("1,4,7,10,2,5,8,11"));
    EXPECT_EQ(table.recordCount(), 8);
    EXPECT_EQ(table.totalRecordCount(), 12);
    QStringList walked;
    for (table.first(); !table.eof(); table.next())
        walked.append(table.fieldByName(QStringLiteral("ID")).asString());
    EXPECT_EQ(walked.join(QLatin1Char(',')), ids());
    // Stepping past the last record sets eof but leaves recNo on that record, here 8.
    EXPECT_EQ(table.recNo(), 8);
    // Ordering while filtered keeps the filter.
    table.setIndexFieldNames({QStringLiteral("ID")});
    EXPECT_EQ(ids(), QStringLiteral("1,2,4,5,7,8,10,11"));
    table.setIndexFieldNames({QStringLiteral("W"), QStringLiteral("S")});
    EXPECT_EQ(table.recordCount(), 8);
    table.setFiltered(false);
    EXPECT_EQ(table.recordCount(), 12);
}

TEST_F(TableFilterTest, TheCurrentRecordStaysWhereItIsStillThere)
{
    // No order is set here, so while the filter is off recNo equals the ID, and the last check of
    // the loop relies on that.
    const struct
    {
        int currentId;
        const char *expression;
        int idAfterOn;
        int idAfterOff;
    } cases[] = {
        {5, "S = 3", 5, 5},     // still there: stays current
        {4, "S = 3", 2, 2},     // filtered out: the first matching record; off keeps that one
        {12, "ID > 100", 0, 1}, // nothing matches: empty; off goes to the first record
    };
    for (const auto &c : cases) {
        // The previous case must be unfiltered first, or setRecNo would count among its matching
        // records only.
        table.setFiltered(false);
        table.setRecNo(c.currentId);
        ASSERT_EQ(table.fieldByName(QStringLiteral("ID")).asInteger(), c.currentId);
        filterBy(QString::fromUtf8(c.expression));
        // An idAfterOn of 0 stands for an empty result, where there is no current record to read
        // and recNo is 0.
        if (c.idAfterOn == 0) {
            EXPECT_EQ(table.recordCount(), 0);
            EXPECT_TRUE(table.eof());
            EXPECT_EQ(table.recNo(), 0);
        } else {
            EXPECT_EQ(table.fieldByName(QStringLiteral("ID")).asInteger(), c.idAfterOn) << c.expression;
        }
        table.setFiltered(false);
        EXPECT_EQ(table.fieldByName(QStringLiteral("ID")).asInteger(), c.idAfterOff) << c.expression;
        EXPECT_EQ(table.recNo(), c.idAfterOff);
    }
}

TEST_F(TableFilterTest, ReplacingTheExpressionWhileOnFiltersFromAllRecords)
{
    filterBy(QStringLiteral("S = 1"));
    EXPECT_EQ(ids(), QStringLiteral("3,6,9,12"));
    // No record has both S 1 and S 2, so narrowing the four records already shown, rather than
    // starting from all twelve, would leave nothing.
    table.setFilter(QStringLiteral("S = 2"));
    EXPECT_EQ(ids(), QStringLiteral("1,4,7,10"));
    table.setFilter(QString()); // no expression: every record
    // The switch and its effect are separate: filtered() stays true while filterActive() turns
    // false, because there is nothing to filter by.
    EXPECT_TRUE(table.filtered());
    EXPECT_FALSE(table.filterActive());
    EXPECT_EQ(table.recordCount(), 12);
}

TEST_F(TableFilterTest, FoldingCanBeSwitchedOff)
{
    filterBy(QStringLiteral("W = 'الرحمن'"));
    EXPECT_EQ(ids(), QStringLiteral("1,3,5,7,9,11"));
    // Changing the folding filters again at once, with the same expression; without folding only
    // the records spelled exactly like the key remain.
    table.setFilterFolding(ArabicFolding::none());
    EXPECT_EQ(ids(), QStringLiteral("3,7,11"));
    ArabicFolding marksOnly = ArabicFolding::none();
    marksOnly.marks = true;
    table.setFilterFolding(marksOnly);
    // With the marks removed the fourth word still ends in teh marbuta, not in the heh of the key,
    // so nothing matches until the default folding comes back below.
    table.setFilter(QStringLiteral("W ends with 'رحمه'"));
    EXPECT_EQ(ids(), QString());
    table.setFilterFolding(ArabicFolding{});
    EXPECT_EQ(ids(), QStringLiteral("4,8,12"));
}

TEST_F(TableFilterTest, AnAppendedRowJoinsWhenItMatches)
{
    filterBy(QStringLiteral("S = 1"));
    table.setRecNo(2);
    // The first row, ID 101 with S 1, passes the filter; the second, ID 102 with S 2, does not. W
    // stays without a value, which its field allows.
    for (const int s : {1, 2}) {
        table.append();
        table.fieldByName(QStringLiteral("ID")).setAsInteger(100 + s);
        table.fieldByName(QStringLiteral("S")).setAsInteger(s);
        table.post();
    }
    EXPECT_EQ(ids(), QStringLiteral("3,6,9,12,101"));
    // Posting 102 cannot make it current, as the filter hides it, so the cursor is on 101 and not
    // back on the record chosen by setRecNo.
    EXPECT_EQ(table.fieldByName(QStringLiteral("ID")).asInteger(), 101);
    table.setFiltered(false);
    EXPECT_EQ(table.recordCount(), 14);
    EXPECT_EQ(table.textAt(13, 0), QStringLiteral("102"));
}

// A filter computed elsewhere that lands while a walk reads the table (as
// an export's progress lets the event loop deliver it) waits for the walk
// to end: the walk reads every record from the filter it started with.
TEST_F(TableFilterTest, AFilterAppliedDuringAWalkTakesEffectWhenTheWalkEnds)
{
    const struct
    {
        const char *expression;
        const char *idsAfter;
    } cases[] = {
        {"S = 2", "1,4,7,10"},                   // as many records as before
        {"ID = 5", "5"},                         // fewer: the walk would read past the end
        {"ID >= 2", "2,3,4,5,6,7,8,9,10,11,12"}, // more
    };
    for (const auto &c : cases) {
        const QString expression = QLatin1String(c.expression);
        filterBy(QStringLiteral("S = 1"));
        const FilterPlan plan = table.planFilter(expression, ArabicFolding{});
        const std::vector<std::uint8_t> matches = plan.computeMatches();
        QStringList walked;
        {
            const TableRows rows(table);
            for (const RowView row : rows) {
                walked.append(row.text(0));
                if (row.position() == 1) {
                    EXPECT_FALSE(table.applyFilter(plan, matches)) << c.expression << ": held, not applied";
                    EXPECT_EQ(table.filter(), QStringLiteral("S = 1")) << c.expression;
                }
            }
        }
        EXPECT_EQ(walked.join(QLatin1Char(',')), QStringLiteral("3,6,9,12")) << c.expression;
        EXPECT_EQ(table.filter(), expression);
        EXPECT_EQ(ids(), QLatin1String(c.idsAfter)) << c.expression;
    }

    // Walks inside a walk: the filter waits for the outer one.
    filterBy(QStringLiteral("S = 1"));
    const FilterPlan plan = table.planFilter(QStringLiteral("ID = 5"), ArabicFolding{});
    {
        const TableWalk outer(table);
        {
            const TableRows inner(table);
            EXPECT_FALSE(table.applyFilter(plan, plan.computeMatches()));
        }
        EXPECT_TRUE(table.walking());
        EXPECT_EQ(ids(), QStringLiteral("3,6,9,12"));
    }
    EXPECT_FALSE(table.walking());
    EXPECT_EQ(ids(), QStringLiteral("5"));
    // Outside a walk a filter takes effect at once.
    const FilterPlan again = table.planFilter(QStringLiteral("ID = 6"), ArabicFolding{});
    EXPECT_TRUE(table.applyFilter(again, again.computeMatches()));
    EXPECT_EQ(ids(), QStringLiteral("6"));
}

// A held filter whose rows changed before the walk ended is dropped, as
// applyFilter refuses a stale plan: the table keeps the filter it had.
TEST_F(TableFilterTest, AHeldFilterThatNoLongerFitsTheRowsIsDropped)
{
    filterBy(QStringLiteral("S = 1"));
    const FilterPlan plan = table.planFilter(QStringLiteral("ID = 5"), ArabicFolding{});
    {
        const TableWalk walk(table);
        EXPECT_FALSE(table.applyFilter(plan, plan.computeMatches()));
        table.append();
        table.fieldByName(QStringLiteral("ID")).setAsInteger(13);
        table.fieldByName(QStringLiteral("S")).setAsInteger(1);
        table.post();
    }
    EXPECT_EQ(table.filter(), QStringLiteral("S = 1"));
    EXPECT_EQ(ids(), QStringLiteral("3,6,9,12,13"));
}

// Random filters against a plain reference: the rows that pass a
// predicate, in the order of the unfiltered table.
TEST_F(TableFilterTest, MatchesAReferenceOverRandomConditionsAndOrders)
{
    // The fixed seed makes each run test the same forty expressions, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        // The ranges include the edges: a of 0 passes no ID and 12 or 13 pass them all, while s of
        // 0 equals no S and so excludes nothing.
        const int a = static_cast<int>(random() % 14);
        const int s = static_cast<int>(random() % 4);
        const QString expression = QStringLiteral("ID <= %1 and not S = %2 or W contains 'كت'").arg(a).arg(s);
        // Must come before the expected list is built, or the reference would see just what the
        // previous round let through.
        table.setFiltered(false);
        table.setIndexFieldNames(round % 2 ? QStringList{QStringLiteral("S")} : QStringList{QStringLiteral("W")});
        QStringList expected;
        for (int position = 0; position < table.recordCount(); ++position) {
            const int id = table.integerAt(position, 0);
            const int sv = table.integerAt(position, 1);
            // Spells out the precedence: not binds to the comparison, and binds tighter than or.
            // With a 5 and s 2, IDs 2, 3 and 5 pass on the left and 2, 6 and 10 by the word, so
            // ordered by S the list is 3,6,10,2,5.
            if ((id <= a && sv != s) || table.textAt(position, 2) == QStringLiteral("كتاب"))
                expected.append(QString::number(id));
        }
        filterBy(expression);
        EXPECT_EQ(ids(), expected.join(QLatin1Char(','))) << expression.toStdString();
    }
}

} // namespace
} // namespace velmora::test
