#pragma once

#include "ArabicFolding.h"
#include "FieldDef.h"
#include "platform/concurrent/CancelToken.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class Table;
struct TableData;
struct Column;
class RowFilter;

// The fields and rows of one table file, read without touching any table,
// so that reading may run on another thread. Given to a table (or to
// several, which then share the rows) with Table::loadFromRows.
struct TableFileRows;

// Reads a whole table file; throws LoadError naming the full path and the
// reason.
std::shared_ptr<const TableFileRows> readTableFileRows(const QString &path);

// A filter made for a table but not yet applied: parsed and bound to the
// table's fields on the thread that owns the table (Table::planFilter),
// computed on any thread (computeMatches), then applied on the owning
// thread (Table::applyFilter). The table keeps one writer: the computation
// only reads the rows the plan keeps alive, which an edit of the table
// copies before it changes them.
class FilterPlan
{
public:
    // One byte per row, 1 where the row matches; throws Cancelled once the
    // control's token is cancelled. FilterError names the record when a
    // regular expression cannot be decided on it. The control's progress
    // hears, now and then and on the computing thread, the rows done and
    // the rows in all.
    std::vector<std::uint8_t> computeMatches(const WorkControl &control = {}) const;

    const QString &expression() const { return m_expression; }
    int rowCount() const { return m_rowCount; }

private:
    friend class Table;
    QString m_expression;
    ArabicFolding m_folding;
    std::shared_ptr<const RowFilter> m_filter;
    std::shared_ptr<const std::vector<Column>> m_rows;
    int m_rowCount = 0;
};

// A handle on one field of a table, read and written at the table's current
// record (or at the row being appended). Cheap to copy; valid while the
// table keeps its fields.
class Field
{
public:
    Field(Table *table, int index)
        : m_table(table)
        , m_index(index)
    { }

    int index() const { return m_index; }
    QString fieldName() const;
    QString displayName() const; // the field name; no display titles are set
    FieldType type() const;
    int size() const;
    bool required() const;

    bool isNull() const;
    std::int32_t asInteger() const; // no value: 0; text: converted or ConversionError
    QString asString() const;       // no value: empty; integers in decimal
    QVariant asVariant() const;     // int, QString, or a null QVariant
    // One read of the value, for walks over many cells: false when the
    // field has no value; fills `integer` for integer fields and `text` for
    // the others.
    bool read(std::int32_t *integer, QString *text) const;

    void setAsInteger(std::int32_t value);
    void setAsString(const QString &value); // wide text is cut to its size
    void setValue(const QVariant &value);   // null QVariant clears the value
    void clear();

private:
    Table *m_table;
    int m_index;
};

enum class IndexOption { None, CaseInsensitive };

// An in-memory table with typed fields, a cursor, indexes and an order.
// Rows are stored by column; the current order is a permutation of row
// numbers, so ordering and moving never copy rows.
//
// Cursor semantics: first() goes to the first record of the current order;
// next() on the last record sets eof() and stays there. recNo() counts from
// 1 in the current order (0 when the table is empty or closed).
//
// A closed table holds no fields and no rows: the cursor calls do nothing,
// eof() is true, and field reads and writes throw Error. Field writes are
// allowed only on the row being appended. Replacing the fields (create,
// load, open, close) returns the table to record order; the indexes
// defined stay defined.
class Table : public QObject
{
    Q_OBJECT

public:
    explicit Table(QString name, QObject *parent = nullptr);
    ~Table() override;

    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    // The member name ("QuranCDS"); error messages use it.
    const QString &name() const { return m_name; }

    // --- definitions and opening
    FieldDefs &fieldDefs() { return m_defs; } // the declared fields
    const FieldDefs &fieldDefs() const { return m_defs; }
    void addFieldDef(const QString &name, FieldType type, int size = 0, bool required = false);
    // Creates the empty table from the declared fields; the table is open.
    void createDataSet();
    // Replaces fields and rows with those of the table file and opens the
    // table on its first record. On failure the table is left closed and a
    // LoadError naming the full path and the reason is thrown.
    void loadFromFile(const QString &path);
    // Gives this table the fields and rows read by readTableFileRows; tables
    // given the same rows share them until one appends.
    void loadFromRows(const TableFileRows &rows);
    // A closed table opens as the empty table of its declared fields.
    void open();
    void close();
    bool isActive() const;

    // --- fields
    int fieldCount() const;
    Field field(int index);                    // by position, 0-based
    Field fieldByName(const QString &name);    // FieldNotFoundError
    int fieldIndex(const QString &name) const; // -1 when absent; case-insensitive
    const FieldDefs &fields() const;           // the fields the table holds now

    // --- cursor
    void first();
    void next();
    bool eof() const;
    bool bof() const;
    void moveBy(int distance); // clamped to the table
    int recNo() const;
    int recordCount() const;
    void setRecNo(int recNo); // 1-based, clamped

    // Reads by position in the current order (0-based) without moving the
    // cursor: what a grid needs to paint a row.
    bool isNullAt(int position, int field) const;
    std::int32_t integerAt(int position, int field) const;
    QString textAt(int position, int field) const;
    QVariant valueAt(int position, int field) const;
    // One read of a cell by position, for walks over many cells: false when
    // it has no value; fills `integer` for integer fields and `text` for
    // the others.
    bool readAt(int position, int index, std::int32_t *integer, QString *text) const;

    // --- appending
    void append(); // starts a new row; the field writes go to it
    // Checks the required fields, then adds the row: at the end of record
    // order, or after its equals when the table is ordered by fields. The
    // new row becomes current. A failed check keeps the row pending.
    void post();
    void cancel();
    bool isAppending() const;

    // --- indexes and order
    // `fields`: one field name, or several separated by ';'.
    void addIndex(const QString &name, const QString &fields, IndexOption option = IndexOption::None);
    void setIndexName(const QString &name); // "" keeps the current order
    QString indexName() const;
    // Orders ascending by the fields named (integers numerically, texts by
    // the locale-aware comparison, no value first; stable from record
    // order), keeping the current record current. An empty list restores
    // record order; an unknown name is a FieldNotFoundError.
    void setIndexFieldNames(const QStringList &names);
    QStringList indexFieldNames() const;
    // Finds the first record whose active-index field equals `key` and makes
    // it current; returns false and leaves the cursor where it was otherwise.
    // The first field of the current ordering is searched (Error when the
    // table keeps record order).
    bool findKey(const QVariant &key);

    // --- filter
    // The condition, in the filter language (FilterExpression.h); "" for
    // none. Parsed and checked against the fields at once: a FilterError
    // names the position, an unknown field gives FieldNotFoundError, and
    // the previous filter stays. While the table is filtered the cursor,
    // recordCount(), the reads by position and so every walk see only the
    // matching records, in the current order. Switching the filter on or
    // off keeps the current record current where it is still there, else
    // goes to the first record.
    void setFilter(const QString &expression);
    QString filter() const;
    void setFiltered(bool on);
    bool filtered() const;
    bool filterActive() const; // filtered and with an expression
    // How text conditions fold Arabic; applies to the current expression.
    void setFilterFolding(const ArabicFolding &folding);
    ArabicFolding filterFolding() const;
    int totalRecordCount() const; // every record, filter or not
    // The same in two steps, for a filter computed away from the thread
    // that owns the table: planFilter parses and binds (the errors of
    // setFilter; nothing changes), applyFilter makes the plan and its
    // matches the table's filter, with its folding, and filters the table.
    // applyFilter throws Error, changing nothing, when the table's rows
    // were replaced or added to since the plan was made. During a walk
    // (below) the plan is checked, then held: it takes effect when the last
    // walk ends, and applyFilter returns false; true when it took effect.
    FilterPlan planFilter(const QString &expression, const ArabicFolding &folding) const;
    bool applyFilter(const FilterPlan &plan, std::vector<std::uint8_t> matches);

    // --- walks
    // A walk reads the records by position from the first to the count it
    // took at its start (a writer, a load), and may let the event loop run
    // on the way (a progress dialog). While one runs the table is its own:
    // a filter computed elsewhere and applied meanwhile is held until the
    // last walk ends, so every record a walk reads comes from one filter.
    // The count and the held filter are bookkeeping, not content, so a
    // reader holding the table const may walk. Interface thread only, as
    // every call of a table. Use TableWalk (or TableRows, which holds one).
    void beginWalk() const;
    // Ends a walk; the last one applies a held filter that still fits the
    // rows (one that no longer fits is dropped, as applyFilter refuses it).
    void endWalk() const;
    bool walking() const { return m_walks > 0; }

    // --- bound controls
    // Counted: while disabled the table emits nothing; the last enable
    // emits what was missed, and cursorMoved always.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const;

signals:
    // Fields or rows replaced, or the table opened or closed.
    void structureChanged();
    // The order changed (index, sort) or a row was added.
    void orderChanged();
    // The cursor moved to another record.
    void cursorMoved();

private:
    friend class Field;
    void adoptRows(const TableData &from);         // shares `from`'s rows, cursor on the first
    void requireActive() const;                    // Error when closed
    const FieldDef &checkedField(int index) const; // Error when closed or out of range
    // The value of a field in the current record (or the row being
    // appended); false when it has none. Fills `integer` for integer
    // fields, `text` for the others.
    bool readCurrent(int index, std::int32_t *integer, QString *text) const;
    void writeCurrent(int index, bool isNull, std::int32_t integer, const QString &text);
    void moveTo(int position, bool eof, bool bof);
    void reorder(const QStringList &fieldNames, bool caseInsensitive);
    // Rebuilds the visible order from the filter; `matches` when they are
    // already computed for the current rows.
    void refilter(std::vector<std::uint8_t> *matches = nullptr);
    void notifyCursor();
    void notifyOrder();
    void notifyStructure();

    QString m_name;
    FieldDefs m_defs;
    std::unique_ptr<TableData> m_data;
    int m_disableCount = 0;
    mutable int m_walks = 0;
    // The filter applied during a walk, with its matches, until it ends.
    struct HeldFilter
    {
        FilterPlan plan;
        std::vector<std::uint8_t> matches;
    };
    mutable std::optional<HeldFilter> m_heldFilter;
    bool m_pendingCursor = false;
    bool m_pendingOrder = false;
    bool m_pendingStructure = false;
};

// One walk over `table` for the length of a scope (Table::beginWalk).
class TableWalk
{
public:
    explicit TableWalk(const Table &table)
        : m_table(table)
    {
        m_table.beginWalk();
    }
    ~TableWalk() { m_table.endWalk(); }
    TableWalk(const TableWalk &) = delete;
    TableWalk &operator=(const TableWalk &) = delete;

private:
    const Table &m_table;
};

// Binds one table at a time to the controls that show it (the grid, the
// rich edit). Passes on the table's notifications.
class DataSource : public QObject
{
    Q_OBJECT

public:
    explicit DataSource(QObject *parent = nullptr);

    Table *dataSet() const { return m_table; }
    void setDataSet(Table *table); // nullptr: bound to nothing

signals:
    void dataSetChanged();   // a different table is bound
    void structureChanged(); // of the bound table
    void orderChanged();
    void cursorMoved();

private:
    Table *m_table = nullptr;
    QMetaObject::Connection m_connections[4];
};

} // namespace velmora
