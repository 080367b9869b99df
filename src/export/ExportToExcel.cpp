#include "ExportToExcel.h"

#include "platform/services/ExportFolder.h"
#include "platform/services/Messages.h"
#include "platform/services/Services.h"
#include "platform/spreadsheet/Application.h"

#include <QThread>

#include <memory>

namespace velmora {

using namespace velmora::spreadsheet;

namespace {

ExportPause &pauseSlot()
{
    static ExportPause pause;
    return pause;
}

void pauseFor(int milliseconds)
{
    if (const ExportPause &pause = pauseSlot())
        pause(milliseconds);
    else
        QThread::msleep(static_cast<unsigned long>(milliseconds));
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

} // namespace

ExportPause setExportPause(ExportPause pause)
{
    ExportPause previous = std::move(pauseSlot());
    pauseSlot() = std::move(pause);
    return previous;
}

void ExportToExcel(Table &oDataSet, const QString &sFile)
{
    std::unique_ptr<Application> oExcel;
    try {
        oExcel = createApplication();
        oExcel->setVisible(false);
        oExcel->connect();
    } catch (...) {
        showError(QStringLiteral("Excel may not be installed"));
        return;
    }

    oExcel->setVisible(true);
    oExcel->setCaption(QStringLiteral("Dorvane Export Engine"));
    oExcel->workbooks().add(QVariant());
    Workbook &oWorkbook = oExcel->workbooks().item(1);
    Worksheet &oSheet = oWorkbook.worksheet(1);

    if (!oDataSet.isActive())
        oDataSet.open();
    oDataSet.first();
    int iRow = 0;
    const int fieldCount = oDataSet.fieldCount();
    while (!oDataSet.eof()) {
        ++iRow;
        for (int iCol = 1; iCol <= fieldCount; ++iCol)
            oSheet.cells().setItem(iRow, iCol, oDataSet.field(iCol - 1).asString());
        oDataSet.next();
    }

    oSheet.setName(QStringLiteral("List of Accounts"));
    formatSheet(oSheet);

    // An existing file of that name is not deleted first: the save replaces
    // it only once the new file is complete, so a failed save keeps it.
    pauseFor(2000);
    oSheet.saveAs(sFile);
    oSheet.disconnect();
    oWorkbook.disconnect();
    oExcel->quit();
    oExcel->disconnect();
}

QString soraHarf2ExportFileName()
{
    const QDateTime now = currentDateTime();
    return exportFolder(QStringLiteral("Data/out/")) + formatShortDate(now.date())
        + QStringLiteral("_") + formatLongTime(now.time()) + QStringLiteral("_SoraHarf2.xls");
}

} // namespace velmora
