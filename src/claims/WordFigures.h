#pragma once

// Each distinct word form of a counted text with its figures over the
// whole text: how often it occurs, and the verse and sura numbers of the
// verses and suras where it does.

#include "CountedText.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <bitset>
#include <map>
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

struct ClaimQuantity;

// Each lemma's (or, for a root quantity, each root's) figures over the
// whole of `text` (which carries its morphology), narrowed as `quantity`
// narrows its own (number, affixes); ordered by the lemma, folded with the
// filter's Arabic folding: the lemmas that fold alike are one, as a claim
// counts them together. Only those that occur.
std::vector<WordFigure> stemFigures(const CountedText &text, const ClaimQuantity &quantity);

// Each form of `forms` (from wordFigures) as the head of its family
// (wordFamilyForms): the form's own occurrences and those of the family's
// other forms that `forms` holds, summed into `count` (the verse and sura
// figures are left 0); ordered by form.
std::vector<WordFigure> familyFigures(const std::vector<WordFigure> &forms);

// The figures of a few forms in one text after another, in the order of
// `forms`: 0 for a form a text lacks. Faster than wordFigures: each
// distinct word of a text is looked up once, then known by its index.
class WordFigureScanner
{
public:
    WordFigureScanner(const QStringList &forms, bool fold);
    std::vector<WordFigure> figuresIn(const CountedText &text);
    // The counts alone (figuresIn(text)[i].count), faster still: how often
    // each word index occurs is counted once for the texts that share their
    // verses' indexes (the variants of one profile and word rule).
    std::vector<qint64> countsIn(const CountedText &text);

private:
    QStringList m_forms;
    bool m_fold;
    QHash<QString, int> m_index;
    // The length and the first character of each form: most words are
    // none of the forms, and these tell so before any hashing.
    std::bitset<64 * 256> m_shapes;
    // By the indexes of the first verse and the number of verses: how often
    // each index occurs in the text.
    std::map<std::pair<const int *, std::size_t>, std::vector<qint64>> m_indexCounts;
    bool mayBeForm(const QString &word) const;
};

} // namespace velmora::claims
