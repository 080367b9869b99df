/*
 * Sizes a top-level window to its design, cut to the screen's free area.
 */
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velmora {

void resizeWithinScreen(QWidget &window, QSize designed)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(designed);
        return;
    }
    const QSize room = screen->availableGeometry().size() - kWindowFrameAllowance;
    // The minimum is applied last, so it wins over the screen's room.
    window.resize(designed.boundedTo(room).expandedTo(window.minimumSizeHint()));
}

} // namespace velmora
