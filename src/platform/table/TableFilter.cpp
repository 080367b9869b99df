// Filters: binding an expression to a table, evaluating it over the
// columns, and the table's filter operations.

#include "TableFilter.h"

#include "Table.h"

#include "platform/services/TextCompare.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

namespace {

// Turns a parsed filter expression into flat lists of nodes and leaves bound to a table's columns,
// evaluates them, and narrows the table's row order to the matches. matchAll works a condition at
// a time over whole columns and gives one byte per row, while matches walks the same nodes for a
// single row. A filter reaches the table at once through setFilter, or in steps: planFilter binds
// it and notes the rows, computeMatches does the slow part, and applyFilter accepts the result if
// the rows are still the same. Both ways end in refilter, which rebuilds the order and places the
// cursor.
QString typeName(FieldType type)
{
    return type == FieldType::Integer ? FilterTexts::tr("integers") : FilterTexts::tr("text");
}

} // namespace

// Rows are evaluated in blocks of this many between looks at the cancel
// flag and reports of progress.
constexpr int kRowsPerBlock = 4096;

// A filter computation under way: the rows and how it is followed.
struct RowFilter::Run
{
    const std::vector<Column> &rows;
    int rowCount = 0;
    const Control &control;
    int leafCount = 1;
    int leavesDone = 0;

    // Throws Cancelled to unwind the whole evaluation, however deep the recursion is. Progress is
    // spread over the leaves but reported in rows: with 2 leaves and 10000 rows, row 4096 of the
    // second leaf gives (10000 + 4096) / 2 = 7048. The product is 64-bit because leaves times rows
    // can exceed an int.
    void checkpoint(int row) const
    {
        if (control.cancel && control.cancel->load(std::memory_order_relaxed))
            throw Cancelled{};
        if (control.progress) {
            const qint64 done = static_cast<qint64>(leavesDone) * rowCount + row;
            control.progress(static_cast<int>(done / leafCount), rowCount);
        }
    }
};

// m_folding has to be set before bind runs, since bindLeaf folds the expression's texts with it.
RowFilter::RowFilter(const FilterNode &tree, const TableData &data, const QString &tableName,
                     const ArabicFolding &folding)
    : m_folding(folding)
{
    m_root = bind(tree, data, tableName, 0);
}

// Appends children before their parent and returns the parent's index, so the root ends up last.
// An `and` of a condition and a negated condition gives nodes 0 (condition), 1 (condition), 2
// (not), 3 (and). The node is built in a local because the recursive calls grow m_nodes, which
// would invalidate a reference into it.
int RowFilter::bind(const FilterNode &node, const TableData &data, const QString &tableName, int depth)
{
    Node bound;
    bound.kind = node.kind;
    if (node.kind != FilterNode::Kind::Condition) {
        // A parsed expression has at most one connective more on a path
        // than it has levels of `not` and parentheses; a deeper tree would
        // take the evaluation's recursion past the stack.
        if (depth > kMaxFilterNesting)
            throw FilterError(node.position, nestedTooDeeplyText(kMaxFilterNesting, node.position));
        for (const auto &child : node.children)
            bound.children.push_back(bind(*child, data, tableName, depth + 1));
        m_nodes.push_back(std::move(bound));
        return static_cast<int>(m_nodes.size()) - 1;
    }
    m_leaves.push_back(bindLeaf(node, data, tableName));
    bound.leaf = static_cast<int>(m_leaves.size()) - 1;
    m_nodes.push_back(std::move(bound));
    return static_cast<int>(m_nodes.size()) - 1;
}

RowFilter::Leaf RowFilter::bindLeaf(const FilterNode &node, const TableData &data, const QString &tableName) const
{
    Leaf leaf;
    leaf.field = -1;
    // Field names match without regard to case, and the first match wins. The leaf then keeps the
    // table's own spelling for messages.
    for (int i = 0; i < data.fields.size(); ++i) {
        if (data.fields[i].name.compare(node.field, Qt::CaseInsensitive) == 0) {
            leaf.field = i;
            break;
        }
    }
    if (leaf.field < 0)
        throw FieldNotFoundError(Table::tr("Field \"%1\" not found in table \"%2\"").arg(node.field, tableName));
    const FieldDef &def = data.fields[leaf.field];
    leaf.isInteger = def.type == FieldType::Integer;
    leaf.op = node.op;
    leaf.fieldName = def.name;
    // Errors about a value point at the first value, or at the operator when the condition has
    // none.
    leaf.valuePosition = node.values.empty() ? node.opPosition : node.values.front().position;
    if (leaf.isInteger && isTextOnlyOp(node.op))
        throw FilterError(node.opPosition,
                          FilterTexts::tr("'%1' needs a text field; the field %2 holds %3")
                              .arg(filterOpText(node.op), def.name, typeName(def.type)));
    if (!leaf.isInteger && node.op == FilterOp::DivisibleBy)
        throw FilterError(node.opPosition,
                          FilterTexts::tr("'%1' needs an integer field; the field %2 holds %3")
                              .arg(filterOpText(node.op), def.name, typeName(def.type)));
    if (!leaf.isInteger && isOrderingOp(node.op))
        throw FilterError(node.opPosition,
                          FilterTexts::tr("'%1' compares numbers; the field %2 holds %3")
                              .arg(filterOpText(node.op), def.name, typeName(def.type)));
    for (const FilterValue &value : node.values) {
        if (leaf.isInteger) {
            if (!value.isText) {
                leaf.integers.push_back(static_cast<std::int32_t>(value.integer));
                continue;
            }
            // A quoted value is accepted for an integer field as long as it converts; a failed
            // conversion is reported at that value's own position.
            try {
                leaf.integers.push_back(strToInt(value.text));
            } catch (const ConversionError &) {
                throw FilterError(value.position,
                                  FilterTexts::tr("the field %1 holds integers; %2 is not a number")
                                      .arg(def.name, quoteFilterText(value.text)));
            }
        } else {
            // Folded here once, as column texts are folded before each test, so both sides of a
            // comparison have the same form. This ties the filter to one folding: another folding
            // needs a new binding.
            leaf.texts.push_back(foldArabic(value.text, m_folding));
        }
    }
    // integerMatches uses a binary search for `in`, which needs sorted values. Texts keep their
    // written order, as they are searched linearly.
    if (node.op == FilterOp::In)
        std::sort(leaf.integers.begin(), leaf.integers.end());
    // Guarantees a positive divisor, so the `%` in integerMatches and evaluateLeaf can't divide by
    // zero.
    if (node.op == FilterOp::DivisibleBy && leaf.integers.front() <= 0)
        throw FilterError(leaf.valuePosition,
                          FilterTexts::tr("'%1' needs a whole number above 0, not %2")
                              .arg(filterOpText(node.op))
                              .arg(leaf.integers.front()));
    if (node.op == FilterOp::Matches) {
        // The pattern is kept as written for messages, while the engine gets the folded one,
        // because it is matched against folded column texts.
        leaf.pattern = node.values.front().text;
        leaf.regex = QRegularExpression(leaf.texts.front(), QRegularExpression::UseUnicodePropertiesOption);
        if (!leaf.regex.isValid())
            throw FilterError(leaf.valuePosition,
                              FilterTexts::tr("the regular expression %1 is not valid: %2 at offset %3")
                                  .arg(quoteFilterText(leaf.pattern), leaf.regex.errorString())
                                  .arg(leaf.regex.patternErrorOffset()));
        leaf.regex.optimize();
    }
    return leaf;
}

// Expects a real value: both callers test the null flag first. Both bounds of Between are
// included, so 5 to 10 accepts 5 and 10.
bool RowFilter::integerMatches(const Leaf &leaf, std::int32_t value) const
{
    const std::int32_t a = leaf.integers.front();
    switch (leaf.op) {
    case FilterOp::Equal: return value == a;
    case FilterOp::NotEqual: return value != a;
    case FilterOp::Less: return value < a;
    case FilterOp::LessEqual: return value <= a;
    case FilterOp::Greater: return value > a;
    case FilterOp::GreaterEqual: return value >= a;
    case FilterOp::Between: return value >= a && value <= leaf.integers[1];
    case FilterOp::In: return std::binary_search(leaf.integers.begin(), leaf.integers.end(), value);
    case FilterOp::DivisibleBy: return value % a == 0; // 0 included, as arithmetic says
    default: return false;
    }
}

bool RowFilter::textMatches(const Leaf &leaf, const QString &value, int row) const
{
    switch (leaf.op) {
    case FilterOp::Equal: return value == leaf.texts.front();
    case FilterOp::NotEqual: return value != leaf.texts.front();
    case FilterOp::In: return std::find(leaf.texts.begin(), leaf.texts.end(), value) != leaf.texts.end();
    case FilterOp::Contains: return value.contains(leaf.texts.front());
    case FilterOp::StartsWith: return value.startsWith(leaf.texts.front());
    case FilterOp::EndsWith: return value.endsWith(leaf.texts.front());
    case FilterOp::Matches: break;
    default: return false;
    }
    // The engine answers "no match" both when the text does not match and
    // when it gives up; only the match's validity tells them apart.
    const QRegularExpressionMatch match = leaf.regex.match(value);
    if (!match.isValid())
        throw FilterError(leaf.valuePosition,
                          FilterTexts::tr("the regular expression %1 cannot be decided on record %2 (field %3): the "
                                          "regular-expression engine reached its match limit. Write it with fewer "
                                          "nested repetitions")
                              .arg(quoteFilterText(leaf.pattern))
                              .arg(row + 1)
                              .arg(leaf.fieldName));
    return match.hasMatch();
}

// Overwrites every byte of the mask with 0 or 1, so the caller may pass a buffer left from another
// leaf. The other evaluation steps rely on those two values.
void RowFilter::evaluateLeaf(const Leaf &leaf, Run &run, std::vector<std::uint8_t> &mask) const
{
    const Column &column = run.rows[static_cast<std::size_t>(leaf.field)];
    const int rows = run.rowCount;
    mask.resize(static_cast<std::size_t>(rows));
    // Blocks of rows between checkpoints; `test` fills one block.
    const auto inBlocks = [&](auto test) {
        // With 10000 rows the blocks are 0 to 4096, 4096 to 8192 and 8192 to 10000, the end being
        // exclusive. With no rows there is no block and no checkpoint.
        for (int start = 0; start < rows; start += kRowsPerBlock) {
            run.checkpoint(start);
            test(static_cast<std::size_t>(start), static_cast<std::size_t>(std::min(rows, start + kRowsPerBlock)));
        }
    };
    if (leaf.isInteger) {
        // One tight loop per operator: the compiler keeps the switch out of it.
        const auto fill = [&](auto test) {
            inBlocks([&](std::size_t from, std::size_t to) {
                for (std::size_t row = from; row < to; ++row)
                    mask[row] = !column.nulls[row] && test(column.integers[row]);
            });
        };
        const std::int32_t a = leaf.integers.front();
        switch (leaf.op) {
        case FilterOp::Equal: fill([a](std::int32_t v) { return v == a; }); break;
        case FilterOp::NotEqual: fill([a](std::int32_t v) { return v != a; }); break;
        case FilterOp::Less: fill([a](std::int32_t v) { return v < a; }); break;
        case FilterOp::LessEqual: fill([a](std::int32_t v) { return v <= a; }); break;
        case FilterOp::Greater: fill([a](std::int32_t v) { return v > a; }); break;
        case FilterOp::GreaterEqual: fill([a](std::int32_t v) { return v >= a; }); break;
        case FilterOp::DivisibleBy: fill([a](std::int32_t v) { return v % a == 0; }); break;
        // Between and In arrive here and go through integerMatches for each value.
        default: fill([&](std::int32_t v) { return integerMatches(leaf, v); }); break;
        }
        return;
    }
    // One test per distinct text, made when a row first holds it, so that
    // a text the engine cannot decide is named by its first record. Code 0
    // (no value) is tested as the empty text.
    std::vector<std::int8_t> byCode(column.dictionary.size(), -1);
    const bool slow = leaf.op == FilterOp::Matches;
    inBlocks([&](std::size_t from, std::size_t to) {
        for (std::size_t row = from; row < to; ++row) {
            std::int8_t &known = byCode[column.codes[row]];
            if (known < 0) {
                // A single regular expression match can be slow, so cancellation is checked before
                // each new distinct text and not just once per block.
                if (slow)
                    run.checkpoint(static_cast<int>(row));
                const QString folded = foldArabic(column.dictionary[column.codes[row]], m_folding);
                known = textMatches(leaf, folded, static_cast<int>(row)) ? 1 : 0;
            }
            mask[row] = static_cast<std::uint8_t>(known);
        }
    });
}

// Leaves the result for the subtree in `mask`. Every leaf is computed for all rows, with no short
// cut for rows another condition has already ruled out.
void RowFilter::evaluate(int index, Run &run, std::vector<std::uint8_t> &mask) const
{
    const Node &node = m_nodes[static_cast<std::size_t>(index)];
    switch (node.kind) {
    case FilterNode::Kind::Condition:
        evaluateLeaf(m_leaves[static_cast<std::size_t>(node.leaf)], run, mask);
        // Counted only once the leaf is finished, as checkpoint adds the current leaf's rows
        // separately.
        ++run.leavesDone;
        return;
    case FilterNode::Kind::Not:
        evaluate(node.children.front(), run, mask);
        for (std::uint8_t &m : mask)
            m ^= 1;
        return;
    case FilterNode::Kind::And:
    case FilterNode::Kind::Or: {
        evaluate(node.children.front(), run, mask);
        // One buffer serves all the remaining children; each evaluation refills it completely.
        std::vector<std::uint8_t> other;
        for (std::size_t child = 1; child < node.children.size(); ++child) {
            evaluate(node.children[child], run, other);
            if (node.kind == FilterNode::Kind::And) {
                for (std::size_t i = 0; i < mask.size(); ++i)
                    mask[i] &= other[i];
            } else {
                for (std::size_t i = 0; i < mask.size(); ++i)
                    mask[i] |= other[i];
            }
        }
        return;
    }
    }
}

std::vector<std::uint8_t> RowFilter::matchAll(const std::vector<Column> &rows, int rowCount,
                                              const Control &control) const
{
    // The leaf count is kept at 1 or more because checkpoint divides by it. Run refers to the rows
    // and the control without copying them, so they must outlive this call.
    Run run{rows, rowCount, control, std::max(1, static_cast<int>(m_leaves.size()))};
    std::vector<std::uint8_t> mask;
    evaluate(m_root, run, mask);
    if (control.progress)
        control.progress(rowCount, rowCount);
    return mask;
}

// Must agree with evaluate on nulls and on folding, or a row added under a filter would be judged
// differently from the rest. Unlike evaluate, it stops at the first child that settles an And or
// Or.
bool RowFilter::matchesNode(int index, const TableData &data, int row) const
{
    const Node &node = m_nodes[static_cast<std::size_t>(index)];
    const auto child = [&](int i) { return matchesNode(i, data, row); };
    switch (node.kind) {
    case FilterNode::Kind::Not: return !child(node.children.front());
    case FilterNode::Kind::And: return std::all_of(node.children.begin(), node.children.end(), child);
    case FilterNode::Kind::Or: return std::any_of(node.children.begin(), node.children.end(), child);
    case FilterNode::Kind::Condition: break;
    }
    const Leaf &leaf = m_leaves[static_cast<std::size_t>(node.leaf)];
    const Column &column = data.column(leaf.field);
    const auto r = static_cast<std::size_t>(row);
    if (leaf.isInteger)
        return !column.nulls[r] && integerMatches(leaf, column.integers[r]);
    return textMatches(leaf, foldArabic(column.dictionary[column.codes[r]], m_folding), row);
}

bool RowFilter::matches(const TableData &data, int row) const
{
    return matchesNode(m_root, data, row);
}

// The mask is indexed by row number, not by position in the order: order 3, 0, 2, 1 with a mask
// accepting rows 0 and 3 becomes 3, 0. `data.order` must be the full order on entry, since it
// replaces `data.unfiltered`; passing an already filtered one would lose the hidden rows.
void applyFilterMask(TableData &data)
{
    data.unfiltered = std::move(data.order);
    data.order.clear();
    data.order.reserve(data.unfiltered.size());
    for (const int row : data.unfiltered) {
        if (data.filterMask[static_cast<std::size_t>(row)])
            data.order.push_back(row);
    }
}

// --- Table: the filter operations

void Table::setFilter(const QString &expression)
{
    TableData &d = *m_data;
    std::shared_ptr<const RowFilter> bound;
    if (!expression.trimmed().isEmpty()) {
        requireActive();
        bound = planFilter(expression, d.folding).m_filter;
    }
    d.filterText = expression;
    d.filter = std::move(bound);
    refilter();
}

QString Table::filter() const
{
    return m_data->filterText;
}

// Switches filtering without touching the stored expression. An unchanged value returns early and
// avoids recomputing the matches.
void Table::setFiltered(bool on)
{
    if (m_data->filtered == on)
        return;
    m_data->filtered = on;
    refilter();
}

bool Table::filtered() const
{
    return m_data->filtered;
}

bool Table::filterActive() const
{
    return m_data->active && m_data->filterOn();
}

void Table::setFilterFolding(const ArabicFolding &folding)
{
    if (m_data->folding == folding)
        return;
    // Stored before the filter is bound again, because setFilter reads the folding from here.
    m_data->folding = folding;
    if (m_data->filter)
        setFilter(m_data->filterText);
}

ArabicFolding Table::filterFolding() const
{
    return m_data->folding;
}

// Counts the stored rows, including those the filter hides.
int Table::totalRecordCount() const
{
    return m_data->active ? m_data->rowCount : 0;
}

// Changes nothing in the table. The storage pointer and row count recorded here are what
// applyFilter later compares to detect that the rows changed.
FilterPlan Table::planFilter(const QString &expression, const ArabicFolding &folding) const
{
    requireActive();
    const TableData &d = *m_data;
    const auto tree = parseFilterExpression(expression);
    FilterPlan plan;
    plan.m_expression = expression;
    plan.m_folding = folding;
    plan.m_filter = std::make_shared<const RowFilter>(*tree, d, m_name, folding);
    plan.m_rows = d.storage;
    plan.m_rowCount = d.rowCount;
    return plan;
}

std::optional<std::vector<std::uint8_t>> FilterPlan::computeMatches(const std::atomic<bool> *cancel,
                                                                    const std::function<void(int, int)> &progress) const
{
    try {
        return m_filter->matchAll(*m_rows, m_rowCount, RowFilter::Control{cancel, progress});
    } catch (const RowFilter::Cancelled &) {
        return std::nullopt;
    }
}

// Takes a mask computed earlier from `plan`, so refilter need not evaluate the filter again.
void Table::applyFilter(const FilterPlan &plan, std::vector<std::uint8_t> matches)
{
    requireActive();
    TableData &d = *m_data;
    // Posted before the comparison below, so that any change this makes to the rows is noticed.
    if (d.appending)
        post();
    // The size check also protects applyFilterMask, which indexes the mask by row number.
    if (plan.m_rows != d.storage || plan.m_rowCount != d.rowCount
        || matches.size() != static_cast<std::size_t>(d.rowCount))
        throw Error(tr("The records of table \"%1\" changed while its filter was computed; apply the filter again")
                        .arg(m_name));
    d.folding = plan.m_folding;
    d.filterText = plan.m_expression;
    d.filter = plan.m_filter;
    // Set directly, because setFiltered would run refilter without the finished mask.
    d.filtered = true;
    refilter(&matches);
}

// Rebuilds the visible order from the full one, using `matches` if given (its contents are moved
// out) and otherwise evaluating the filter here, without cancellation or progress. On an inactive
// table it does nothing, so the settings are merely kept.
void Table::refilter(std::vector<std::uint8_t> *matches)
{
    TableData &d = *m_data;
    if (!d.active)
        return;
    if (d.appending)
        post();
    // Remembered before the order changes: the row number still identifies the record afterwards,
    // while its position may shift.
    const int current = d.currentRow();
    const int oldPosition = d.position;
    const bool wasEof = d.eof;
    // A non-empty mask means `order` holds only the matching rows and `unfiltered` the full order.
    // Restoring it first keeps a new filter from being applied on top of the old one.
    if (!d.filterMask.empty())
        d.order = std::move(d.unfiltered); // back to every record, in the current order
    d.unfiltered.clear();
    d.filterMask.clear();
    if (d.filterOn()) {
        d.filterMask = matches ? std::move(*matches) : d.filter->matchAll(*d.storage, d.rowCount, RowFilter::Control{});
        applyFilterMask(d);
    }
    // The current record stays current where it is still there; otherwise
    // the cursor goes to the first record.
    const auto it = current >= 0 ? std::find(d.order.begin(), d.order.end(), current) : d.order.end();
    if (it != d.order.end()) {
        d.position = static_cast<int>(it - d.order.begin());
        // The end state survives only if the record is still the last visible one. If removing a
        // filter brings back rows after it, eof is cleared.
        d.eof = wasEof && d.position + 1 == d.visibleCount();
        d.bof = false;
    } else {
        d.position = 0;
        // With no visible rows, bof and eof are both true and the position is 0.
        d.eof = d.order.empty();
        d.bof = true;
    }
    notifyOrder();
    // Also sent when the same record has merely moved to another position. Both notices come after
    // the order and cursor are final, so listeners see a consistent state.
    if (d.position != oldPosition || current != d.currentRow())
        notifyCursor();
}

} // namespace velmora
