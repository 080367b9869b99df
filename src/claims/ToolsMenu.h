#pragma once

// The menu "أدوات" of the main window: the claim checker and the comparison.

#include <QString>

#include <functional>

class QMenuBar;
class QWidget;

namespace velmora::claims {

struct ToolsHooks
{
    std::function<QString()> corpusFolder;   // the open corpus, loaded beside the bundled profiles
    std::function<void(int, int)> showVerse; // sura, verse in the main window
};

// Adds the menu to `bar`; its windows belong to `window` and are made on
// first use. The profiles are loaded then, and again when the open corpus
// has changed.
void addToolsMenu(QMenuBar *bar, QWidget *window, ToolsHooks hooks);

} // namespace velmora::claims
