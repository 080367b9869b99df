#pragma once

// Every quantity of one of the chance estimate's shapes that has a
// property: one letter over each sura, one letter over each pair of suras,
// each word form or each word's family over the whole text. A quantity of
// 0 is absent and never listed.

#include "ClaimProperty.h"
#include "CountedText.h"
#include "VariantSource.h"

#include <QString>

#include <vector>

namespace velmora::claims {

enum class FindShape {
    LetterEachSura,  // every counted letter × every sura
    LetterSuraPairs, // every counted letter × every pair of distinct suras
    WordForms,       // every distinct word form over the whole text
    WordFamilies,    // the family of every distinct word form (wordFamilyForms) over the whole text
    Lemmas,          // the words of every lemma of the morphology table over the whole text
    Roots,           // the words of every root
};

struct FoundQuantity
{
    QString what;  // the letter or the word form
    int sura = 0;  // the sura, or the first of the pair (0 for a word form)
    int other = 0; // the second sura of a pair, else 0
    qint64 value = 0;
};

struct FindResult
{
    qint64 tried = 0;  // the quantities of the shape
    qint64 absent = 0; // those that are 0
    std::vector<FoundQuantity> found;
    // How many of the present quantities the naive rate (1/m) expects to
    // hold; 0 for the properties that have none.
    double naiveExpected = 0;
};

// The claim that says what `found` (of `shape`) has: its letter over its
// sura or pair of suras, or its form or family over the whole text.
struct Claim;
Claim claimOf(const FoundQuantity &found, FindShape shape, const ClaimProperty &property, bool fold = false);

// Whether `shape` reads the words of the text (made with their forms).
inline bool findNeedsForms(FindShape shape)
{
    return shape == FindShape::WordForms || shape == FindShape::WordFamilies;
}

// The text of `variant` that `shape` reads: with its words, or with its
// profile's morphology for lemmas and roots (Error where it has none).
CountedTextPtr findText(VariantSource &source, const QString &variant, FindShape shape);

// Needs the text's words for WordForms and WordFamilies (folded with the filter's Arabic
// folding when `fold`).
FindResult findQuantities(const CountedText &text, FindShape shape, const ClaimProperty &property, bool fold = false);

} // namespace velmora::claims
