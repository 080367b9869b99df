// The filter language against hostile input: nesting far past any use,
// regular expressions the engine gives up on, literals at and past their
// bounds; and a filter computed in two steps, cancelled or followed.

#include "TableTestSupport.h"

#include "platform/services/Error.h"
#include "platform/table/FilterExpression.h"
#include "platform/table/TableData.h"
#include "platform/table/TableFilter.h"

#include <atomic>

namespace velmora::test {
namespace {

QString repeated(const char *text, int times)
{
    return QString::fromUtf8(text).repeated(times);
}

// An expression of `times` `not` around `inner`.
QString negated(int times, const QString &inner)
{
    return repeated("not ", times) + inner;
}

// `inner` in `times` parentheses.
QString grouped(int times, const QString &inner)
{
    return repeated("(", times) + inner + repeated(")", times);
}

class FilterHostileTest : public TableFileFixture
{
protected:
    void SetUp() override
    {
        // Record 2 is long enough for `^(\w+\s?)*\d$` to backtrack past the
        // engine's match limit; records 1 and 3 are decided at once.
        TableContent content;
        content.fields = {{QStringLiteral("ID"), FieldType::Integer, 0, true},
                          {QStringLiteral("T"), FieldType::WideMemo, 0, false}};
        content.rows = {{1, QStringLiteral("abc")},
                        {2, QStringLiteral("abc def ghi jkl mno pqr stu vwx yz abc def ghi jkl mno pqr stu vwx yz")},
                        {3, QStringLiteral("قٓ")}};
        writeTableFile(path("t.cds"), content);
        m_table.loadFromFile(path("t.cds"));
    }

    QString matching(const QString &expression)
    {
        m_table.setFilter(expression);
        m_table.setFiltered(true);
        QStringList ids;
        for (int position = 0; position < m_table.recordCount(); ++position)
            ids.append(m_table.textAt(position, 0));
        return ids.join(QLatin1Char(','));
    }

    Table m_table{QStringLiteral("T")};
};

TEST_F(FilterHostileTest, HostileExpressionsAnswerExactlyOrSayWhy)
{
    const QString id1 = QStringLiteral("ID = 1");
    const QString limit = QStringLiteral("nested too deeply: more than %1 levels at position ").arg(kMaxFilterNesting);
    const struct
    {
        QString expression;
        const char *ids; // the matching records, when it answers
        int position;    // where the error lies, when it does not
        QString says;
    } cases[] = {
        // nesting: at the bound it answers; past it, and far past any stack,
        // the first level too many is named
        {grouped(kMaxFilterNesting, id1), "1", 0, {}},
        {negated(kMaxFilterNesting, id1), "1", 0, {}},
        {grouped(kMaxFilterNesting + 1, id1), nullptr, kMaxFilterNesting + 1,
         limit + QString::number(kMaxFilterNesting + 1)},
        {grouped(16330, id1), nullptr, kMaxFilterNesting + 1, limit + QString::number(kMaxFilterNesting + 1)},
        {repeated("(", 16330), nullptr, kMaxFilterNesting + 1, limit},
        {negated(16760, id1), nullptr, 4 * kMaxFilterNesting + 1, limit + QString::number(4 * kMaxFilterNesting + 1)},
        {repeated("not (", 9000) + id1, nullptr, 5 * (kMaxFilterNesting / 2) + 1, limit},
        // a run of `or` or `and` is one level however long
        {(id1 + QStringLiteral(" or ")).repeated(20000) + QStringLiteral("ID = 3"), "1,3", 0, {}},
        {(QStringLiteral("ID > 0 and ")).repeated(20000) + QStringLiteral("ID < 3"), "1,2", 0, {}},
        // a regular expression the engine gives up on names its record
        {QStringLiteral("T matches '^(\\w+\\s?)*\\d$|ق'"), nullptr, 11,
         QStringLiteral(
             "cannot be decided on record 2 (field T): the regular-expression engine reached its match limit")},
        {QStringLiteral("ID = 3 or not T matches '^(\\w+\\s?)*\\d$'"), nullptr, 25, QStringLiteral("on record 2")},
        {QStringLiteral("T matches 'ق'"), "3", 0, {}},
        // literals at and past their bounds
        {QStringLiteral("ID = 2147483647"), "", 0, {}},
        {QStringLiteral("ID = -2147483648"), "", 0, {}},
        {QStringLiteral("ID = 2147483648"), nullptr, 6, QStringLiteral("the number 2147483648 is outside 32 bits")},
        {QStringLiteral("ID = -2147483649"), nullptr, 6, QStringLiteral("the number -2147483649 is outside 32 bits")},
        {QStringLiteral("ID = ") + repeated("9", 5000), nullptr, 6, QStringLiteral("is outside 32 bits")},
        {QStringLiteral("ID = ٣"), "3", 0, {}},
        {QStringLiteral("ID in (١, ٢)"), "1,2", 0, {}},
        {QStringLiteral("ID = --1"), nullptr, 7, QStringLiteral("expected a number or a quoted text, found '-'")},
        {QStringLiteral("ID = −1"), nullptr, 6, QStringLiteral("unexpected character '−'")},
        {QStringLiteral("T = '") + repeated("x", 100000), nullptr, 5, QStringLiteral("has no closing '")},
        {QStringLiteral("[") + repeated("x", 100000), nullptr, 1, QStringLiteral("no closing ']'")},
        {QStringLiteral("T = '") + QChar(0) + QChar(0xD800) + QStringLiteral("'"), "", 0, {}},
        {QStringLiteral("T = 'abc' or T matches '") + repeated("(", 3000) + QStringLiteral("'"), nullptr, 24,
         QStringLiteral("is not valid")},
    };
    for (const auto &c : cases) {
        const std::string shown = c.expression.left(60).toStdString();
        try {
            const QString ids = matching(c.expression);
            EXPECT_NE(c.ids, nullptr) << "no error for: " << shown;
            if (c.ids) {
                EXPECT_EQ(ids, QString::fromUtf8(c.ids)) << shown;
            }
        } catch (const FilterError &error) {
            EXPECT_EQ(c.ids, nullptr) << shown << " → " << error.what();
            EXPECT_EQ(error.position(), c.position) << shown;
            EXPECT_TRUE(error.message().contains(c.says)) << shown << " → " << error.what();
        }
    }
}

TEST_F(FilterHostileTest, TheBindingRefusesATreeDeeperThanTheParserMakes)
{
    // A tree built by hand, past what any parsed expression reaches.
    auto tree = std::make_unique<FilterNode>();
    tree->field = QStringLiteral("ID");
    tree->values.push_back({false, 1, QStringLiteral("1"), 6});
    for (int level = 0; level < 1000; ++level) {
        auto node = std::make_unique<FilterNode>();
        node->kind = FilterNode::Kind::Not;
        node->position = 1000 - level;
        node->children.push_back(std::move(tree));
        tree = std::move(node);
    }
    TableData data;
    data.reset({{QStringLiteral("ID"), FieldType::Integer, 0, true}});
    try {
        RowFilter filter(*tree, data, QStringLiteral("T"), ArabicFolding{});
        ADD_FAILURE() << "no error";
    } catch (const FilterError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("nested too deeply"))) << error.what();
    }
    // Unwound level by level: a recursive destruction is what the bound avoids.
    while (!tree->children.empty()) {
        auto child = std::move(tree->children.front());
        tree = std::move(child);
    }
}

TEST_F(FilterHostileTest, APlanIsComputedFollowedCancelledAndAppliedLater)
{
    EXPECT_EQ(matching(QStringLiteral("ID = 1")), QStringLiteral("1"));
    const FilterPlan plan = m_table.planFilter(QStringLiteral("ID >= 2 and T contains 'ق'"), ArabicFolding{});
    // Planning changes nothing.
    EXPECT_EQ(m_table.filter(), QStringLiteral("ID = 1"));
    EXPECT_EQ(m_table.recordCount(), 1);

    WorkControl cancelled;
    cancelled.cancel.cancel();
    EXPECT_THROW(plan.computeMatches(cancelled), Cancelled);

    std::vector<std::pair<int, int>> heard;
    const auto matches = plan.computeMatches(
        WorkControl{CancelToken(), [&](int done, int total) { heard.emplace_back(done, total); }});
    EXPECT_EQ(matches, (std::vector<std::uint8_t>{0, 0, 1}));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), std::make_pair(3, 3));
    for (std::size_t i = 1; i < heard.size(); ++i)
        EXPECT_LE(heard[i - 1].first, heard[i].first);

    m_table.applyFilter(plan, matches);
    EXPECT_EQ(m_table.filter(), QStringLiteral("ID >= 2 and T contains 'ق'"));
    EXPECT_TRUE(m_table.filterActive());
    EXPECT_EQ(m_table.recordCount(), 1);
    EXPECT_EQ(m_table.textAt(0, 0), QStringLiteral("3"));

    // Rows added since the plan was made: the plan no longer fits.
    const FilterPlan stale = m_table.planFilter(QStringLiteral("ID = 2"), ArabicFolding{});
    const auto staleMatches = stale.computeMatches();
    m_table.append();
    m_table.fieldByName(QStringLiteral("ID")).setAsInteger(4);
    m_table.post();
    EXPECT_THROW(m_table.applyFilter(stale, staleMatches), Error);
    EXPECT_EQ(m_table.filter(), QStringLiteral("ID >= 2 and T contains 'ق'"));

    // A regular expression the engine gives up on is an error from the
    // computation too, never a non-match.
    const FilterPlan hard = m_table.planFilter(QStringLiteral("T matches '^(\\w+\\s?)*\\d$'"), ArabicFolding{});
    EXPECT_THROW(hard.computeMatches(), FilterError);
}

} // namespace
} // namespace velmora::test
