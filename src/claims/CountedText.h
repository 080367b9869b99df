#pragma once

// The counts of one variant of a profile, verse by verse in mushaf order:
// what every claim and comparison is computed from. Immutable once made,
// so that threads may share it.

#include <QList>
#include <QString>
#include <QStringList>

#include <iterator>
#include <memory>
#include <vector>

namespace velmora::counting {
class VariantCounts;
}

namespace velmora::claims {

class MorphologyWords;

// The counted words of one verse, in order: indexes into the forms of its
// text, which the variants of a profile share, so that the words of every
// variant cost a few bytes a verse. Read like a list of strings; valid
// while the text that holds the forms is.
class VerseWords
{
public:
    VerseWords() = default;
    // `forms[id]` is the form of index `id`.
    VerseWords(const QString *const *forms, const int *ids, int size)
        : m_forms(forms)
        , m_ids(ids)
        , m_size(size)
    { }

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = std::ptrdiff_t;
        using pointer = const QString *;
        using reference = const QString &;
        const_iterator(const QString *const *forms, const int *id)
            : m_forms(forms)
            , m_id(id)
        { }
        const QString &operator*() const { return *m_forms[*m_id]; }
        const_iterator &operator++()
        {
            ++m_id;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return m_id == other.m_id; }

    private:
        const QString *const *m_forms;
        const int *m_id;
    };

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const QString &operator[](qsizetype i) const { return *m_forms[m_ids[i]]; }
    const_iterator begin() const { return {m_forms, m_ids}; }
    const_iterator end() const { return {m_forms, m_ids + m_size}; }
    // The index of word `i` among the text's forms: equal indexes, equal words.
    int id(qsizetype i) const { return m_ids[i]; }
    // The text's form of index `id` (an index some verse of the text holds).
    const QString &form(int id) const { return *m_forms[id]; }
    // Where the indexes are: two verses with the same are the same words.
    const int *identity() const { return m_ids; }
    QStringList toStringList() const { return {begin(), end()}; }

private:
    const QString *const *m_forms = nullptr;
    const int *m_ids = nullptr;
    int m_size = 0;
};

struct CountedVerse
{
    int sura = 0;
    int aya = 0;      // 0 for an unnumbered basmala counted before verse 1
    VerseWords forms; // the counted words, in order; empty when not asked for
};

class CountedText
{
public:
    QString variant;        // the variant string ("tanzil+basmala=count")
    QString profile;        // its profile's name
    QStringList letters;    // the counted letters: the columns of the counts
    std::vector<int> abjad; // the abjad value of each column (a kept form: its letter's)
    // Implicitly shared: the variants of a profile that count the same
    // verses (one basmala rule) share one list.
    QList<CountedVerse> verses;
    // Without a source: the counts, verses × letters verse by verse, and
    // the letters (every column together) and the words of each verse.
    std::vector<int> counts;
    std::vector<int> verseLetterCounts;
    std::vector<int> verseWordCounts;
    bool hasForms = false; // whether the verses hold their words
    // What the verses' words point into: the forms and their indexes, owned
    // here for a text counted from strings, else by `source`.
    std::shared_ptr<const void> wordStore;

    // A variant of a loaded profile reads its counts from the counting
    // library, verse i being row i, instead of copying them into `counts`:
    // a claim tried under every variant reads a few columns of a few suras.
    std::shared_ptr<const counting::VariantCounts> source;
    std::vector<int> symbols; // with a source: the symbol of each column
    // The profile's morphology, for claims by lemma or root; null where it
    // was not asked for or the profile has none.
    std::shared_ptr<const MorphologyWords> morphology;

    std::size_t verseCount() const { return static_cast<std::size_t>(verses.size()); }
    int columnCount() const { return static_cast<int>(letters.size()); }
    int count(std::size_t verse, int column) const
    {
        if (source)
            return sourceCount(verse, column);
        return counts[verse * static_cast<std::size_t>(letters.size()) + static_cast<std::size_t>(column)];
    }
    // The count of a column over every verse.
    qint64 columnTotal(int column) const;
    // The letters and the words counted in a verse.
    int verseLetters(std::size_t verse) const;
    int verseWords(std::size_t verse) const;
    // The column of `letter`, or -1 when the variant does not count it.
    int column(const QString &letter) const { return static_cast<int>(letters.indexOf(letter)); }
    // The index of verse sura:aya, or -1.
    int verseIndex(int sura, int aya) const;
    // The verses of `sura` are [suraBegin(sura), suraBegin(sura + 1)); suras 1..114.
    std::size_t suraBegin(int sura) const;

    // Fills the sura index; called once the verses are in.
    void indexSuras();

private:
    int sourceCount(std::size_t verse, int column) const;

    std::vector<std::size_t> m_suraBegin; // 116 entries
};

using CountedTextPtr = std::shared_ptr<const CountedText>;

struct SourceVerse
{
    int sura = 0;
    int aya = 0;
    QString text; // the counted text of the verse, words separated by white space
};

// Counts verse texts that are already in their counted form: every
// character found in `letters` counts in its column, everything else is
// neither a letter nor part of a word's count; words are split at white
// space. For small fixtures and texts pasted by a user.
CountedText countVerses(const QString &variant, const QString &profile, const std::vector<SourceVerse> &verses,
                        const QStringList &letters, const std::vector<int> &abjad);

} // namespace velmora::claims
