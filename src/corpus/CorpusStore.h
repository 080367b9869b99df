#pragma once

#include "CorpusCheck.h"

#include "platform/services/Error.h"
#include "platform/table/Table.h"
#include "platform/table/TableFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace velmora {

// The 28 letters in their fixed order (ا ب ت … ي).
inline constexpr int kLetterCount = 28;
const std::array<QString, kLetterCount> &letterOrder();

// The eight corpus tables and the per-sura letter table. A table is nullptr
// when loading stopped before it was created.
class CorpusStore
{
public:
    CorpusStore();
    ~CorpusStore();

    std::unique_ptr<Table> QuranCDS;
    std::unique_ptr<Table> QuranHarfCDS;
    std::unique_ptr<Table> HarfTZCDS;
    std::unique_ptr<Table> SoraCDS;
    std::unique_ptr<Table> SoraHarfCDS;
    std::unique_ptr<Table> SoraHarf2CDS;
    std::unique_ptr<Table> DicMotsCDS;
    std::unique_ptr<Table> MotsCDS;

    // The morphology table (Morphology.cds), loaded only when asked for
    // (MorphologyFile.h); nullptr until then. dropTables lets it go too.
    std::unique_ptr<Table> MorphologyCDS;

    // The per-sura letter table: no fields and closed until built.
    Table ClientDataSet1;

    // The folder the tables were loaded from (ending in '/'); empty when
    // they were filled some other way. Messages name the files by it.
    QString tableFolder;

    // The `about` table of each table file read, by file name ("Quran.cds")
    // in loading order; empty for a file built without one.
    std::vector<std::pair<QString, TableAbout>> fileAbouts;

    // Whether the loaded tables agree with one another: checked by
    // loadTables once all eight are loaded, before anything shows them.
    CorpusCheck consistency;

    // Creates and loads the eight tables, in order, from `datFolder`
    // (ending in '/'), then checks them (`consistency`). On the first
    // failure that table is reopened empty with its declared fields and the
    // LoadError is thrown on; the later tables stay nullptr and the corpus
    // stays unchecked.
    void loadTables(const QString &datFolder);

    // The table of member `member` ("QuranHarfCDS", "ClientDataSet1"), or
    // nullptr when there is none of that name or it was not created.
    Table *tableByMember(const QString &member);

    // Releases the eight tables and the morphology table (they become nullptr) and leaves the
    // per-sura letter table closed with no fields, as before start-up.
    // Whatever shows a table must let go of it first.
    void dropTables();
};

// The letter totals of the per-sura build, by position in the letter order.
using LetterTotals = std::array<qint64, kLetterCount>;

// The caption the main window gives the per-sura letter table.
QString perSuraCaption();

// Builds ClientDataSet1 from SoraCDS and SoraHarfCDS, adds SoranoIndex to
// SoraCDS (and makes it active), and returns the letter totals. Reads both
// tables by position: their cursors stay where they were. Throws on the
// first failure (field not found, a group of letter rows out of step, a
// required value missing, naming the file, row and field); the rows posted
// before it stay. A sura number that SoraCDS lacks stops nothing: its row
// has "؟" for name and place and zero sura figures, and once the walk is
// done one UnknownSurasError names every such sura.
LetterTotals buildPerSuraTable(CorpusStore &store);

// The sura numbers of SoraHarfCDS that SoraCDS lacks; the per-sura table
// and the totals were built all the same.
class UnknownSurasError : public Error
{
public:
    UnknownSurasError(const QString &message, const LetterTotals &totals)
        : Error(message)
        , m_totals(totals)
    { }
    const LetterTotals &totals() const { return m_totals; }

private:
    LetterTotals m_totals;
};

// What the window shows once a corpus is loaded: the per-sura table built
// as far as it goes, the totals when the walk went through, and one error
// that sums up what is wrong (the build's own failure, which names its file
// and row; else the corpus's first disagreement when its tables disagree);
// empty when all is well.
struct PerSuraOutcome
{
    std::optional<LetterTotals> totals;
    QString error;
};
PerSuraOutcome buildPerSuraOutcome(CorpusStore &store);

// The 32 lines of letter totals for the given 28 totals.
QStringList letterTotalLines(const std::array<qint64, kLetterCount> &totals);

} // namespace velmora
