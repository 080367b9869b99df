#pragma once

// Files that never replace another file. A new file is written under a
// temporary name in its target folder and, once complete, linked to its
// final name only if that name is still free; when it was taken meanwhile
// (by another window, another instance, anyone), the next name of its
// naming rule is tried. So an earlier file is never lost, whatever runs
// beside the program.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velmora {

// The names a new file may take, in the order they are tried: the wanted
// name, then the other names given, then the wanted name with "_2", "_3" …
// before its extension.
class FileNaming
{
public:
    // Implicit: a plain file name takes the numbered names after it.
    FileNaming(QString wanted);
    FileNaming(QString wanted, QStringList others);

    const QString &wanted() const { return m_wanted; }
    // Name number `attempt` (0: the wanted name); empty past the last one.
    QString candidate(int attempt) const;

private:
    QString m_wanted;
    QStringList m_others;
};

// "dir/a.csv" with n = 2 gives "dir/a_2.csv"; a name without extension
// gets the number at its end.
QString numberedFileName(const QString &path, int n);

// How a complete file is linked to a name only if the name is free. The
// first works on the usual Linux file systems; the others are the
// fallbacks where it is refused.
enum class PlaceMethod {
    RenameNoReplace, // renameat2 with RENAME_NOREPLACE
    Link,            // link, then unlink of the temporary name
    Reserve,         // the name created exclusively, then renamed over
};
enum class PlaceResult { Placed, Taken, Unsupported, Failed };
// Gives `from` the name `to` by `method` unless `to` exists. On Failed,
// errno holds the reason; `from` is gone only after Placed.
PlaceResult placeNoReplace(const QByteArray &from, const QByteArray &to, PlaceMethod method);

// A new file being written: a temporary file in the folder of the wanted
// name, removed on every path out unless it was placed. Every failure
// throws velmora::Error "Cannot create file "<name>": <reason in words>".
class NewFile
{
public:
    explicit NewFile(const QString &wanted);
    ~NewFile();
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    const QString &temporaryPath() const { return m_temporaryPath; }

    // Appends bytes at the end of the temporary file.
    void write(const char *data, qint64 size);
    // Closes the file (so that a library may write it by its path).
    void closeHandle();

    // Flushes the file to the device and gives it the first free name of
    // `naming`; returns that name.
    QString place(const FileNaming &naming);

    // The error for `name` with the reason for `errorNumber`.
    [[noreturn]] static void fail(const QString &name, int errorNumber);

private:
    QString m_wanted;
    QString m_temporaryPath;
    int m_fd = -1;
    bool m_placed = false;
};

} // namespace velmora
