#pragma once

// The word alignment of the comparison, kept in the counting library so that
// the corpus build projects the morphology through the same alignment.

#include "counting/WordAlignment.h"

namespace velmora::claims {

using counting::alignWords;
using counting::verseWords;
using counting::WordAlignment;

} // namespace velmora::claims
