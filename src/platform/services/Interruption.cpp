/*
 * Ends the process at once on a termination signal when no temporary output is open, and otherwise
 * when the last one closes. The handler and temporaryOutputClosed() share two atomics, the count
 * of open outputs and the last signal; the one that finds a signal with no output left raises it
 * again. The start time noted at installation is the default age limit for clearing leftover
 * files.
 */
#include "Interruption.h"

#include "FileNames.h"

#include <QDir>
#include <QRegularExpression>

#include <atomic>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

std::atomic<int> g_liveOutputs{0};
std::atomic<int> g_signal{0};
QDateTime g_started;

void endBySignal(int signalNumber)
{
    // Without the default action restored first, raise() would only lead back to onInterruption.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

extern "C" void onInterruption(int signalNumber)
{
    // Only async-signal-safe calls here.
    g_signal.store(signalNumber);
    // Read after the signal is stored, while temporaryOutputClosed() lowers the count before it
    // reads the signal: in this order at least one of them sees the other's change.
    if (g_liveOutputs.load() == 0)
        endBySignal(signalNumber);
}

} // namespace

void installInterruptionHandlers()
{
    if (!g_started.isValid())
        g_started = QDateTime::currentDateTimeUtc();
    struct sigaction action = {};
    action.sa_handler = onInterruption;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted go on after the handler, so a noted signal does not make
    // them fail with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signalNumber, &action, nullptr);
}

bool interruptionRequested()
{
    return g_signal.load() != 0;
}

void temporaryOutputOpened()
{
    g_liveOutputs.fetch_add(1);
}

void temporaryOutputClosed()
{
    // The count falls first: a signal arriving after it ends the process
    // by itself, one arriving before it is seen here.
    if (g_liveOutputs.fetch_sub(1) == 1) {
        const int signalNumber = g_signal.load();
        if (signalNumber != 0)
            endBySignal(signalNumber);
    }
}

bool isPartialFileName(const QString &fileName)
{
    // Matches ".a.csv.Ab12Cd.velmora-partial"; a name without the leading dot or the six letters
    // or digits is left alone.
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}")
                                            + QRegularExpression::escape(QLatin1String(kPartialSuffix))
                                            + QStringLiteral("$"));
    return pattern.match(fileName).hasMatch();
}

int removeStalePartialFiles(const QStringList &folders, const QDateTime &before)
{
    const QDateTime limit = before.isValid() ? before
        : g_started.isValid()                ? g_started
                                             : QDateTime::currentDateTimeUtc();
    int removed = 0;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        // Hidden is needed because the temporary names begin with a dot.
        const QStringList names = dir.entryList({QStringLiteral("*") + QLatin1String(kPartialSuffix)},
                                                QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        for (const QString &name : names) {
            if (!isPartialFileName(name))
                continue;
            const QByteArray path = nativeFileName(dir.filePath(name));
            struct stat status = {};
            // lstat looks at the entry itself, so a link put there since the listing is skipped
            // rather than followed.
            if (::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::getuid())
                continue;
            // Whole milliseconds, the unit of QDateTime: 5 s and 1999999 ns give 5001. A file
            // written in the same millisecond as the limit is kept.
            const qint64 written = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
            if (QDateTime::fromMSecsSinceEpoch(written, Qt::UTC) >= limit)
                continue; // being written by a process that started after this one
            if (::unlink(path.constData()) == 0)
                ++removed;
        }
    }
    return removed;
}

} // namespace velmora
