// Field reads and writes at the current record, and appending rows.

#include "Table.h"

#include "NarrowText.h"
#include "TableData.h"
#include "TableFilter.h"
#include "TableOrder.h"

#include "platform/services/Error.h"
#include "platform/services/TextCompare.h"

#include <QCoreApplication>

#include <limits>

namespace velmora {

namespace {

// These types take the text route in setValue(), so for an integer field they end in strToInt()
// and skip the range and fraction checks made there for numbers.
bool isStringVariant(const QVariant &value)
{
    const int id = value.metaType().id();
    return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

} // namespace

// --- Field

QString Field::fieldName() const
{
    return m_table->checkedField(m_index).name;
}

QString Field::displayName() const
{
    return fieldName();
}

FieldType Field::type() const
{
    return m_table->checkedField(m_index).type;
}

int Field::size() const
{
    return m_table->checkedField(m_index).size;
}

bool Field::required() const
{
    return m_table->checkedField(m_index).required;
}

// The return value tells whether there is a value; false means null, and the outputs are then not
// to be used.
bool Field::read(std::int32_t *integer, QString *text) const
{
    return m_table->readCurrent(m_index, integer, text);
}

bool Field::isNull() const
{
    std::int32_t integer = 0;
    QString text;
    return !m_table->readCurrent(m_index, &integer, &text);
}

// A null reads as 0, so a caller that must tell null from zero needs isNull() or read(). Text
// fields are converted by strToInt().
std::int32_t Field::asInteger() const
{
    std::int32_t integer = 0;
    QString text;
    if (!m_table->readCurrent(m_index, &integer, &text))
        return 0;
    return type() == FieldType::Integer ? integer : strToInt(text);
}

QString Field::asString() const
{
    std::int32_t integer = 0;
    QString text;
    if (!m_table->readCurrent(m_index, &integer, &text))
        return QString();
    return type() == FieldType::Integer ? QString::number(integer) : text;
}

QVariant Field::asVariant() const
{
    std::int32_t integer = 0;
    QString text;
    if (!m_table->readCurrent(m_index, &integer, &text))
        return QVariant();
    return type() == FieldType::Integer ? QVariant(integer) : QVariant(text);
}

// On a text field the number goes in as decimal digits and meets the same size limit as other
// text: 12345 in a wide text field of size 3 is stored as "123".
void Field::setAsInteger(std::int32_t value)
{
    if (type() == FieldType::Integer)
        m_table->writeCurrent(m_index, false, value, QString());
    else
        setAsString(QString::number(value));
}

void Field::setAsString(const QString &value)
{
    const FieldDef &def = m_table->checkedField(m_index);
    // Empty text clears a field of whatever type, so an integer field becomes null here and
    // strToInt() never sees an empty string from this method.
    if (value.isEmpty()) {
        clear();
        return;
    }
    switch (def.type) {
    case FieldType::Integer: m_table->writeCurrent(m_index, false, strToInt(value), QString()); return;
    case FieldType::WideText:
        // A size of 0 means no limit. Longer text is cut without an error: with size 5, "abcdefg"
        // is stored as "abcde".
        m_table->writeCurrent(m_index, false, 0, def.size > 0 ? value.left(def.size) : value);
        return;
    case FieldType::NarrowText: {
        // Converted first and cut afterwards, so the size limit applies to the text that is
        // actually stored.
        const QString narrow = toNarrowText(value);
        m_table->writeCurrent(m_index, false, 0, def.size > 0 ? narrow.left(def.size) : narrow);
        return;
    }
    case FieldType::WideMemo: m_table->writeCurrent(m_index, false, 0, value); return;
    }
}

void Field::setValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull()) {
        clear();
        return;
    }
    if (isStringVariant(value)) {
        setAsString(value.toString());
        return;
    }
    if (type() != FieldType::Integer) {
        setAsString(value.toString());
        return;
    }
    bool ok = false;
    const qlonglong integer = value.toLongLong(&ok);
    // The second conversion catches fractions, which toLongLong() alone would turn into a whole
    // number: 2.5 no longer equals its integer form and throws, while 2.0 passes as 2.
    const double real = value.toDouble();
    if (!ok || integer < std::numeric_limits<std::int32_t>::min() || integer > std::numeric_limits<std::int32_t>::max()
        || real != static_cast<double>(integer))
        throw ConversionError(
            QCoreApplication::translate("Services", "'%1' is not a valid integer value").arg(value.toString()));
    setAsInteger(static_cast<std::int32_t>(integer));
}

void Field::clear()
{
    m_table->writeCurrent(m_index, true, 0, QString());
}

// --- Table: the current record

bool Table::readCurrent(int index, std::int32_t *integer, QString *text) const
{
    const FieldDef &def = checkedField(index);
    const TableData &d = *m_data;
    // During an append, reads come from the pending values and not from the row under the cursor,
    // so a field reads back what was just written to it. Only the output that matches the field's
    // type is assigned.
    if (d.appending) {
        const PendingValue &value = d.pending[static_cast<std::size_t>(index)];
        if (value.isNull)
            return false;
        if (def.type == FieldType::Integer)
            *integer = value.integer;
        else
            *text = value.text;
        return true;
    }
    // With no rows in the current order there is no current record, and every field reads as null.
    if (d.order.empty())
        return false;
    return readAt(d.position, index, integer, text);
}

// Writes go to the pending record only; rows already posted cannot be changed through here, and a
// write outside an append throws.
void Table::writeCurrent(int index, bool isNull, std::int32_t integer, const QString &text)
{
    checkedField(index);
    TableData &d = *m_data;
    if (!d.appending)
        throw Error(tr("Table \"%1\" is not in edit mode").arg(m_name));
    PendingValue &value = d.pending[static_cast<std::size_t>(index)];
    // For text, empty and null are the same thing; an integer 0 remains a value. A null also
    // resets both payloads, so post() stores 0 beside the null flag.
    value.isNull = isNull || (m_data->fields[index].type != FieldType::Integer && text.isEmpty());
    value.integer = value.isNull ? 0 : integer;
    value.text = value.isNull ? QString() : text;
}

// --- appending

void Table::append()
{
    requireActive();
    // An append still open is posted first. If that throws for a missing required value, the old
    // pending record stays and no new one is begun.
    if (m_data->appending)
        post();
    m_data->pending.assign(static_cast<std::size_t>(m_data->fields.size()), PendingValue{});
    m_data->appending = true;
}

void Table::post()
{
    requireActive();
    TableData &d = *m_data;
    if (!d.appending)
        return;
    // Required fields are all checked before a column is touched, so after this error the pending
    // record is intact and can be completed and posted again.
    for (int i = 0; i < d.fields.size(); ++i) {
        if (d.fields[i].required && d.pending[static_cast<std::size_t>(i)].isNull)
            throw RequiredFieldError(
                tr("Field \"%1\" of table \"%2\" must have a value").arg(d.fields[i].name, m_name));
    }
    const int row = d.rowCount;
    for (int i = 0; i < d.fields.size(); ++i) {
        const PendingValue &value = d.pending[static_cast<std::size_t>(i)];
        Column &column = d.mutableColumn(i);
        // A null integer still adds an entry to both vectors, which keeps them aligned by row.
        if (d.fields[i].type == FieldType::Integer) {
            column.integers.push_back(value.integer);
            column.nulls.push_back(value.isNull ? 1 : 0);
            continue;
        }
        // Code 0 marks null, which is why the loop below starts numbering texts at 1.
        if (value.isNull) {
            column.codes.push_back(0);
            continue;
        }
        // The reverse index from text to code is built on the first post that needs it and then
        // extended with each new text. With codes 1 and 2 taken, the dictionary has size 3 and a
        // new text gets code 3.
        if (column.lookup.isEmpty()) {
            for (std::size_t code = 1; code < column.dictionary.size(); ++code)
                column.lookup.insert(column.dictionary[code], static_cast<std::uint32_t>(code));
        }
        auto found = column.lookup.constFind(value.text);
        if (found == column.lookup.constEnd()) {
            const auto code = static_cast<std::uint32_t>(column.dictionary.size());
            column.dictionary.push_back(value.text);
            found = column.lookup.insert(value.text, code);
        }
        column.codes.push_back(found.value());
    }
    d.rowCount = row + 1;
    d.appending = false;
    d.pending.clear();
    // The new row takes its place in the current order: at the end when
    // the table keeps record order, after its equals when it is sorted.
    refreshRanks(d);
    if (d.filterOn()) {
        // The row joins the full order; the cursor sees it only if it
        // matches the filter.
        const bool matches = d.filter->matches(d, row);
        d.filterMask.push_back(matches ? 1 : 0);
        const std::size_t full = insertionPoint(d, d.unfiltered, row);
        d.unfiltered.insert(d.unfiltered.begin() + static_cast<std::ptrdiff_t>(full), row);
        // A rejected row leaves the visible order, the position and the bof and eof flags alone,
        // so only the order notification goes out.
        if (!matches) {
            notifyOrder();
            return;
        }
    }
    // The insertion index doubles as the new position, so the cursor lands on the posted row.
    const std::size_t at = insertionPoint(d, d.order, row);
    d.order.insert(d.order.begin() + static_cast<std::ptrdiff_t>(at), row);
    d.position = static_cast<int>(at);
    d.eof = false;
    d.bof = false;
    notifyOrder();
    notifyCursor();
}

// Dropping the pending values is enough, because append() moves neither the cursor nor the order
// and columns grow only in post().
void Table::cancel()
{
    m_data->appending = false;
    m_data->pending.clear();
}

bool Table::isAppending() const
{
    return m_data->appending;
}

} // namespace velmora
