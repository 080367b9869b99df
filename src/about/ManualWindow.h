#pragma once

// The manual opened from a window other than the main one: by its F1 key,
// at the window's chapter.

#include <QString>

class QWidget;

namespace velmora {

// Opens the manual (modal, laid out as `from` is) scrolled to `chapter`,
// one of the anchors of ManualChapters.h.
void showManual(QWidget *from, const QString &chapter);

// F1 in `window` (and in any of its controls) opens the manual at `chapter`.
void addManualShortcut(QWidget *window, const char *chapter);

} // namespace velmora
