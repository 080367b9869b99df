#pragma once

// Narrow text holds single-byte characters of the Windows-1256 code page.
// Values are kept as QString; these helpers keep them within that page.

#include "FieldDef.h"

#include <QString>

namespace velmora {

// `text` with every character that Windows-1256 cannot hold replaced by '?'
// (a character outside the basic plane counts as one).
QString toNarrowText(const QString &text);

// True when every character of `text` is a Windows-1256 character.
bool isNarrowText(const QString &text);

// The longest text a field without a width (a memo, or wide text of size
// 0) may hold: a verse is about 1,200 characters at most, and one enormous
// value must not be able to stall the window that lays it out.
inline constexpr int kMaxUnboundedText = 65536;

// Why `text` cannot be stored in a field of `def` as it stands (too long for
// its width or for kMaxUnboundedText, or not narrow), or an empty string
// when it can.
QString textWidthProblem(const FieldDef &def, const QString &text);

} // namespace velmora
