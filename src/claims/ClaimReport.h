#pragma once

// The report of a claim as HTML: the claim, the answer, the variant table,
// the chance estimate with its seed, and the provenance of every profile.

#include "ClaimAnswer.h"

#include <QString>

namespace velmora::claims {

// One sentence, in the interface language, naming the rules that decide the
// verdict: those whose change alone, or in a pair, turns it.
QString verdictSentence(const VariantTable &table);

// Headings and captions are in the interface language; texts from files
// are escaped, never read as markup.
QString claimReportHtml(const ClaimAnswer &answer, const QString &programVersion,
                        Qt::LayoutDirection direction = Qt::RightToLeft);

} // namespace velmora::claims
