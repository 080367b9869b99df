/*
 * Keeps one table bound at a time and passes its structure, order and cursor signals on as the
 * source's own, so listeners need not reconnect when the table changes.
 */
#include "Table.h"

namespace velmora {

DataSource::DataSource(QObject *parent)
    : QObject(parent)
{ }

void DataSource::setDataSet(Table *table)
{
    // Binding the same table again, null included, emits nothing.
    if (table == m_table)
        return;
    // The old table's connections go first, or its signals would still be relayed after the
    // switch.
    for (QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_table = table;
    if (m_table) {
        m_connections[0] = connect(m_table, &Table::structureChanged, this, &DataSource::structureChanged);
        m_connections[1] = connect(m_table, &Table::orderChanged, this, &DataSource::orderChanged);
        m_connections[2] = connect(m_table, &Table::cursorMoved, this, &DataSource::cursorMoved);
        // A table destroyed while bound leaves the source bound to nothing.
        m_connections[3] = connect(m_table, &QObject::destroyed, this, [this] {
            for (QMetaObject::Connection &connection : m_connections)
                disconnect(connection);
            m_table = nullptr;
            emit dataSetChanged();
        });
    }
    emit dataSetChanged();
}

} // namespace velmora
