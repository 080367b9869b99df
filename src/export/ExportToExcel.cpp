#include "ExportToExcel.h"

#include "platform/services/ExportFolder.h"
#include "platform/services/Messages.h"
#include "platform/services/Clock.h"
#include "platform/spreadsheet/Application.h"
#include "platform/table/RowView.h"

#include "CsvWriter.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <memory>

namespace velmora {

using namespace velmora::spreadsheet;

namespace {

ExportPause &pauseSlot()
{
    static ExportPause pause;
    return pause;
}

// Waits in short slices, calling `tick` after each, so a caller that
// repaints and listens for a cancel there keeps doing so during the pause.
void pauseFor(int milliseconds, const std::function<void()> &tick)
{
    if (const ExportPause &pause = pauseSlot()) {
        pause(milliseconds);
        tick();
        return;
    }
    constexpr int kSliceMs = 40;
    for (int waited = 0; waited < milliseconds; waited += kSliceMs) {
        QThread::msleep(static_cast<unsigned long>(std::min(kSliceMs, milliseconds - waited)));
        tick();
    }
}

// Colours: red in the low byte.
constexpr int kPurple = 0x800080;
constexpr int kNavy = 0x800000;
constexpr int kBlue = 0xFF0000;
const QString kTitleFont = QStringLiteral("Arabic Transparent");

void formatSheet(Worksheet &oSheet)
{
    oSheet.columns()->font().setColor(kPurple);
    oSheet.columns()->font().setFontStyle(0);
    oSheet.columns()->font().setSize(10);

    const auto row = [&](const QString &cell) { return oSheet.range(cell, cell)->entireRow(); };
    row(QStringLiteral("A1"))->font().setColor(kNavy);
    row(QStringLiteral("A1"))->font().setSize(16);
    row(QStringLiteral("A1"))->font().setFontStyle(0);
    row(QStringLiteral("A1"))->font().setName(kTitleFont);
    row(QStringLiteral("A2"))->font().setColor(kBlue);
    row(QStringLiteral("A2"))->font().setSize(12);
    row(QStringLiteral("A2"))->font().setFontStyle(0);
    row(QStringLiteral("A2"))->font().setName(kTitleFont);

    oSheet.range(QStringLiteral("A2"), QStringLiteral("H2"))->setHorizontalAlignment(kCenter);
    oSheet.columns()->autoFit();
}

void fillAndSave(Application &oExcel, Table &oDataSet, const QString &sFile, const ExportProgress &progress,
                 const ExportProgress &saving)
{
    oExcel.setVisible(true);
    oExcel.setCaption(QStringLiteral("Dorvane Export Engine"));
    oExcel.workbooks().add(QVariant());
    Workbook &oWorkbook = oExcel.workbooks().item(1);
    Worksheet &oSheet = oWorkbook.worksheet(1);

    if (!oDataSet.isActive())
        oDataSet.open();
    // Every value is handed over as its text, cell by cell; the records are
    // read by position, so the walk moves no cursor.
    int iRow = 0;
    const int fieldCount = oDataSet.fieldCount();
    const TableRows rows(oDataSet);
    for (const RowView row : rows) {
        ++iRow;
        for (int iCol = 1; iCol <= fieldCount; ++iCol)
            oSheet.cells().setItem(iRow, iCol, row.text(iCol - 1));
        reportRecord(progress, iRow, rows.size());
    }
    leaveCursorOnLastRecord(oDataSet);

    oSheet.setName(QStringLiteral("List of Accounts"));
    formatSheet(oSheet);

    // An existing file of that name is neither deleted nor replaced: the
    // save takes the next free name ("_2", "_3" …) instead.
    pauseFor(2000, [&] { reportRecord(progress, iRow, rows.size()); });
    oExcel.setSaveProgress(saving);
    try {
        oSheet.saveAs(sFile);
    } catch (const SaveCancelled &) {
        throw ExportCancelled();
    }
    oSheet.disconnect();
    oWorkbook.disconnect();
    oExcel.quit();
    oExcel.disconnect();
}

} // namespace

ExportPause setExportPause(ExportPause pause)
{
    ExportPause previous = std::move(pauseSlot());
    pauseSlot() = std::move(pause);
    return previous;
}

void ExportToExcel(Table &oDataSet, const QString &sFile, const ExportProgress &progress, const ExportProgress &saving)
{
    std::unique_ptr<Application> oExcel;
    try {
        oExcel = createApplication();
        oExcel->setVisible(false);
        oExcel->connect();
    } catch (...) {
        showError(QCoreApplication::translate("Export", "Excel may not be installed"));
        return;
    }

    try {
        fillAndSave(*oExcel, oDataSet, sFile, progress, saving);
    } catch (const ExportCancelled &) {
        // A cancelled export saves nothing and leaves no application behind.
        oExcel->setDisplayAlerts(false);
        oExcel->quit();
        throw;
    }
}

QString soraHarf2ExportFileName()
{
    const QDateTime now = currentDateTime();
    return exportFolder(QStringLiteral("Data/out/")) + formatShortDate(now.date()) + QStringLiteral("_")
        + formatLongTime(now.time()) + QStringLiteral("_SoraHarf2.xls");
}

} // namespace velmora
