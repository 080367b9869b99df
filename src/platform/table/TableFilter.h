#pragma once

// Filters of the table engine: a parsed expression bound to a table's
// fields, evaluated over its columns. Private to the table engine.

#include "ArabicFolding.h"
#include "FilterExpression.h"
#include "TableData.h"
#include "platform/concurrent/CancelToken.h"

#include <QRegularExpression>

#include <cstdint>
#include <vector>

namespace velmora {

// A filter expression checked against a table's fields. Text conditions
// are decided once per distinct value of a column's dictionary, never per
// row; integer conditions read the column directly.
class RowFilter
{
public:
    // Throws FieldNotFoundError for a field the table lacks (the engine's
    // message) and FilterError for a value or operator that does not fit
    // the field's type.
    RowFilter(const FilterNode &tree, const TableData &data, const QString &tableName, const ArabicFolding &folding);

    // One byte per row of `rows` (`rowCount` rows), 1 where the row
    // matches. FilterError names the record when a regular expression
    // cannot be decided on it. The control's token is looked at, and its
    // progress told the rows done, between blocks of rows; Cancelled is
    // thrown once the token is cancelled. Safe from any thread: the filter
    // and the rows are only read.
    std::vector<std::uint8_t> matchAll(const std::vector<Column> &rows, int rowCount, const WorkControl &control) const;
    // Whether one row matches (for a row added while the filter is on).
    bool matches(const TableData &data, int row) const;

private:
    struct Leaf
    {
        int field = 0;
        bool isInteger = false;
        FilterOp op = FilterOp::Equal;
        std::vector<std::int32_t> integers; // sorted for `in`
        std::vector<QString> texts;         // folded
        QRegularExpression regex;
        QString fieldName;
        QString pattern;       // the regular expression as written
        int valuePosition = 0; // where its first value starts in the expression
    };
    struct Node
    {
        FilterNode::Kind kind = FilterNode::Kind::Condition;
        std::vector<int> children; // indexes into m_nodes
        int leaf = -1;             // index into m_leaves
    };

    struct Run;

    int bind(const FilterNode &node, const TableData &data, const QString &tableName, int depth);
    Leaf bindLeaf(const FilterNode &node, const TableData &data, const QString &tableName) const;
    void evaluate(int node, Run &run, std::vector<std::uint8_t> &mask) const;
    void evaluateLeaf(const Leaf &leaf, Run &run, std::vector<std::uint8_t> &mask) const;
    bool matchesNode(int node, const TableData &data, int row) const;
    bool integerMatches(const Leaf &leaf, std::int32_t value) const;
    // `row` (from 0, in record order) holds `value`, already folded; it
    // is named when a regular expression cannot be decided.
    bool textMatches(const Leaf &leaf, const QString &value, int row) const;

    ArabicFolding m_folding;
    std::vector<Node> m_nodes;
    std::vector<Leaf> m_leaves;
    int m_root = -1;
};

// Gives `data.order` only the rows of `data.filterMask`, keeping the full
// order in `data.unfiltered`. Call after the full order was rebuilt.
void applyFilterMask(TableData &data);

} // namespace velmora
