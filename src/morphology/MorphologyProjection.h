#pragma once

#include "MorphologyRows.h"
#include "counting/LetterRules.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

namespace velmora {

// How many words of a text took the morphology.
struct ProjectionCoverage
{
    int words = 0;
    int aligned = 0;

    double share() const { return words == 0 ? 0.0 : double(aligned) / words; }
};

// A word of the text that took no rows, for looking into why.
struct UnalignedWord
{
    int sura = 0;
    int verse = 0;
    int word = 0; // in the text's words of the verse, from 1
    QString text;
};

struct ProjectedMorphology
{
    std::vector<MorphologySegment> rows;
    ProjectionCoverage coverage;
    std::vector<UnalignedWord> unaligned;
};

// The form in which the words of both texts are compared: for the corpus
// build, the 28-letter form. It must take each character on its own, so
// that the form of a word is the forms of its segments put together.
using WordForm = std::function<QString(QStringView text)>;

// The 28-letter form of `rules` under the default switches (as MotsTZ
// writes its words); a character the rules do not cover makes the text's
// form empty. `rules` must outlive the form.
WordForm countedForm(const counting::LetterRules &rules);

// Lays the morphology of one text (`rows`, as readMorphology gives them on
// the text the corpus annotates) on another whose verses hold `words` (in
// `form` already). In each verse the words are matched as the comparison of
// texts matches them (the longest common subsequence of the words, folded);
// the words of each gap between two matched words pair one to one when both
// sides hold as many, and otherwise by their letters: the gap's letters on
// both sides, folded, are matched as a longest common subsequence, and each
// segment goes to the word its letters fall in (split where they run over
// two). A word that gets none of the gap's letters, or whose letters are
// mostly unmatched, gets no rows. The rows come in the text's order, WORDNO
// the word's number in its verse; verses of `words` that the rows lack get
// none.
ProjectedMorphology projectMorphology(const std::vector<MorphologySegment> &rows, const std::vector<VerseWords> &words,
                                      const WordForm &form);

} // namespace velmora
