/*
 * Stores a table as an SQLite database and loads one back into memory. Writing first checks the
 * whole content, then fills a temporary database with the field list, the rows and the optional
 * about texts, closes it and moves it over the target. Reading leaves opening and validation to
 * TableFileReader and turns each row it steps through into variants. Empty text and null share one
 * stored form, NULL, so an empty string that is written comes back as a null variant.
 */
#include "TableFile.h"

#include "NarrowText.h"
#include "SqliteHandle.h"
#include "TableFileReader.h"

#include "platform/services/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <filesystem>
#include <limits>

namespace velmora {

namespace {

// Doubling the inner quotes keeps the whole name one identifier: a"b becomes "a""b".
// checkContent() refuses only empty names, names with a NUL and repeated ones, so spaces, quotes
// and SQL keywords do arrive here.
QString quotedIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Looks at the held type, because toLongLong() would also accept text such as "12" or a real
// number.
bool isIntegerVariant(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

// Writes one table file; every failure throws Error naming the final path.
class TableFileWriter
{
public:
    // Content and about texts are held by reference, so both must outlive the writer;
    // writeTableFile() uses it within a single statement.
    TableFileWriter(const QString &path, const TableContent &content, const TableAbout &about)
        : m_path(QFileInfo(path).absoluteFilePath())
        , m_content(content)
        , m_about(about)
    { }

    // The checks run before any file is created, and the database must be complete and closed
    // before the rename puts it in place.
    void write()
    {
        checkContent();
        // The temporary file lives beside the target so that the rename
        // stays within one file system; it is removed on every failure.
        const QFileInfo target(m_path);
        // QTemporaryFile replaces the X characters with a unique ending, so writers for the same
        // target do not share a file. For a target named stock.db the pattern is
        // ".stock.db.XXXXXX".
        QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                                 + QStringLiteral(".XXXXXX"));
        if (!temporary.open())
            fail(temporary.errorString());
        // The real name exists only once open() has succeeded, so it is fetched here and not
        // earlier.
        const QString temporaryPath = temporary.fileName();
        // QTemporaryFile creates its file for the owner alone, and a rename keeps the mode.
        // Without this step other users could not read the finished table.
        temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                 | QFileDevice::ReadOther);
        // Closing keeps the file on disk; SQLite then opens the same, still empty, file by name.
        temporary.close();

        writeDatabase(temporaryPath);

        std::error_code error;
        // The rename replaces an existing target in one step. The overload with an error code
        // reports failure without throwing its own exception type, so fail() can turn it into an
        // Error.
        std::filesystem::rename(QFile::encodeName(temporaryPath).toStdString(), QFile::encodeName(m_path).toStdString(),
                                error);
        if (error)
            fail(QString::fromStdString(error.message()));
        temporary.setAutoRemove(false); // it is the table file now
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        throw Error(QStringLiteral("Cannot write table file \"%1\": %2").arg(m_path, what));
    }

    // Finds bad content up front, in terms of rows and fields. The write methods rely on it: they
    // index values by field and cast integers without further tests.
    void checkContent() const
    {
        const FieldDefs &fields = m_content.fields;
        if (fields.isEmpty())
            fail(QStringLiteral("a table file needs at least one field"));
        QSet<QString> names;
        for (const FieldDef &def : fields) {
            // The SQL text is passed as a C string, so a NUL inside a name would end the statement
            // early.
            if (def.name.isEmpty() || def.name.contains(QChar(0)))
                fail(QStringLiteral("field name \"%1\" is not valid").arg(def.name));
            // Names are compared without regard to case, since SQLite treats "Code" and "CODE" as
            // the same column and readFields() applies the same rule.
            if (names.contains(def.name.toCaseFolded()))
                fail(QStringLiteral("field name \"%1\" is used twice").arg(def.name));
            names.insert(def.name.toCaseFolded());
            if (def.size < 0)
                fail(QStringLiteral("field \"%1\" has the size %2").arg(def.name).arg(def.size));
        }
        QSet<QString> keys;
        for (const auto &about : m_about) {
            // About keys are compared exactly, as the primary key does by default, so "Rule" and
            // "rule" may both appear.
            if (about.first.isEmpty() || keys.contains(about.first))
                fail(QStringLiteral("about key \"%1\" is empty or used twice").arg(about.first));
            keys.insert(about.first);
        }
        for (std::size_t row = 0; row < m_content.rows.size(); ++row) {
            const auto &values = m_content.rows[row];
            // The count must match exactly, because writeRows() fetches one value per field by
            // index.
            if (values.size() != static_cast<std::size_t>(fields.size()))
                fail(QStringLiteral("row %1 has %2 values for %3 fields")
                         .arg(row + 1)
                         .arg(values.size())
                         .arg(fields.size()));
            for (int field = 0; field < fields.size(); ++field)
                checkValue(row, fields[field], values[static_cast<std::size_t>(field)]);
        }
    }

    void checkValue(std::size_t row, const FieldDef &def, const QVariant &value) const
    {
        // Null is accepted for every type, and the required flag plays no part in it.
        if (value.isNull())
            return;
        const auto bad = [&](const QString &what) {
            fail(QStringLiteral("row %1, field \"%2\": %3").arg(row + 1).arg(def.name, what));
        };
        if (def.type == FieldType::Integer) {
            bool ok = false;
            const qlonglong integer = value.toLongLong(&ok);
            // The type test comes on top of the conversion: the text "12" converts but is refused.
            // The range test lets 2147483647 through and stops 2147483648.
            if (!isIntegerVariant(value) || !ok || integer < std::numeric_limits<std::int32_t>::min()
                || integer > std::numeric_limits<std::int32_t>::max())
                bad(QStringLiteral("\"%1\" is not a 32-bit integer").arg(value.toString()));
            return;
        }
        if (value.metaType().id() != QMetaType::QString)
            bad(QStringLiteral("expected text"));
        // TableFileReader::checkedText() applies the same width check, so text accepted here is
        // not turned down for its width on loading.
        const QString problem = textWidthProblem(def, value.toString());
        if (!problem.isEmpty())
            bad(problem);
    }

    void exec(sqlite3 *db, const QString &sql) const
    {
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(QString::fromUtf8(sqlite3_errmsg(db)));
    }

    // The raw statement gets its owner before the result is tested, so it is released when fail()
    // throws. SQLite can also report success with no statement, when the text holds no SQL, hence
    // the second test.
    SqliteStatement prepare(sqlite3 *db, const QString &sql) const
    {
        sqlite3_stmt *raw = nullptr;
        const int rc = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &raw, nullptr);
        SqliteStatement statement(raw);
        if (rc != SQLITE_OK || !statement)
            fail(QString::fromUtf8(sqlite3_errmsg(db)));
        return statement;
    }

    // Runs an INSERT to its end and readies it for the next row. SQLite refuses new bindings on a
    // statement that has been stepped and not reset, and clearing them keeps one row's values out
    // of the next.
    void stepDone(sqlite3 *db, sqlite3_stmt *statement) const
    {
        if (sqlite3_step(statement) != SQLITE_DONE)
            fail(QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

    void writeDatabase(const QString &file) const
    {
        sqlite3 *raw = nullptr;
        const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite usually returns a handle even when opening fails, and its message is read from
        // that handle. A null handle means memory ran out, so there the message is fixed.
        SqliteDatabase db(raw);
        if (rc != SQLITE_OK || !db)
            fail(db ? QString::fromUtf8(sqlite3_errmsg(db.get())) : QStringLiteral("out of memory"));

        // Without a journal SQLite cannot roll back, but a failed build is discarded together with
        // the temporary file. It also means no journal file appears beside the target.
        exec(db.get(), QStringLiteral("PRAGMA journal_mode = OFF"));
        exec(db.get(), QStringLiteral("PRAGMA application_id = %1").arg(kTableFileApplicationId));
        exec(db.get(), QStringLiteral("PRAGMA user_version = %1").arg(kTableFileVersion));
        // One transaction spans all inserts; otherwise each INSERT would be committed by itself,
        // which is far slower.
        exec(db.get(), QStringLiteral("BEGIN"));
        exec(db.get(),
             QStringLiteral("CREATE TABLE fields(position INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                            "type TEXT NOT NULL, size INTEGER NOT NULL, required INTEGER NOT NULL)"));
        writeFields(db.get());
        writeRows(db.get());
        writeAbout(db.get());
        exec(db.get(), QStringLiteral("COMMIT"));

        // Taken out of its owner so that the result of closing can be checked. sqlite3_close()
        // leaves the handle valid when it refuses, so the reason can still be read before
        // sqlite3_close_v2() disposes of it.
        sqlite3 *closing = db.release();
        if (sqlite3_close(closing) != SQLITE_OK) {
            const QString reason = QString::fromUtf8(sqlite3_errmsg(closing));
            sqlite3_close_v2(closing);
            fail(reason);
        }
    }

    void writeFields(sqlite3 *db) const
    {
        SqliteStatement insert = prepare(db, QStringLiteral("INSERT INTO fields VALUES (?1, ?2, ?3, ?4, ?5)"));
        for (int i = 0; i < m_content.fields.size(); ++i) {
            const FieldDef &def = m_content.fields[i];
            const QByteArray name = def.name.toUtf8();
            const QByteArray type = fieldTypeName(def.type).toUtf8();
            // Positions start at 0 and have no gaps, exactly what readFields() demands.
            sqlite3_bind_int(insert.get(), 1, i);
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which matters because the array is
            // gone at the end of the iteration.
            sqlite3_bind_text(insert.get(), 2, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert.get(), 3, type.constData(), static_cast<int>(type.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(insert.get(), 4, def.size);
            sqlite3_bind_int(insert.get(), 5, def.required ? 1 : 0);
            stepDone(db, insert.get());
        }
    }

    void writeRows(sqlite3 *db) const
    {
        QStringList columns;
        QStringList parameters;
        for (const FieldDef &def : m_content.fields) {
            // Columns follow field order and carry the field names unchanged, as
            // checkRowsColumns() expects. An integer field ID and a text field Name give "ID"
            // INTEGER, "Name" TEXT and two parameters.
            columns.append(quotedIdentifier(def.name)
                           + (def.type == FieldType::Integer ? QStringLiteral(" INTEGER") : QStringLiteral(" TEXT")));
            parameters.append(QStringLiteral("?"));
        }
        exec(db, QStringLiteral("CREATE TABLE \"rows\"(%1)").arg(columns.join(QStringLiteral(", "))));
        SqliteStatement insert = prepare(
            db, QStringLiteral("INSERT INTO \"rows\" VALUES (%1)").arg(parameters.join(QStringLiteral(", "))));
        // Rows are inserted in record order, so their rowids ascend in that order, and the reader
        // sorts by rowid to restore it.
        for (const auto &values : m_content.rows) {
            for (int field = 0; field < m_content.fields.size(); ++field) {
                const QVariant &value = values[static_cast<std::size_t>(field)];
                const int parameter = field + 1;
                // A variant holding an empty QString need not be null itself, so it is tested
                // separately. SQLite numbers parameters from 1, hence the offset from the field
                // index.
                if (value.isNull() || (value.metaType().id() == QMetaType::QString && value.toString().isEmpty())) {
                    sqlite3_bind_null(insert.get(), parameter);
                } else if (m_content.fields[field].type == FieldType::Integer) {
                    sqlite3_bind_int64(insert.get(), parameter, value.toLongLong());
                } else {
                    const QByteArray text = value.toString().toUtf8();
                    sqlite3_bind_text(insert.get(), parameter, text.constData(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT);
                }
            }
            stepDone(db, insert.get());
        }
    }

    void writeAbout(sqlite3 *db) const
    {
        // With nothing to tell, no table is created, and TableFileReader::about() answers with an
        // empty list.
        if (m_about.empty())
            return;
        exec(db, QStringLiteral("CREATE TABLE about(key TEXT PRIMARY KEY, value TEXT)"));
        SqliteStatement insert = prepare(db, QStringLiteral("INSERT INTO about VALUES (?1, ?2)"));
        for (const auto &[key, value] : m_about) {
            const QByteArray keyText = key.toUtf8();
            const QByteArray valueText = value.toUtf8();
            sqlite3_bind_text(insert.get(), 1, keyText.constData(), static_cast<int>(keyText.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert.get(), 2, valueText.constData(), static_cast<int>(valueText.size()),
                              SQLITE_TRANSIENT);
            stepDone(db, insert.get());
        }
    }

    QString m_path;
    const TableContent &m_content;
    const TableAbout &m_about;
};

} // namespace

void writeTableFile(const QString &path, const TableContent &content, const TableAbout &about)
{
    TableFileWriter(path, content, about).write();
}

TableContent readTableFile(const QString &path)
{
    // The constructor has validated header, field list and columns by the time it returns, or has
    // thrown LoadError.
    TableFileReader reader(path);
    TableContent content;
    content.fields = reader.fields();
    const int fieldCount = static_cast<int>(content.fields.size());
    while (reader.step()) {
        // The variants start as null and stay so wherever integer() or text() returns false.
        std::vector<QVariant> values(static_cast<std::size_t>(fieldCount));
        for (int field = 0; field < fieldCount; ++field) {
            QVariant &value = values[static_cast<std::size_t>(field)];
            if (content.fields[field].type == FieldType::Integer) {
                std::int32_t integer = 0;
                if (reader.integer(field, &integer))
                    value = integer;
            } else {
                std::string_view bytes;
                // The bytes belong to SQLite and last only until the next step, so they are
                // decoded into a QString of their own at once.
                if (reader.text(field, &bytes))
                    value = reader.checkedText(field, bytes);
            }
        }
        content.rows.push_back(std::move(values));
    }
    return content;
}

// The reader's constructor runs all its checks first, so a file with a broken field list throws
// even if its about table is readable.
TableAbout readTableAbout(const QString &path)
{
    return TableFileReader(path).about();
}

} // namespace velmora
