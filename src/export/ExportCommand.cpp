#include "ExportCommand.h"

#include "CsvWriter.h"
#include "ExcelWriter.h"

#include "platform/services/Error.h"
#include "platform/services/ExportFolder.h"
#include "platform/services/Messages.h"
#include "platform/services/Services.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {

constexpr int kNamesPerDay = 100;     // numbers 0 to 99
constexpr int kExtraDraws = kNamesPerDay; // before scanning for a free number

} // namespace

QString exportBaseName(int n)
{
    const QString Path = exportFolder(QStringLiteral("Data/Out/"));
    return Path + formatShortDate(currentDateTime().date()) + QStringLiteral("_Statis_HarfParSora_")
        + QString::number(n);
}

QString chooseExportFileName(int drawn, const QString &extension)
{
    const auto nameFor = [&](int n) { return exportBaseName(n) + extension; };
    const QString first = nameFor(drawn);
    if (!QFileInfo::exists(first))
        return first;
    for (int draw = 0; draw < kExtraDraws; ++draw) {
        const QString candidate = nameFor(randomInt(kNamesPerDay));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    for (int n = 0; n < kNamesPerDay; ++n) {
        const QString candidate = nameFor(n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return first;
}

std::optional<QString> exportShownTable(Table *shown, int formatIndex)
{
    // The number is drawn on every press, before the format is looked at.
    const int drawn = randomInt(kNamesPerDay);

    QString extension;
    switch (static_cast<ExportFormat>(formatIndex)) {
    case ExportFormat::Spreadsheet:
        extension = QStringLiteral(".xlsx");
        break;
    case ExportFormat::Csv:
        extension = QStringLiteral(".csv");
        break;
    default:
        return std::nullopt;
    }
    if (!shown)
        throw Error(QStringLiteral("No table is shown: there is nothing to export"));

    const QString nFile = chooseExportFileName(drawn, extension);
    if (extension == QLatin1String(".xlsx"))
        SaveToExcelFile(nFile, *shown);
    else
        SaveToCSVFile(nFile, *shown);
    showMessage(QStringLiteral("تم التصدير بنجاح") + QLatin1Char('\n') + QDir::toNativeSeparators(nFile));
    return nFile;
}

} // namespace velmora
