// Writes a few small, valid table files into the folder given: the start
// of the fuzzer's corpus. Some carry the optional `about` table (where a
// table comes from), which loading ignores; the others lack it.

#include "platform/table/TableFile.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

using namespace velmora;

namespace {

// Copies `from` to `to` and adds an `about` table to the copy.
void writeWithAbout(const QString &from, const QString &to, const char *rows)
{
    // QFile::copy never overwrites, so a copy left by an earlier run has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy " + from.toStdString());
    sqlite3 *db = nullptr;
    int rc = sqlite3_open(QFile::encodeName(to).constData(), &db);
    // rows is appended as raw SQL and sqlite3_exec runs the statements in turn, so it must hold
    // complete statements that fit the two columns.
    const std::string sql = std::string("CREATE TABLE about(key TEXT PRIMARY KEY, value TEXT);") + rows;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    // The message belongs to the handle, so it is copied before the close. sqlite3_open can return
    // an error together with a handle, which is why closing comes before the check; db is null
    // only when the handle could not be allocated.
    const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error(to.toStdString() + ": " + message);
}

} // namespace

int main(int argc, char **argv)
{
    // Exit status 2 means wrong usage, 1 a file that could not be made.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    TableContent letters;
    letters.fields = {{QStringLiteral("NUM"), FieldType::Integer, 0, true},
                      {QStringLiteral("SORANO"), FieldType::Integer, 0, true},
                      {QStringLiteral("HARF"), FieldType::WideText, 1, true}};
    // One row per character, numbered from 1, seven to a SORANO: i = 0 to 6 gives 1, 7 to 13 gives
    // 2, and the last five of the 19 characters give 3.
    const QString text = QStringLiteral("بسماللهالرحمنالرحيم");
    for (int i = 0; i < text.size(); ++i)
        letters.rows.push_back({i + 1, 1 + i / 7, QString(text[i])});

    TableContent suras;
    suras.fields = {{QStringLiteral("SoraNo"), FieldType::Integer, 0, true},
                    {QStringLiteral("Name"), FieldType::WideText, 25, true},
                    {QStringLiteral("LieuNouzoul"), FieldType::NarrowText, 1, true},
                    {QStringLiteral("Text"), FieldType::WideMemo, 0, false}};
    // The rows cover nulls in text fields and the lowest 32-bit integer, written as a subtraction
    // because 2147483648 does not fit in an int.
    suras.rows = {{1, QStringLiteral("الفاتحة"), QStringLiteral("M"), QStringLiteral("بسم الله")},
                  {2, QStringLiteral("البقرة"), QStringLiteral("D"), QVariant()},
                  {-2147483647 - 1, QVariant(), QVariant(), QStringLiteral("x")}};

    // A table with one field and no records.
    TableContent empty;
    empty.fields = {{QStringLiteral("A00"), FieldType::Integer, 0, true}};

    // The plain files come first because the about copies are made from them. A failure stops the
    // rest, and files already written stay.
    try {
        writeTableFile(folder.filePath(QStringLiteral("letters.cds")), letters);
        writeTableFile(folder.filePath(QStringLiteral("suras.cds")), suras);
        writeTableFile(folder.filePath(QStringLiteral("empty.cds")), empty);
        writeWithAbout(folder.filePath(QStringLiteral("suras.cds")), folder.filePath(QStringLiteral("suras-about.cds")),
                       "INSERT INTO about VALUES ('profile', 'tanzil'), ('source', 'quran-simple-clean 1.1'),"
                       " ('sha256', '0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef'),"
                       " ('builder', '1.10'), ('notice', 'بسم الله'), ('empty', NULL);");
        writeWithAbout(folder.filePath(QStringLiteral("letters.cds")),
                       folder.filePath(QStringLiteral("letters-about.cds")),
                       "INSERT INTO about VALUES ('profile', 'madina');");
        writeWithAbout(folder.filePath(QStringLiteral("empty.cds")), folder.filePath(QStringLiteral("empty-about.cds")),
                       "");
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
