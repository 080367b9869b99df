#include "ExcelWriter.h"

#include "CsvWriter.h"

#include "platform/services/Error.h"
#include "platform/spreadsheet/Application.h"

#include <QCoreApplication>

#include <exception>

namespace velmora {

using namespace velmora::spreadsheet;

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

// The table as one block of values: names in row 1, the records below.
ValueArray collectValues(Table &qDataSet, const ExportProgress &progress)
{
    const int DataCols = qDataSet.fieldCount();
    const int DataRows = qDataSet.recordCount() + 1;
    ValueArray Data(DataRows, DataCols);
    for (int i = 0; i < DataCols; ++i)
        Data.setText(1, i + 1, qDataSet.field(i).fieldName());

    // Records beyond the count taken above are not written.
    int J = 1;
    qDataSet.first();
    while (!qDataSet.eof() && J < DataRows) {
        for (int i = 0; i < DataCols; ++i) {
            const Field field = qDataSet.field(i);
            if (field.isNull())
                continue; // stays empty
            if (field.type() == FieldType::Integer)
                Data.setInteger(J + 1, i + 1, field.asInteger());
            else
                Data.setText(J + 1, i + 1, field.asString());
        }
        reportRecord(progress, J, DataRows - 1);
        ++J;
        qDataSet.next();
    }
    return Data;
}

QString messageOf(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const Error *>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

} // namespace

QString SaveToExcelFile(const FileNaming &AFileName, Table &qDataSet, const ExportProgress &progress,
                        const ExportProgress &saving)
{
    requireOpenForExport(qDataSet);
    const ValueArray Data = collectValues(qDataSet, progress);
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

} // namespace velmora
