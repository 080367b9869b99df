#pragma once

// Runs of a few consecutive words within a verse ("phrases"): each
// distinct run of a counted text with its figures over the whole text, and
// the figures of a few named runs in one text after another.

#include "WordFigures.h"

#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace velmora::claims {

// Every distinct run of `length` consecutive words within one verse of a
// text (its words folded with the filter's Arabic folding when `fold`),
// with its figures (WordFigure: count, verse and sura numbers). Runs are
// known by their words' indexes; a run is named (its words joined by a
// space) only when asked, as most runs occur once and are never named.
// Runs of words known by a 64-bit hash of their words' keys, in a table of
// open addressing: an entry is found by its hash and a check of its words.
class RunTable
{
public:
    explicit RunTable(std::size_t entries);
    // The entry of hash `h` that `same(entry)` accepts, or -1.
    template <typename Same> int find(quint64 h, Same same) const
    {
        for (std::size_t at = h & m_mask; m_entries[at] >= 0; at = (at + 1) & m_mask) {
            if (m_hashes[at] == h && same(m_entries[at]))
                return m_entries[at];
        }
        return -1;
    }
    // Adds `entry` under `h`; at most the number of entries given.
    void insert(quint64 h, int entry);

private:
    std::size_t m_mask = 0;
    std::vector<quint64> m_hashes;
    std::vector<int> m_entries; // -1 for a free slot
};

class PhraseRuns
{
public:
    // Needs the text's words; `length` at least 1. `text` must outlive this.
    PhraseRuns(const CountedText &text, int length, bool fold);

    // The runs' figures with their forms left empty, in the order of their
    // first occurrence.
    const std::vector<WordFigure> &figures() const { return m_figures; }
    // The words of run `i` (folded where the runs are), and its form: the
    // words joined by a space.
    QStringList words(std::size_t i) const;
    QString form(std::size_t i) const { return words(i).join(QLatin1Char(' ')); }

private:
    struct Place
    {
        std::size_t verse = 0;
        qsizetype at = 0;
    };
    int wordKey(const VerseWords &words, qsizetype i);

    const CountedText &m_text;
    int m_length;
    bool m_fold;
    std::vector<WordFigure> m_figures;
    std::vector<Place> m_first;      // where each run first occurs
    std::vector<int> m_keyOf;        // by a word's index in the text: its key (its folded form's), or -1 unknown
    QHash<QString, int> m_foldedKey; // folded form -> key, when folding
};

// The figures of a few phrases of one length (each a list of its words, as
// the text writes them) in one text after another, in the order of
// `phrases`: 0 for a phrase a text lacks, or one of another length than
// the first. Each distinct word of a text is looked up once, then known by
// its index.
class PhraseFigureScanner
{
public:
    PhraseFigureScanner(const std::vector<QStringList> &phrases, bool fold);
    // The figures, their forms left empty (the caller has the phrases).
    std::vector<WordFigure> figuresIn(const CountedText &text);
    // The counts alone (figuresIn(text)[i].count).
    std::vector<qint64> countsIn(const CountedText &text);

private:
    // Calls found(phrase, verse) for each occurrence of a phrase in `text`.
    void scan(const CountedText &text, const std::function<void(int, std::size_t)> &found);

    std::size_t m_phrases = 0;
    bool m_fold;
    int m_length = 0;
    QHash<QString, int> m_vocabulary; // each word of the phrases -> its index
    std::vector<int> m_words;         // m_length vocabulary indexes per phrase
    RunTable m_table;
    // By the text's forms: the vocabulary index of each word index, -1 for
    // none, or -2 not yet looked up.
    std::map<const QString *, std::vector<int>> m_vocabularyOf;
};

// Texts of equal keys hold the same words in the same verses (the variants
// of one profile and word rule share them), so the same phrase counts.
std::pair<const int *, std::size_t> sameWordsKey(const CountedText &text);

} // namespace velmora::claims
