#pragma once

// The claim report saved as an HTML file and a PDF (QTextDocument printed
// by QPdfWriter) in the export folder, never replacing a file.

#include <QString>

namespace velmora::claims {

struct SavedReport
{
    QString html; // the names the files took
    QString pdf;
};

// Saves `html` under "<date>_<time>_<baseName>.html" and ".pdf" in the
// export folder (the next free name when one is taken). Throws Error
// naming the file on a failure; a failed file leaves nothing behind.
SavedReport saveClaimReport(const QString &html, const QString &baseName);

// Writes the PDF of `html` to `path` (A4, the document's own direction).
void writeReportPdf(const QString &html, const QString &path);

} // namespace velmora::claims
