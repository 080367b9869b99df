/*
 * Checks the export of a table to a spreadsheet, from the naming of cells to the finished
 * workbook. SaveToExcelFile gets its application from a factory that is shared by the whole
 * process, so most tests first install one that records the calls or refuses to start, and then
 * compare the log, the error and the table's cursor. The last tests install no factory and look at
 * what is really written to a temporary folder.
 */
#include "ExportTestSupport.h"

#include "export/ExcelWriter.h"
#include "platform/services/Error.h"
#include "platform/spreadsheet/RecordingApplication.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace velmora::spreadsheet;

TEST(RefToCellTest, ColumnsInLettersThenTheRow)
{
    // Rows and columns count from 1, and the letters have no zero: 26 is Z, 27 is AA, 702 (26 * 26
    // + 26) is ZZ and 703 is AAA. XFD is 24 * 676 + 6 * 26 + 4 = 16384, the last column of an xlsx
    // sheet.
    const struct
    {
        int row, col;
        const char *expected;
    } cases[] = {{1, 1, "A1"},   {1, 26, "Z1"},   {1, 27, "AA1"},   {1, 28, "AB1"},     {1, 52, "AZ1"},
                 {1, 53, "BA1"}, {7, 702, "ZZ7"}, {1, 703, "AAA1"}, {115, 36, "AJ115"}, {10, 16384, "XFD10"}};
    for (const auto &c : cases)
        EXPECT_EQ(RefToCell(c.row, c.col), QString::fromLatin1(c.expected)) << c.row << "," << c.col;
}

// Installs a factory for the length of a test.
class FactoryScope
{
public:
    // Setting a factory hands back the one before it, which is kept for the destructor.
    explicit FactoryScope(ApplicationFactory factory)
        : m_previous(setApplicationFactory(std::move(factory)))
    { }
    // Runs also when a failed ASSERT or an exception leaves the test early, so the factory does
    // not leak into the next test. Nested scopes must end in reverse order.
    ~FactoryScope() { setApplicationFactory(std::move(m_previous)); }

private:
    ApplicationFactory m_previous;
};

class ValueArrayWriterTest : public ::testing::Test
{
protected:
    // Three records with a null number in the second and a null text in the third, so that both
    // kinds of empty field pass through the export.
    std::unique_ptr<Table> sample()
    {
        return makeTable(QStringLiteral("T"),
                         {{QStringLiteral("NUM")}, {QStringLiteral("MOT"), FieldType::WideText, 12}},
                         {{1, QStringLiteral("من")}, {QVariant(), QStringLiteral("في")}, {-3, QVariant()}});
    }

    // Must stay declared before m_factory: members are built in this order, and the factory is
    // given this log.
    std::shared_ptr<RecordingLog> m_log = std::make_shared<RecordingLog>();
    FactoryScope m_factory{recordingFactory(m_log)};
};

TEST_F(ValueArrayWriterTest, MakesTheCallsInOrderWithTheWholeTableInOneArray)
{
    auto table = sample();
    SaveToExcelFile(QStringLiteral("/out/x.xlsx"), *table);

    // The range ends at B4 because three records and the row of field names make four rows, with
    // two fields across. Alerts go off before Quit, as Excel could otherwise stop to ask about
    // unsaved changes.
    const QStringList expected{
        QStringLiteral("Application.Visible = false"),
        QStringLiteral("Workbooks.Add(-4167)"),
        QStringLiteral("Workbooks.Item(1)"),
        QStringLiteral("Workbook.Worksheets.Item(1)"),
        QStringLiteral("Worksheet.Name = \"Sheet1\""),
        QStringLiteral("Worksheet.Range(\"A1\", \"B4\").Value = <4 x 2>"),
        QStringLiteral("Workbooks.Item(1)"),
        QStringLiteral("Workbook.SaveAs(\"/out/x.xlsx\")"),
        QStringLiteral("Application.DisplayAlerts = false"),
        QStringLiteral("Application.Quit"),
    };
    EXPECT_EQ(m_log->calls, expected);

    // Stops the test here if no array was written, since the next line dereferences it.
    ASSERT_TRUE(m_log->lastArray);
    // Indexed by row and column from 1. Row 1 holds the field names, so record n is in row n + 1.
    const ValueArray &data = *m_log->lastArray;
    EXPECT_EQ(data.value(1, 1), QVariant(QStringLiteral("NUM")));
    EXPECT_EQ(data.value(1, 2), QVariant(QStringLiteral("MOT")));
    // The type counts as well as the value: a number has to reach the sheet as a number, not as
    // text.
    EXPECT_EQ(data.value(2, 1).typeId(), QMetaType::Int);
    EXPECT_EQ(data.value(2, 1).toInt(), 1);
    EXPECT_EQ(data.value(2, 2), QVariant(QStringLiteral("من")));
    // A null field stays null in the array and does not turn into 0.
    EXPECT_TRUE(data.value(3, 1).isNull());
    EXPECT_EQ(data.value(4, 1).toInt(), -3);
    EXPECT_TRUE(data.value(4, 2).isNull());
    EXPECT_EQ(table->recNo(), 3); // the cursor stays on the last record
}

// Without records the array still has its first row, so three fields give A1 to C1.
TEST_F(ValueArrayWriterTest, ATableWithoutRecordsGivesOnlyTheNameRow)
{
    auto table = makeTable(QStringLiteral("T"), {{QStringLiteral("A")}, {QStringLiteral("B")}, {QStringLiteral("C")}},
                           {});
    SaveToExcelFile(QStringLiteral("x.xlsx"), *table);
    EXPECT_TRUE(m_log->calls.contains(QStringLiteral("Worksheet.Range(\"A1\", \"C1\").Value = <1 x 3>")));
}

TEST_F(ValueArrayWriterTest, AFailedSaveIsRephrasedAndTheApplicationStillQuits)
{
    // Makes the named call fail with this text; the calls before it go through as usual.
    m_log->failAt(QStringLiteral("Workbook.SaveAs"), QStringLiteral("The folder is missing"));
    auto table = sample();
    try {
        SaveToExcelFile(QStringLiteral("x.xlsx"), *table);
        FAIL() << "no error";
    } catch (const Error &error) {
        // Only a failure of the save gets this prefix; the next test shows an earlier one coming
        // through as it was.
        EXPECT_EQ(error.message(), QStringLiteral("Data transfer error: The folder is missing"));
    }
    // Guards the mid() below, which needs at least two recorded calls.
    ASSERT_GE(m_log->calls.size(), 2);
    EXPECT_EQ(m_log->calls.mid(m_log->calls.size() - 2),
              (QStringList{QStringLiteral("Application.DisplayAlerts = false"), QStringLiteral("Application.Quit")}));
}

TEST_F(ValueArrayWriterTest, AnEarlierFailureIsPassedOnUnchangedAfterQuit)
{
    m_log->failAt(QStringLiteral("Worksheet.Name"), QStringLiteral("Name refused"));
    auto table = sample();
    try {
        SaveToExcelFile(QStringLiteral("x.xlsx"), *table);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Name refused"));
    }
    EXPECT_EQ(m_log->calls.last(), QStringLiteral("Application.Quit"));
    // The name is set before the range is filled, so a failure there must skip the writing and go
    // straight to the closing calls.
    EXPECT_FALSE(m_log->calls.join(QLatin1Char('\n')).contains(QStringLiteral("Range")));
}

TEST(ValueArrayWriterStartTest, AnApplicationThatCannotStartIsReportedAndNothingIsWritten)
{
    // The factory itself throws, so there is no application to make calls on or to quit.
    FactoryScope failing([]() -> std::unique_ptr<Application> { throw Error(QStringLiteral("Invalid class string")); });
    QTemporaryDir dir;
    auto table = makeTable(QStringLiteral("T"), {{QStringLiteral("A")}}, {{1}});
    try {
        SaveToExcelFile(dir.path() + QStringLiteral("/x.xlsx"), *table);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Invalid class string"));
    }
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

// The grid shows the end of the table after the export whatever becomes of
// the save, as after the CSV writer; only a stop during the walk itself
// leaves the cursor where it was.
TEST(ValueArrayWriterCursorTest, TheCursorEndsOnTheLastRecordOnceTheWalkIsDone)
{
    const struct
    {
        const char *name;
        const char *failingCall; // nullptr: none fails
        bool applicationStarts;
        // Number of the record at which the progress callback asks to stop.
        int stopAtRecord; // 0: the walk is not stopped
        int recNoAfter;
    } cases[] = {
        {"saved", nullptr, true, 0, 3},
        {"the application cannot start", nullptr, false, 0, 3},
        {"a call before the save fails", "Worksheet.Name", true, 0, 3},
        {"the save fails", "Workbook.SaveAs", true, 0, 3},
        {"stopped during the walk", nullptr, true, 2, 1},
    };
    for (const auto &c : cases) {
        auto log = std::make_shared<RecordingLog>();
        if (c.failingCall)
            log->failAt(QLatin1String(c.failingCall), QStringLiteral("refused"));
        FactoryScope factory(c.applicationStarts ? recordingFactory(log) : []() -> std::unique_ptr<Application> {
            throw Error(QStringLiteral("Invalid class string"));
        });
        auto table = makeTable(QStringLiteral("T"), {{QStringLiteral("NUM")}}, {{1}, {2}, {3}});
        // Gives the walk a known starting place: the stopped case expects the cursor back on
        // record 1.
        table->first();
        // Returning false stops the walk. With stopAtRecord 2 it goes on at 1 and stops at 2.
        const ExportProgress progress = [&c](int done, int) { return c.stopAtRecord == 0 || done < c.stopAtRecord; };
        const bool fails = c.failingCall || !c.applicationStarts;
        try {
            SaveToExcelFile(QStringLiteral("x.xlsx"), *table, progress);
            // Reached only without an exception, which is right just for the case that neither
            // fails nor is stopped.
            EXPECT_FALSE(fails || c.stopAtRecord) << c.name << ": no failure";
        } catch (const ExportCancelled &) {
            // Each exception is accepted only in its own cases, so a cancel cannot pass for a
            // failure or the other way round.
            EXPECT_NE(c.stopAtRecord, 0) << c.name;
        } catch (const Error &) {
            EXPECT_TRUE(fails) << c.name;
        }
        // Stands after the handlers so that it is checked for every outcome.
        EXPECT_EQ(table->recNo(), c.recNoAfter) << c.name;
    }
}

// The real backend, read back with unzip and an XML reader.
TEST(ValueArrayXlsxTest, ThePerSuraShapeFillsA1ToAJ115WithNumbersAndTexts)
{
    std::vector<FieldSpec> fields;
    for (int c = 1; c <= 36; ++c)
        fields.push_back(c == 2 ? FieldSpec{QStringLiteral("السورة"), FieldType::WideText, 10}
                                : FieldSpec{QStringLiteral("F%1").arg(c)});
    // Each number tells its own place, record * 100 + column: record 114 in column 36 holds 11436,
    // found in AJ115 because the names take row 1.
    std::vector<std::vector<QVariant>> rows;
    for (int r = 1; r <= 114; ++r) {
        std::vector<QVariant> row;
        for (int c = 1; c <= 36; ++c)
            row.push_back(c == 2 ? QVariant(QStringLiteral("سورة %1").arg(r)) : QVariant(r * 100 + c));
        rows.push_back(row);
    }
    rows[4][5] = QVariant(); // row 6, column F of the sheet left empty
    auto table = makeTable(QStringLiteral("ClientDataSet1"), fields, rows);

    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/25-10-2022_Statis_HarfParSora_7.xlsx");
    SaveToExcelFile(file, *table);

    const XlsxBook book = readXlsx(file);
    EXPECT_EQ(book.sheetNames, QStringList{QStringLiteral("Sheet1")});
    EXPECT_EQ(book.dimension, QStringLiteral("A1:AJ115"));
    // 114 records and the name row make 115 rows of 36 cells, less the one left empty: 4139.
    EXPECT_EQ(book.cells.size(), std::size_t(115 * 36 - 1));
    EXPECT_EQ(book.cells.at(QStringLiteral("B1")).value, QStringLiteral("السورة"));
    EXPECT_EQ(book.cells.at(QStringLiteral("A1")).value, QStringLiteral("F1"));
    const XlsxCell &number = book.cells.at(QStringLiteral("AJ115"));
    EXPECT_EQ(number.type, QString()); // a number, not a text
    EXPECT_EQ(number.value, QStringLiteral("11436"));
    EXPECT_EQ(book.cells.at(QStringLiteral("A2")).value, QStringLiteral("101"));
    EXPECT_EQ(book.cells.at(QStringLiteral("B3")).value, QStringLiteral("سورة 2"));
    EXPECT_NE(book.cells.at(QStringLiteral("B3")).type, QString());
    // An empty field gets no cell at all, not a cell with an empty value.
    EXPECT_EQ(book.cells.count(QStringLiteral("F6")), 0u);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QFileInfo(file).fileName()}); // no temporary file left
}

TEST(ValueArrayXlsxTest, AMissingFolderIsADataTransferErrorNamingTheFile)
{
    QTemporaryDir dir;
    // Data/Out is not created under the temporary folder, so the save has nowhere to write.
    const QString file = dir.path() + QStringLiteral("/Data/Out/x.xlsx");
    auto table = makeTable(QStringLiteral("T"), {{QStringLiteral("A")}}, {{1}});
    try {
        SaveToExcelFile(file, *table);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Data transfer error: ")))
            << error.message().toStdString();
        // Unlike the recorded failures, whose text the test chooses, this message comes from the
        // real backend and has to name the full path.
        EXPECT_TRUE(error.message().contains(file)) << error.message().toStdString();
    }
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

} // namespace
} // namespace velmora::test
