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

// The figures of a few forms in one text after another, in the order of
// `forms`: 0 for a form a text lacks. Faster than wordFigures, and faster
// still on texts that share their verses' word lists (the variants of the
// loaded profiles): a list met before is not read again. The texts must
// outlive the scanner.
class WordFigureScanner
{
public:
    WordFigureScanner(const QStringList &forms, bool fold);
    std::vector<WordFigure> figuresIn(const CountedText &text);

private:
    QStringList m_forms;
    bool m_fold;
    QHash<QString, int> m_index;
    std::vector<bool> m_lengths; // the lengths of the forms (folding never lengthens a word)
    // By the data of a verse's word list: the forms it holds, once per occurrence.
    QHash<const QString *, std::vector<int>> m_lists;
};

} // namespace velmora::claims
