/*
 * Turns a press of the export command into one written file and a message about the outcome. A
 * number is drawn and the format settled first; the candidate names are then built and handed to
 * the writer, which returns the name it really used. Cancellation ends in a message and an empty
 * result, while running out of memory is rethrown as an Error.
 */
#include "ExportCommand.h"

#include "CsvWriter.h"
#include "ExcelWriter.h"

#include "platform/services/Error.h"
#include "platform/services/ExportFolder.h"
#include "platform/services/Messages.h"
#include "platform/services/Clock.h"
#include "platform/services/Random.h"

#include <new>
#include <numeric>
#include <utility>
#include <vector>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {

constexpr int kNamesPerDay = 100; // numbers 0 to 99

// The export folder, today's date and "_Statis_HarfParSora_".
QString exportNamePrefix()
{
    const QString Path = exportFolder(QStringLiteral("Data/Out/"));
    return Path + formatShortDate(currentDateTime().date()) + QStringLiteral("_Statis_HarfParSora_");
}

} // namespace

QString exportBaseName(int n)
{
    return exportNamePrefix() + QString::number(n);
}

FileNaming exportFileNaming(int drawn, const QString &extension)
{
    // The other numbers, shuffled with the process's generator.
    std::vector<int> others(kNamesPerDay);
    std::iota(others.begin(), others.end(), 0);
    // Before the shuffle each value equals its index, so this removes exactly the number `drawn`,
    // which must lie between 0 and 99.
    others.erase(others.begin() + drawn);
    for (int i = static_cast<int>(others.size()) - 1; i > 0; --i)
        std::swap(others[static_cast<std::size_t>(i)], others[static_cast<std::size_t>(randomInt(i + 1))]);
    // Built once, so all the names carry the same date even if midnight passes meanwhile.
    const QString prefix = exportNamePrefix();
    QStringList names;
    for (const int n : others)
        names.append(prefix + QString::number(n) + extension);
    return FileNaming(prefix + QString::number(drawn) + extension, names);
}

std::optional<QString> exportShownTable(Table *shown, int formatIndex, const ExportProgress &progress,
                                        const ExportProgress &saving)
{
    // The number is drawn on every press, before the format is looked at.
    const int drawn = randomInt(kNamesPerDay);

    QString extension;
    // Index -1 or an unknown one returns here, before the null check, so a missing table raises an
    // error only once a format is chosen.
    switch (static_cast<ExportFormat>(formatIndex)) {
    case ExportFormat::Spreadsheet: extension = QStringLiteral(".xlsx"); break;
    case ExportFormat::Csv: extension = QStringLiteral(".csv"); break;
    default: return std::nullopt;
    }
    if (!shown)
        throw Error(QCoreApplication::translate("Export", "No table is shown: there is nothing to export"));

    const FileNaming nFile = exportFileNaming(drawn, extension);
    QString written;
    try {
        // The extension also selects the writer; `saving` goes only to the spreadsheet one.
        written = extension == QLatin1String(".xlsx") ? SaveToExcelFile(nFile, *shown, progress, saving)
                                                      : SaveToCSVFile(nFile, *shown, progress);
    } catch (const ExportCancelled &) {
        showMessage(exportCancelledMessage());
        return std::nullopt;
    } catch (const std::bad_alloc &) {
        // The text or the values collected are released by now, and the
        // writer left no file of its own.
        throw Error(notEnoughMemoryMessage(MemoryTask::Export, shown->name()));
    }
    // Shows `written` rather than the first candidate, since that name may have been taken.
    showFileMessage(QCoreApplication::translate("Export", "تم التصدير بنجاح"), written);
    return written;
}

} // namespace velmora
