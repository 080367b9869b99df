#pragma once

// A numerical claim about the text: a quantity over a scope, and the
// property the claim gives its value.

#include "ClaimProperty.h"
#include "CountedText.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmora::claims {

enum class QuantityKind {
    Letters,      // occurrences of the letters
    Word,         // occurrences of the word form
    TotalLetters, // every counted letter
    TotalWords,
    TotalVerses,
    SumVerseNumbers, // the verse numbers of the verses where the letters or the word occur
    SumSuraNumbers,  // the sura numbers of the suras where the letters or the word occur
    Abjad,           // the abjad values of the letters (all letters when none are named)
};

struct ClaimQuantity
{
    QuantityKind kind = QuantityKind::Letters;
    QStringList letters; // one letter each
    QString word;
    bool foldWord = false; // compare words with the filter's Arabic folding

    // Whether the quantity is about named letters or a named word.
    bool namesLetters() const { return !letters.isEmpty() && word.isEmpty(); }
    QString describe() const; // English, for files and scripts
};

enum class ScopeKind { Whole, Suras, Initials, Verses };

struct VerseRef
{
    int sura = 0;
    int aya = 0;
};

struct ClaimScope
{
    ScopeKind kind = ScopeKind::Whole;
    std::vector<int> suras; // Suras: 1..114, ascending, no repeats
    QStringList initials;   // Initials: groups such as "حم" or one letter
    VerseRef from;          // Verses: both ends included
    VerseRef to;

    QString describe() const;
};

struct Claim
{
    ClaimQuantity quantity;
    ClaimScope scope;
    ClaimProperty property;

    QString describe() const;
};

// The claim in the interface language, for the window and the report
// (describe() is the English of files and scripts).
QString claimText(const Claim &claim);

// The opening letters of the 29 suras that have them ("الم" for 2, "حم عسق" for 42).
QString suraInitials(int sura);

// The suras that open with one of `groups`: a group of one letter takes
// every sura whose opening letters hold it (ص: 7, 19, 38); a longer group
// the suras whose opening letters, or one of their two words, are it.
std::vector<int> surasWithInitials(const QStringList &groups);

// The verses a scope covers in `text`, as indexes in ascending order.
// Throws Error on a verse the text does not have, or a sura out of range.
std::vector<std::size_t> scopeVerses(const CountedText &text, const ClaimScope &scope);

// What one verse adds to the quantity (for SumSuraNumbers: 1 when the
// letters or the word occur in it, else 0; evaluate() counts each sura once).
// Columns are the quantity's letters in `text`, -1 for letters it lacks.
class QuantityEvaluator
{
public:
    QuantityEvaluator(const CountedText &text, const ClaimQuantity &quantity);

    qint64 verseValue(std::size_t verse) const;
    // The quantity over `verses` (ascending).
    qint64 evaluate(const std::vector<std::size_t> &verses) const;
    // The quantity over every verse of each sura: 115 entries, [0] unused.
    std::vector<qint64> perSura() const;

private:
    qint64 occurrences(std::size_t verse) const;
    const CountedText &m_text;
    const ClaimQuantity &m_quantity;
    std::vector<int> m_columns;
    QString m_word; // folded when the quantity folds
};

// The claim's value in `text`.
qint64 evaluateClaim(const CountedText &text, const ClaimQuantity &quantity, const ClaimScope &scope);

} // namespace velmora::claims
