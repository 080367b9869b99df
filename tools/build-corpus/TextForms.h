#pragma once

#include "LetterRules.h"
#include "WordRule.h"

#include <QString>

namespace velmora::corpusbuild {

// The verse text: the source without vowel signs, pause and sajda marks
// and the other Quranic marks (categories Mn, Lm, So), with the `plain`
// rules applied, and the white space that separates words under `words`
// made a single space, none at either end. Under ascii-space any other
// white space is removed, so the letters on either side make one word.
QString verseText(const QString &source, const LetterRules &rules, WordRule words = WordRule::AnySpace);

// The 28-letter form of a verse text: `fold` and `drop` rules applied,
// runs of spaces collapsed. Returns false and sets `*bad` to the first
// character left outside the 28 letters and the space.
bool letterForm(const QString &verse, const LetterRules &rules, QString *out, char32_t *bad);

} // namespace velmora::corpusbuild
