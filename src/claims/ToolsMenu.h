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
// first use. They open at once; the profiles are read on a worker then,
// and again when the open corpus has changed, each window showing that it
// waits for them. Destroying `window` cancels and waits for every worker
// the menu and its windows started.
//
// Interface thread only; the hooks are called there.
void addToolsMenu(QMenuBar *bar, QWidget *window, ToolsHooks hooks);

} // namespace velmora::claims
