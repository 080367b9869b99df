#include "NewFile.h"

#include "Error.h"
#include "FileErrors.h"
#include "FileNames.h"
#include "Interruption.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

// The temporary file as a device: unbuffered, so that a failed write is
// reported by the write that failed, with the system's reason in words.
class DescriptorDevice final : public QIODevice
{
public:
    explicit DescriptorDevice(int fd)
        : m_fd(fd)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // The system's reason for the first write that failed, 0 when none did.
    int failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        qint64 done = 0;
        while (done < size) {
            const ssize_t written = ::write(m_fd, data + done, static_cast<std::size_t>(size - done));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                if (m_failure == 0)
                    m_failure = errno;
                setErrorString(writeFailureReason(errno));
                return -1;
            }
            done += written;
        }
        return done;
    }

private:
    int m_fd;
    int m_failure = 0;
};

namespace {

// "_2" up to this number; a folder holding them all is not a folder to
// export into.
constexpr int kLastNumber = 9999;

bool isUnsupported(int errorNumber)
{
    return errorNumber == EINVAL || errorNumber == ENOSYS || errorNumber == EOPNOTSUPP || errorNumber == ENOTSUP;
}

} // namespace

// --- names

FileNaming::FileNaming(QString wanted)
    : m_wanted(std::move(wanted))
{ }

FileNaming::FileNaming(QString wanted, QStringList others)
    : m_wanted(std::move(wanted))
    , m_others(std::move(others))
{ }

QString FileNaming::candidate(int attempt) const
{
    if (attempt == 0)
        return m_wanted;
    if (attempt <= m_others.size())
        return m_others[attempt - 1];
    const int number = attempt - static_cast<int>(m_others.size()) + 1;
    return number <= kLastNumber ? numberedFileName(m_wanted, number) : QString();
}

QString numberedFileName(const QString &path, int n)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot that opens the file's name (".hidden") starts no extension.
    const bool hasExtension = dot > slash + 1;
    const QString suffix = QStringLiteral("_%1").arg(n);
    return hasExtension ? path.left(dot) + suffix + path.mid(dot) : path + suffix;
}

// --- placing

PlaceResult placeNoReplace(const QByteArray &from, const QByteArray &to, PlaceMethod method)
{
    switch (method) {
    case PlaceMethod::RenameNoReplace:
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return PlaceResult::Placed;
        if (errno == EEXIST)
            return PlaceResult::Taken;
        return isUnsupported(errno) ? PlaceResult::Unsupported : PlaceResult::Failed;
    case PlaceMethod::Link:
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData()); // a leftover second name would do no harm
            return PlaceResult::Placed;
        }
        if (errno == EEXIST)
            return PlaceResult::Taken;
        // File systems without hard links refuse with EPERM.
        return isUnsupported(errno) || errno == EPERM ? PlaceResult::Unsupported : PlaceResult::Failed;
    case PlaceMethod::Reserve: {
        // The empty file reserves the name: anyone else placing a file the
        // same way finds it taken; the complete file then replaces only it.
        const int fd = ::open(to.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0)
            return errno == EEXIST ? PlaceResult::Taken : PlaceResult::Failed;
        ::close(fd);
        if (std::rename(from.constData(), to.constData()) == 0)
            return PlaceResult::Placed;
        const int reason = errno;
        ::unlink(to.constData());
        errno = reason;
        return PlaceResult::Failed;
    }
    }
    errno = EINVAL;
    return PlaceResult::Failed;
}

// --- the placement rules

OutputPlacement::OutputPlacement(FileNaming naming)
    : OutputPlacement(std::move(naming), Rule::NextFreeName)
{ }

OutputPlacement::OutputPlacement(FileNaming naming, Rule rule)
    : m_naming(std::move(naming))
    , m_rule(rule)
{ }

OutputPlacement OutputPlacement::explicitName(const QString &name, bool noClobber)
{
    return OutputPlacement(FileNaming(name, {}), noClobber ? Rule::NoClobber : Rule::Replace);
}

namespace {

// What a name on the command line holds, when it is not a regular file
// that may be replaced: "a symbolic link", "a folder"… Empty for a free
// name or a regular file.
QString refusedKind(mode_t mode)
{
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO (named pipe)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QString();
}

// The command line's words: the tool that states this rule prints them as
// they are, in English like the rest of its messages.
[[noreturn]] void refuse(const QString &name, const QString &why)
{
    throw Error(QStringLiteral("Not written: \"%1\" %2").arg(name, why));
}

} // namespace

void OutputPlacement::checkTarget() const
{
    if (m_rule == Rule::NextFreeName)
        return;
    struct stat status = {};
    if (::lstat(nativeFileName(wanted()).constData(), &status) != 0)
        return; // a free name; a folder that is missing shows when the file is created
    const QString kind = refusedKind(status.st_mode);
    if (!kind.isEmpty())
        refuse(wanted(), QStringLiteral("is %1, which is never replaced").arg(kind));
    if (m_rule == Rule::NoClobber)
        refuse(wanted(), QStringLiteral("exists and is left as it is (--no-clobber)"));
}

QString OutputPlacement::place(const QByteArray &temporary) const
{
    return m_rule == Rule::NextFreeName ? placeNextFree(temporary) : placeNamed(temporary);
}

QString OutputPlacement::placeNextFree(const QByteArray &from) const
{
    PlaceMethod method = PlaceMethod::RenameNoReplace;
    for (int attempt = 0;; ++attempt) {
        const QString name = m_naming.candidate(attempt);
        if (name.isEmpty()) {
            throw Error(
                QCoreApplication::translate("NewFile", "Cannot create file \"%1\": every name up to \"%2\" is taken")
                    .arg(m_naming.wanted(), m_naming.candidate(attempt - 1)));
        }
        const QByteArray to = nativeFileName(name);
        PlaceResult result = placeNoReplace(from, to, method);
        while (result == PlaceResult::Unsupported && method != PlaceMethod::Reserve) {
            method = method == PlaceMethod::RenameNoReplace ? PlaceMethod::Link : PlaceMethod::Reserve;
            result = placeNoReplace(from, to, method);
        }
        switch (result) {
        case PlaceResult::Placed: return name;
        case PlaceResult::Taken: continue;
        case PlaceResult::Unsupported:
        case PlaceResult::Failed: NewFile::fail(name, errno);
        }
    }
}

QString OutputPlacement::placeNamed(const QByteArray &from) const
{
    // Looked at again now: the name may have changed while the file was
    // written.
    checkTarget();
    const QByteArray to = nativeFileName(wanted());
    struct stat status = {};
    if (::lstat(to.constData(), &status) == 0)
        ::chmod(from.constData(), status.st_mode & 07777); // the replaced file's permissions stay
    if (m_rule == Rule::NoClobber) {
        // Linked only if the name is still free, as the window's exports.
        PlaceMethod method = PlaceMethod::RenameNoReplace;
        PlaceResult result = placeNoReplace(from, to, method);
        while (result == PlaceResult::Unsupported && method != PlaceMethod::Reserve) {
            method = method == PlaceMethod::RenameNoReplace ? PlaceMethod::Link : PlaceMethod::Reserve;
            result = placeNoReplace(from, to, method);
        }
        if (result == PlaceResult::Taken)
            refuse(wanted(), QStringLiteral("exists and is left as it is (--no-clobber)"));
        if (result != PlaceResult::Placed)
            NewFile::fail(wanted(), errno);
        return wanted();
    }
    // rename() replaces a regular file in one step: a reader sees the old
    // file or the new one, never a part.
    if (std::rename(from.constData(), to.constData()) != 0)
        NewFile::fail(wanted(), errno);
    return wanted();
}

// --- the new file

NewFile::NewFile(OutputPlacement placement)
    : m_placement(std::move(placement))
{
    m_placement.checkTarget();
    const QFileInfo target(m_placement.wanted());
    const QByteArray suffix(kPartialSuffix);
    QByteArray pattern = nativeFileName(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                                        + QStringLiteral(".XXXXXX"))
        + suffix;
    m_fd = ::mkostemps(pattern.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (m_fd < 0)
        fail(m_placement.wanted(), errno);
    temporaryOutputOpened();
    m_nativePath = pattern;
    m_temporaryPath = fileNameFromNative(pattern);
    // The finished file is readable by others, as any file the user saves.
    ::fchmod(m_fd, 0644);
}

NewFile::~NewFile()
{
    m_device.reset();
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_nativePath.isEmpty())
        return;
    if (!m_placed)
        ::unlink(m_nativePath.constData());
    // Last: a signal that came during the write ends the process here.
    temporaryOutputClosed();
}

void NewFile::fail(const QString &name, int errorNumber)
{
    throw Error(QCoreApplication::translate("NewFile", "Cannot create file \"%1\": %2")
                    .arg(name, writeFailureReason(errorNumber)));
}

QIODevice &NewFile::device()
{
    if (m_fd < 0)
        fail(m_placement.wanted(), EBADF);
    if (!m_device) {
        m_device = std::make_unique<DescriptorDevice>(m_fd);
        m_device->setObjectName(m_placement.wanted());
    }
    return *m_device;
}

void NewFile::write(const char *data, qint64 size)
{
    if (m_fd < 0)
        fail(m_placement.wanted(), EBADF);
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, static_cast<std::size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(m_placement.wanted(), errno);
        }
        data += written;
        size -= written;
    }
}

void NewFile::closeHandle()
{
    m_device.reset();
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    // Some file systems report a failed write only here.
    if (::close(fd) != 0 && errno != EINTR)
        fail(m_placement.wanted(), errno);
}

QString NewFile::place()
{
    // A writer that does not look at what its writes return (an image or
    // SVG writer) still does not get a partial file placed.
    if (m_device && m_device->failure() != 0)
        fail(m_placement.wanted(), m_device->failure());
    if (m_fd >= 0 && ::fdatasync(m_fd) != 0 && errno != EINVAL)
        fail(m_placement.wanted(), errno);
    closeHandle();
    if (interruptionRequested())
        throw OutputInterrupted();
    const QString name = m_placement.place(m_nativePath);
    m_placed = true;
    return name;
}

void writeAll(QIODevice &out, const char *data, qint64 size)
{
    if (out.write(data, size) == size)
        return;
    throw Error(
        QCoreApplication::translate("NewFile", "Cannot write \"%1\": %2").arg(out.objectName(), out.errorString()));
}

} // namespace velmora
