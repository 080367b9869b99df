// Two instances of the program exporting into one folder at once: every
// export keeps its own complete file, whatever the other one does.

#include "ExportTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

struct RaceCase
{
    const char *mode;
    int exportsEach;
    const char *suffix;
};

class ExportRaceTest : public ::testing::TestWithParam<RaceCase>
{ };

TEST_P(ExportRaceTest, TwoInstancesNeverReplaceEachOthersFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Data/Out")));
    const QString count = QString::number(GetParam().exportsEach);
    const QStringList arguments{dir.path(), QLatin1String(GetParam().mode), count};

    // Given two instances started together on the same date and numbers
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(VELMORA_EXPORT_RACE_HELPER), arguments);
    second.start(QStringLiteral(VELMORA_EXPORT_RACE_HELPER), arguments);
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));

    // Then both succeed and every export is there, whole, under its own name
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    const QString out = dir.path() + QStringLiteral("/Data/Out/");
    const QStringList files = filesIn(out);
    EXPECT_EQ(files.size(), 2 * GetParam().exportsEach) << files.join(u' ').toStdString();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &file = files[i];
        EXPECT_FALSE(file.startsWith(QLatin1Char('.'))) << "a temporary file was left: " << file.toStdString();
        EXPECT_TRUE(file.endsWith(QLatin1String(GetParam().suffix))) << file.toStdString();
        if (QLatin1String(GetParam().mode) == QLatin1String("csv")) {
            EXPECT_EQ(readFile(out + file).size(), (5 + 2 + 3 * (3 + 2)) * 2) << file.toStdString();
        } else if (i % 8 == 0) { // reading a workbook back is slow: one in eight
            const XlsxBook book = readXlsx(out + file);
            EXPECT_EQ(book.cells.size(), QLatin1String(GetParam().mode) == QLatin1String("cells") ? 3u : 4u)
                << file.toStdString();
        }
    }
}

// 60 exports each: more than the day's 100 numbers, so the numbered names
// are raced for too.
INSTANTIATE_TEST_SUITE_P(Modes, ExportRaceTest,
                         ::testing::Values(RaceCase{"csv", 60, ".csv"}, RaceCase{"xlsx", 60, ".xlsx"},
                                           RaceCase{"cells", 20, ".xls"}),
                         [](const ::testing::TestParamInfo<RaceCase> &param) { return std::string(param.param.mode); });

} // namespace
} // namespace velmora::test
