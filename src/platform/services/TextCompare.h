#pragma once

// Text comparison and conversion the tables rely on. Qt Core only.

#include <QString>

#include <cstdint>

namespace velmora {

// Locale-aware, case-sensitive comparison for the user's default locale.
int compareText(const QString &a, const QString &b);

// The whole text as a signed 32-bit integer (optional sign), or a
// ConversionError quoting the text.
std::int32_t strToInt(const QString &text);

} // namespace velmora
