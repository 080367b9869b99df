#pragma once

// The claim report as a file, HTML or PDF (QTextDocument printed by
// QPdfWriter), written the way every output of the program is: under a
// temporary name with every write checked, then given its name; a failed
// write is an error and leaves nothing behind.

#include "ClaimReport.h"

#include "platform/services/NewFile.h"

#include <optional>

class QIODevice;

namespace velmora::claims {

// The format a file name asks for by its extension (.html, .htm, .pdf; any
// case), or nothing.
std::optional<ReportFormat> reportFormatOf(const QString &fileName);

// "<export folder>/<date>_<time>_claim.html" or ".pdf": the name the save
// dialog offers first, as the charts' exports are named.
QString defaultReportName(ReportFormat format);

// The facts of a report made now by this program: its version, the date
// and time, and the command that checks the claim again. `corpus` is the
// folder of the chosen profile when it is not a bundled one.
ReportFacts reportFactsFor(const ClaimAnswer &answer, Qt::LayoutDirection direction, const QString &corpus = {});

// Writes the report of `answer` in `format` to the file `placement` names;
// returns the name the file took. Throws Error naming the file and the
// reason when it cannot be written whole.
QString saveClaimReport(const ClaimAnswer &answer, const ReportFacts &facts, ReportFormat format,
                        const OutputPlacement &placement);

// Prints `html` as a PDF (A4) to `device`, its tables laid out in
// `direction` (the first column on the right when right to left).
void writeReportPdf(const QString &html, Qt::LayoutDirection direction, QIODevice &device);

} // namespace velmora::claims
