#pragma once

#include <QString>

namespace velmora {

class CorpusStore;

// Whether the tables of a loaded corpus agree with one another, so that the
// figures shown from them can be trusted.
struct CorpusCheck
{
    bool checked = false; // false until the tables were loaded and checked
    QString folder;       // where they came from; empty when filled some other way
    // The first disagreement found, naming both files ("HarfTZ.cds: sura 1
    // has 139 letter rows, Quran.cds says 143 letters"); empty when the
    // tables agree.
    QString disagreement;

    bool inconsistent() const { return checked && !disagreement.isEmpty(); }
    // The error a user sees: the folder and the first disagreement.
    QString message() const;
};

// Checks the eight loaded tables of `store` against one another and against
// the `about` tables of their files (files without one are not compared):
// - every `about` table names the same profile, word rule and source
//   checksums, and a known profile's counted text is its own;
// - the suras of Sora.cds are numbered from 1 without gap or repeat, none
//   beyond 114, and every other table names only those;
// - each verse (sura, number) is in Quran.cds once, on the line of its row,
//   numbered from 1 without gap, as many per sura as Sora.cds says, whose
//   letter and word counts add up to those of Sora.cds;
// - SoraHarf.cds and SoraHarf2.cds hold, for each sura and letter, what the
//   letter rows of HarfTZ.cds count, and HarfTZ.cds has as many letter rows
//   per sura and per verse as Quran.cds says (NBHARFTZ);
// - MotsTZ.cds has as many word rows per verse as Quran.cds says
//   (NBKALIMATZ).
// Stops at the first disagreement. Reads by position, in the tables' record
// order: call it before anything orders or filters them.
CorpusCheck checkCorpus(const CorpusStore &store);

// Throws an Error with the check's message when the corpus is inconsistent.
void requireConsistentCorpus(const CorpusCheck &check);

// Loads the eight tables of `folder` as the main window does and checks
// them: the LoadError of the first file that cannot be read, or the Error
// of requireConsistentCorpus. For whatever counts from a folder's files
// without showing its tables (the claim checker, the comparison).
void requireConsistentCorpusFolder(const QString &folder);

} // namespace velmora
