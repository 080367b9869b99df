/*
 * Runs ExportToExcel on generated tables and checks it in two ways: against a recording
 * application that logs each call, and against real files read back with readXlsx. The fixture
 * replaces the export pause for every test and, on request, the application factory, then puts the
 * earlier ones back in TearDown. Message boxes and pauses are collected in members, so a test can
 * also prove that none occurred. Files go to a temporary folder that belongs to the single test.
 * The last tests cover file names, name clashes and cancelling.
 */
#include "ExportTestSupport.h"

#include "export/ExcelWriter.h"
#include "export/ExportToExcel.h"
#include "platform/services/Error.h"
#include "platform/services/ExportFolder.h"
#include "platform/services/Clock.h"
#include "platform/services/ProgramFolder.h"
#include "platform/spreadsheet/ProgressObserver.h"
#include "platform/spreadsheet/RecordingApplication.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace velmora::spreadsheet;

const QString kNoExcel = QStringLiteral("Excel may not be installed");

// A table shaped like SoraHarf2CDS: A00 the sura number, then counts.
std::unique_ptr<Table> soraHarf2(int suras, int fields = 29)
{
    std::vector<FieldSpec> columns;
    // The number is padded to two digits, so field 7 is named "A07". The type stays at the default
    // of FieldSpec, an integer.
    for (int f = 0; f < fields; ++f)
        columns.push_back({QStringLiteral("A%1").arg(f, 2, 10, QLatin1Char('0'))});
    std::vector<std::vector<QVariant>> rows;
    for (int s = 1; s <= suras; ++s) {
        std::vector<QVariant> row{s};
        // Each value tells where it belongs: sura 114, field 28 gives 114028. A swapped row or
        // column therefore shows in the value itself.
        for (int f = 1; f < fields; ++f)
            row.push_back(s * 1000 + f);
        rows.push_back(row);
    }
    return makeTable(QStringLiteral("SoraHarf2CDS"), columns, rows);
}

class ExportToExcelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pauses are recorded instead of waited for. The lambda holds this, so it must be taken
        // out again before the fixture is destroyed.
        m_previousPause = setExportPause([this](int ms) { m_pauses.push_back(ms); });
    }
    void TearDown() override
    {
        setExportPause(std::move(m_previousPause));
        setApplicationFactory(std::move(m_previousFactory));
    }
    // Call this once per test at most: a second call would save the recording factory as the
    // previous one, and TearDown would then restore that.
    void useRecording() { m_previousFactory = setApplicationFactory(recordingFactory(m_log)); }
    void useFactory(ApplicationFactory factory) { m_previousFactory = setApplicationFactory(std::move(factory)); }

    // Shared with the factory, so the log can still be read after the application that wrote it is
    // gone.
    std::shared_ptr<RecordingLog> m_log = std::make_shared<RecordingLog>();
    ApplicationFactory m_previousFactory;
    ExportPause m_previousPause;
    std::vector<int> m_pauses;
    RecordingMessages m_boxes;
    QTemporaryDir m_dir;
};

TEST_F(ExportToExcelTest, MakesTheCallsInOrderWithTheThirteenFormats)
{
    useRecording();
    auto table = soraHarf2(3, 2);
    ExportToExcel(*table, QStringLiteral("/out/f.xls"));

    // The order matters as much as the calls. The fonts of all columns come first, so the later
    // formats of rows 1 and 2 win over them, and AutoFit comes last of the formats because widths
    // depend on font sizes. The objects are then released from the inside out: worksheet,
    // workbook, application.
    const QStringList expected{
        QStringLiteral("Application.Visible = false"),
        QStringLiteral("Application.Connect"),
        QStringLiteral("Application.Visible = true"),
        QStringLiteral("Application.Caption = \"Dorvane Export Engine\""),
        QStringLiteral("Workbooks.Add(null)"),
        QStringLiteral("Workbooks.Item(1)"),
        QStringLiteral("Workbook.Worksheets.Item(1)"),
        QStringLiteral("Worksheet.Cells.Item(1, 1) = \"1\""),
        QStringLiteral("Worksheet.Cells.Item(1, 2) = \"1001\""),
        QStringLiteral("Worksheet.Cells.Item(2, 1) = \"2\""),
        QStringLiteral("Worksheet.Cells.Item(2, 2) = \"2001\""),
        QStringLiteral("Worksheet.Cells.Item(3, 1) = \"3\""),
        QStringLiteral("Worksheet.Cells.Item(3, 2) = \"3001\""),
        QStringLiteral("Worksheet.Name = \"List of Accounts\""),
        QStringLiteral("Worksheet.Columns.Font.Color = 8388736"),
        QStringLiteral("Worksheet.Columns.Font.FontStyle = 0"),
        QStringLiteral("Worksheet.Columns.Font.Size = 10"),
        QStringLiteral("Worksheet.Range(\"A1\", \"A1\").EntireRow.Font.Color = 8388608"),
        QStringLiteral("Worksheet.Range(\"A1\", \"A1\").EntireRow.Font.Size = 16"),
        QStringLiteral("Worksheet.Range(\"A1\", \"A1\").EntireRow.Font.FontStyle = 0"),
        QStringLiteral("Worksheet.Range(\"A1\", \"A1\").EntireRow.Font.Name = \"Arabic Transparent\""),
        QStringLiteral("Worksheet.Range(\"A2\", \"A2\").EntireRow.Font.Color = 16711680"),
        QStringLiteral("Worksheet.Range(\"A2\", \"A2\").EntireRow.Font.Size = 12"),
        QStringLiteral("Worksheet.Range(\"A2\", \"A2\").EntireRow.Font.FontStyle = 0"),
        QStringLiteral("Worksheet.Range(\"A2\", \"A2\").EntireRow.Font.Name = \"Arabic Transparent\""),
        QStringLiteral("Worksheet.Range(\"A2\", \"H2\").HorizontalAlignment = -4108"),
        QStringLiteral("Worksheet.Columns.AutoFit"),
        QStringLiteral("Worksheet.SaveAs(\"/out/f.xls\")"),
        QStringLiteral("Worksheet.Disconnect"),
        QStringLiteral("Workbook.Disconnect"),
        QStringLiteral("Application.Quit"),
        QStringLiteral("Application.Disconnect"),
    };
    EXPECT_EQ(m_log->calls, expected);
    // Exactly one pause of 2000 ms is asked for, and a successful export shows no box.
    EXPECT_EQ(m_pauses, std::vector<int>{2000});
    EXPECT_TRUE(m_boxes.messages.isEmpty());
    EXPECT_TRUE(m_boxes.errors.isEmpty());
}

TEST_F(ExportToExcelTest, ExportingTwiceWritesEveryRecordBothTimes)
{
    useRecording();
    auto table = soraHarf2(114);
    // With the cursor at the end, an export that did not go back to the first record itself would
    // write nothing.
    while (!table->eof())
        table->next(); // a load walked the table to its end
    ExportToExcel(*table, QStringLiteral("a.xls"));
    EXPECT_EQ(m_log->cells.size(), std::size_t(114 * 29));
    // Both exports fill the same cell positions. Without clearing, the map would keep its size
    // even if the second export wrote nothing.
    m_log->cells.clear();
    ExportToExcel(*table, QStringLiteral("b.xls"));
    EXPECT_EQ(m_log->cells.size(), std::size_t(114 * 29));
    EXPECT_EQ(m_log->cells.at({1, 1}), QVariant(QStringLiteral("1"))); // no row of names
    // Rows and columns count from 1, so column 29 holds field 28, and 114 * 1000 + 28 arrives as
    // the text "114028".
    EXPECT_EQ(m_log->cells.at({114, 29}), QVariant(QStringLiteral("114028")));
}

TEST_F(ExportToExcelTest, AClosedTableIsOpenedAsItsEmptyTable)
{
    useRecording();
    auto table = soraHarf2(2, 3);
    table->close();
    ExportToExcel(*table, QStringLiteral("a.xls"));
    // The export opens the table and leaves it open. With no records it writes no cell, yet it
    // still saves the file.
    EXPECT_TRUE(table->isActive());
    EXPECT_TRUE(m_log->cells.empty());
    EXPECT_TRUE(m_log->calls.contains(QStringLiteral("Worksheet.SaveAs(\"a.xls\")")));
}

TEST_F(ExportToExcelTest, NoApplicationGivesOnlyTheBoxAndNoFile)
{
    const struct
    {
        const char *title;
        bool factoryFails;
    } cases[] = {{"connect fails", false}, {"start fails", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        m_log->calls.clear();
        m_boxes.errors.clear();
        // This failure matters only for the recording factory. In the other case the factory
        // throws before there is an application to connect.
        m_log->failAt(QStringLiteral("Application.Connect"), QStringLiteral("Server execution failed"));
        // The factory is swapped and restored within each round, so useRecording is not needed
        // here.
        const ApplicationFactory previous = setApplicationFactory(
            c.factoryFails
                ? ApplicationFactory([]() -> std::unique_ptr<Application> { throw Error(QStringLiteral("no server")); })
                : recordingFactory(m_log));
        auto table = soraHarf2(3);
        const QString file = m_dir.path() + QStringLiteral("/x.xls");
        ExportToExcel(*table, file);
        setApplicationFactory(previous);

        EXPECT_EQ(m_boxes.errors, QStringList{kNoExcel});
        EXPECT_TRUE(m_boxes.messages.isEmpty());
        EXPECT_TRUE(m_pauses.empty());
        EXPECT_TRUE(filesIn(m_dir.path()).isEmpty());
        // Hiding the application comes before connecting, and the failing call is logged too.
        // Nothing follows it: no Quit and no Disconnect.
        const QStringList expectedCalls = c.factoryFails
            ? QStringList{}
            : QStringList{QStringLiteral("Application.Visible = false"), QStringLiteral("Application.Connect")};
        EXPECT_EQ(m_log->calls, expectedCalls);
        m_log->failPrefix.clear();
    }
}

// Only a failure to start or connect becomes a box. Once the application is there, an error
// reaches the caller with its own text.
TEST_F(ExportToExcelTest, ALaterFailurePropagates)
{
    useRecording();
    m_log->failAt(QStringLiteral("Worksheet.SaveAs"), QStringLiteral("The file is locked"));
    auto table = soraHarf2(2);
    try {
        ExportToExcel(*table, QStringLiteral("a.xls"));
        // Reached only when the export throws nothing; FAIL then ends the test.
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("The file is locked"));
    }
    EXPECT_TRUE(m_boxes.errors.isEmpty());
}

// Keeps the reports in the order they arrive, with captions and cell counts apart, so that each
// list can be checked after the export.
class Progress : public ProgressObserver
{
public:
    void shown(const QString &caption) override { events << QStringLiteral("shown ") + caption; }
    void cellsWritten(int count) override { counts.push_back(count); }
    void closed() override { events << QStringLiteral("closed"); }
    QStringList events;
    std::vector<int> counts;
};

// What a spreadsheet's SUM over a column of the saved file gives: the sum
// of the counts, not 0 as over texts.
TEST_F(ExportToExcelTest, TheCountsOfTheSavedFileAddUp)
{
    // No recording factory is installed here, so the export writes a real file.
    auto table = soraHarf2(114);
    const QString file = m_dir.path() + QStringLiteral("/sums.xls");
    ExportToExcel(*table, file);

    const XlsxBook book = readXlsx(file);
    for (int field = 0; field < table->fieldCount(); ++field) {
        // The reference of row 1 ends in a single digit, so dropping one character leaves the
        // column letters: "AC1" becomes "AC".
        const QString column = RefToCell(1, field + 1).chopped(1);
        qint64 expected = 0;
        double sum = 0;
        for (int row = 1; row <= 114; ++row) {
            // Table rows count from 0 and sheet rows from 1. For field 1 the total is 1000 * 6555
            // + 114 = 6555114.
            expected += table->integerAt(row - 1, field);
            const XlsxCell &cell = book.cells.at(column + QString::number(row));
            if (cell.type.isEmpty()) // a text counts for nothing in a sum
                sum += cell.value.toDouble();
        }
        // Comparing doubles exactly is fine here, since whole numbers of this size have no
        // rounding error.
        EXPECT_EQ(sum, double(expected)) << column.toStdString();
    }
}

TEST_F(ExportToExcelTest, TheRealBackendWritesTheFormattedSheetAndReportsProgress)
{
    Progress progress;
    // The observer is a local object known only by its address. It is replaced again right after
    // the export, before an ASSERT can leave the test early.
    ProgressObserver *previous = setProgressObserver(&progress);
    auto table = soraHarf2(114);
    const QString file = m_dir.path() + QStringLiteral("/25-10-2022_14-05-09_SoraHarf2.xls");
    ExportToExcel(*table, file);
    setProgressObserver(previous);

    const XlsxBook book = readXlsx(file);
    EXPECT_EQ(book.sheetNames, QStringList{QStringLiteral("List of Accounts")});
    // AC is column 29 (26 + 3), so the used area is exactly the table, with no heading row.
    EXPECT_EQ(book.dimension, QStringLiteral("A1:AC114"));
    // Every value was handed over as text and, being a count, is stored as
    // a number; the first record is in row 1.
    const XlsxCell &a1 = book.cells.at(QStringLiteral("A1"));
    EXPECT_EQ(a1.type, QString());
    EXPECT_EQ(a1.value, QStringLiteral("1"));
    EXPECT_EQ(book.cells.at(QStringLiteral("AC114")).value, QStringLiteral("114028"));

    // The recorded colours have blue in the high byte: 8388608 is 0x800000, which reads back as
    // red 00, green 00, blue 80, or "FF000080". Rows 1 and 2 have their own fonts, while row 3 and
    // below keep the column format. An empty name means that the font name is not checked.
    const struct
    {
        const char *cell, *rgb, *size, *name;
    } fonts[] = {{"A1", "FF000080", "16", "Arabic Transparent"},
                 {"AC1", "FF000080", "16", "Arabic Transparent"},
                 {"A2", "FF0000FF", "12", "Arabic Transparent"},
                 {"A3", "FF800080", "10", ""},
                 {"AC114", "FF800080", "10", ""}};
    for (const auto &f : fonts) {
        SCOPED_TRACE(f.cell);
        const XlsxFont &font = book.cellFont(QString::fromLatin1(f.cell));
        EXPECT_EQ(font.rgb, QString::fromLatin1(f.rgb));
        EXPECT_EQ(font.size, QString::fromLatin1(f.size));
        if (*f.name) {
            EXPECT_EQ(font.name, QString::fromLatin1(f.name));
        }
        EXPECT_FALSE(font.bold);
        EXPECT_FALSE(font.italic);
    }
    // The centring covers A2 to H2 only, so H2 is the last centred cell, and I2 in the same row
    // has no alignment.
    EXPECT_EQ(book.xfAlignments.at(static_cast<std::size_t>(book.cells.at(QStringLiteral("H2")).style)),
              QStringLiteral("center"));
    EXPECT_EQ(book.xfAlignments.at(static_cast<std::size_t>(book.cells.at(QStringLiteral("I2")).style)), QString());
    EXPECT_EQ(book.xfAlignments.at(static_cast<std::size_t>(book.cells.at(QStringLiteral("A3")).style)), QString());
    // Rows 1 and 2 carry their own format; widths were fitted (wider for
    // the six-digit counts than for the sura numbers of column A).
    EXPECT_EQ(book.rowStyles.count(1), 1u);
    EXPECT_EQ(book.rowStyles.count(2), 1u);
    // ASSERT stops here if a width is missing, as the at() calls below would throw.
    ASSERT_EQ(book.columnWidths.count(1), 1u);
    ASSERT_EQ(book.columnWidths.count(2), 1u);
    EXPECT_GT(book.columnWidths.at(2), book.columnWidths.at(1));
    // The purple of all columns reaches every column of the sheet, the
    // empty ones after AC included, without widening the dimension.
    ASSERT_FALSE(book.columnRanges.empty());
    // The ranges must join without gap or overlap: 1 to 1, 2 to 29 and 30 to kMaxCols would move
    // next to 2, 30 and kMaxCols + 1.
    int next = 1;
    for (const XlsxBook::Columns &columns : book.columnRanges) {
        SCOPED_TRACE(columns.min);
        EXPECT_EQ(columns.min, next);
        EXPECT_EQ(book.fontOf(columns.style).rgb, QStringLiteral("FF800080"));
        EXPECT_EQ(book.fontOf(columns.style).size, QStringLiteral("10"));
        next = columns.max + 1;
    }
    EXPECT_EQ(next, kMaxCols + 1);

    // The application becomes visible before its caption is set, which explains the first report
    // with an empty caption.
    EXPECT_EQ(progress.events,
              (QStringList{QStringLiteral("shown "), QStringLiteral("shown Dorvane Export Engine"),
                           QStringLiteral("closed")}));
    ASSERT_FALSE(progress.counts.empty());
    // The last report covers all 3306 cells. Equal neighbours are allowed, but a count may not go
    // back.
    EXPECT_EQ(progress.counts.back(), 114 * 29);
    EXPECT_TRUE(std::is_sorted(progress.counts.begin(), progress.counts.end()));
    // The listing includes hidden files, so this also proves that no temporary file stayed behind.
    EXPECT_EQ(filesIn(m_dir.path()), QStringList{QFileInfo(file).fileName()});
}

TEST_F(ExportToExcelTest, AFailedSaveLeavesNothingAndAGoodOneKeepsTheExistingFile)
{
    const QString file = m_dir.path() + QStringLiteral("/same.xls");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier export");
    }
    // The save fails when the folder is taken away during the pause.
    auto table = soraHarf2(3);
    const QString gone = m_dir.path() + QStringLiteral("/gone");
    ASSERT_TRUE(QDir().mkpath(gone));
    // The returned pause can be dropped, because SetUp has already saved the one that TearDown
    // restores.
    setExportPause([&](int) { QDir(gone).removeRecursively(); });
    EXPECT_THROW(ExportToExcel(*table, gone + QStringLiteral("/x.xls")), Error);
    EXPECT_EQ(readFile(file), QByteArray("earlier export"));

    // Replaces the pause that removes the folder; the next exports must run undisturbed.
    setExportPause([](int) {});
    // Two exports in one second share a name: each keeps its own file.
    ExportToExcel(*table, file);
    ExportToExcel(*table, file);
    EXPECT_EQ(readFile(file), QByteArray("earlier export"));
    // same.xls is taken, so the first export becomes same_2.xls and the second same_3.xls. Cell A3
    // holds the last of three suras, which shows that the rows were written to the end.
    for (const char *name : {"/same_2.xls", "/same_3.xls"})
        EXPECT_EQ(readXlsx(m_dir.path() + QLatin1String(name)).cells.at(QStringLiteral("A3")).value,
                  QStringLiteral("3"));
    EXPECT_EQ(filesIn(m_dir.path()),
              (QStringList{QStringLiteral("same.xls"), QStringLiteral("same_2.xls"), QStringLiteral("same_3.xls")}));
}

TEST_F(ExportToExcelTest, TheFileNameUsesTheExportFolderDateAndTime)
{
    // The folder must exist beforehand: the next test shows that without it the file goes
    // elsewhere.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data/Out")));
    setProgramFolder(m_dir.path());
    setClockForTests(QDateTime(QDate(2022, 10, 25), QTime(14, 5, 9)));
    const QString name = soraHarf2ExportFileName();
    // The overrides are reset before the check, so they do not reach later tests.
    setProgramFolder(QString());
    setClockForTests(QDateTime());
    EXPECT_EQ(name, m_dir.path() + QStringLiteral("/Data/Out/25-10-2022_14-05-09_SoraHarf2.xls"));
}

TEST_F(ExportToExcelTest, WithoutDataOutTheFileGoesToDocumentsVelmora)
{
    setProgramFolder(m_dir.path()); // no Data/Out under it
    // Pointing the documents folder into the temporary one keeps the test out of the user's own
    // documents.
    setDocumentsFolder(m_dir.path() + QStringLiteral("/Documents"));
    setClockForTests(QDateTime(QDate(2022, 10, 25), QTime(14, 5, 9)));
    const QString name = soraHarf2ExportFileName();
    setProgramFolder(QString());
    setDocumentsFolder(QString());
    setClockForTests(QDateTime());
    EXPECT_EQ(name, m_dir.path() + QStringLiteral("/Documents/Velmora/25-10-2022_14-05-09_SoraHarf2.xls"));
    // Nothing in this test creates the folder, so asking for the file name must have done it.
    EXPECT_TRUE(QFileInfo(m_dir.path() + QStringLiteral("/Documents/Velmora")).isDir());
}

TEST_F(ExportToExcelTest, CancelledWhileTheFileIsWrittenItLeavesNoFileAndKeepsTheEarlierOne)
{
    const QString file = m_dir.path() + QStringLiteral("/same.xls");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier export");
    }
    auto table = soraHarf2(5);

    // Every record is filled, then the user cancels at the second row written.
    std::vector<int> rows;
    // The callback gets the rows done and the total, and returning false cancels. Row 1 gives true
    // and row 2 gives false, so rows 3 to 5 are never reported.
    EXPECT_THROW(ExportToExcel(*table, file, {},
                               [&](int done, int total) {
                                   EXPECT_EQ(total, 5);
                                   rows.push_back(done);
                                   return done < 2;
                               }),
                 ExportCancelled);
    EXPECT_EQ(rows, (std::vector<int>{1, 2}));
    // Hidden files count as well, so the partly written file is gone too.
    EXPECT_EQ(filesIn(m_dir.path()), QStringList{QStringLiteral("same.xls")});
    EXPECT_EQ(readFile(file), QByteArray("earlier export"));

    // The next export reports every row and writes its file beside the earlier one.
    rows.clear();
    // Returning true each time lets all five rows through, which shows that the cancelled run left
    // nothing that blocks a new one.
    ExportToExcel(*table, file, {}, [&](int done, int) {
        rows.push_back(done);
        return true;
    });
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(readXlsx(m_dir.path() + QStringLiteral("/same_2.xls")).cells.at(QStringLiteral("A5")).value,
              QStringLiteral("5"));
    EXPECT_EQ(readFile(file), QByteArray("earlier export"));
}

} // namespace
} // namespace velmora::test
