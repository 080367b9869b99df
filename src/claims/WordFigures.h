#pragma once

// Each distinct word form of a counted text with its figures over the
// whole text: how often it occurs, and the verse and sura numbers of the
// verses and suras where it does.

#include "CountedText.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <vector>

namespace velmora::claims {

struct WordFigure
{
    QString form;
    qint64 count = 0;
    qint64 verseNumbers = 0; // the sum of the numbers of the verses where it occurs, each verse once
    qint64 suraNumbers = 0;  // the same for the suras
};

// The forms of `text` (folded with the filter's Arabic folding when
// `fold`), ordered by form; every figure at least 1. Needs the text's words.
std::vector<WordFigure> wordFigures(const CountedText &text, bool fold);

// The figures of `forms` alone in `text`, in the order of `forms`: 0 for a
// form the text lacks. Faster than wordFigures for a few forms.
std::vector<WordFigure> wordFiguresOf(const CountedText &text, const QStringList &forms, bool fold);

} // namespace velmora::claims
