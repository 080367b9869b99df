#pragma once

// A numerical claim about the text: a quantity over a scope, and the
// property the claim gives its value.

#include "ClaimProperty.h"
#include "CountedText.h"
#include "MorphologyWords.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <bitset>
#include <vector>

namespace velmora::claims {

enum class QuantityKind {
    Letters,      // occurrences of the letters
    Word,         // occurrences of the word forms, the word family or the phrase
    TotalLetters, // every counted letter
    TotalWords,
    TotalVerses,
    TotalSuras,      // the suras the scope reaches
    TotalBasmalas,   // the unnumbered basmalas the variant counts (verse 0 rows)
    SumVerseNumbers, // the verse numbers of the verses where the letters or the word occur
    SumSuraNumbers,  // the sura numbers of the suras where the letters or the word occur
    Abjad,           // the abjad values of the letters (all letters when none are named)
};

// How `ClaimQuantity::word` names what is counted.
enum class WordMatch {
    Forms,  // one form, or several separated by commas, whose occurrences are summed
    Family, // the word alone and with its attached particles (wordFamilyForms)
    Phrase, // words separated by spaces, counted where they follow one another in a verse
    Lemma,  // the words whose stem has this lemma, as the profile's morphology table analyses them
    Root,   // the words whose stem has this root
};

// What the user typed and what it was read as ("ی" as "ي", "اللَّهِ" as
// "الله" with its marks left out).
struct Reading
{
    QString typed;
    QString read;
    bool operator==(const Reading &) const = default;
};

// "ی read as ي": in English, and in the interface language.
QString readingWords(const Reading &reading);
QString readingText(const Reading &reading);

struct ClaimQuantity
{
    QuantityKind kind = QuantityKind::Letters;
    QStringList letters; // one letter each
    QString word;        // as the user gave it, read as the text writes it
    WordMatch match = WordMatch::Forms;
    bool foldWord = false; // compare words with the filter's Arabic folding
    // A lemma or root claim's narrowing: the stems of one number
    // ("singular", "dual", "plural"; empty for any), and only the words
    // with no prefix or suffix but the article.
    QString number;
    bool noAffixes = false;
    // What was read otherwise than typed, to be told with the answer.
    std::vector<Reading> readings;

    // Whether the quantity is about named letters or a named word.
    bool namesLetters() const { return !letters.isEmpty() && word.isEmpty(); }
    // Whether `word` names a lemma or a root, counted from the morphology.
    bool namesStem() const { return !word.isEmpty() && (match == WordMatch::Lemma || match == WordMatch::Root); }
    // The forms `word` names: the forms of the list, the forms of the
    // family, or the phrase itself. Empty without a word, and for a lemma
    // or root (its forms are those the text holds).
    QStringList namedForms() const;
    QString describe() const; // English, for files and scripts
};

enum class ScopeKind { Whole, Suras, Initials, Verses };

struct VerseRef
{
    int sura = 0;
    int aya = 0;
    bool operator==(const VerseRef &) const = default;
};

// Verses `from` to `to`, both included.
struct VerseRange
{
    VerseRef from;
    VerseRef to;
    bool operator==(const VerseRange &) const = default;
};

struct ClaimScope
{
    ScopeKind kind = ScopeKind::Whole;
    std::vector<int> suras;         // Suras: 1..114, ascending, no repeats
    QStringList initials;           // Initials: groups such as "حم" or one letter
    std::vector<VerseRange> verses; // Verses: the ranges, as given
    std::vector<VerseRange> except; // verses left out, whatever the kind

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
// Throws Error on a verse the text does not have (naming how many verses
// its sura has), or a sura out of range.
std::vector<std::size_t> scopeVerses(const CountedText &text, const ClaimScope &scope);

// Throws Error when a letter of `quantity` is not counted under `text`'s
// variant: naming the letter it is counted as, or that it is dropped, and
// the switch value that counts it as a letter of its own.
void checkLettersCounted(const CountedText &text, const ClaimQuantity &quantity);

// How often one named form occurs: `form` as named, `counted` as the
// variant writes it.
struct FormCount
{
    QString form;
    QString counted;
    qint64 count = 0;
};

// The writing of `typed` under `text`'s variant: each character replaced
// by what the variant counts it as (a folded letter by its letter, a
// dropped one removed); the same text where the variant is not known.
QString countedForm(const CountedText &text, const QString &typed);

// The forms of the family of `word`: the word alone, then with the
// question أ, the conjunctions و ف and the particles ب ك ل ت before it, in
// their order (أ, then و or ف, then one of ب ك ل ت). Before the article ل
// takes the place of its alef (لله, للناس); where the word after the
// article begins with ل, of the article too (لليل).
QStringList wordFamilyForms(const QString &word);

// Each form of the family of `word` that occurs in `verses` of `text`, with
// its count, in the order of wordFamilyForms.
std::vector<FormCount> wordFamily(const CountedText &text, const QString &word, const std::vector<std::size_t> &verses);

// A word's length (up to 63) and the low byte of its first character, as
// one index into a bitset of 64 * 256: a quick filter before hashing a
// non-empty word against a few forms.
std::size_t wordShape(const QString &word);

// Throws Error when a lemma or root claim is asked of a text without a
// morphology table, or names a lemma or root the table does not hold
// (suggesting the nearest it does).
void checkStemKnown(const CountedText &text, const ClaimQuantity &quantity);

// For a lemma or root quantity: each distinct word counted in `verses`, as
// `text` writes it (its counted words where they match the morphology's
// words, else the word's segments without their marks), with its count,
// most frequent first.
std::vector<FormCount> stemForms(const CountedText &text, const ClaimQuantity &quantity,
                                 const std::vector<std::size_t> &verses);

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
    // For a word quantity, each named form with its occurrences in `verses`
    // (a form counted twice by the variant's writing is named once).
    std::vector<FormCount> formCounts(const std::vector<std::size_t> &verses) const;

    // How often each index of the text's forms occurs in `verses`: the same
    // for every text that shares its verses' indexes (the variants of one
    // profile and word rule), so that a word claim tried under many
    // variants reads their words once.
    static std::vector<qint64> indexCounts(const CountedText &text, const std::vector<std::size_t> &verses);
    // Whether the quantity is its forms' occurrences alone (a word or a
    // family, not a phrase): then formCounts(indexCounts(text, verses))
    // equals formCounts(verses), and their sum the quantity.
    bool countsByIndex() const;
    std::vector<FormCount> formCounts(const std::vector<qint64> &perIndex) const;

private:
    qint64 occurrences(std::size_t verse) const;
    // The index of `word` among the counted forms, or -1.
    int formIndex(const QString &word) const;
    // The same for word `i` of `words`, by the word's index in the text.
    int formIndexOf(const VerseWords &words, qsizetype i) const;
    int formIndexOfId(std::size_t id, const QString &word) const;
    bool countsOnceBySura() const;
    qint64 stems(std::size_t verse) const;
    const CountedText &m_text;
    const ClaimQuantity &m_quantity;
    std::vector<int> m_columns;
    std::vector<FormCount> m_forms;  // the named forms, their counts 0
    QHash<QString, int> m_formIndex; // counted form (folded when the quantity folds) -> index in m_forms
    QStringList m_phrase;            // a phrase's words as counted
    static constexpr int kUnknownForm = -2;
    mutable std::vector<int> m_formOf; // by a word's index in the text: formIndex of it, or kUnknownForm
    // The length (up to 63) and the low byte of the first character of
    // each named form (unless they fold): a word of no such shape is none.
    std::bitset<64 * 256> m_formShapes;
    // A lemma or root quantity: the stems it counts.
    StemFilter m_stems;
};

// The claim's value in `text`.
qint64 evaluateClaim(const CountedText &text, const ClaimQuantity &quantity, const ClaimScope &scope);

} // namespace velmora::claims
