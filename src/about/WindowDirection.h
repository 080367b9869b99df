#pragma once

#include <QWidget>

namespace velmora {

// The direction the About and help windows lay themselves out in: that of
// the window they open from, which follows the interface's language; right
// to left, the Arabic interface's, when they open on their own.
inline Qt::LayoutDirection windowDirection(const QWidget *parent)
{
    return parent ? parent->layoutDirection() : Qt::RightToLeft;
}

} // namespace velmora
