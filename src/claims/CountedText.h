#pragma once

// The counts of one variant of a profile, verse by verse in mushaf order:
// what every claim and comparison is computed from. Immutable once made,
// so that threads may share it.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace velmora::claims {

struct CountedVerse
{
    int sura = 0;
    int aya = 0;       // 0 for an unnumbered basmala counted before verse 1
    int letters = 0;   // letters counted in the verse, every column together
    int words = 0;     // words counted in the verse
    QStringList forms; // the counted words, in order; empty when not asked for
};

class CountedText
{
public:
    QString variant;        // the variant string ("tanzil+basmala=count")
    QString profile;        // its profile's name
    QStringList letters;    // the counted letters: the columns of the counts
    std::vector<int> abjad; // the abjad value of each column (0 when it has none)
    std::vector<CountedVerse> verses;
    std::vector<int> counts; // verses × letters, verse by verse
    bool hasForms = false;   // whether the verses hold their words

    int columnCount() const { return static_cast<int>(letters.size()); }
    int count(std::size_t verse, int column) const
    {
        return counts[verse * static_cast<std::size_t>(letters.size()) + static_cast<std::size_t>(column)];
    }
    // The column of `letter`, or -1 when the variant does not count it.
    int column(const QString &letter) const { return static_cast<int>(letters.indexOf(letter)); }
    // The index of verse sura:aya, or -1.
    int verseIndex(int sura, int aya) const;
    // The verses of `sura` are [suraBegin(sura), suraBegin(sura + 1)); suras 1..114.
    std::size_t suraBegin(int sura) const;

    // Fills the sura index; called once the verses are in.
    void indexSuras();

private:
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
