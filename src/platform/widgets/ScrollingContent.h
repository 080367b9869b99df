#pragma once

class QWidget;

namespace velmora {

// Fills `window` with a frameless scroll area and returns the widget inside
// it, for the window's own layout. The window can then be made smaller than
// its controls need (a small screen, a large scale) and scrolls instead of
// opening past the screen's edge; with room enough it looks as without.
QWidget *scrollingContent(QWidget &window);

} // namespace velmora
