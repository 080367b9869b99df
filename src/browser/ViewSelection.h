#pragma once

#include "platform/widgets/CategoryButtons.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

class CorpusStore;
class Table;

inline constexpr int kViewCount = 9;
inline constexpr int kVerseView = 0;
inline constexpr int kLetterView = 1;
inline constexpr int kAnalysisView = 7;
inline constexpr int kLayout19View = 8;

// The nine categories of the main window's category list, in view order,
// captioned in the interface language.
QList<CategoryButtons::Category> viewCategories();

// The seven entries of the grid's popup menu: the table views' captions,
// the last one without its number.
QStringList viewMenuCaptions();

// The caption the view sets above the grid, in the interface language.
QString viewLabelCaption(int view);

// The table views 0 to 6 show; nullptr for views 7 and 8 and for a table
// that start-up never created.
Table *viewTable(CorpusStore &store, int view);

// True for the views that bind the grid to a table (0 to 6).
inline bool viewBindsTable(int view)
{
    return view >= 0 && view < kAnalysisView;
}

} // namespace velmora
