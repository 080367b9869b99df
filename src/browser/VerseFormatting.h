#pragma once

class QTextEdit;

namespace velmora {

// The character set the verse box asks of its font: Arabic. Qt chooses
// glyphs by script itself, so the value is kept on the box as the
// "charset" property for what reads it, and changes no drawing.
inline constexpr int kArabicCharset = 178;

// The verse formatting of the main window's verse box: 24-point, bold,
// green (0, 128, 0) for the whole text shown and for the text put in next,
// and the face "KacstBook" with the Arabic character set for the box's own
// font.
void applyVerseFormatting(QTextEdit &edit);

} // namespace velmora
