#pragma once

// The counts of one variant of a profile, verse by verse in mushaf order:
// what every claim and comparison is computed from. Immutable once made,
// so that threads may share it.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace velmora::counting {
class VariantCounts;
}

namespace velmora::claims {

struct CountedVerse
{
    int sura = 0;
    int aya = 0;       // 0 for an unnumbered basmala counted before verse 1
    QStringList forms; // the counted words, in order; empty when not asked for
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

    // A variant of a loaded profile reads its counts from the counting
    // library, verse i being row i, instead of copying them into `counts`:
    // a claim tried under every variant reads a few columns of a few suras.
    std::shared_ptr<const counting::VariantCounts> source;
    std::vector<int> symbols; // with a source: the symbol of each column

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
