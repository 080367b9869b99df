#pragma once

#include "CorpusBuilder.h"
#include "morphology/MorphologyProjection.h"

#include <QString>

#include <vector>

namespace velmora::corpusbuild {

// The text the morphology annotates, in the source folder.
inline constexpr const char *kUthmaniText = "tanzil-uthmani-1.0.2/quran-uthmani.xml";

// The morphology table of one profile, built in memory.
struct BuiltMorphology
{
    TableContent table;
    TableAbout about; // the profile's, then the morphology's source and coverage
    ProjectionCoverage coverage;
    std::vector<UnalignedWord> unaligned;
};

// Reads the Text-Fabric morphology in `folder`, every file checked against
// the checksum that `sourceFolder` records for it, lays it on the Uthmani
// text it annotates (kUthmaniText in `sourceFolder`, checked the same way)
// and projects it onto the words of the profile's MotsTZ table, compared in
// the 28-letter form of `rules`. Throws Error naming the file on a file
// unlike its recorded checksum, unreadable or damaged.
BuiltMorphology buildMorphology(const QString &folder, const QString &sourceFolder, const BuiltCorpus &corpus,
                                const LetterRules &rules);

} // namespace velmora::corpusbuild
