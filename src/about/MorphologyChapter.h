#pragma once

// The manual's chapter on the morphology: the Morphology table of each
// profile and its fields, the tenth view, and claims by lemma and root with
// a worked example.

#include "ManualPage.h"

namespace velmora {

inline constexpr char kMorphologyChapter[] = "morphology";

// The figures of the chapter's worked example, the lemma يوم in the
// morphology of the Uthmani text: its occurrences (rows with PARTNO 1) in
// all, by number, in the singular without an attached prefix or suffix but
// the article, and those of the separate lemma يومئذ.
struct DayExample
{
    int all = 405;
    int singular = 375;
    int dual = 3;
    int plural = 27;
    int singularNoAffixes = 274;
    int yawmaidhin = 70;
};
inline constexpr DayExample kDayExample{};

QString morphologyChapter(const ManualPage &page);

} // namespace velmora
