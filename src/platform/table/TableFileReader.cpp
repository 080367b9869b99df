/*
 * Opens a table file, which is an SQLite database, checks its layout and hands out its rows one at
 * a time. The constructor does the checks in a fixed order: it opens the database, tests the
 * header, fills m_fields, compares the columns of `rows` with those fields, and prepares m_rows.
 * From then on step() moves m_rows to the next row, integer() and text() read the row it stands
 * on, and checkedText() turns the bytes from text() into a QString. These steps report a problem
 * through fail(), which throws LoadError; about() instead answers a problem with an empty list.
 */
#include "TableFileReader.h"

#include "NarrowText.h"
#include "TableFile.h"

#include "platform/services/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// The texts of the load errors, in the interface language.
class LoadTexts
{
    // Gives the class a static tr() in the context "TableFileReader", so that the free functions
    // here can translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(TableFileReader)
};

// Fields beyond this are refused: SQLite's own column limit is 2000.
constexpr int kMaxFields = 2000;

QString storageName(int type)
{
    switch (type) {
    case SQLITE_INTEGER: return LoadTexts::tr("an integer");
    case SQLITE_FLOAT: return LoadTexts::tr("a real number");
    case SQLITE_TEXT: return LoadTexts::tr("text");
    case SQLITE_BLOB: return LoadTexts::tr("a blob");
    default: return LoadTexts::tr("no value");
    }
}

// Decodes UTF-8, refusing what is not valid UTF-8 rather than turning it
// into replacement characters.
bool decodeUtf8(const char *bytes, qsizetype size, QString *text)
{
    // Stateless makes a sequence cut off at the end of the bytes an error instead of something
    // kept for a next call. ConvertInitialBom keeps a leading byte order mark as a character of
    // the value, where the decoder would otherwise drop it.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    *text = decoder.decode(QByteArrayView(bytes, size));
    // decode() only describes the work; the assignment above carries it out, so the error flag
    // means something only after it.
    return !decoder.hasError();
}

// A text column of the file's own tables; invalid UTF-8 comes back with
// replacement characters, for the messages that quote it.
QString columnText(sqlite3_stmt *statement, int column, bool *valid = nullptr)
{
    // The text is fetched before its size: fetching may convert the value, and the size then
    // counts the UTF-8 bytes of the result.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    QString text;
    // A null pointer (no value) counts as valid and gives an empty text.
    const bool ok = !bytes || decodeUtf8(bytes, size, &text);
    if (valid)
        *valid = ok;
    return text;
}

// What a path that is not a regular file is, in words; empty for a
// regular file.
QString kindOfNonRegular(mode_t mode)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return LoadTexts::tr("it is a folder, not a table file");
    if (S_ISFIFO(mode))
        return LoadTexts::tr("it is a named pipe (FIFO), not a table file");
    if (S_ISCHR(mode))
        return LoadTexts::tr("it is a character device, not a table file");
    if (S_ISBLK(mode))
        return LoadTexts::tr("it is a block device, not a table file");
    if (S_ISSOCK(mode))
        return LoadTexts::tr("it is a socket, not a table file");
    // A symbolic link does not end up here, since stat() reports on its target.
    return LoadTexts::tr("it is not a regular file");
}

} // namespace

// A step that fails throws out of the constructor, so a reader that exists has passed all five.
// The path is made absolute first, which gives the messages the full path.
TableFileReader::TableFileReader(const QString &path)
    : m_path(QFileInfo(path).absoluteFilePath())
{
    openDatabase();
    checkHeader();
    readFields();
    checkRowsColumns();
    prepareRows();
}

TableAbout TableFileReader::about() const
{
    TableAbout about;
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(m_db.get(), "SELECT key, value FROM about ORDER BY rowid", -1, &raw, nullptr) != SQLITE_OK)
        return about; // no `about` table, or not one of these columns
    const SqliteStatement statement(raw);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        // One key that is not text discards the whole list, including the pairs already collected.
        if (sqlite3_column_type(statement.get(), 0) != SQLITE_TEXT)
            return {};
        about.emplace_back(columnText(statement.get(), 0), columnText(statement.get(), 1));
    }
    // A read that breaks off with an error gives an empty list rather than the part read so far.
    return rc == SQLITE_DONE ? about : TableAbout{};
}

// Does not return, so the code after a failed check may rely on what was checked. Both texts go
// into one arg() call: with two calls, a "%2" inside the path would be taken for the placeholder.
void TableFileReader::fail(const QString &what) const
{
    throw LoadError(LoadTexts::tr("Cannot open table file \"%1\": %2").arg(m_path, what));
}

// Names the row counted by step(), so it is of use only while a row is being read. The number is
// filled in first and the two free texts together, so a "%" in a field name stays as it is.
void TableFileReader::failAtValue(int field, const QString &what) const
{
    fail(LoadTexts::tr("row %1, field \"%2\": %3").arg(m_rowNumber).arg(m_fields[field].name, what));
}

// Reads the connection's latest error, so it has to be called before anything else is done with
// m_db. An empty `doing` leaves just the reason.
void TableFileReader::failSqlite(const QString &doing) const
{
    // SQLite's words, led by what they mean for the user.
    QString reason = QString::fromUtf8(sqlite3_errmsg(m_db.get()));
    // The low byte is the primary code; extended codes add detail above it. For example
    // SQLITE_IOERR_READ is 266, and 266 & 0xFF is 10, SQLITE_IOERR.
    switch (sqlite3_errcode(m_db.get()) & 0xFF) {
    case SQLITE_CORRUPT: reason = LoadTexts::tr("the file is damaged (%1)").arg(reason); break;
    case SQLITE_NOTADB: reason = LoadTexts::tr("the file is not a table file (%1)").arg(reason); break;
    case SQLITE_IOERR: reason = LoadTexts::tr("the file could not be read (%1)").arg(reason); break;
    default: break;
    }
    // The second argument of tr() is a note that tells translators what the two placeholders are;
    // it is not shown.
    fail(doing.isEmpty() ? reason : LoadTexts::tr("%1: %2", "what was being done: why it failed").arg(doing, reason));
}

SqliteStatement TableFileReader::prepare(const char *sql) const
{
    sqlite3_stmt *raw = nullptr;
    const int rc = sqlite3_prepare_v2(m_db.get(), sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    // SQL with nothing to run gives SQLITE_OK and a null statement, hence the second test.
    if (rc != SQLITE_OK || !statement)
        failSqlite(QString());
    return statement;
}

void TableFileReader::openDatabase()
{
    // Only a regular file is a table file: a folder, a named pipe or a
    // device is refused before it is opened (opening a pipe would wait for
    // a writer forever). SQLite's own message for a missing file says
    // little; the system's reason comes from looking at the path first.
    const QByteArray native = QFile::encodeName(m_path);
    struct stat status = {};
    if (::stat(native.constData(), &status) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (const QString kind = kindOfNonRegular(status.st_mode); !kind.isEmpty())
        fail(kind);
    // Opened without waiting, and looked at again: the path may have been
    // replaced in between.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    const int statusRc = ::fstat(fd, &status);
    // Kept now, because close() may overwrite errno before the result is looked at.
    const int statusError = errno;
    ::close(fd);
    if (statusRc != 0)
        fail(QString::fromLocal8Bit(std::strerror(statusError)));
    if (const QString kind = kindOfNonRegular(status.st_mode); !kind.isEmpty())
        fail(kind);
    // SQLite takes a file of 0 bytes for an empty database, which would otherwise be refused later
    // with a message about its application id.
    if (status.st_size == 0)
        fail(LoadTexts::tr("the file is empty (0 bytes)"));

    // Read-only and immutable: no lock, no journal, nothing written.
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(m_path, "/") + "?immutable=1";
    // The path in the URI is percent-encoded apart from its slashes, so that "?", "#" or "%" in a
    // file name is not read as URI syntax: "a?b" becomes "a%3Fb".
    sqlite3 *raw = nullptr;
    // NOMUTEX leaves out SQLite's own locking of the connection, so a reader must not be used by
    // two threads at once.
    const int rc = sqlite3_open_v2(uri.constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    // Owned before rc is tested: a failed open usually still gives a handle, which holds the error
    // message and has to be closed. It is null only when there was no memory for it.
    m_db.reset(raw);
    if (rc != SQLITE_OK || !m_db) {
        if (!m_db)
            fail(LoadTexts::tr("out of memory"));
        // SQLite opens no path longer than its own limit (less the room it
        // keeps for its journal's name), where the system would: said with
        // the system's words for it rather than "unable to open".
        const qsizetype length = QFile::encodeName(QFileInfo(m_path).absoluteFilePath()).size();
        // Both figures count bytes of the encoded name, not characters. With an mxPathname of 512,
        // `longest` is 504, and a path of 505 bytes gets this message.
        const int longest = sqlite3_vfs_find(nullptr)->mxPathname - 8;
        if ((rc & 0xFF) == SQLITE_CANTOPEN && length > longest) {
            fail(LoadTexts::tr("the path is %1 bytes long, and a table file can be opened at %2 bytes at most (%3)")
                     .arg(length)
                     .arg(longest)
                     .arg(QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))));
        }
        failSqlite(QString());
    }
    // A damaged or hostile file must not be able to do more than fail.
    sqlite3_db_config(m_db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, static_cast<int *>(nullptr));
    sqlite3_db_config(m_db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, static_cast<int *>(nullptr));
    sqlite3_db_config(m_db.get(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, static_cast<int *>(nullptr));
    // With views off, a query on one fails when it is prepared; about() then returns an empty list
    // if `about` is a view.
    sqlite3_db_config(m_db.get(), SQLITE_DBCONFIG_ENABLE_VIEW, 0, static_cast<int *>(nullptr));
    // Map the file rather than read it page by page: one table file is read
    // once, whole.
    sqlite3_exec(m_db.get(), "PRAGMA mmap_size = 1073741824", nullptr, nullptr, nullptr);
}

void TableFileReader::checkHeader()
{
    const auto pragmaValue = [this](const char *sql) {
        SqliteStatement statement = prepare(sql);
        if (sqlite3_step(statement.get()) != SQLITE_ROW)
            failSqlite(QString());
        return sqlite3_column_int64(statement.get(), 0);
    };
    const long long id = pragmaValue("PRAGMA application_id");
    if (id != kTableFileApplicationId) {
        // The cast shows a negative id as its 32 bits: -1 appears as 0xffffffff.
        fail(LoadTexts::tr("application id 0x%1 is not that of a table file (0x%2)")
                 .arg(static_cast<quint32>(id), 8, 16, QLatin1Char('0'))
                 .arg(static_cast<quint32>(kTableFileApplicationId), 8, 16, QLatin1Char('0')));
    }
    const long long version = pragmaValue("PRAGMA user_version");
    if (version != kTableFileVersion)
        fail(LoadTexts::tr("format version %1 is not supported (expected %2)").arg(version).arg(kTableFileVersion));

    for (const char *table : {"fields", "rows"}) {
        // This comparison heeds case, unlike SQLite's own lookup of table names: a table called
        // "Rows" is reported as missing.
        SqliteStatement statement = prepare("SELECT type FROM sqlite_master WHERE name = ?1");
        sqlite3_bind_text(statement.get(), 1, table, -1, SQLITE_STATIC);
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_DONE)
            fail(LoadTexts::tr("the file has no \"%1\" table").arg(QLatin1String(table)));
        if (rc != SQLITE_ROW)
            failSqlite(LoadTexts::tr("reading the schema"));
        if (columnText(statement.get(), 0) != QLatin1String("table"))
            fail(LoadTexts::tr("\"%1\" is not a table").arg(QLatin1String(table)));
    }
}

void TableFileReader::readFields()
{
    SqliteStatement statement = prepare("SELECT position, name, type, size, required FROM fields ORDER BY position");
    QSet<QString> names;
    for (;;) {
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            failSqlite(LoadTexts::tr("reading the field list"));
        const int number = static_cast<int>(m_fields.size());
        // `number` counts the fields already accepted, so the 2000th still passes and the 2001st
        // row is refused.
        if (number >= kMaxFields)
            fail(LoadTexts::tr("more than %1 fields").arg(kMaxFields));
        const auto bad = [&](const QString &what) {
            fail(LoadTexts::tr("field %1 of the field list: %2").arg(number).arg(what));
        };
        static constexpr int kExpected[] = {SQLITE_INTEGER, SQLITE_TEXT, SQLITE_TEXT, SQLITE_INTEGER, SQLITE_INTEGER};
        static constexpr const char *kColumns[] = {"position", "name", "type", "size", "required"};
        // The types are tested before any value is fetched, because SQLite converts silently: a
        // text such as "abc" would be read as the integer 0.
        for (int column = 0; column < 5; ++column) {
            const int type = sqlite3_column_type(statement.get(), column);
            if (type != kExpected[column])
                bad(LoadTexts::tr("%1 is %2").arg(QLatin1String(kColumns[column]), storageName(type)));
        }
        // Positions must run 0, 1, 2 without gap or repeat. With 0, 1, 3 the third row has number
        // 2 and is refused for its 3; with 0, 1, 1 it is refused for its 1.
        if (sqlite3_column_int64(statement.get(), 0) != number)
            bad(LoadTexts::tr("position %1 where %2 was expected")
                    .arg(sqlite3_column_int64(statement.get(), 0))
                    .arg(number));
        FieldDef def;
        bool validName = true;
        def.name = columnText(statement.get(), 1, &validName);
        if (!validName)
            bad(LoadTexts::tr("the name \"%1\" is not valid UTF-8").arg(def.name));
        if (def.name.isEmpty())
            bad(LoadTexts::tr("the name is empty"));
        // Compared case-folded, as fields are looked up without regard to case: "Page" and "PAGE"
        // would be one name.
        if (names.contains(def.name.toCaseFolded()))
            bad(LoadTexts::tr("the name \"%1\" is used twice").arg(def.name));
        names.insert(def.name.toCaseFolded());
        const QString typeName = columnText(statement.get(), 2);
        if (!fieldTypeFromName(typeName, &def.type))
            bad(LoadTexts::tr("\"%1\" has the unknown type \"%2\"").arg(def.name, typeName));
        // Kept in 64 bits until its range is tested; narrowed first, 4294967296 would become 0 and
        // pass.
        const long long size = sqlite3_column_int64(statement.get(), 3);
        if (size < 0 || size > std::numeric_limits<std::int32_t>::max())
            bad(LoadTexts::tr("\"%1\" has the size %2").arg(def.name).arg(size));
        def.size = static_cast<int>(size);
        const long long required = sqlite3_column_int64(statement.get(), 4);
        if (required != 0 && required != 1)
            bad(LoadTexts::tr("\"%1\" has the required flag %2").arg(def.name).arg(required));
        def.required = required == 1;
        m_fields.append(def);
    }
    if (m_fields.isEmpty())
        fail(LoadTexts::tr("the field list is empty"));
}

// integer() and text() use a field's index as the column number, so column i of `rows` has to be
// field i, with the name spelled exactly the same.
void TableFileReader::checkRowsColumns()
{
    SqliteStatement statement = prepare("PRAGMA table_info(\"rows\")");
    QStringList columns;
    for (;;) {
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            failSqlite(LoadTexts::tr("reading the columns of the rows table"));
        columns.append(columnText(statement.get(), 1));
    }
    for (int i = 0; i < m_fields.size(); ++i) {
        if (i >= columns.size())
            fail(LoadTexts::tr("the rows table has no column for field \"%1\"").arg(m_fields[i].name));
        if (columns[i] != m_fields[i].name) {
            fail(LoadTexts::tr("column %1 of the rows table is \"%2\" where field \"%3\" was expected")
                     .arg(i)
                     .arg(columns[i], m_fields[i].name));
        }
    }
    // Every earlier column has matched by now, so the first one too many stands at index
    // m_fields.size().
    if (columns.size() > m_fields.size())
        fail(LoadTexts::tr("the rows table has the column \"%1\", which is no field").arg(columns[m_fields.size()]));
}

void TableFileReader::prepareRows()
{
    // Record order is rowid order; pick a name for the rowid that no field
    // shadows.
    const char *rowid = nullptr;
    for (const char *alias : {"rowid", "_rowid_", "oid"}) {
        bool shadowed = false;
        // A field called "RowID" rules out the first alias, and "_rowid_" is taken instead.
        for (const FieldDef &def : m_fields)
            shadowed = shadowed || def.name.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0;
        if (!shadowed) {
            rowid = alias;
            break;
        }
    }
    if (!rowid)
        fail(LoadTexts::tr("the fields hide the record order (rowid, _rowid_ and oid are all fields)"));
    SqliteStatement count = prepare("SELECT count(*) FROM \"rows\"");
    if (sqlite3_step(count.get()) != SQLITE_ROW)
        failSqlite(LoadTexts::tr("counting the rows"));
    // A total taken beforehand; step() does not consult it and finds the end from SQLite.
    m_rowCount = sqlite3_column_int64(count.get(), 0);

    // The alias is one of the three literals above, so no text from the file gets into the SQL. A
    // `rows` table made WITHOUT ROWID has no such column, and prepare() fails.
    const QByteArray sql = QByteArray("SELECT * FROM \"rows\" ORDER BY ") + rowid;
    m_rows = prepare(sql.constData());
    // Not settled by checkRowsColumns(): table_info leaves out generated columns, while SELECT *
    // returns them.
    if (sqlite3_column_count(m_rows.get()) != m_fields.size())
        fail(LoadTexts::tr("the rows table does not have one column per field"));
}

// Moves to the next row, which ends the life of the views text() gave for the row before. Must not
// be called again after it has returned false, as SQLite would start over from the first row.
bool TableFileReader::step()
{
    const int rc = sqlite3_step(m_rows.get());
    if (rc == SQLITE_ROW) {
        ++m_rowNumber;
        return true;
    }
    if (rc == SQLITE_DONE)
        return false;
    // The count has not moved for the row that failed, hence the + 1.
    failSqlite(LoadTexts::tr("reading row %1").arg(m_rowNumber + 1));
}

// Returns false for no value and then leaves *value untouched. Text that looks like a number is
// refused, not converted.
bool TableFileReader::integer(int field, std::int32_t *value) const
{
    const int type = sqlite3_column_type(m_rows.get(), field);
    if (type == SQLITE_NULL)
        return false;
    if (type != SQLITE_INTEGER)
        failAtValue(field, LoadTexts::tr("expected an integer, found %1").arg(storageName(type)));
    const sqlite3_int64 wide = sqlite3_column_int64(m_rows.get(), field);
    // Tested at full width: 2147483648 is refused here, where the cast below would make it
    // -2147483648.
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        failAtValue(field, LoadTexts::tr("the integer %1 does not fit in 32 bits").arg(wide));
    *value = static_cast<std::int32_t>(wide);
    return true;
}

// Gives a view of SQLite's own bytes, neither copied nor checked as UTF-8. It holds only while
// m_rows stays on this row, so a caller that needs the text longer has to copy it.
bool TableFileReader::text(int field, std::string_view *value) const
{
    const int type = sqlite3_column_type(m_rows.get(), field);
    if (type == SQLITE_NULL)
        return false;
    if (type != SQLITE_TEXT)
        failAtValue(field, LoadTexts::tr("expected text, found %1").arg(storageName(type)));
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_rows.get(), field));
    const int size = sqlite3_column_bytes(m_rows.get(), field);
    // An empty text counts as no value, just like NULL.
    if (!bytes || size <= 0)
        return false;
    *value = std::string_view(bytes, static_cast<std::size_t>(size));
    return true;
}

// Has to be called before the next step(), both because the bytes may be a view from text() and
// because a failure names the current row.
QString TableFileReader::checkedText(int field, std::string_view bytes) const
{
    QString text;
    if (!decodeUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()), &text))
        failAtValue(field, LoadTexts::tr("the text is not valid UTF-8"));
    // An empty answer means the text fits its field; anything else is the reason given for
    // refusing it.
    const QString problem = textWidthProblem(m_fields[field], text);
    if (!problem.isEmpty())
        failAtValue(field, problem);
    return text;
}

} // namespace velmora
