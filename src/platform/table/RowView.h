#pragma once

// Walking a table without its cursor: the records of the current order
// (and filter) read by position, so that a writer never moves the record
// a grid shows and needs no suspension of the bound controls.
//
//     for (const RowView row : TableRows(table))
//         row.read(field, &integer, &text);

#include "Table.h"

namespace velmora {

// One record, by its position (0-based) in the table's current order.
class RowView
{
public:
    RowView(const Table &table, int position)
        : m_table(&table)
        , m_position(position)
    { }

    int position() const { return m_position; }
    // False when the field has no value; fills `integer` for integer
    // fields and `text` for the others.
    bool read(int field, std::int32_t *integer, QString *text) const
    {
        return m_table->readAt(m_position, field, integer, text);
    }
    QString text(int field) const { return m_table->textAt(m_position, field); }

private:
    const Table *m_table;
    int m_position;
};

// The records of a table as a range; the count is taken when the range is
// made, and the range is a walk of the table (Table::beginWalk) for as long
// as it lives, so no filter applied meanwhile changes the records under it.
class TableRows
{
public:
    class Iterator
    {
    public:
        Iterator(const Table &table, int position)
            : m_table(&table)
            , m_position(position)
        { }
        RowView operator*() const { return RowView(*m_table, m_position); }
        Iterator &operator++()
        {
            ++m_position;
            return *this;
        }
        bool operator!=(const Iterator &other) const { return m_position != other.m_position; }

    private:
        const Table *m_table;
        int m_position;
    };

    explicit TableRows(const Table &table)
        : m_walk(table)
        , m_table(table)
        , m_count(table.recordCount())
    { }
    int size() const { return m_count; }
    Iterator begin() const { return Iterator(m_table, 0); }
    Iterator end() const { return Iterator(m_table, m_count); }

private:
    TableWalk m_walk;
    const Table &m_table;
    int m_count;
};

} // namespace velmora
