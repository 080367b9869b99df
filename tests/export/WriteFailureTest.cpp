// Every writer, made to fail for real while writing: the message names the
// file and gives the reason in words, and nothing is left behind.

#include "ExportTestSupport.h"

#include "export/CsvWriter.h"
#include "export/ExcelWriter.h"
#include "export/ExportToExcel.h"
#include "platform/services/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace velmora::test {
namespace {

// The lambdas give the three savers one argument order: SaveToCSVFile and SaveToExcelFile take the
// file first, ExportToExcel the table.
struct Writer
{
    // Becomes the suffix of the test's name, so it must be unique in kWriters and hold just
    // letters, digits or underscores.
    const char *name;
    std::function<void(Table &, const QString &)> write;
    const char *fileName;
};

const Writer kWriters[] = {
    {"Csv", [](Table &t, const QString &f) { SaveToCSVFile(f, t); }, "x.csv"},
    {"SpreadsheetByValueArray", [](Table &t, const QString &f) { SaveToExcelFile(f, t); }, "x.xlsx"},
    {"SpreadsheetByCells", [](Table &t, const QString &f) { ExportToExcel(t, f); }, "x.xls"},
};

// Files may not grow beyond `bytes` while it lives: writes fail with
// EFBIG, as they fail with ENOSPC on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // Ignored before the limit drops: by default SIGXFSZ ends the process, and the write would
        // not get to return EFBIG.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Just the soft limit goes down. The hard limit stays, because an unprivileged process
        // could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

class WriteFailureTest : public ::testing::TestWithParam<Writer>
{
protected:
    void SetUp() override
    {
        setExportPause([](int) {});
        std::vector<std::vector<QVariant>> rows;
        // Enough to pass the 4096 bytes of the size test: the fixed part of the text has 22
        // characters, so 3000 rows hold at least 66,000 before compression. The number keeps the
        // texts different.
        for (int i = 0; i < 3000; ++i)
            rows.push_back({i, QStringLiteral("بسم الله الرحمن الرحيم %1").arg(i)});
        m_table = makeTable(QStringLiteral("T"),
                            {{QStringLiteral("NUM")}, {QStringLiteral("TEXT"), FieldType::WideMemo}}, rows);
    }
    // The pause is set through a free function and outlives the fixture, so it is reset for tests
    // that follow in the same process.
    void TearDown() override { setExportPause({}); }

    void expectFailure(const QString &file, const QString &reason)
    {
        try {
            GetParam().write(*m_table, file);
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("\"%1\"").arg(file))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(reason)) << error.message().toStdString();
            EXPECT_FALSE(error.message().contains(QStringLiteral("ZIP"))) << error.message().toStdString();
        }
        // The whole folder is listed, not just the target, so a leftover temporary file would show
        // too.
        EXPECT_TRUE(filesIn(m_dir.path()).isEmpty()) << filesIn(m_dir.path()).join(u' ').toStdString();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Table> m_table;
    RecordingMessages m_boxes;
};

TEST_P(WriteFailureTest, AFileTooLargeToWriteSaysSoAndLeavesNothing)
{
    const QString file = m_dir.path() + QLatin1Char('/') + QLatin1String(GetParam().fileName);
    // Set after SetUp has built the table, and in force until the test ends, so it covers the
    // whole write.
    FileSizeLimit limit(4096);
    expectFailure(file, QStringLiteral("The file is larger than the device or this program may write"));
}

TEST_P(WriteFailureTest, AMissingFolderSaysSo)
{
    expectFailure(m_dir.path() + QStringLiteral("/gone/") + QLatin1String(GetParam().fileName),
                  QStringLiteral("The folder does not exist"));
}

TEST_P(WriteFailureTest, AReadOnlyFolderSaysPermissionDenied)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into a read-only folder";
    // Read and execute stay, since expectFailure lists the folder afterwards.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    expectFailure(m_dir.path() + QLatin1Char('/') + QLatin1String(GetParam().fileName),
                  QStringLiteral("Permission denied"));
    // QTemporaryDir needs write permission to clear out anything left in the folder.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Writers, WriteFailureTest, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer> &param) { return std::string(param.param.name); });

} // namespace
} // namespace velmora::test
