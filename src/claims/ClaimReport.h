#pragma once

// The report of a claim as HTML: how it was made and how to make it again,
// the claim and its answer, the texts counted, the variants grouped by
// outcome, the chance estimate with its histogram, and the licences of the
// texts once at the end.

#include "ClaimAnswer.h"

#include <QDateTime>
#include <QImage>
#include <QString>

namespace velmora::claims {

// One sentence, in the interface language, naming the rules that decide the
// verdict: those whose change alone, or in a pair, turns it.
QString verdictSentence(const VariantTable &table);

// What the report says of its own making.
struct ReportFacts
{
    QString programVersion;
    QDateTime made;
    QString commandLine; // the velmora-query command that checks the claim again
    Qt::LayoutDirection direction = Qt::RightToLeft;
};

// The HTML file holds every variant in an appendix; the PDF the groups alone.
enum class ReportFormat { Html, Pdf };

// The variants other than the chosen one that give the same verdict as it,
// one line per value: the value, the verdict and how many variants give it,
// in the order each value first appears.
struct OutcomeLine
{
    qint64 value = 0;
    ::velmora::claims::Verdict verdict = ::velmora::claims::Verdict::Fails;
    int variants = 0;
};
std::vector<OutcomeLine> outcomeLines(const VariantTable &table);

// The drawn values as bars, each as high as its count (the bar of the
// values that have the property in red), each bar's label under it and the
// highest count above the chart. The bars read left to right, as numbers
// do, whatever the language. A null image when there are no bars.
QImage chanceHistogramImage(const ChanceHistogram &histogram);

// Headings and captions are in the interface language; texts from files
// are escaped, never read as markup. The histogram is embedded as a PNG.
QString claimReportHtml(const ClaimAnswer &answer, const ReportFacts &facts, ReportFormat format);

} // namespace velmora::claims
