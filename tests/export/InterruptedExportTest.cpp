// An export stopped by a signal in the middle of writing its file: SIGTERM
// leaves nothing; SIGKILL, which no program can catch, leaves a partial
// file that the next start removes.

#include "platform/services/Interruption.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

namespace velmora::test {
namespace {

struct SignalCase
{
    const char *name;
    int signalNumber;
    bool leavesPartialFile;
};

class InterruptedExportTest : public ::testing::TestWithParam<SignalCase>
{ };

TEST_P(InterruptedExportTest, LeavesNoPartialFileAfterTheNextStart)
{
    QTemporaryDir dir;
    const QString out = dir.path() + QStringLiteral("/Data/Out");
    ASSERT_TRUE(QDir().mkpath(out));

    // Given an export of 20,000 records that is writing its file
    QProcess process;
    process.start(QStringLiteral(VELMORA_EXPORT_RACE_HELPER),
                  {dir.path(), QStringLiteral("interrupted"), QStringLiteral("20000")});
    ASSERT_TRUE(process.waitForReadyRead(60000)) << process.readAllStandardError().toStdString();
    ASSERT_EQ(process.readAllStandardOutput().trimmed(), QByteArray("writing"));
    const QStringList whileWriting = QDir(out).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(whileWriting.size(), 1);
    EXPECT_TRUE(isPartialFileName(whileWriting.first())) << whileWriting.first().toStdString();

    // When the signal comes
    ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), GetParam().signalNumber), 0);
    ASSERT_TRUE(process.waitForFinished(60000));

    // Then the process ends by that signal, without a file of its own
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << process.readAllStandardError().toStdString();
    const QStringList left = QDir(out).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left.size(), GetParam().leavesPartialFile ? 1 : 0) << left.join(u' ').toStdString();

    // and what it could not remove goes at the next start (this process
    // stands for it: it began before the file was last written, so it is
    // told the time of now).
    EXPECT_EQ(removeStalePartialFiles({out}, QDateTime::currentDateTimeUtc().addSecs(1)), left.size());
    EXPECT_TRUE(QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

const SignalCase kSignals[] = {
    {"Term", SIGTERM, false},
    {"Int", SIGINT, false},
    {"Hup", SIGHUP, false},
    {"Kill", SIGKILL, true},
};

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedExportTest, ::testing::ValuesIn(kSignals),
                         [](const auto &param) { return std::string(param.param.name); });

} // namespace
} // namespace velmora::test
