// Filters: binding an expression to a table, evaluating it over the
// columns, and the table's filter operations.

#include "TableFilter.h"

#include "Table.h"

#include "platform/services/Services.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

namespace {

QString typeName(FieldType type)
{
    return type == FieldType::Integer ? FilterTexts::tr("integers") : FilterTexts::tr("text");
}

} // namespace

RowFilter::RowFilter(const FilterNode &tree, const TableData &data, const QString &tableName,
                     const ArabicFolding &folding)
    : m_folding(folding)
{
    m_root = bind(tree, data, tableName);
}

int RowFilter::bind(const FilterNode &node, const TableData &data, const QString &tableName)
{
    Node bound;
    bound.kind = node.kind;
    if (node.kind != FilterNode::Kind::Condition) {
        for (const auto &child : node.children)
            bound.children.push_back(bind(*child, data, tableName));
        m_nodes.push_back(std::move(bound));
        return static_cast<int>(m_nodes.size()) - 1;
    }

    Leaf leaf;
    leaf.field = -1;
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
    if (leaf.isInteger && isTextOnlyOp(node.op))
        throw FilterError(node.opPosition, FilterTexts::tr("'%1' needs a text field; the field %2 holds %3")
                                               .arg(filterOpText(node.op), def.name, typeName(def.type)));
    if (!leaf.isInteger && isOrderingOp(node.op))
        throw FilterError(node.opPosition, FilterTexts::tr("'%1' compares numbers; the field %2 holds %3")
                                               .arg(filterOpText(node.op), def.name, typeName(def.type)));
    for (const FilterValue &value : node.values) {
        if (leaf.isInteger) {
            if (!value.isText) {
                leaf.integers.push_back(static_cast<std::int32_t>(value.integer));
                continue;
            }
            try {
                leaf.integers.push_back(strToInt(value.text));
            } catch (const ConversionError &) {
                throw FilterError(value.position, FilterTexts::tr("the field %1 holds integers; %2 is not a number")
                                                      .arg(def.name, quoteFilterText(value.text)));
            }
        } else {
            leaf.texts.push_back(foldArabic(value.text, m_folding));
        }
    }
    if (node.op == FilterOp::In)
        std::sort(leaf.integers.begin(), leaf.integers.end());
    if (node.op == FilterOp::Matches) {
        leaf.regex = QRegularExpression(leaf.texts.front(), QRegularExpression::UseUnicodePropertiesOption);
        if (!leaf.regex.isValid())
            throw FilterError(node.values.front().position,
                              FilterTexts::tr("the regular expression %1 is not valid: %2 at offset %3")
                                  .arg(quoteFilterText(node.values.front().text), leaf.regex.errorString())
                                  .arg(leaf.regex.patternErrorOffset()));
        leaf.regex.optimize();
    }
    m_leaves.push_back(std::move(leaf));
    bound.leaf = static_cast<int>(m_leaves.size()) - 1;
    m_nodes.push_back(std::move(bound));
    return static_cast<int>(m_nodes.size()) - 1;
}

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
    default: return false;
    }
}

// `value` is already folded.
bool RowFilter::textMatches(const Leaf &leaf, const QString &value) const
{
    switch (leaf.op) {
    case FilterOp::Equal: return value == leaf.texts.front();
    case FilterOp::NotEqual: return value != leaf.texts.front();
    case FilterOp::In: return std::find(leaf.texts.begin(), leaf.texts.end(), value) != leaf.texts.end();
    case FilterOp::Contains: return value.contains(leaf.texts.front());
    case FilterOp::StartsWith: return value.startsWith(leaf.texts.front());
    case FilterOp::EndsWith: return value.endsWith(leaf.texts.front());
    case FilterOp::Matches: return leaf.regex.match(value).hasMatch();
    default: return false;
    }
}

void RowFilter::evaluateLeaf(const Leaf &leaf, const TableData &data, std::vector<std::uint8_t> &mask) const
{
    const Column &column = data.column(leaf.field);
    const auto rows = static_cast<std::size_t>(data.rowCount);
    mask.resize(rows);
    if (leaf.isInteger) {
        // One tight loop per operator: the compiler keeps the switch out of it.
        const auto fill = [&](auto test) {
            for (std::size_t row = 0; row < rows; ++row)
                mask[row] = !column.nulls[row] && test(column.integers[row]);
        };
        const std::int32_t a = leaf.integers.front();
        switch (leaf.op) {
        case FilterOp::Equal: fill([a](std::int32_t v) { return v == a; }); break;
        case FilterOp::NotEqual: fill([a](std::int32_t v) { return v != a; }); break;
        case FilterOp::Less: fill([a](std::int32_t v) { return v < a; }); break;
        case FilterOp::LessEqual: fill([a](std::int32_t v) { return v <= a; }); break;
        case FilterOp::Greater: fill([a](std::int32_t v) { return v > a; }); break;
        case FilterOp::GreaterEqual: fill([a](std::int32_t v) { return v >= a; }); break;
        default: fill([&](std::int32_t v) { return integerMatches(leaf, v); }); break;
        }
        return;
    }
    // One test per distinct text; code 0 (no value) is tested as the empty text.
    std::vector<std::uint8_t> byCode(column.dictionary.size());
    for (std::size_t code = 0; code < byCode.size(); ++code)
        byCode[code] = textMatches(leaf, foldArabic(column.dictionary[code], m_folding)) ? 1 : 0;
    for (std::size_t row = 0; row < rows; ++row)
        mask[row] = byCode[column.codes[row]];
}

void RowFilter::evaluate(int index, const TableData &data, std::vector<std::uint8_t> &mask) const
{
    const Node &node = m_nodes[static_cast<std::size_t>(index)];
    switch (node.kind) {
    case FilterNode::Kind::Condition:
        evaluateLeaf(m_leaves[static_cast<std::size_t>(node.leaf)], data, mask);
        return;
    case FilterNode::Kind::Not:
        evaluate(node.children.front(), data, mask);
        for (std::uint8_t &m : mask)
            m ^= 1;
        return;
    case FilterNode::Kind::And:
    case FilterNode::Kind::Or: {
        evaluate(node.children[0], data, mask);
        std::vector<std::uint8_t> other;
        evaluate(node.children[1], data, other);
        if (node.kind == FilterNode::Kind::And) {
            for (std::size_t i = 0; i < mask.size(); ++i)
                mask[i] &= other[i];
        } else {
            for (std::size_t i = 0; i < mask.size(); ++i)
                mask[i] |= other[i];
        }
        return;
    }
    }
}

std::vector<std::uint8_t> RowFilter::matchAll(const TableData &data) const
{
    std::vector<std::uint8_t> mask;
    evaluate(m_root, data, mask);
    return mask;
}

bool RowFilter::matchesNode(int index, const TableData &data, int row) const
{
    const Node &node = m_nodes[static_cast<std::size_t>(index)];
    switch (node.kind) {
    case FilterNode::Kind::Not:
        return !matchesNode(node.children.front(), data, row);
    case FilterNode::Kind::And:
        return matchesNode(node.children[0], data, row) && matchesNode(node.children[1], data, row);
    case FilterNode::Kind::Or:
        return matchesNode(node.children[0], data, row) || matchesNode(node.children[1], data, row);
    case FilterNode::Kind::Condition:
        break;
    }
    const Leaf &leaf = m_leaves[static_cast<std::size_t>(node.leaf)];
    const Column &column = data.column(leaf.field);
    const auto r = static_cast<std::size_t>(row);
    if (leaf.isInteger)
        return !column.nulls[r] && integerMatches(leaf, column.integers[r]);
    return textMatches(leaf, foldArabic(column.dictionary[column.codes[r]], m_folding));
}

bool RowFilter::matches(const TableData &data, int row) const
{
    return matchesNode(m_root, data, row);
}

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
        const auto tree = parseFilterExpression(expression);
        bound = std::make_shared<const RowFilter>(*tree, d, m_name, d.folding);
    }
    d.filterText = expression;
    d.filter = std::move(bound);
    refilter();
}

QString Table::filter() const
{
    return m_data->filterText;
}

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
    m_data->folding = folding;
    if (m_data->filter)
        setFilter(m_data->filterText);
}

ArabicFolding Table::filterFolding() const
{
    return m_data->folding;
}

int Table::totalRecordCount() const
{
    return m_data->active ? m_data->rowCount : 0;
}

void Table::refilter()
{
    TableData &d = *m_data;
    if (!d.active)
        return;
    if (d.appending)
        post();
    const int current = d.currentRow();
    const int oldPosition = d.position;
    const bool wasEof = d.eof;
    if (!d.filterMask.empty())
        d.order = std::move(d.unfiltered); // back to every record, in the current order
    d.unfiltered.clear();
    d.filterMask.clear();
    if (d.filterOn()) {
        d.filterMask = d.filter->matchAll(d);
        applyFilterMask(d);
    }
    // The current record stays current where it is still there; otherwise
    // the cursor goes to the first record.
    const auto it = current >= 0 ? std::find(d.order.begin(), d.order.end(), current) : d.order.end();
    if (it != d.order.end()) {
        d.position = static_cast<int>(it - d.order.begin());
        d.eof = wasEof && d.position + 1 == d.visibleCount();
        d.bof = false;
    } else {
        d.position = 0;
        d.eof = d.order.empty();
        d.bof = true;
    }
    notifyOrder();
    if (d.position != oldPosition || current != d.currentRow())
        notifyCursor();
}

} // namespace velmora
