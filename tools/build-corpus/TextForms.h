#pragma once

#include "LetterRules.h"

#include <QString>

namespace velmora::corpusbuild {

// The verse text: the source without vowel signs and Quranic marks
// (categories Mn, Lm, So), with the `plain` rules applied, every white
// space a single space and none at either end.
QString verseText(const QString &source, const LetterRules &rules);

// The 28-letter form of a verse text: `fold` and `drop` rules applied,
// runs of spaces collapsed. Returns false and sets `*bad` to the first
// character left outside the 28 letters and the space.
bool letterForm(const QString &verse, const LetterRules &rules, QString *out, char32_t *bad);

} // namespace velmora::corpusbuild
