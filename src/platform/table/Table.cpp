/*
 * Implements an in-memory table: column storage, a list of visible rows and a cursor over that
 * list. Content arrives either empty through createDataSet() or from a file's rows through
 * adoptRows(), which shares their storage. Reads by position go through the visible order to a
 * storage row and leave the cursor alone, while the navigation methods end in moveTo(). Changes
 * are announced through the notify methods, which hold signals back while controls are disabled;
 * enableControls() then sends them.
 */
#include "Table.h"

#include "TableData.h"
#include "TableFileReader.h"
#include "TableLoad.h"

#include "platform/services/Error.h"
#include "platform/services/TextCompare.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace velmora {

Table::Table(QString name, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_data(std::make_unique<TableData>())
{ }

Table::~Table() = default;

// --- definitions and opening

void Table::addFieldDef(const QString &name, FieldType type, int size, bool required)
{
    // Only collects the definition; names and sizes are checked when createDataSet() runs, and an
    // open table keeps its fields until then.
    m_defs.append(FieldDef{name, type, size, required});
}

// Checks every definition before touching m_data, so a throw leaves the current content as it was.
void Table::createDataSet()
{
    QSet<QString> names;
    for (const FieldDef &def : std::as_const(m_defs)) {
        if (def.name.isEmpty())
            throw Error(tr("Table \"%1\" has a field without a name").arg(m_name));
        // Names are compared case-folded because fieldIndex() ignores case: of "Id" and "ID" it
        // could only ever reach the first.
        if (names.contains(def.name.toCaseFolded()))
            throw Error(tr("Field \"%1\" is declared twice in table \"%2\"").arg(def.name, m_name));
        if (def.size < 0)
            throw Error(tr("Field \"%1\" of table \"%2\" has the size %3").arg(def.name, m_name).arg(def.size));
        names.insert(def.name.toCaseFolded());
    }
    m_data->reset(m_defs);
    m_data->active = true;
    notifyStructure();
    notifyCursor();
}

// Reads a file without any Table or signal involved. The result is const, so several tables can
// adopt the same rows through loadFromRows().
std::shared_ptr<const TableFileRows> readTableFileRows(const QString &path)
{
    auto rows = std::make_shared<TableFileRows>();
    loadFileColumns(path, rows->data);
    return rows;
}

void Table::loadFromFile(const QString &path)
{
    std::shared_ptr<const TableFileRows> rows;
    try {
        rows = readTableFileRows(path);
    } catch (...) {
        // A failed read leaves the table closed and without fields instead of showing the earlier
        // rows, and the controls hear of it before the error travels on.
        m_data->reset(FieldDefs());
        m_data->active = false;
        notifyStructure();
        throw;
    }
    adoptRows(rows->data);
}

void Table::loadFromRows(const TableFileRows &rows)
{
    adoptRows(rows.data);
}

void Table::adoptRows(const TableData &from)
{
    // The rows are shared, never copied: a table copies them only when it
    // appends (TableData::mutableColumn).
    TableData &d = *m_data;
    d.reset(from.fields);
    d.storage = from.storage;
    d.rowCount = from.rowCount;
    d.order.resize(static_cast<std::size_t>(d.rowCount));
    // Starts with the identity order, so three rows give 0, 1, 2 and position p shows storage row
    // p.
    std::iota(d.order.begin(), d.order.end(), 0);
    d.position = 0;
    // An empty table stands at both ends at once, so a loop on eof() does not run.
    d.eof = d.rowCount == 0;
    d.bof = true;
    d.active = true;
    notifyStructure();
    notifyCursor();
}

// Does nothing on an open table. Otherwise it builds an empty one from the added definitions and
// can throw the same errors as createDataSet().
void Table::open()
{
    if (m_data->active)
        return;
    createDataSet();
}

// The added definitions in m_defs survive, so a later open() starts again with those fields and no
// rows.
void Table::close()
{
    if (!m_data->active)
        return;
    m_data->reset(FieldDefs());
    m_data->active = false;
    notifyStructure();
}

bool Table::isActive() const
{
    return m_data->active;
}

// --- fields

int Table::fieldCount() const
{
    return static_cast<int>(m_data->fields.size());
}

Field Table::field(int index)
{
    // Called for its checks alone: it throws when the table is closed or the index is out of
    // range.
    checkedField(index);
    return Field(this, index);
}

Field Table::fieldByName(const QString &name)
{
    requireActive();
    const int index = fieldIndex(name);
    if (index < 0)
        throw FieldNotFoundError(tr("Field \"%1\" not found in table \"%2\"").arg(name, m_name));
    return Field(this, index);
}

// Returns the first match ignoring case, or -1; unlike fieldByName() it neither throws nor asks
// for an open table.
int Table::fieldIndex(const QString &name) const
{
    const FieldDefs &fields = m_data->fields;
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const FieldDefs &Table::fields() const
{
    return m_data->fields;
}

void Table::requireActive() const
{
    if (!m_data->active)
        throw Error(tr("Table \"%1\" is not open").arg(m_name));
}

const FieldDef &Table::checkedField(int index) const
{
    requireActive();
    if (index < 0 || index >= m_data->fields.size())
        throw Error(tr("Field index %1 is out of range in table \"%2\"").arg(index).arg(m_name));
    return m_data->fields[index];
}

// --- cursor

void Table::moveTo(int position, bool eof, bool bof)
{
    TableData &d = *m_data;
    // Only a changed position is announced. The flags are stored either way, so next() on the last
    // record sets eof without a signal.
    const bool moved = position != d.position;
    d.position = position;
    d.eof = eof;
    d.bof = bof;
    if (moved)
        notifyCursor();
}

void Table::first()
{
    if (!m_data->active)
        return;
    moveTo(0, m_data->order.empty(), true);
}

void Table::next()
{
    const TableData &d = *m_data;
    if (!d.active)
        return;
    // Past the last record the position stays and only eof changes: with three records the cursor
    // goes 0, 1, 2 and then remains at 2 with eof set.
    if (d.position + 1 < d.visibleCount())
        moveTo(d.position + 1, false, false);
    else
        moveTo(d.position, true, d.order.empty());
}

bool Table::eof() const
{
    // A closed table reports both ends, so loops over it stop at once.
    return !m_data->active || m_data->eof;
}

bool Table::bof() const
{
    return !m_data->active || m_data->bof;
}

void Table::moveBy(int distance)
{
    const TableData &d = *m_data;
    if (!d.active || distance == 0)
        return;
    if (d.order.empty()) {
        moveTo(0, true, true);
        return;
    }
    // Widened before adding, since position plus a large distance could overflow an int.
    const long long target = static_cast<long long>(d.position) + distance;
    // With five records and the cursor at 3, moving by 4 targets 7 and lands on 4 with eof set;
    // moving by -10 lands on 0 with bof set. Landing exactly on the first or last record sets
    // neither flag.
    if (target >= d.visibleCount())
        moveTo(d.visibleCount() - 1, true, false);
    else if (target < 0)
        moveTo(0, false, true);
    else
        moveTo(static_cast<int>(target), false, false);
}

// Counts from 1, with 0 meaning that there is no current record.
int Table::recNo() const
{
    const TableData &d = *m_data;
    return d.active && !d.order.empty() ? d.position + 1 : 0;
}

int Table::recordCount() const
{
    return m_data->active ? m_data->visibleCount() : 0;
}

void Table::setRecNo(int recNo)
{
    const TableData &d = *m_data;
    // The empty case must leave here, because std::clamp needs an upper bound that is not below 1.
    if (!d.active || d.order.empty())
        return;
    // Out-of-range numbers go to the nearest record: of ten, 0 selects the first and 50 the tenth.
    moveTo(std::clamp(recNo, 1, d.visibleCount()) - 1, false, false);
}

// --- reads by position

bool Table::readAt(int position, int index, std::int32_t *integer, QString *text) const
{
    const FieldDef &def = checkedField(index);
    const TableData &d = *m_data;
    if (position < 0 || position >= d.visibleCount())
        throw Error(tr("Record %1 is out of range in table \"%2\"").arg(position + 1).arg(m_name));
    // Positions count visible records, not storage rows: with the order 4, 7, 9, position 1 reads
    // row 7.
    const auto row = static_cast<std::size_t>(d.order[static_cast<std::size_t>(position)]);
    const Column &column = d.column(index);
    if (def.type == FieldType::Integer) {
        // A missing value returns false and leaves the output arguments untouched.
        if (column.nulls[row])
            return false;
        *integer = column.integers[row];
        return true;
    }
    // Text columns store a code per row that indexes the column's dictionary; code 0 is reserved
    // for no value.
    const std::uint32_t code = column.codes[row];
    if (code == 0)
        return false;
    *text = column.dictionary[code];
    return true;
}

bool Table::isNullAt(int position, int field) const
{
    std::int32_t integer = 0;
    QString text;
    return !readAt(position, field, &integer, &text);
}

std::int32_t Table::integerAt(int position, int field) const
{
    std::int32_t integer = 0;
    QString text;
    if (!readAt(position, field, &integer, &text))
        return 0;
    // A text field is converted through strToInt(), while a missing value has already returned 0
    // above.
    return m_data->fields[field].type == FieldType::Integer ? integer : strToInt(text);
}

QString Table::textAt(int position, int field) const
{
    std::int32_t integer = 0;
    QString text;
    if (!readAt(position, field, &integer, &text))
        return QString();
    return m_data->fields[field].type == FieldType::Integer ? QString::number(integer) : text;
}

QVariant Table::valueAt(int position, int field) const
{
    std::int32_t integer = 0;
    QString text;
    if (!readAt(position, field, &integer, &text))
        return QVariant();
    return m_data->fields[field].type == FieldType::Integer ? QVariant(integer) : QVariant(text);
}

// --- bound controls

void Table::disableControls()
{
    // Calls nest: signals resume only when enableControls() has been called as many times.
    ++m_disableCount;
}

void Table::enableControls()
{
    // A surplus call is ignored, which keeps the count from going negative.
    if (m_disableCount == 0)
        return;
    if (--m_disableCount > 0)
        return;
    // The controls missed whatever happened meanwhile: tell them, the
    // cursor always, since a walk usually moved it.
    const bool structure = std::exchange(m_pendingStructure, false);
    const bool order = std::exchange(m_pendingOrder, false);
    // The pending flags are cleared before any signal goes out, so a slot that disables and
    // enables the controls again does not repeat the same announcements.
    m_pendingCursor = false;
    if (structure)
        emit structureChanged();
    if (order)
        emit orderChanged();
    emit cursorMoved();
}

bool Table::controlsDisabled() const
{
    return m_disableCount > 0;
}

void Table::notifyCursor()
{
    if (m_disableCount > 0)
        m_pendingCursor = true;
    else
        emit cursorMoved();
}

void Table::notifyOrder()
{
    if (m_disableCount > 0)
        m_pendingOrder = true;
    else
        emit orderChanged();
}

// While controls are disabled, any number of structure changes collapses into one flag and later
// one signal.
void Table::notifyStructure()
{
    if (m_disableCount > 0)
        m_pendingStructure = true;
    else
        emit structureChanged();
}

} // namespace velmora
