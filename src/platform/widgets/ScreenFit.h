#pragma once

#include <QSize>

class QWidget;

namespace velmora {

// The room a window manager's frame takes around a top-level window.
inline constexpr QSize kWindowFrameAllowance(8, 32);

// Resizes the top-level `window` to `designed`, or, on a screen too small
// for that with the frame around it, to the room the screen has (never
// below the window's minimum size), so no part opens off the screen.
void resizeWithinScreen(QWidget &window, QSize designed);

} // namespace velmora
