#pragma once

#include <QWidget>

namespace velmora {

// The direction a window opened from another lays itself out in: that of
// the window it opens from, which follows the interface's language; right
// to left, the Arabic interface's, when it opens on its own.
inline Qt::LayoutDirection directionFromParent(const QWidget *parent)
{
    return parent ? parent->layoutDirection() : Qt::RightToLeft;
}

} // namespace velmora
