/*
 * Saves a report as an HTML file and a PDF printed from the same HTML, both through
 * placeReportFile(), which has the content written first and the name given afterwards.
 */
#include "ClaimReportFiles.h"

#include "platform/services/Error.h"
#include "platform/services/ExportFolder.h"
#include "platform/services/NewFile.h"
#include "platform/services/Clock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <functional>

namespace velmora::claims {

namespace {

// The one place a report file is placed: written under a temporary name by
// `write`, then given the first free name by the window's export rule
// (never replacing a file).
QString placeReportFile(const QString &wanted, const std::function<void(NewFile &)> &write)
{
    NewFile file{OutputPlacement(FileNaming(wanted))};
    write(file);
    // Reached only if `write` did not throw, so a failed report is not given its final name.
    return file.place();
}

} // namespace

void writeReportPdf(const QString &html, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    writer.setTitle(QCoreApplication::translate("ClaimReport", "تقرير فحص ادعاء"));
    writer.setCreator(QStringLiteral("Velmora"));
    QTextDocument document;
    document.setHtml(html);
    document.print(&writer);
    // print() returns no status, so a missing or empty file is taken as the sign of failure.
    if (!QFileInfo(path).exists() || QFileInfo(path).size() == 0)
        throw Error(QCoreApplication::translate("ClaimReport", "تعذرت كتابة الملف %1").arg(path));
}

SavedReport saveClaimReport(const QString &html, const QString &baseName)
{
    // Read once, so both files carry the same time in their names.
    const QDateTime now = currentDateTime();
    const QString stem = exportFolder(QStringLiteral("Data/Out/")) + formatShortDate(now.date()) + QLatin1Char('_')
        + formatLongTime(now.time()) + QLatin1Char('_') + baseName;
    SavedReport saved;
    saved.html = placeReportFile(stem + QStringLiteral(".html"), [&html](NewFile &file) {
        // UTF-8 agrees with the charset that claimReportHtml() declares in the page head.
        const QByteArray bytes = html.toUtf8();
        file.write(bytes.constData(), bytes.size());
    });
    saved.pdf = placeReportFile(stem + QStringLiteral(".pdf"), [&html](NewFile &file) {
        // QPdfWriter opens the path by itself, so the handle held on the temporary file is let go
        // first.
        file.closeHandle();
        writeReportPdf(html, file.temporaryPath());
    });
    return saved;
}

} // namespace velmora::claims
