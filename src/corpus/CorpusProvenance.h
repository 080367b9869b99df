#pragma once

#include "CorpusStore.h"
#include "platform/table/TableFile.h"

#include <QString>

#include <vector>

namespace velmora {

// Where the open corpus comes from: its folder and the `about` table of its
// verse file (empty for files built without one).
struct CorpusProvenance
{
    QString folder; // ends in '/'
    TableAbout about;

    QString value(const QString &key) const; // "" when absent
    // The profile named in `about`, else the folder's name.
    QString profileName() const;
};

// Reads the `about` table of the folder's Quran.cds; a missing or unreadable
// file gives an empty one (loading reports the file itself).
CorpusProvenance readCorpusProvenance(const QString &folder);

// The figures of the loaded corpus, computed from its tables; -1 where the
// table they come from was not loaded.
struct CorpusFigures
{
    qint64 suras = -1;            // rows of Sora
    qint64 verses = -1;           // rows of Quran
    qint64 words = -1;            // NBKALIMA summed: the counted text as written
    qint64 distinctWords = -1;    // rows of DicMotsTZ
    qint64 lettersAsWritten = -1; // NBHARF summed
    qint64 letters28 = -1;        // NBHARFTZ summed: the 28-letter form
};
CorpusFigures corpusFigures(CorpusStore &store);

// A figure published for a profile's text beside the one the corpus gives
// (-1 when it cannot be computed). `arabic` and `english` are the captions
// of the Arabic page, the one beside the other.
struct PublishedFigure
{
    QString arabic;
    QString english;
    qint64 published = 0;
    qint64 actual = -1;
    bool matches() const { return actual == published; }
    // The caption in the language of the interface: the translation of
    // `arabic` (told apart by `english` where two figures share an Arabic
    // caption), or `arabic` itself when none is installed.
    QString caption() const;
};

// The published figures that the profile named `profile` reproduces (none
// for a profile the program does not know), computed on `store`.
std::vector<PublishedFigure> publishedFigures(const QString &profile, CorpusStore &store);

} // namespace velmora
