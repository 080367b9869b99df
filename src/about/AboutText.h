#pragma once

#include "corpus/CorpusProvenance.h"

#include <QString>

#include <vector>

namespace velmora {

// What the About window shows of the open corpus.
struct AboutContent
{
    QString programVersion;
    CorpusProvenance provenance;
    CorpusFigures figures;
    std::vector<PublishedFigure> published;
    QString fallbackNotice; // Tanzil's notice when the corpus carries none
    // Why the corpus's tables cannot be trusted (their first disagreement);
    // empty when they agree.
    QString inconsistency;
    // The `about` table of the profile's morphology table (Morphology.cds),
    // when the profile has one; why it could not be read, when it could not.
    bool hasMorphology = false;
    TableAbout morphology;
    QString morphologyProblem;
    // Right to left gives the Arabic page, each caption with its English
    // beside it; left to right gives the page in the installed translation.
    Qt::LayoutDirection direction = Qt::RightToLeft;
};

// The About window's text as HTML: the program version, the open corpus
// (profile, source texts, versions, checksums, rules, word rule), its
// figures, the published figures it reproduces each marked as matching or
// not, Tanzil's notice with its link, the morphology's source, notice and
// what the profile holds of it, and the licences. Every text that
// comes from a file is escaped: it shows as written, never as markup.
QString aboutHtml(const AboutContent &content);

// Tanzil's notice as shipped with the program.
QString bundledTanzilNotice();

// The notice of the Quranic Arabic Corpus, verbatim as the vendored
// morphology's SOURCE-about.md quotes it.
QString bundledMorphologyNotice();

// Reads the `about` table of the folder's Morphology.cds into `content`; a
// folder without one leaves `hasMorphology` false.
void readMorphologyAbout(const QString &folder, AboutContent &content);

} // namespace velmora
