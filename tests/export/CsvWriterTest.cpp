/*
 * Pins the CSV export down to its bytes, and checks what an export does to the table it walks and
 * to files already in the target folder. Most tests build a table with makeTable, export it into a
 * temporary directory and compare the file with UTF-16LE bytes; the parameterised suite reuses the
 * same fixture for its content cases. The last test runs the CSV and Excel writers through one
 * progress callback, with a recording spreadsheet application installed for its duration.
 */
#include "ExportTestSupport.h"

#include "export/CsvWriter.h"
#include "export/ExcelWriter.h"
#include "export/ExportToExcel.h"
#include "platform/services/Error.h"
#include "platform/spreadsheet/RecordingApplication.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Expected file content, low byte first and without a byte-order mark: "A" becomes 41 00. It goes
// by UTF-16 code unit, so a character beyond the basic plane takes four bytes.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar ch : text) {
        bytes.append(static_cast<char>(ch.unicode() & 0xFF));
        bytes.append(static_cast<char>(ch.unicode() >> 8));
    }
    return bytes;
}

class CsvWriterTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QTemporaryDir m_dir;
};

TEST_F(CsvWriterTest, TheTwoFieldExampleIsExactlyFortySixBytes)
{
    auto table = makeTable(QStringLiteral("T"),
                           {{QStringLiteral("NUM")}, {QStringLiteral("MOT"), FieldType::WideText, 12}},
                           {{1, QStringLiteral("من")}});
    SaveToCSVFile(path(QStringLiteral("a.csv")), *table);

    // The header is 5 + 1 + 5 + 2 = 13 code units with its quotes, comma and line end, and the
    // record 3 + 1 + 4 + 2 = 10. That makes 23 units, or 46 bytes.
    const QByteArray expected = QByteArray::fromHex("22004E0055004D0022002C0022004D004F00540022000D000A00"
                                                    "220031002200"
                                                    "2C00"
                                                    "2200450646062200"
                                                    "0D000A00");
    const QByteArray written = readFile(path(QStringLiteral("a.csv")));
    EXPECT_EQ(written.size(), 46);
    EXPECT_EQ(written.toHex(' '), expected.toHex(' '));
    EXPECT_EQ(written.left(2), QByteArray::fromHex("2200")); // no byte-order mark
}

struct CsvCase
{
    // Becomes the last part of the test's name, so it must be unique and hold just letters, digits
    // or underscores.
    const char *title;
    std::vector<FieldSpec> fields;
    std::vector<std::vector<QVariant>> rows;
    QString expected;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CsvContentTest : public CsvWriterTest, public ::testing::WithParamInterface<CsvCase>
{ };

TEST_P(CsvContentTest, WritesEveryValueQuotedAndUnchanged)
{
    const CsvCase &c = GetParam();
    auto table = makeTable(QStringLiteral("T"), c.fields, c.rows);
    SaveToCSVFile(path(QStringLiteral("out.csv")), *table);
    const QByteArray written = readFile(path(QStringLiteral("out.csv")));
    // On failure the bytes are decoded back to readable text. The length is halved because
    // fromUtf16 counts code units, not bytes.
    EXPECT_EQ(written, utf16le(c.expected))
        << QString::fromUtf16(reinterpret_cast<const char16_t *>(written.constData()), written.size() / 2)
               .toStdString();
    EXPECT_EQ(written.left(2), QByteArray::fromHex("2200"));
}

const FieldSpec kText{QStringLiteral("T"), FieldType::WideMemo};

// A table without records still gets its header line, a null value becomes an empty pair of
// quotes, and line breaks inside a value stay as they are, whether CR LF or a bare LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvContentTest,
    ::testing::Values(CsvCase{"NoRecords", {{QStringLiteral("A")}, kText}, {}, QStringLiteral("\"A\",\"T\"\r\n")},
                      CsvCase{"ValuelessFields",
                              {{QStringLiteral("A")}, kText, {QStringLiteral("B")}},
                              {{QVariant(), QVariant(), QVariant()}, {-7, QStringLiteral("x"), QVariant()}},
                              QStringLiteral("\"A\",\"T\",\"B\"\r\n\"\",\"\",\"\"\r\n\"-7\",\"x\",\"\"\r\n")},
                      CsvCase{
                          "QuoteCommaLineBreak",
                          {kText},
                          {{QStringLiteral("a\"b")}, {QStringLiteral("1,2")}, {QStringLiteral("one\r\ntwo\nthree")}},
                          QStringLiteral("\"T\"\r\n\"a\"b\"\r\n\"1,2\"\r\n\"one\r\ntwo\nthree\"\r\n")},
                      CsvCase{"ArabicFieldNames",
                              {{QStringLiteral("رقم")}, {QStringLiteral("السورة"), FieldType::WideText, 10}},
                              {{1, QStringLiteral("الفاتحة")}, {2, QStringLiteral("البقرة")}},
                              QStringLiteral("\"رقم\",\"السورة\"\r\n\"1\",\"الفاتحة\"\r\n\"2\",\"البقرة\"\r\n")}),
    [](const auto &param) { return std::string(param.param.title); });

TEST_F(CsvWriterTest, FollowsTheTableOrderAndLeavesTheCursorOnTheLastRecord)
{
    auto table = makeTable(QStringLiteral("T"), {{QStringLiteral("N")}, kText},
                           {{3, QStringLiteral("c")}, {1, QStringLiteral("a")}, {2, QStringLiteral("b")}});
    // The rows were entered as 3, 1, 2; the index makes the walk go 1, 2, 3, and record numbers
    // follow that order too.
    table->setIndexFieldNames({QStringLiteral("N")});
    table->first();
    SaveToCSVFile(path(QStringLiteral("o.csv")), *table);

    EXPECT_EQ(readFile(path(QStringLiteral("o.csv"))),
              utf16le(QStringLiteral("\"N\",\"T\"\r\n\"1\",\"a\"\r\n\"2\",\"b\"\r\n\"3\",\"c\"\r\n")));
    EXPECT_EQ(table->recNo(), 3);
    EXPECT_EQ(table->fieldByName(QStringLiteral("N")).asInteger(), 3);
    // The export must leave the controls enabled again, or views attached to the table would stop
    // following it.
    EXPECT_FALSE(table->controlsDisabled());
}

TEST_F(CsvWriterTest, AMissingFolderNamesTheFileAndLeavesNothing)
{
    // Two records, so that the cursor check at the end can tell the last record from the first.
    auto table = makeTable(QStringLiteral("T"), {{QStringLiteral("N")}}, {{1}, {2}});
    const QString target = path(QStringLiteral("missing/x.csv"));
    try {
        SaveToCSVFile(target, *table);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot create file \"%1\": The folder does not exist").arg(target));
    }
    EXPECT_TRUE(filesIn(m_dir.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target));
    // Even a failed export ends with the cursor on the last record and the controls enabled.
    EXPECT_EQ(table->recNo(), 2);
    EXPECT_FALSE(table->controlsDisabled());
}

TEST_F(CsvWriterTest, AFolderInTheWayStaysAndTheFileTakesTheNextName)
{
    auto table = makeTable(QStringLiteral("T"), {{QStringLiteral("N")}}, {{1}});
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("x.csv")));
    // The name asked for may not be the one used, so callers have to take the path from the return
    // value.
    EXPECT_EQ(SaveToCSVFile(path(QStringLiteral("x.csv")), *table), path(QStringLiteral("x_2.csv")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("x.csv"))).isDir());
    EXPECT_EQ(filesIn(m_dir.path()), QStringList{QStringLiteral("x_2.csv")});
}

TEST_F(CsvWriterTest, AnExistingFileIsKeptAndTheExportTakesTheNextName)
{
    QFile old(path(QStringLiteral("r.csv")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Much longer than the 20 bytes of the new export, so a partial overwrite would show as well
    // as a full one.
    old.write(QByteArray(1000, 'x'));
    old.close();
    // QFileInfo::exists follows links and answers false for a dangling one, so an existence check
    // alone would take r_2.csv for a free name.
    ASSERT_TRUE(
        QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("r_2.csv")))); // a dangling link is taken too
    auto table = makeTable(QStringLiteral("T"), {{QStringLiteral("N")}}, {{5}});
    EXPECT_EQ(SaveToCSVFile(path(QStringLiteral("r.csv")), *table), path(QStringLiteral("r_3.csv")));
    EXPECT_EQ(readFile(path(QStringLiteral("r.csv"))), QByteArray(1000, 'x'));
    EXPECT_EQ(readFile(path(QStringLiteral("r_3.csv"))), utf16le(QStringLiteral("\"N\"\r\n\"5\"\r\n")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("r_2.csv"))).isSymLink());
    // The link is not in this list, which is why it is checked separately above.
    EXPECT_EQ(filesIn(m_dir.path()), (QStringList{QStringLiteral("r.csv"), QStringLiteral("r_3.csv")}));
}

TEST_F(CsvWriterTest, AClosedTableIsRefusedWithItsName)
{
    // The table gets a name of its own here, since the error has to contain it.
    auto table = makeTable(QStringLiteral("QuranCDS"), {{QStringLiteral("N")}}, {{5}});
    table->close();
    try {
        SaveToCSVFile(path(QStringLiteral("c.csv")), *table);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("QuranCDS")));
    }
    // The refusal leaves no empty or partial file behind.
    EXPECT_TRUE(filesIn(m_dir.path()).isEmpty());
}

// The writers read the records by position: while they walk, the record
// the grid shows stays current and no cursor move is signalled; only the
// end of a window export puts the cursor on the last record, once.
TEST_F(CsvWriterTest, NoWriterMovesTheShownCursorWhileItWalks)
{
    const auto log = std::make_shared<spreadsheet::RecordingLog>();
    // The factory and the pause are global to the process. Each setter returns the former value,
    // which is kept so that later tests find it in place again.
    const spreadsheet::ApplicationFactory previous = spreadsheet::setApplicationFactory(
        spreadsheet::recordingFactory(log));
    // A pause that does nothing, so the export does not really wait.
    const ExportPause previousPause = setExportPause([](int) {});
    const struct
    {
        const char *name;
        // The lambdas give writers with different parameters one common signature, so a single
        // loop can run them all.
        std::function<void(Table &, const ExportProgress &)> write;
        int movesAfter; // cursor moves signalled once the walk is over
    } writers[] = {
        {"csv text", [](Table &t, const ExportProgress &p) { csvText(t, p); }, 0},
        {"SaveToCSVFile",
         [this](Table &t, const ExportProgress &p) { SaveToCSVFile(path(QStringLiteral("c.csv")), t, p); }, 1},
        {"SaveToExcelFile", [](Table &t, const ExportProgress &p) { SaveToExcelFile(QStringLiteral("x.xlsx"), t, p); },
         1},
        {"ExportToExcel", [](Table &t, const ExportProgress &p) { ExportToExcel(t, QStringLiteral("c.xls"), p); }, 1},
    };
    for (const auto &w : writers) {
        auto table = makeTable(QStringLiteral("T"), {{QStringLiteral("N")}}, {{1}, {2}, {3}, {4}});
        // Neither the first nor the last record, so a move in either direction shows.
        table->setRecNo(2);
        int moves = 0;
        // Connected after the cursor is placed, so that the move of the setup is not counted.
        QObject::connect(table.get(), &Table::cursorMoved, [&] { ++moves; });
        std::vector<int> seen;
        w.write(*table, [&](int, int total) {
            // Past the walk a writer may report again (while it waits).
            if (static_cast<int>(seen.size()) < total) {
                // Records the shown position during the walk. With four records the list stops
                // growing after four reports.
                seen.push_back(table->recNo());
                EXPECT_EQ(moves, 0) << w.name;
            }
            return true;
        });
        // One report for each of the four records, each seen with the cursor still on record 2.
        EXPECT_EQ(seen, std::vector<int>(4, 2)) << w.name;
        EXPECT_FALSE(table->controlsDisabled()) << w.name;
        EXPECT_EQ(moves, w.movesAfter) << w.name;
        // csvText only builds the text and leaves the cursor on 2; the other three end on record
        // 4.
        EXPECT_EQ(table->recNo(), w.movesAfter == 0 ? 2 : 4) << w.name;
    }
    // The checks in the loop are EXPECTs, not ASSERTs, so a failed one does not return early and
    // skip this restoring.
    setExportPause(previousPause);
    spreadsheet::setApplicationFactory(previous);
}

} // namespace
} // namespace velmora::test
