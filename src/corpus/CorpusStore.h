#pragma once

#include "platform/table/Table.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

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

    // The per-sura letter table: no fields and closed until built.
    Table ClientDataSet1;

    // The folder the tables were loaded from (ending in '/'); empty when
    // they were filled some other way. Messages name the files by it.
    QString tableFolder;

    // Creates and loads the eight tables, in order, from `datFolder`
    // (ending in '/'). On the first failure that table is reopened empty
    // with its declared fields and the LoadError is thrown on; the later
    // tables stay nullptr.
    void loadTables(const QString &datFolder);

    // Releases the eight tables (they become nullptr) and leaves the
    // per-sura letter table closed with no fields, as before start-up.
    // Whatever shows a table must let go of it first.
    void dropTables();
};

// What the per-sura build writes to the main window.
class PerSuraSink
{
public:
    virtual ~PerSuraSink() = default;
    virtual void setLabel2Caption(const QString &caption) = 0;
    virtual void appendMemoLines(const QStringList &lines) = 0;
};

// Builds ClientDataSet1 from SoraCDS and SoraHarfCDS, adds SoranoIndex to
// SoraCDS, and writes the 32 lines of letter totals to the sink. Throws on
// the first failure (field not found, required field empty); the rows
// posted before it stay, the memo stays empty. A sura number that SoraCDS
// lacks stops nothing: its row has "؟" for name and place and zero sura
// figures, and once the totals are written one Error names every such sura.
void buildPerSuraTable(CorpusStore &store, PerSuraSink &sink);

// The 32 lines of letter totals for the given 28 totals.
QStringList letterTotalLines(const std::array<qint64, kLetterCount> &totals);

} // namespace velmora
