/*
 * Checks the model that puts a table on show in a grid, reached through a DataSource as in the
 * program. Each test binds a table to the source, changes the table or the binding, and reads the
 * model again. Qt's model tester listens throughout and ends the run if the signals and the counts
 * ever disagree.
 */
#include "BrowserTestSupport.h"

#include "platform/widgets/TableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

class TableModelTest : public testing::Test
{
protected:
    TableModelTest()
        : model(source)
        , tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
    { }

    // Reads the first column from top to bottom, so one comparison covers both the row count and
    // the order.
    QStringList columnN() const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, 0).data().toString();
        return texts;
    }

    // The order of these members matters: the model is built on the source and the tester on the
    // model, and they are destroyed in reverse.
    DataSource source;
    TableModel model;
    QAbstractItemModelTester tester;
};

TEST_F(TableModelTest, ShowsTheBoundTableFieldByFieldInItsCurrentOrder)
{
    auto table = makeTable(QStringLiteral("T1"), {3, 1, 2});
    source.setDataSet(table.get());
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("N"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("T"));
    EXPECT_EQ(columnN(), QStringList({"3", "1", "2"}));
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));

    // Sorting must be announced as a layout change, once, with the same rows in a new order: 3, 1,
    // 2 becomes 1, 2, 3.
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    table->setIndexFieldNames({QStringLiteral("N")});
    EXPECT_EQ(layouts.size(), 1);
    EXPECT_EQ(columnN(), QStringList({"1", "2", "3"}));
}

TEST_F(TableModelTest, AnAbsentOrClosedTableIsEmpty)
{
    auto table = makeTable(QStringLiteral("T1"), {1, 2});
    source.setDataSet(table.get());
    EXPECT_EQ(model.rowCount(), 2);
    // Closing takes away the columns as well as the rows while the table stays bound, so reopening
    // brings them back without a new setDataSet.
    table->close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    table->open();
    EXPECT_EQ(model.columnCount(), 2);
    source.setDataSet(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

TEST_F(TableModelTest, RebindingResetsAndForgetsTheBoldTitles)
{
    // Column 2 exists in this table but not in the second one, which has two columns. After the
    // rebinding, asking for its title must throw and not return the old bold mark.
    auto first = makeTable(QStringLiteral("T1"), {1, 2, 3}, true);
    auto second = makeTable(QStringLiteral("T2"), {9});
    source.setDataSet(first.get());
    model.setTitleBold(2, true);
    EXPECT_TRUE(model.titleBold(2));
    EXPECT_TRUE(model.headerData(2, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    source.setDataSet(second.get());
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(model.titleBold(1));
    EXPECT_THROW(model.titleBold(2), Error);
}

TEST_F(TableModelTest, ARowAddedToTheShownTableAppearsInIt)
{
    auto table = makeTable(QStringLiteral("T1"), {1});
    source.setDataSet(table.get());
    // The new row is filled between append and post, and is looked for only once it is posted. The
    // table has no index, so 4 comes last.
    table->append();
    table->fieldByName(QStringLiteral("N")).setAsInteger(4);
    table->post();
    EXPECT_EQ(columnN(), QStringList({"1", "4"}));
}

} // namespace
} // namespace velmora::test
