#pragma once

// The inner state of a Table: its columns, its order and its cursor.
// Private to the table engine.

#include "ArabicFolding.h"
#include "FieldDef.h"
#include "Table.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

// One field's values, stored by column. Integers keep a null flag per row;
// texts are dictionary-encoded: `dictionary[codes[row]]`, code 0 being no
// value (its dictionary entry is the empty text).
struct Column
{
    std::vector<std::int32_t> integers;
    std::vector<std::uint8_t> nulls;
    std::vector<QString> dictionary;
    std::vector<std::uint32_t> codes;
    QHash<QString, std::uint32_t> lookup; // text to code; built on first append

    void clearValues(FieldType type)
    {
        integers.clear();
        nulls.clear();
        codes.clear();
        lookup.clear();
        dictionary.clear();
        if (type != FieldType::Integer)
            dictionary.emplace_back();
    }
};

// The value of one field of the row being appended.
struct PendingValue
{
    bool isNull = true;
    std::int32_t integer = 0;
    QString text;
};

struct IndexDef
{
    QString name;
    QStringList fields;
    IndexOption option = IndexOption::None;
};

// One field of the current order. For texts, `ranks[code]` is the value's
// place in the collation (0 for no value; equal texts share a rank).
struct OrderKey
{
    int field = 0;
    bool caseInsensitive = false;
    std::vector<std::uint32_t> ranks;
};

class RowFilter;

struct TableData
{
    bool active = false;
    FieldDefs fields; // the fields held while active
    // The rows, by column. Two tables loaded from one file share them; a
    // table that appends to shared rows takes its own copy first.
    std::shared_ptr<std::vector<Column>> storage = std::make_shared<std::vector<Column>>();
    int rowCount = 0;

    const Column &column(int field) const { return (*storage)[static_cast<std::size_t>(field)]; }
    Column &mutableColumn(int field)
    {
        if (storage.use_count() > 1)
            storage = std::make_shared<std::vector<Column>>(*storage);
        return (*storage)[static_cast<std::size_t>(field)];
    }

    std::vector<int> order; // row numbers in the current order
    int position = 0;       // index into `order` of the current record
    bool eof = true;
    bool bof = true;

    bool appending = false;
    std::vector<PendingValue> pending;

    std::vector<IndexDef> indexes;
    QString indexName;
    QStringList indexFieldNames;
    std::vector<OrderKey> orderKeys; // empty: record order

    // The filter. While it is on, `order` holds only the matching rows (in
    // the current order) and `unfiltered` holds them all.
    QString filterText;
    ArabicFolding folding;
    std::shared_ptr<const RowFilter> filter; // bound to the fields; null without an expression
    bool filtered = false;
    std::vector<std::uint8_t> filterMask; // one per row while the filter is on
    std::vector<int> unfiltered;

    bool filterOn() const { return filtered && filter != nullptr; }
    // The records the cursor sees: the matching ones while the filter is on.
    int visibleCount() const { return static_cast<int>(order.size()); }
    int currentRow() const { return order.empty() ? -1 : order[static_cast<std::size_t>(position)]; }

    // Empties the table and gives it `defs` as its fields.
    void reset(const FieldDefs &defs)
    {
        fields = defs;
        storage = std::make_shared<std::vector<Column>>(static_cast<std::size_t>(defs.size()));
        for (int i = 0; i < defs.size(); ++i)
            (*storage)[static_cast<std::size_t>(i)].clearValues(defs[i].type);
        rowCount = 0;
        order.clear();
        position = 0;
        eof = true;
        bof = true;
        appending = false;
        pending.clear();
        indexName.clear();
        indexFieldNames.clear();
        orderKeys.clear();
        // New fields: the expression text stays, its binding goes.
        filter.reset();
        filtered = false;
        filterMask.clear();
        unfiltered.clear();
    }
};

// What readTableFileRows returns: a table's content with no cursor of use.
struct TableFileRows
{
    TableData data;
};

} // namespace velmora
