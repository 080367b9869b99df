#pragma once

#include "counting/LetterRules.h"
#include "counting/Switches.h"
#include "counting/TextForms.h"
#include "platform/concurrent/CancelToken.h"

#include <QString>

namespace velmora {

// The counts of a pasted text, as counting::countText gives them, counted
// piece by piece so that a count of megabytes can be stopped: the text is
// cut just after a line break once a piece holds `piece` characters or
// more (a line break ends a word under either word rule, so the pieces'
// counts add up to the whole's), and `control` is checked before each
// piece (Cancelled is thrown once its token is cancelled) and told how many
// characters were counted of how many. A line longer than `piece` is
// counted whole.
//
// Thread contract: safe from any thread; reads only its arguments.
counting::TextCounts countPastedText(const QString &text, const counting::LetterRules &rules,
                                     const counting::SwitchValues &values, const WorkControl &control,
                                     qsizetype piece = 65536);

} // namespace velmora
