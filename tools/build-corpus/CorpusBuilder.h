#pragma once

#include "SourceFiles.h"
#include "counting/LetterRules.h"
#include "counting/Switches.h"
#include "platform/table/TableFile.h"

#include <QList>
#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace velmora::corpusbuild {

// The rules and forms of the counting library, under the names the build
// has always used.
using counting::codePointName;
using counting::kLetters;
using counting::Letter;
using counting::LetterRules;
using counting::parseLetterRules;
using counting::readLetterRules;
using counting::WordRule;
using counting::wordRuleName;

// The inputs, with the names of the files they came from (for messages).
struct CorpusSources
{
    QString textFile; // the counted text
    QString factsFile;
    QList<SourceSura> suras; // the counted text, split into suras
    QList<SuraFact> facts;
    QList<QString> tanzilVerses; // AIATANZIL of each verse, exactly as given
    QList<QString> madinaVerses; // AIAMADINA of each verse, exactly as given
    WordRule words = WordRule::AnySpace;
    // The field of Quran.cds that holds the counted text as given:
    // AIATANZIL or AIAMADINA when it is one of the two shown texts, else a
    // field of its own added after them (AIAIMLA for the imla text).
    QString countedField = QStringLiteral("AIATANZIL");
    TableAbout about; // written into every table file
};

struct CorpusTotals
{
    int suras = 0;
    int verses = 0;
    int words = 0;
    int distinctWords = 0;
    int letters = 0;                          // in the 28-letter form
    int wordsAsWritten = 0;                   // sum of NBKALIMA
    int lettersAsWritten = 0;                 // sum of NBHARF
    std::array<int, kLetters> letterCounts{}; // in the letter order
};

// The seven tables, built in memory, in the shape of their files.
struct BuiltCorpus
{
    TableContent quran;     // Quran.cds: one row per verse
    TableContent harfTZ;    // HarfTZ.cds: one row per letter
    TableContent sora;      // Sora.cds: one row per sura
    TableContent soraHarf;  // SoraHarf.cds: 28 rows per sura, letter order
    TableContent soraHarf2; // SoraHarf2.cds: one row per sura, A00 .. A28
    TableContent dicMots;   // DicMotsTZ.cds: distinct words, first occurrence order
    TableContent mots;      // MotsTZ.cds: one row per word
    CorpusTotals totals;
    TableAbout about; // written into every file

    // File name and table, in the order they are written.
    std::vector<std::pair<QString, const TableContent *>> files() const;
};

// Builds the seven tables. Throws Error when the facts disagree with the
// source (sura count, a sura's verse count, the verses of either shown
// text) or when a verse holds a character outside the 28 letters and the
// rules (naming the source file, the sura, the verse and the character).
BuiltCorpus buildCorpus(const CorpusSources &sources, const LetterRules &rules);

// Writes the seven files into `folder` (created if missing), each through
// a temporary file renamed into place.
void writeCorpus(const BuiltCorpus &corpus, const QString &folder);

} // namespace velmora::corpusbuild
