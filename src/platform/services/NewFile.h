#pragma once

// Where every output file of the program is placed. A new file is written
// under a temporary name in its target folder (".<name>.XXXXXX.velmora-
// partial", the X's unpredictable, created exclusively) and, once
// complete, given its name by one of two rules:
// - the window's exports never replace anything: the name is linked only
//   if it is still free; when it was taken meanwhile (by another window,
//   another instance, anyone), the next name of its naming rule is tried;
// - an output named on the command line replaces a regular file of that
//   name atomically (a rename), or with "no clobber" leaves it and fails;
//   a symbolic link, a device, a FIFO, a socket or a folder is refused,
//   never replaced.
// So no reader ever sees a partial file, and a failed or interrupted
// write leaves none behind.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>

namespace velmora {

class DescriptorDevice;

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

// The rule that gives a complete file its name.
class OutputPlacement
{
public:
    enum class Rule {
        NextFreeName, // the window's exports
        Replace,      // a named regular file is replaced atomically
        NoClobber,    // an existing name is left alone and the output fails
    };

    // The window's rule over the names of `naming`. Implicit, so that a
    // naming or a plain file name places a file this way.
    OutputPlacement(FileNaming naming);
    OutputPlacement(const QString &wanted)
        : OutputPlacement(FileNaming(wanted))
    { }
    OutputPlacement(const char *wanted)
        : OutputPlacement(FileNaming(QString::fromUtf8(wanted)))
    { }
    // The command line's rule for the file `name`.
    static OutputPlacement explicitName(const QString &name, bool noClobber);

    Rule rule() const { return m_rule; }
    const QString &wanted() const { return m_naming.wanted(); }
    const FileNaming &naming() const { return m_naming; }

    // For the command line's rule, before any work is done: throws Error
    // when the name is a link, a device, a FIFO, a socket or a folder, or
    // an existing file under NoClobber. The window's rule accepts any name.
    void checkTarget() const;

    // Gives the complete file `temporary` its name by the rule; returns the
    // name. Failures throw Error naming the file and the reason.
    QString place(const QByteArray &temporary) const;

private:
    OutputPlacement(FileNaming naming, Rule rule);
    QString placeNextFree(const QByteArray &temporary) const;
    QString placeNamed(const QByteArray &temporary) const;

    FileNaming m_naming;
    Rule m_rule = Rule::NextFreeName;
};

// A new file being written: a temporary file in the folder of the wanted
// name, removed on every path out unless it was placed. Every failure
// throws velmora::Error "Cannot create file "<name>": <reason in words>".
class NewFile
{
public:
    explicit NewFile(OutputPlacement placement);
    ~NewFile();
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    const QString &temporaryPath() const { return m_temporaryPath; }
    const QByteArray &nativeTemporaryPath() const { return m_nativePath; }

    // The temporary file as an unbuffered device for writers, named (its
    // objectName) after the wanted file; a failed write gives the system's
    // reason in words as its errorString.
    QIODevice &device();
    // Appends bytes at the end of the temporary file.
    void write(const char *data, qint64 size);
    // Closes the file (so that a library may write it by its path).
    void closeHandle();

    // Flushes the file to the device and gives it its name by the
    // placement's rule; returns that name. When the process was asked to
    // end meanwhile, nothing is placed and OutputInterrupted is thrown.
    QString place();

    // The error for `name` with the reason for `errorNumber`.
    [[noreturn]] static void fail(const QString &name, int errorNumber);

private:
    OutputPlacement m_placement;
    QString m_temporaryPath;
    QByteArray m_nativePath;
    int m_fd = -1;
    std::unique_ptr<DescriptorDevice> m_device;
    bool m_placed = false;
};

// Writes all of `size` bytes to `out`, or throws Error "Cannot write
// "<the device's objectName>": <its errorString>".
void writeAll(QIODevice &out, const char *data, qint64 size);

// Thrown by NewFile::place when a signal asked the process to end: the
// temporary file is removed and nothing is placed.
class OutputInterrupted : public std::exception
{
public:
    const char *what() const noexcept override { return "The output was interrupted"; }
};

} // namespace velmora
