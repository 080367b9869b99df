#pragma once

// Drill-down from a count to what it counts, the way back, and go-to by
// "sura:verse": functions over the corpus tables that the main window calls.

#include "ViewSelection.h"
#include "platform/table/ArabicFolding.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace velmora {

class CorpusStore;
class Table;

// A view to show with a filter on its table.
struct DrillTarget
{
    View view = View::Verses;
    QString filter;
};

// What a double-click on the cell (`position` in the shown table's current
// order, `column` a field index) of `view` leads to, or nothing:
//   PerSuraLetters, a letter column → Letters of that sura and letter
//   SuraLetterRows                  → Letters of that sura and letter
//   Suras                           → the Verses of the sura
//   Verses                          → the Letters of the verse
//   DistinctWords, Words            → the Words, occurrences of the word
//   Morphology, a lemma or root     → the Morphology rows of that lemma or root
//   Morphology, another column      → the Verses, the segment's verse
std::optional<DrillTarget> drillTarget(CorpusStore &store, View view, int position, int column);

// The letters of one sura and one letter (`letterPosition` 1..28 in the
// letter order); nothing for a position outside 1..28.
std::optional<DrillTarget> suraLetterTarget(int sura, int letterPosition);

// What a view's table looked like: enough to come back to it.
struct ViewState
{
    View view = View::Verses;
    Table *table = nullptr;
    QString filter;
    bool filtered = false;
    ArabicFolding folding;
    QStringList order;
    QString indexName;
    int recNo = 0;
};

ViewState captureView(View view, Table *table);
// Puts the table back as it was: filter, order, current record.
void restoreTable(const ViewState &state);

// "50:3" (also "50 3", "50/3", with Arabic-Indic digits) → (50, 3).
std::optional<std::pair<int, int>> parseSuraVerse(const QString &text);

// True for the views whose tables have SORANO and AIANO: Verses, Letters,
// Words and Morphology.
bool viewHasVerses(View view);

// The first record of `table` (in its current order, among those it shows)
// of verse `verse` of sura `sura`; -1 when there is none.
int findVerse(const Table &table, int sura, int verse);

} // namespace velmora
