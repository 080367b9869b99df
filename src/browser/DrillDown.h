#pragma once

// Drill-down from a count to what it counts, the way back, and go-to by
// "sura:verse": functions over the corpus tables that the main window calls.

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
    int view = -1;
    QString filter;
};

// What a double-click on the cell (`position` in the shown table's current
// order, `column` a field index) of `view` leads to, or nothing:
//   per-sura table (3), a letter column   → letters of that sura and letter (1)
//   per-sura letter rows (6)              → letters of that sura and letter (1)
//   suras (2)                             → the verses of the sura (0)
//   verses (0)                            → the letters of the verse (1)
//   distinct words (5), word occurrences (4) → the occurrences of the word (4)
std::optional<DrillTarget> drillTarget(CorpusStore &store, int view, int position, int column);

// The letters of one sura and one letter (`letterPosition` 1..28 in the
// letter order); nothing for a position outside 1..28.
std::optional<DrillTarget> suraLetterTarget(int sura, int letterPosition);

// What a view's table looked like: enough to come back to it.
struct ViewState
{
    int view = -1;
    Table *table = nullptr;
    QString filter;
    bool filtered = false;
    ArabicFolding folding;
    QStringList order;
    QString indexName;
    int recNo = 0;
};

ViewState captureView(int view, Table *table);
// Puts the table back as it was: filter, order, current record.
void restoreTable(const ViewState &state);

// "50:3" (also "50 3", "50/3", with Arabic-Indic digits) → (50, 3).
std::optional<std::pair<int, int>> parseSuraVerse(const QString &text);

// True for the views whose tables have SORANO and AIANO (0, 1, 4).
bool viewHasVerses(int view);

// The first record of `table` (in its current order, among those it shows)
// of verse `verse` of sura `sura`; -1 when there is none.
int findVerse(const Table &table, int sura, int verse);

} // namespace velmora
