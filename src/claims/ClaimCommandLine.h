#pragma once

// The velmora-query command that checks a claim again exactly as it was
// checked: the same quantity, scope and property, under the same variant,
// with the same seed and number of draws.

#include "Claim.h"

#include <QString>
#include <QStringList>

namespace velmora::claims {

// The arguments after "velmora-query claim". `corpus`, when not empty, is
// the folder of a profile that is not bundled with the program.
QStringList claimArguments(const Claim &claim, const QString &variant, quint64 seed, int draws,
                           const QString &corpus = {});

// "velmora-query claim --letters ق --suras 42,50 --divisible-by 19 --variant tanzil --seed 7
// --draws 10000": the arguments above as one line a POSIX shell splits back
// into them (an argument a shell would split or expand is single-quoted).
// With a `width`, lines longer than it are broken between arguments with a
// shell's line continuation (" \\" then a new line), so that a page that
// must wrap it still shows a command that can be pasted as it is.
QString claimCommandLine(const Claim &claim, const QString &variant, quint64 seed, int draws,
                         const QString &corpus = {}, int width = 0);

// `argument` as one word of a POSIX shell: itself when the shell reads it
// as it is, else in single quotes.
QString shellQuoted(const QString &argument);

} // namespace velmora::claims
