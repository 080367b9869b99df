#pragma once

#include "platform/widgets/CategoryButtons.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

class CorpusStore;
class Table;

// The views of the main window, in the order of its category list. The
// first seven and the tenth bind the grid to a table; the eighth and the
// ninth show another window.
enum class View {
    Verses,         // the verse table, one verse a row, with the verse box
    Letters,        // the letter table, one letter a row
    Suras,          // the sura table
    PerSuraLetters, // one row a sura, one column a letter (built at start-up)
    Words,          // every word in text order
    DistinctWords,  // every distinct word, with its count
    SuraLetterRows, // one row a sura and a letter
    Analysis,       // the analysis window
    Layout19,       // the text laid out nineteen letters a line
    Morphology,     // one row a segment of a word, with its lemma, root and features (loaded when first shown)
};

inline constexpr int kViewCount = 10;

// A view's index in the category list, and the view at an index (nothing
// outside 0..9, as for a click on no category).
constexpr int viewIndex(View view)
{
    return static_cast<int>(view);
}
std::optional<View> viewAt(int index);

// The ten categories of the main window's category list, in view order,
// captioned in the interface language.
QList<CategoryButtons::Category> viewCategories();

// The eight entries of the grid's popup menu: the table views' captions,
// the per-sura letter rows without their number.
QStringList viewMenuCaptions();

// The caption the view sets above the grid, in the interface language.
QString viewLabelCaption(View view);

// The table a table view shows; nullptr for the views that show another
// window, for a table that start-up never created, and for the morphology
// table until it is loaded.
Table *viewTable(CorpusStore &store, View view);

// True for the views that bind the grid to a table (all but the analysis
// and the nineteen-letter layout).
inline bool viewBindsTable(View view)
{
    return view != View::Analysis && view != View::Layout19;
}

} // namespace velmora
