// Named indexes, ordering by field names and finding by key.

#include "Table.h"

#include "TableData.h"
#include "TableFilter.h"
#include "TableOrder.h"

#include "platform/services/Error.h"

#include <utility>

namespace velmora {

// Keeps named index definitions, sorts the rows by an index or by a plain list of fields, and
// moves the cursor to a key in that order. addIndex only stores a definition, replacing one whose
// name differs at most in case; its fields are looked up when setIndexName applies it.
// setIndexName and setIndexFieldNames each clear the other's setting and go through reorder, whose
// failure puts both settings back.
void Table::addIndex(const QString &name, const QString &fields, IndexOption option)
{
    if (name.isEmpty())
        throw Error(tr("An index of table \"%1\" needs a name").arg(m_name));
    IndexDef def{name, fields.split(QLatin1Char(';'), Qt::SkipEmptyParts), option};
    for (QString &field : def.fields)
        field = field.trimmed();
    for (IndexDef &existing : m_data->indexes) {
        if (existing.name.compare(name, Qt::CaseInsensitive) == 0) {
            existing = def;
            return;
        }
    }
    m_data->indexes.push_back(def);
}

void Table::setIndexName(const QString &name)
{
    requireActive();
    // An empty name only clears the stored name; the rows are not sorted again.
    if (name.isEmpty()) {
        m_data->indexName.clear();
        return;
    }
    for (const IndexDef &index : m_data->indexes) {
        if (index.name.compare(name, Qt::CaseInsensitive) == 0) {
            // Named before the reorder, so that whoever hears of the new
            // order reads its name.
            const QString previousName = std::exchange(m_data->indexName, index.name);
            const QStringList previousFields = std::exchange(m_data->indexFieldNames, QStringList());
            try {
                reorder(index.fields, index.option == IndexOption::CaseInsensitive);
            } catch (...) {
                m_data->indexName = previousName;
                m_data->indexFieldNames = previousFields;
                throw;
            }
            return;
        }
    }
    throw Error(tr("Index \"%1\" not found in table \"%2\"").arg(name, m_name));
}

QString Table::indexName() const
{
    return m_data->indexName;
}

void Table::setIndexFieldNames(const QStringList &names)
{
    requireActive();
    const QStringList previousFields = std::exchange(m_data->indexFieldNames, names);
    const QString previousName = std::exchange(m_data->indexName, QString());
    try {
        reorder(names, false);
    } catch (...) {
        m_data->indexFieldNames = previousFields;
        m_data->indexName = previousName;
        throw;
    }
}

QStringList Table::indexFieldNames() const
{
    return m_data->indexFieldNames;
}

// All names are resolved before anything is posted or moved, so an unknown field leaves the rows
// as they were.
void Table::reorder(const QStringList &fieldNames, bool caseInsensitive)
{
    TableData &d = *m_data;
    std::vector<OrderKey> keys;
    for (const QString &name : fieldNames) {
        const int index = fieldIndex(name);
        if (index < 0)
            throw FieldNotFoundError(tr("Field \"%1\" not found in table \"%2\"").arg(name, m_name));
        keys.push_back(OrderKey{index, caseInsensitive, {}});
    }
    // Ordering finishes the row being appended, as moving would.
    if (d.appending)
        post();
    const int current = d.currentRow();
    const int oldPosition = d.position;
    orderRows(d, std::move(keys));
    // The existing mask is applied to the new order without evaluating the filter again, because
    // sorting does not change which rows match.
    if (d.filterOn())
        applyFilterMask(d);
    if (current >= 0) {
        // The cursor follows its row, not its position: if row 0 is current and the order 0, 1, 2
        // becomes 2, 0, 1, the position goes from 0 to 1 and the cursor change is announced.
        const auto it = std::find(d.order.begin(), d.order.end(), current);
        d.position = static_cast<int>(it - d.order.begin());
        d.eof = false;
        d.bof = false;
    }
    notifyOrder();
    if (d.position != oldPosition)
        notifyCursor();
}

bool Table::findKey(const QVariant &key)
{
    requireActive();
    TableData &d = *m_data;
    if (d.orderKeys.empty())
        throw Error(tr("Table \"%1\" has no active index to search").arg(m_name));
    if (d.appending)
        post();
    // A negative position means that the key was not found, and the cursor is then not moved.
    const int position = findFirst(d, key);
    if (position < 0)
        return false;
    moveTo(position, false, false);
    return true;
}

} // namespace velmora
