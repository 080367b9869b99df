#pragma once

// A word-level alignment of two verses: the longest common subsequence of
// their words, compared after Arabic folding, so that the words outside it
// are the ones that differ.

#include <QStringList>

#include <vector>

namespace velmora::counting {

struct WordAlignment
{
    // One flag per word of each side: true where the word is not matched.
    std::vector<bool> changedA;
    std::vector<bool> changedB;
    int common = 0; // words matched
};

// Aligns `a` and `b`, comparing each pair of words by their folded forms
// (marks and alef, hamza, ta marbuta and maksura spellings ignored).
WordAlignment alignWords(const QStringList &a, const QStringList &b);

// The words of a verse text: split at white space.
QStringList verseWords(const QString &text);

} // namespace velmora::counting
