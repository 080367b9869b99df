#pragma once

#include "LetterRules.h"
#include "ProfileText.h"
#include "Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace velmora::counting {

class ProfileCounter;
struct LetterBase;  // per-verse letters of one profile under one initials rule
struct WordSource;  // the words of one profile under one word rule and one initials rule, made on demand
struct RowTable;    // the rows of one profile under one basmala rule
struct WordBase;    // the words of one profile as symbols, under one word rule and one initials rule
struct MappedWords; // those words as the variants that count every symbol alike write them

// A row of the counts: the verse it shows and the profile's verse it is
// counted from (for a basmala row, the line of 1:1).
struct CountRow
{
    VerseKey key;
    int line = 0; // index in the profile's verses
};

// The per-verse counts of one variant of one profile. Immutable once made,
// shared (std::shared_ptr) and safe to read from several threads.
//
// Rows are the verses in mushaf order; under basmala=count each sura 2-114
// but 9 also has a row for its unnumbered basmala, verse 0, before verse 1
// (counted as the profile's verse 1:1 is). Symbols are those of
// LetterRules: 0..27 the 28 letters, then the characters a switch can keep
// outside them; a symbol folded or dropped by this variant counts 0.
class VariantCounts
{
public:
    const Variant &variant() const { return m_variant; }
    const LetterRules &rules() const;
    int symbolCount() const;
    // True when `symbol` is counted as itself under this variant (every
    // letter; an extra symbol only while its switch keeps it).
    bool counts(int symbol) const;

    int rowCount() const;
    VerseKey key(int row) const;
    // The row of a verse, or -1 (verse 0 only under basmala=count).
    int rowOf(int sura, int verse) const;
    // The rows of sura 1..114: [first, last).
    std::pair<int, int> suraRows(int sura) const;

    int count(int row, int symbol) const;
    int letters(int row) const; // every symbol counted
    int words(int row) const;
    // The words of the verse as this variant counts them: marks removed,
    // folded and dropped letters applied, opening letters spelled under
    // initials=spelled.
    QStringList wordsOf(int row) const;
    // The same words without a list of strings: the words of `row` are
    // wordForms()[ids[i]] for i in [offsets[line], offsets[line + 1]) of
    // the row's line (lineOf), each form a string the profile keeps while
    // the counts live. The ids are shared by the variants of one word
    // rule and one rule for the opening letters that drop the same words
    // whole (most drop none, or the lone hamza only); the forms share each
    // word with the variants that write it alike.
    struct WordIndex
    {
        const std::vector<int> *offsets = nullptr; // per line, one more at the end
        const std::vector<int> *ids = nullptr;
    };
    WordIndex wordIndex() const;
    const std::vector<const QString *> &wordForms() const;
    int lineOf(int row) const;

    // Sura 1..114 and whole-text sums; the basmala rows included.
    int suraCount(int sura, int symbol) const;
    int suraLetters(int sura) const;
    int suraWords(int sura) const;
    qint64 totalCount(int symbol) const;
    qint64 totalLetters() const;
    qint64 totalWords() const;

    VariantCounts(const VariantCounts &) = delete;
    VariantCounts &operator=(const VariantCounts &) = delete;
    ~VariantCounts();

private:
    friend class ProfileCounter;
    friend struct RowTable;
    using Row = CountRow;
    VariantCounts(Variant variant, std::shared_ptr<const LetterBase> letters, std::shared_ptr<WordSource> words,
                  std::shared_ptr<const RowTable> rows, std::shared_ptr<const LetterRules> rules);
    void makeWords() const; // the word counts
    void makeForms() const; // the words themselves
    std::shared_ptr<const MappedWords> mapWords(const WordBase &base) const;

    Variant m_variant;
    std::shared_ptr<const LetterBase> m_base;
    std::shared_ptr<WordSource> m_words;
    std::shared_ptr<const RowTable> m_rowTable;
    std::shared_ptr<const LetterRules> m_rules;
    std::vector<int> m_targets;              // per symbol: what it counts as, -1 dropped
    std::vector<std::vector<int>> m_sources; // per symbol: the raw symbols it sums
    std::vector<int> m_suraCounts;           // (114 + 1) x symbol, sura 0 unused
    std::vector<qint64> m_totals;            // per symbol
    // The words, made on first use.
    mutable std::once_flag m_wordsOnce;
    mutable std::once_flag m_formsOnce;
    mutable std::shared_ptr<const MappedWords> m_mapped; // the words as this variant writes them
    mutable std::vector<int> m_lineWords;                // per line
    mutable std::vector<int> m_suraWords;                // per sura
    mutable qint64 m_totalWords = 0;
};

// The counts of one loaded profile under any variant, each computed once
// and kept. Thread-safe.
class ProfileCounter
{
public:
    // `text` holds its verses in mushaf order (suras may be missing). Throws
    // Error when a verse holds a character that is neither a letter nor
    // covered by a rule, or a verse number is out of range (naming it).
    ProfileCounter(ProfileText text, std::shared_ptr<const LetterRules> rules);
    ~ProfileCounter();

    const ProfileText &text() const { return *m_text; }
    const QString &name() const { return m_text->name; }
    const SwitchValues &defaults() const { return m_text->defaults; }
    const LetterRules &rules() const { return *m_rules; }

    Variant variant(const SwitchValues &values) const { return {m_text->name, values, m_text->defaults}; }
    std::shared_ptr<const VariantCounts> counts(const SwitchValues &values);
    std::shared_ptr<const VariantCounts> counts() { return counts(m_text->defaults); }

    ProfileCounter(const ProfileCounter &) = delete;
    ProfileCounter &operator=(const ProfileCounter &) = delete;

private:
    std::shared_ptr<const LetterBase> letters(WordRule words, Initials initials);
    std::shared_ptr<WordSource> wordSource(WordRule words, Initials initials);

    std::shared_ptr<const ProfileText> m_text;
    std::shared_ptr<const LetterRules> m_rules;
    std::mutex m_mutex;
    std::shared_ptr<const LetterBase> m_written;                    // the letters as written, any word rule
    std::map<int, std::shared_ptr<const LetterBase>> m_spelled;     // initials=spelled, by word rule
    std::map<int, std::shared_ptr<WordSource>> m_words;             // by word rule and initials
    std::shared_ptr<WordSource> m_rootWords;                        // the words read at load, the others' root
    std::map<int, std::shared_ptr<const RowTable>> m_rows;          // by basmala
    std::map<int, std::shared_ptr<const VariantCounts>> m_variants; // by packed switch values
};

// The loaded profiles by name, and variant strings resolved against them.
// Add the profiles first; after that the counts may be asked for from
// several threads.
class CountingProfiles
{
public:
    // Adds (or replaces) a profile; the counts are made on demand.
    ProfileCounter &add(ProfileText text, std::shared_ptr<const LetterRules> rules);
    ProfileCounter *find(const QString &name) const;
    QStringList names() const; // in the order added

    // Parses `text` and resolves it against its profile's defaults; throws
    // Error (interface language) for a malformed string or a profile that
    // is not loaded.
    Variant variant(const QString &text) const;
    std::shared_ptr<const VariantCounts> counts(const Variant &variant) const;
    std::shared_ptr<const VariantCounts> counts(const QString &variantText) const;

private:
    std::vector<std::unique_ptr<ProfileCounter>> m_profiles;
};

} // namespace velmora::counting
