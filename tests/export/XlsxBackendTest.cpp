/*
 * Drives the spreadsheet backend in two ways: a SheetModel handed straight to writeXlsxFile, and
 * an XlsxApplication whose workbooks, sheets, cells and ranges are filled step by step and then
 * saved. What was saved is read back with readXlsx, so those checks rest on the file and not on
 * the objects in memory. Refusals are expected as Error. A sheet is reached through the
 * application object, so the tests use it before quit().
 */
#include "ExportTestSupport.h"

#include "platform/services/Error.h"
#include "platform/spreadsheet/SheetModel.h"
#include "platform/spreadsheet/XlsxApplication.h"
#include "platform/spreadsheet/XlsxFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace velmora::spreadsheet;

TEST(XlsxBackendTest, AFailedWriteKeepsTheExistingFileAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/keep.xlsx");
    {
        // The inner scope closes the file, so its seven bytes are on disk before the write begins.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier");
    }
    // libxlsxwriter refuses a sheet name this long, after the temporary
    // file was made.
    SheetModel sheet(QString(40, QLatin1Char('x')));
    sheet.setCell(1, 1, QVariant(5));
    try {
        writeXlsxFile({&sheet}, file);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(file)) << error.message().toStdString();
    }
    EXPECT_EQ(readFile(file), QByteArray("earlier"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("keep.xlsx")});
}

TEST(XlsxBackendTest, RefusesBadReferencesNamesAndCallsAfterQuit)
{
    XlsxApplication app;
    app.workbooks().add(kWBATWorksheet);
    Worksheet &sheet = app.workbooks().item(1).worksheet(1);
    EXPECT_EQ(sheet.name(), QStringLiteral("Sheet1"));
    // In turn: nothing, row 0, digits first, no row, column 16385 (24*676 + 6*26 + 5, one past
    // XFD), row 1048577 (one past the last), and a letter after the row.
    for (const char *ref : {"", "A0", "1A", "A", "XFE1", "A1048577", "A1B"})
        EXPECT_THROW(sheet.range(QString::fromLatin1(ref), QStringLiteral("A1")), Error) << ref;
    // Dollar signs and small letters are accepted, and xfd1048576 is the last cell of a sheet.
    EXPECT_NO_THROW(sheet.range(QStringLiteral("$B$2"), QStringLiteral("xfd1048576")));
    EXPECT_THROW(sheet.setName(QStringLiteral("a/b")), Error);
    // Rows and columns count from 1, so row 0 does not exist.
    EXPECT_THROW(sheet.cells().setItem(0, 1, QVariant(1)), Error);
    // One workbook was added, so index 2 is past the end.
    EXPECT_THROW(app.workbooks().item(2), Error);
    app.quit();
    EXPECT_THROW(app.workbooks(), Error);
}

TEST(XlsxBackendTest, ABlackFontAndAFontStyleAreWritten)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/s.xlsx");
    XlsxApplication app;
    app.workbooks().add(QVariant());
    Worksheet &sheet = app.workbooks().item(1).worksheet(1);
    sheet.cells().setItem(1, 1, QStringLiteral("a"));
    sheet.cells().setItem(1, 2, QStringLiteral("b"));
    // Black is 0, a value easily taken for no colour at all; the file must hold it as FF000000,
    // the opaque alpha byte and then three zero bytes.
    sheet.range(QStringLiteral("A1"), QStringLiteral("A1"))->font().setColor(0);
    sheet.range(QStringLiteral("A1"), QStringLiteral("A1"))->font().setFontStyle(QStringLiteral("Bold Italic"));
    sheet.saveAs(file);

    const XlsxBook book = readXlsx(file);
    const XlsxFont &a1 = book.cellFont(QStringLiteral("A1"));
    EXPECT_EQ(a1.rgb, QStringLiteral("FF000000"));
    EXPECT_TRUE(a1.bold);
    EXPECT_TRUE(a1.italic);
    // B1 had no font set, so it shows that the style stayed with A1.
    EXPECT_FALSE(book.cellFont(QStringLiteral("B1")).bold);
}

// A text handed to a cell is stored as the application stores what a
// person types: a number when it reads as one in the C locale, else text.
TEST(XlsxBackendTest, ATextThatReadsAsANumberIsStoredAsANumber)
{
    const struct
    {
        const char *given;
        bool number;
        const char *stored; // as the file holds it
    } cases[] = {
        {"26", true, "26"},
        {"-3", true, "-3"},
        {"+4", true, "4"},
        {"007", true, "7"},
        {"3.75", true, "3.75"},
        {".5", true, "0.5"},
        {"12345678901", true, "12345678901"},
        {"1e5", false, "1e5"},
        {"1,5", false, "1,5"},
        {" 7", false, " 7"},
        {"1.2.3", false, "1.2.3"},
        {"-", false, "-"},
        {"٢٦", false, "٢٦"}, // Arabic-Indic digits are not the C locale's
        {"سورة", false, "سورة"},
    };
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/n.xlsx");
    XlsxApplication app;
    app.workbooks().add(QVariant());
    Worksheet &sheet = app.workbooks().item(1).worksheet(1);
    int row = 0;
    for (const auto &c : cases)
        sheet.cells().setItem(++row, 1, QString::fromUtf8(c.given));
    // The same texts through a range's value array.
    ValueArray values(row, 1);
    // The first pass left row at 14, the size given to the array; the second pass counts up to 14
    // again, which makes the range below B1:B14.
    row = 0;
    for (const auto &c : cases)
        values.setText(++row, 1, QString::fromUtf8(c.given));
    sheet.range(QStringLiteral("B1"), QStringLiteral("B%1").arg(row))->setValue(values);
    sheet.saveAs(file);

    const XlsxBook book = readXlsx(file);
    row = 0;
    for (const auto &c : cases) {
        ++row;
        for (const char *column : {"A", "B"}) {
            const QString ref = QLatin1String(column) + QString::number(row);
            // ASSERT, because at() below would throw for a cell that was not written.
            ASSERT_EQ(book.cells.count(ref), 1u) << c.given;
            const XlsxCell &cell = book.cells.at(ref);
            // A cell without a type attribute holds a number; text cells carry one.
            EXPECT_EQ(cell.type.isEmpty(), c.number) << ref.toStdString() << " " << c.given;
            EXPECT_EQ(cell.value, QString::fromUtf8(c.stored)) << ref.toStdString();
        }
    }
}

} // namespace
} // namespace velmora::test
