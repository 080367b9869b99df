#pragma once

// The texts a user types for a claim's letters and scope, read the same way
// by the window and by velmora-query. Each returns nothing on a fault; the
// caller words the message.

#include "Claim.h"

#include <optional>

namespace velmora::claims {

// "ق", "ا,ل,م", "الم" or "ا ل م": every letter once, in the order given.
// Nothing when a character other than a letter, a comma or a space is
// given, or no letter at all.
std::optional<QStringList> parseLetterList(const QString &text);

// "42,50", "1-10,20": suras 1..114, each once, ascending. Nothing when a
// part is not a sura or a range a-b within 1..114, or the list is empty.
std::optional<std::vector<int>> parseSuraList(const QString &text);

// "2:1-2:20", or "2:5" for one verse.
std::optional<std::pair<VerseRef, VerseRef>> parseVerseRange(const QString &text);

// "حم,الم" or "ق": the groups of opening letters, trimmed.
QStringList parseInitialsList(const QString &text);

} // namespace velmora::claims
