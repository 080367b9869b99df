#include "ExcelWriter.h"

#include "CsvWriter.h"

#include "platform/services/Error.h"
#include "platform/spreadsheet/Application.h"
#include "platform/table/RowView.h"

#include <QCoreApplication>

#include <exception>

namespace velmora {

using namespace velmora::spreadsheet;

// Builds the letters from the right, in a base 26 that has no zero digit, hence the 1 taken off
// before each division. Column 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1, "A": "AB". A column
// below 1 yields no letters, only the row.
QString RefToCell(int ARow, int ACol)
{
    QString letters;
    int number = ACol;
    while (number > 0) {
        letters.prepend(QChar(u'A' + (number - 1) % 26));
        number = (number - 1) / 26;
    }
    return letters + QString::number(ARow);
}

namespace {

// The table as one block of values: names in row 1, the records below,
// read by position.
ValueArray collectValues(const Table &qDataSet, const ExportProgress &progress)
{
    const int dataCols = qDataSet.fieldCount();
    const TableRows rows(qDataSet);
    ValueArray data(rows.size() + 1, dataCols);
    std::vector<bool> isInteger;
    for (int i = 0; i < dataCols; ++i) {
        data.setText(1, i + 1, qDataSet.fields()[i].name);
        isInteger.push_back(qDataSet.fields()[i].type == FieldType::Integer);
    }
    std::int32_t integer = 0;
    QString text;
    for (const RowView row : rows) {
        // Positions count from 0 and row 1 holds the names, so the first record lands in row 2.
        const int sheetRow = row.position() + 2;
        for (int i = 0; i < dataCols; ++i) {
            if (!row.read(i, &integer, &text))
                continue; // stays empty
            if (isInteger[static_cast<std::size_t>(i)])
                data.setInteger(sheetRow, i + 1, integer);
            else
                data.setText(sheetRow, i + 1, text);
        }
        reportRecord(progress, row.position() + 1, rows.size());
    }
    return data;
}

QString messageOf(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const Error *>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

// Hands `Data` to a new workbook of the application and saves it.
QString saveValues(const OutputPlacement &AFileName, const ValueArray &Data, const ExportProgress &saving)
{
    const int DataRows = Data.rows();
    const int DataCols = Data.cols();

    // Failing to start raises before any application exists: nothing to close.
    const std::unique_ptr<Application> Excel = createApplication();

    std::exception_ptr failure;
    QString written;
    try {
        Excel->setVisible(false);
        Excel->setSaveProgress(saving);
        Excel->workbooks().add(kWBATWorksheet);
        Worksheet &Sheet = Excel->workbooks().item(1).worksheet(1);
        Sheet.setName(QStringLiteral("Sheet1"));
        Sheet.range(RefToCell(1, 1), RefToCell(DataRows, DataCols))->setValue(Data);
        try {
            written = Excel->workbooks().item(1).saveAs(AFileName);
        } catch (const SaveCancelled &) {
            throw ExportCancelled();
        } catch (const std::exception &error) {
            throw Error(QCoreApplication::translate("Export", "Data transfer error: %1").arg(messageOf(error)));
        }
    } catch (...) {
        failure = std::current_exception();
    }

    // Once started, the application is closed whatever happened above; the
    // first failure is the one reported.
    try {
        Excel->setDisplayAlerts(false);
        Excel->quit();
    } catch (...) {
        if (!failure)
            throw;
    }
    if (failure)
        std::rethrow_exception(failure);
    return written;
}

} // namespace

QString SaveToExcelFile(const OutputPlacement &AFileName, Table &qDataSet, const ExportProgress &progress,
                        const ExportProgress &saving)
{
    requireOpenForExport(qDataSet);
    const ValueArray Data = collectValues(qDataSet, progress);
    // The walk is over: the grid shows the end of the table whatever the
    // application then does, as it did when the walk moved the cursor.
    leaveCursorOnLastRecord(qDataSet);
    return saveValues(AFileName, Data, saving);
}

QString saveExcelFile(const OutputPlacement &AFileName, const Table &qDataSet, const ExportProgress &progress,
                      const ExportProgress &saving)
{
    requireOpenForExport(qDataSet);
    return saveValues(AFileName, collectValues(qDataSet, progress), saving);
}

} // namespace velmora
