/*
 * Checks which notifications a Table sends, how disabling the controls holds them back, and how a
 * DataSource passes on those of the table it is bound to. SignalCounts adds up the signals and the
 * tests compare the totals after each step, so the numbers build up over a test.
 */
#include "TableTestSupport.h"

#include "platform/services/Error.h"

namespace velmora::test {
namespace {

// Counts the notifications of a table or a data source.
struct SignalCounts
{
    int structure = 0;
    int order = 0;
    int cursor = 0;
    int dataSet = 0;

    // Works for Table and DataSource alike, since both have these three signals. The lambdas hold
    // the address of this object, so a copy of it would not count. dataSet is left to the test
    // that needs it.
    template <class Source> void watch(Source *source)
    {
        QObject::connect(source, &Source::structureChanged, [this] { ++structure; });
        QObject::connect(source, &Source::orderChanged, [this] { ++order; });
        QObject::connect(source, &Source::cursorMoved, [this] { ++cursor; });
    }
};

class TableSignalTest : public TableFileFixture
{
protected:
    void SetUp() override
    {
        TableContent content;
        content.fields = {{QStringLiteral("N"), FieldType::Integer, 0, true}};
        // The values run from 5 down to 1, so ordering by N really moves the records.
        for (int i = 5; i >= 1; --i)
            content.rows.push_back({i});
        writeTableFile(path("n.cds"), content);
        m_table.loadFromFile(path("n.cds"));
        // Connected after the load, so that the signals of loading are not in the counts.
        m_counts.watch(&m_table);
    }

    Table m_table{QStringLiteral("T")};
    SignalCounts m_counts;
};

TEST_F(TableSignalTest, EachChangeTellsItsKind)
{
    m_table.next();
    EXPECT_EQ(m_counts.cursor, 1);
    m_table.first();
    m_table.first(); // no move, no signal
    EXPECT_EQ(m_counts.cursor, 2);
    m_table.setIndexFieldNames({QStringLiteral("N")});
    EXPECT_EQ(m_counts.order, 1);
    m_table.close();
    EXPECT_EQ(m_counts.structure, 1);
}

TEST_F(TableSignalTest, DisabledControlsHearNothingUntilTheLastEnable)
{
    m_table.disableControls();
    // The calls nest: two disables need two enables before signals flow again.
    m_table.disableControls();
    EXPECT_TRUE(m_table.controlsDisabled());
    for (m_table.first(); !m_table.eof(); m_table.next()) { }
    m_table.setIndexFieldNames({QStringLiteral("N")});
    m_table.enableControls();
    EXPECT_EQ(m_counts.cursor + m_counts.order + m_counts.structure, 0);
    m_table.enableControls();
    EXPECT_FALSE(m_table.controlsDisabled());
    // The whole walk collapses into one cursor signal and the ordering into one order signal;
    // nothing is sent for structure, which did not change.
    EXPECT_EQ(m_counts.cursor, 1);
    EXPECT_EQ(m_counts.order, 1);
    EXPECT_EQ(m_counts.structure, 0);
    m_table.enableControls(); // unbalanced: ignored
    EXPECT_FALSE(m_table.controlsDisabled());
    EXPECT_EQ(m_counts.cursor, 1);
}

TEST_F(TableSignalTest, EnableAfterAWalkTellsTheCursorEvenWithoutMoves)
{
    m_table.disableControls();
    m_table.enableControls();
    // The last enable reports the cursor whether or not it moved, so listeners can refresh.
    EXPECT_EQ(m_counts.cursor, 1);
}

TEST_F(TableSignalTest, DataSourcePassesOnTheBoundTableOnly)
{
    Table other(QStringLiteral("Other"));
    other.loadFromFile(path("n.cds"));
    DataSource source;
    SignalCounts counts;
    counts.watch(&source);
    QObject::connect(&source, &DataSource::dataSetChanged, [&] { ++counts.dataSet; });

    source.setDataSet(&m_table);
    source.setDataSet(&m_table); // unchanged: no signal
    EXPECT_EQ(counts.dataSet, 1);
    m_table.next();
    m_table.setIndexFieldNames({QStringLiteral("N")});
    EXPECT_EQ(counts.cursor, 2); // the move, and the current record's new place
    EXPECT_EQ(counts.order, 1);

    source.setDataSet(&other);
    EXPECT_EQ(source.dataSet(), &other);
    // This is a real move, from the fourth record to the last, so the unchanged count proves that
    // the old table is no longer heard.
    m_table.next();
    EXPECT_EQ(counts.cursor, 2);
    other.next();
    EXPECT_EQ(counts.cursor, 3);
    other.close();
    EXPECT_EQ(counts.structure, 1);

    {
        Table shortLived(QStringLiteral("Short"));
        source.setDataSet(&shortLived);
    }
    // Destroying the bound table clears the pointer and counts as a change: bindings to three
    // tables plus this one make four.
    EXPECT_EQ(source.dataSet(), nullptr);
    EXPECT_EQ(counts.dataSet, 4);
}

} // namespace
} // namespace velmora::test
