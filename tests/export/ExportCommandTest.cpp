/*
 * Runs the export command against a temporary program folder, from the chosen format through the
 * drawn number and the search for a free name to the written file and the message shown. The
 * fixture pins the folder, the date and the random seed, so a test can work out a file name
 * beforehand with draws and name. Files planted with touch play the part of earlier exports, and
 * their content shows whether they were overwritten. Messages are read back from m_boxes. The
 * later tests pass callbacks that cancel the export by returning false.
 */
#include "ExportTestSupport.h"

#include "export/ExportCommand.h"
#include "platform/services/Error.h"
#include "platform/services/ExportFolder.h"
#include "platform/services/Clock.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/Random.h"
#include "platform/spreadsheet/RecordingApplication.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace velmora::spreadsheet;

const QString kSuccess = QStringLiteral("تم التصدير بنجاح");
constexpr std::uint32_t kSeed = 1234;

class ExportCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder has to exist beforehand, since without it the command turns to the documents
        // folder. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data/Out")));
        setProgramFolder(m_dir.path());
        setClockForTests(QDateTime(QDate(2022, 10, 25), QTime(14, 5, 9)));
        setRandomSeedForTests(kSeed);
        m_table = makeTable(QStringLiteral("T"), {{QStringLiteral("NUM")}}, {{1}, {2}});
    }
    void TearDown() override
    {
        // These settings outlive the fixture object, so they are cleared before m_dir is deleted
        // and the next test starts.
        setProgramFolder(QString());
        setClockForTests(QDateTime());
    }

    // The numbers the command will draw, from the same seed.
    static std::vector<int> draws(int count)
    {
        // Seeds twice: once to read the coming numbers and once to rewind, so that the command
        // draws the same ones. Called after an export it rewinds as well, and the next export
        // would draw the first number again.
        setRandomSeedForTests(kSeed);
        std::vector<int> numbers;
        for (int i = 0; i < count; ++i)
            numbers.push_back(randomInt(100));
        setRandomSeedForTests(kSeed);
        return numbers;
    }
    QString outFolder() const { return m_dir.path() + QStringLiteral("/Data/Out/"); }
    QString name(int n, const char *ext) const
    {
        return outFolder() + QStringLiteral("25-10-2022_Statis_HarfParSora_%1").arg(n) + QLatin1String(ext);
    }
    void touch(const QString &path, const QByteArray &content = "old")
    {
        QFile file(path);
        // A failed assertion in a helper ends the helper, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Table> m_table;
    RecordingMessages m_boxes;
};

TEST_F(ExportCommandTest, NoFormatChosenWritesNothingAndSaysNothing)
{
    EXPECT_EQ(exportShownTable(m_table.get(), -1), std::nullopt);
    // A null table passes here because nothing is to be written; with a format chosen it is an
    // error.
    EXPECT_EQ(exportShownTable(nullptr, -1), std::nullopt);
    EXPECT_TRUE(filesIn(outFolder()).isEmpty());
    EXPECT_TRUE(m_boxes.messages.isEmpty());
    EXPECT_TRUE(m_boxes.errors.isEmpty());
}

TEST_F(ExportCommandTest, TheNumberIsDrawnEvenWhenNoFormatIsChosen)
{
    const std::vector<int> numbers = draws(2);
    exportShownTable(m_table.get(), -1);
    // The call without a format has used up numbers[0], so this one gets numbers[1].
    EXPECT_EQ(exportShownTable(m_table.get(), 1), name(numbers[1], ".csv"));
}

TEST_F(ExportCommandTest, CsvGoesToTheDatedNameAndIsAnnouncedAfterwards)
{
    const int n = draws(1)[0];
    const auto written = exportShownTable(m_table.get(), 1);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, name(n, ".csv"));
    // The quoted name takes 5 characters, each quoted digit 3 and each line end 2, which makes 17;
    // at two bytes each that is 34 bytes, with no room for a byte order mark.
    EXPECT_EQ(readFile(*written).size(), (5 + 2 + 3 + 2 + 3 + 2) * 2); // "NUM" "1" "2" with CR LF
    EXPECT_EQ(m_boxes.messages, QStringList{kSuccess});
    EXPECT_EQ(m_boxes.files, QStringList{*written}) << "the full path as the message's detail";
    EXPECT_TRUE(QFileInfo(m_boxes.files.value(0)).isAbsolute());
}

TEST_F(ExportCommandTest, SpreadsheetGoesToTheXlsxName)
{
    auto log = std::make_shared<RecordingLog>();
    const ApplicationFactory previous = setApplicationFactory(recordingFactory(log));
    const int n = draws(1)[0];
    const auto written = exportShownTable(m_table.get(), 0);
    // Put back before the assertions, since a failing ASSERT_TRUE returns at once and would leave
    // the recording factory in place for later tests.
    setApplicationFactory(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, name(n, ".xlsx"));
    EXPECT_TRUE(log->calls.contains(QStringLiteral("Workbook.SaveAs(\"%1\")").arg(name(n, ".xlsx"))));
    EXPECT_EQ(m_boxes.messages, QStringList{kSuccess});
    EXPECT_EQ(m_boxes.files, QStringList{*written});
}

TEST_F(ExportCommandTest, AFolderFoundWithoutRegardToCase)
{
    // Where the file system tells case apart, the folder can now be found just by a search that
    // ignores case, and the returned path must carry the spelling on disk.
    ASSERT_TRUE(QDir(m_dir.path() + QStringLiteral("/Data")).rename(QStringLiteral("Out"), QStringLiteral("out")));
    const auto written = exportShownTable(m_table.get(), 1);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->contains(QStringLiteral("/Data/out/")));
    EXPECT_TRUE(QFileInfo::exists(*written));
}

TEST_F(ExportCommandTest, WithoutDataOutTheExportGoesToDocumentsVelmora)
{
    ASSERT_TRUE(QDir(outFolder()).removeRecursively());
    // Documents does not exist yet, so the command has to create it along with Velmora inside it.
    setDocumentsFolder(m_dir.path() + QStringLiteral("/Documents"));
    const auto written = exportShownTable(m_table.get(), 1);
    setDocumentsFolder(QString());
    ASSERT_TRUE(written);
    EXPECT_EQ(*written,
              m_dir.path()
                  + QStringLiteral("/Documents/Velmora/25-10-2022_Statis_HarfParSora_%1.csv").arg(draws(1)[0]));
    EXPECT_TRUE(QFileInfo::exists(*written));
    EXPECT_EQ(m_boxes.messages, QStringList{kSuccess});
    EXPECT_EQ(m_boxes.files, QStringList{*written});
}

TEST_F(ExportCommandTest, NoWritableFolderGivesTheErrorAndNoSuccessMessage)
{
    ASSERT_TRUE(QDir(outFolder()).removeRecursively());
    touch(m_dir.path() + QStringLiteral("/Documents")); // a file: no folder can be made under it
    setDocumentsFolder(m_dir.path() + QStringLiteral("/Documents"));
    // EXPECT_THROW lets the test go on even when it fails, so the documents folder is still reset
    // below.
    EXPECT_THROW(exportShownTable(m_table.get(), 1), Error);
    setDocumentsFolder(QString());
    EXPECT_TRUE(m_boxes.messages.isEmpty());
    EXPECT_TRUE(filesIn(m_dir.path() + QStringLiteral("/Data")).isEmpty());
}

TEST_F(ExportCommandTest, NoTableShownIsAClearError)
{
    EXPECT_THROW(exportShownTable(nullptr, 1), Error);
    EXPECT_TRUE(filesIn(outFolder()).isEmpty());
    EXPECT_TRUE(m_boxes.messages.isEmpty());
}

TEST_F(ExportCommandTest, AnEarlierExportIsNotReplaced)
{
    const int n = draws(1)[0];
    touch(name(n, ".csv"));
    const auto written = exportShownTable(m_table.get(), 1);
    ASSERT_TRUE(written);
    // Which other number is taken is left open; what counts is that the old content stays and a
    // second file appears.
    EXPECT_NE(*written, name(n, ".csv"));
    EXPECT_EQ(readFile(name(n, ".csv")), QByteArray("old"));
    EXPECT_EQ(filesIn(outFolder()).size(), 2);
}

TEST_F(ExportCommandTest, TheLastFreeNameOfTheDayIsFound)
{
    // With 99 of the 100 names taken, the search must end at 42 whatever number was drawn.
    for (int i = 0; i < 100; ++i)
        if (i != 42)
            touch(name(i, ".csv"));
    touch(name(42, ".xlsx")); // another format's names do not count
    EXPECT_EQ(exportShownTable(m_table.get(), 1), name(42, ".csv"));
}

TEST_F(ExportCommandTest, WhenAll100NamesAreTakenTheDrawnNameGetsANumber)
{
    for (int i = 0; i < 100; ++i)
        touch(name(i, ".xlsx"));
    const int n = draws(1)[0];
    // The suffix goes on the drawn number: if n were 7, the name would end in "_7_2.xlsx".
    const QString first = name(n, "_2.xlsx");
    EXPECT_EQ(exportShownTable(m_table.get(), 0), first);

    // With every "_2" name taken as well, the next export takes a "_3" one.
    for (int i = 0; i < 100; ++i)
        if (i != n)
            touch(name(i, "_2.xlsx"));
    // The generator has moved on since the first export, so the number is not known here and just
    // the ending is checked.
    const auto second = exportShownTable(m_table.get(), 0);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->endsWith(QStringLiteral("_3.xlsx"))) << second->toStdString();

    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(readFile(name(i, ".xlsx")), QByteArray("old"));
    // Row 1 holds the field name, so the second record is in A3.
    EXPECT_EQ(readXlsx(first).cells.at(QStringLiteral("A3")).value, QStringLiteral("2"));
    // 100 plain names, 100 with "_2" (99 planted and one exported) and one with "_3".
    EXPECT_EQ(filesIn(outFolder()).size(), 201);
    EXPECT_EQ(m_boxes.messages, (QStringList{kSuccess, kSuccess}));
}

// Progress and cancel, for both formats and both writers' backends.
struct CancelCase
{
    // Becomes part of the test's name, where the framework accepts letters, digits and
    // underscores.
    const char *name;
    int format;
    const char *extension;
};

class ExportCancelTest : public ExportCommandTest, public ::testing::WithParamInterface<CancelCase>
{ };

TEST_P(ExportCancelTest, ProgressCountsEveryRecordAndCancelLeavesNoFile)
{
    m_table = makeTable(QStringLiteral("T"), {{QStringLiteral("NUM")}}, {{1}, {2}, {3}, {4}, {5}, {6}});
    // Given an earlier export of the number about to be drawn.
    const int n = draws(1)[0];
    // With the drawn name taken, the export has to use another one, so a cleanup that removed the
    // wrong file after the cancel would show.
    touch(name(n, GetParam().extension), "earlier");

    // When the user cancels at the fourth record.
    std::vector<int> seen;
    const auto written = exportShownTable(m_table.get(), GetParam().format, [&](int done, int total) {
        EXPECT_EQ(total, 6);
        seen.push_back(done);
        // The count is stored before the answer is given, so the record that cancels is in the
        // list too: 1, 2 and 3 return true, 4 returns false.
        return done < 4;
    });

    // Then the walk stopped there, nothing new is left and the earlier file
    // is as it was; the user is told, never of a success.
    EXPECT_EQ(written, std::nullopt);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(filesIn(outFolder()), QStringList{QFileInfo(name(n, GetParam().extension)).fileName()});
    EXPECT_EQ(readFile(name(n, GetParam().extension)), QByteArray("earlier"));
    EXPECT_EQ(m_boxes.messages, QStringList{kExportCancelledMessage});
    EXPECT_TRUE(m_boxes.errors.isEmpty());

    // And a later export that is not cancelled sees every record.
    seen.clear();
    ASSERT_TRUE(exportShownTable(m_table.get(), GetParam().format, [&](int done, int) {
        seen.push_back(done);
        return true;
    }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(m_boxes.messages.last(), kSuccess);
}

TEST_F(ExportCommandTest, ASpreadsheetCancelledWhileItsFileIsWrittenLeavesNoFile)
{
    m_table = makeTable(QStringLiteral("T"), {{QStringLiteral("NUM")}}, {{1}, {2}, {3}, {4}, {5}, {6}});
    const int n = draws(1)[0];
    touch(name(n, ".xlsx"), "earlier");

    // The records are all taken; the user cancels at the third row written
    // (the row of names and six records make seven).
    int records = 0;
    std::vector<int> rows;
    // The first callback follows the records taken from the table, the second the rows saved to
    // the file. The first just counts and stays true, so the cancel comes from the second, at row
    // 3 of 7.
    const auto written = exportShownTable(
        m_table.get(), 0, [&](int, int) { return ++records > 0; },
        [&](int done, int total) {
            EXPECT_EQ(total, 7);
            rows.push_back(done);
            return done < 3;
        });

    EXPECT_EQ(written, std::nullopt);
    EXPECT_EQ(records, 6);
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(filesIn(outFolder()), QStringList{QFileInfo(name(n, ".xlsx")).fileName()});
    EXPECT_EQ(readFile(name(n, ".xlsx")), QByteArray("earlier"));
    EXPECT_EQ(m_boxes.messages, QStringList{kExportCancelledMessage});
    EXPECT_TRUE(m_boxes.errors.isEmpty());

    // Not cancelled, the save reports every row and the file is complete.
    rows.clear();
    // An empty callback for the records is accepted and does not cancel.
    const auto second = exportShownTable(m_table.get(), 0, {}, [&](int done, int) {
        rows.push_back(done);
        return true;
    });
    ASSERT_TRUE(second);
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(readXlsx(*second).cells.at(QStringLiteral("A7")).value, QStringLiteral("6"));
    EXPECT_EQ(m_boxes.messages.last(), kSuccess);
}

// Format and extension must stay paired, 1 with ".csv" and 0 with ".xlsx", because the planted
// file gets its name from the extension and has to collide with the export.
INSTANTIATE_TEST_SUITE_P(Formats, ExportCancelTest,
                         ::testing::Values(CancelCase{"Csv", 1, ".csv"}, CancelCase{"Spreadsheet", 0, ".xlsx"}),
                         [](const ::testing::TestParamInfo<CancelCase> &param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace velmora::test
