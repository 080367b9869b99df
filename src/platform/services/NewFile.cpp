#include "NewFile.h"

#include "Error.h"
#include "FileErrors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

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
{
}

FileNaming::FileNaming(QString wanted, QStringList others)
    : m_wanted(std::move(wanted))
    , m_others(std::move(others))
{
}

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

// --- the new file

NewFile::NewFile(const QString &wanted)
    : m_wanted(wanted)
{
    const QFileInfo target(wanted);
    QByteArray pattern = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                                           + QStringLiteral(".XXXXXX"));
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0)
        fail(wanted, errno);
    m_temporaryPath = QFile::decodeName(pattern);
    // The finished file is readable by others, as any file the user saves.
    ::fchmod(m_fd, 0644);
}

NewFile::~NewFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_placed && !m_temporaryPath.isEmpty())
        ::unlink(QFile::encodeName(m_temporaryPath).constData());
}

void NewFile::fail(const QString &name, int errorNumber)
{
    throw Error(QCoreApplication::translate("NewFile", "Cannot create file \"%1\": %2")
                    .arg(name, writeFailureReason(errorNumber)));
}

void NewFile::write(const char *data, qint64 size)
{
    if (m_fd < 0)
        fail(m_wanted, EBADF);
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, static_cast<std::size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(m_wanted, errno);
        }
        data += written;
        size -= written;
    }
}

void NewFile::closeHandle()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    // Some file systems report a failed write only here.
    if (::close(fd) != 0 && errno != EINTR)
        fail(m_wanted, errno);
}

QString NewFile::place(const FileNaming &naming)
{
    const QByteArray from = QFile::encodeName(m_temporaryPath);
    if (m_fd >= 0 && ::fdatasync(m_fd) != 0 && errno != EINVAL)
        fail(m_wanted, errno);
    closeHandle();

    PlaceMethod method = PlaceMethod::RenameNoReplace;
    for (int attempt = 0;; ++attempt) {
        const QString name = naming.candidate(attempt);
        if (name.isEmpty()) {
            throw Error(QCoreApplication::translate("NewFile",
                                                    "Cannot create file \"%1\": every name up to \"%2\" is taken")
                            .arg(naming.wanted(), naming.candidate(attempt - 1)));
        }
        const QByteArray to = QFile::encodeName(name);
        PlaceResult result = placeNoReplace(from, to, method);
        while (result == PlaceResult::Unsupported && method != PlaceMethod::Reserve) {
            method = method == PlaceMethod::RenameNoReplace ? PlaceMethod::Link : PlaceMethod::Reserve;
            result = placeNoReplace(from, to, method);
        }
        switch (result) {
        case PlaceResult::Placed:
            m_placed = true;
            return name;
        case PlaceResult::Taken:
            continue;
        case PlaceResult::Unsupported:
        case PlaceResult::Failed:
            fail(name, errno);
        }
    }
}

} // namespace velmora
