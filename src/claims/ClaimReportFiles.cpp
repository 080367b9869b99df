#include "ClaimReportFiles.h"

#include "ClaimCommandLine.h"
#include "platform/services/Clock.h"
#include "platform/services/ExportFolder.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "unknown"
#endif

namespace velmora::claims {

namespace {

// The paragraphs run in the report's direction where their markup says
// nothing (QTextDocument takes a block's direction from its text otherwise).
void setDirection(QTextDocument &document, Qt::LayoutDirection direction)
{
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(direction);
    document.setDefaultTextOption(option);
}

} // namespace

std::optional<ReportFormat> reportFormatOf(const QString &fileName)
{
    const QString lower = fileName.toLower();
    if (lower.endsWith(QLatin1String(".html")) || lower.endsWith(QLatin1String(".htm")))
        return ReportFormat::Html;
    if (lower.endsWith(QLatin1String(".pdf")))
        return ReportFormat::Pdf;
    return std::nullopt;
}

QString defaultReportName(ReportFormat format)
{
    const QDateTime now = currentDateTime();
    return exportFolder(QStringLiteral("Data/Out/")) + formatShortDate(now.date()) + QLatin1Char('_')
        + formatLongTime(now.time()) + QStringLiteral("_claim")
        + (format == ReportFormat::Html ? QStringLiteral(".html") : QStringLiteral(".pdf"));
}

ReportFacts reportFactsFor(const ClaimAnswer &answer, Qt::LayoutDirection direction, const QString &corpus)
{
    ReportFacts facts;
    facts.programVersion = QStringLiteral(VELMORA_VERSION);
    facts.made = currentDateTime();
    // Broken into lines a page holds, each ending in a shell's line continuation.
    facts.commandLine = claimCommandLine(answer.claim, answer.variants.chosen, answer.chance.seed, answer.chance.draws,
                                         corpus, 72);
    facts.direction = direction;
    return facts;
}

void writeReportPdf(const QString &html, Qt::LayoutDirection direction, QIODevice &device)
{
    QPdfWriter writer(&device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    writer.setTitle(QCoreApplication::translate("ClaimReport", "تقرير فحص ادعاء"));
    writer.setCreator(QStringLiteral("Velmora " VELMORA_VERSION));
    QTextDocument document;
    setDirection(document, direction);
    document.setHtml(html);
    document.print(&writer);
}

QString saveClaimReport(const ClaimAnswer &answer, const ReportFacts &facts, ReportFormat format,
                        const OutputPlacement &placement)
{
    const QString html = claimReportHtml(answer, facts, format);
    NewFile file(placement);
    if (format == ReportFormat::Html) {
        const QByteArray bytes = html.toUtf8();
        writeAll(file.device(), bytes.constData(), bytes.size());
    } else {
        // The PDF writer does not look at what its writes return: a failed
        // one is reported by place(), with the system's reason.
        writeReportPdf(html, facts.direction, file.device());
    }
    return file.place();
}

} // namespace velmora::claims
