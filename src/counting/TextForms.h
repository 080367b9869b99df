#pragma once

#include "LetterRules.h"
#include "Switches.h"

#include <QString>

#include <vector>

namespace velmora::counting {

// The verse text as written: the source without vowel signs, pause and
// sajda marks and the other Quranic marks (categories Mn, Lm, So) and
// without format characters (Cf), with the `plain` rules applied, and the
// white space that separates words under `words` made a single space, none
// at either end. Under ascii-space any other white space is removed, so the
// letters on either side make one word.
QString verseText(const QString &source, const LetterRules &rules, WordRule words = WordRule::AnySpace);

// The counted form of a verse text under `values`: each symbol replaced by
// what it counts as (dropped ones removed), runs of spaces collapsed. With
// the defaults this is the 28-letter form. Returns false and sets `*bad` to
// the first character that is neither a symbol nor the space.
bool letterForm(const QString &verse, const LetterRules &rules, const SwitchValues &values, QString *out,
                char32_t *bad);

// The counting text of a verse: like verseText, but a mark that a switch
// can count (the superscript alef) is kept.
QString countingText(const QString &source, const LetterRules &rules, WordRule words);

// The counts of a free text (a pasted passage) under `values`: what is
// neither a symbol, a mark nor white space (Latin letters, digits,
// punctuation) is skipped and counted apart, and separates words. A line
// break separates words under either word rule.
struct TextCounts
{
    std::vector<int> symbols; // per symbol of the rules
    int letters = 0;          // every symbol counted
    int words = 0;
    int skipped = 0; // characters left out
};
TextCounts countText(const QString &text, const LetterRules &rules, const SwitchValues &values);

} // namespace velmora::counting
