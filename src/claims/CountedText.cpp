/*
 * Answers count and position queries on a text, and builds such a text from plain verse strings.
 * The queries have two backings: with a `source` they read the counting library by row and symbol,
 * otherwise the vectors that countVerses fills. Finding a verse or a sura relies on the index made
 * by indexSuras, which has to run after the verses are in and again if they change.
 */
#include "CountedText.h"

#include "WordAlignment.h"

#include "counting/VerseCounts.h"

#include <QHash>

#include <algorithm>

namespace velmora::claims {

// The place is computed, not searched for. In a sura that begins at index 7, aya 3 is at 7 + 3 - 1
// = 9 when numbering starts at 1, and at 10 when a basmala with aya 0 comes first. Before
// indexSuras has run the answer is -1.
int CountedText::verseIndex(int sura, int aya) const
{
    if (sura < 1 || sura > 114 || m_suraBegin.empty())
        return -1;
    // Verses of a sura are numbered one after the other, from 0 where a
    // basmala is counted, else from 1.
    const std::size_t begin = m_suraBegin[static_cast<std::size_t>(sura)];
    const std::size_t end = m_suraBegin[static_cast<std::size_t>(sura) + 1];
    // The empty range is tested first: a sura without verses at the end of the text begins at
    // verses.size(), where there is no verse to read.
    if (begin == end || aya < verses[begin].aya)
        return -1;
    const std::size_t index = begin + static_cast<std::size_t>(aya - verses[begin].aya);
    return index < end ? static_cast<int>(index) : -1;
}

int CountedText::sourceCount(std::size_t verse, int column) const
{
    return source->count(static_cast<int>(verse), symbols[static_cast<std::size_t>(column)]);
}

qint64 CountedText::columnTotal(int column) const
{
    if (source)
        return source->totalCount(symbols[static_cast<std::size_t>(column)]);
    qint64 total = 0;
    for (std::size_t v = 0; v < verseCount(); ++v)
        total += count(v, column);
    return total;
}

int CountedText::verseLetters(std::size_t verse) const
{
    return source ? source->letters(static_cast<int>(verse)) : verseLetterCounts[verse];
}

int CountedText::verseWords(std::size_t verse) const
{
    return source ? source->words(static_cast<int>(verse)) : verseWordCounts[verse];
}

// Clamping up to 115 lets a caller ask for suraBegin(sura + 1) as the end of sura 114.
std::size_t CountedText::suraBegin(int sura) const
{
    if (m_suraBegin.empty())
        return 0;
    return m_suraBegin[static_cast<std::size_t>(std::clamp(sura, 1, 115))];
}

// Going backwards, the last write for a sura is its first verse. With 7 verses in sura 1 and 5 in
// sura 3, entries 1 to 3 become 0, 7 and 7, and the rest up to 115 stay at 12, the end.
void CountedText::indexSuras()
{
    m_suraBegin.assign(116, verses.size());
    for (std::size_t i = verses.size(); i-- > 0;) {
        const int sura = verses[i].sura;
        if (sura >= 1 && sura <= 114)
            m_suraBegin[static_cast<std::size_t>(sura)] = i;
    }
    // A sura with no verse begins where the next one does.
    for (int sura = 114; sura >= 1; --sura)
        m_suraBegin[static_cast<std::size_t>(sura)] = std::min(m_suraBegin[static_cast<std::size_t>(sura)],
                                                               m_suraBegin[static_cast<std::size_t>(sura) + 1]);
}

CountedText countVerses(const QString &variant, const QString &profile, const std::vector<SourceVerse> &verses,
                        const QStringList &letters, const std::vector<int> &abjad)
{
    CountedText text;
    text.variant = variant;
    text.profile = profile;
    text.letters = letters;
    text.abjad = abjad;
    // Columns without a given abjad value get 0, and surplus values are dropped.
    text.abjad.resize(static_cast<std::size_t>(letters.size()), 0);
    QHash<QChar, int> columns;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (letters[i].size() == 1)
            columns.insert(letters[i].at(0), static_cast<int>(i));
    }
    const std::size_t width = static_cast<std::size_t>(letters.size());
    // One flat table, a row per verse: with 28 letters, column 5 of verse 2 is at 2 * 28 + 5 = 61.
    text.counts.assign(verses.size() * width, 0);
    text.verses.reserve(verses.size());
    // The words of every verse, each distinct form once.
    struct Store
    {
        std::vector<QString> forms;
        std::vector<const QString *> pointers; // to forms, made once forms is whole
        std::vector<int> ids;
    };
    auto store = std::make_shared<Store>();
    QHash<QString, int> formIds;
    // Offsets rather than pointers, because `ids` still grows and may move.
    std::vector<std::pair<std::size_t, int>> spans; // per verse: first id, count
    for (const SourceVerse &source : verses) {
        const QStringList words = verseWords(source.text);
        spans.emplace_back(store->ids.size(), static_cast<int>(words.size()));
        for (const QString &word : words) {
            auto found = formIds.constFind(word);
            if (found == formIds.constEnd()) {
                found = formIds.insert(word, static_cast<int>(store->forms.size()));
                store->forms.push_back(word);
            }
            store->ids.push_back(*found);
        }
    }
    // Addresses are taken only now, since a growing vector moves its strings.
    for (const QString &form : store->forms)
        store->pointers.push_back(&form);
    for (std::size_t v = 0; v < verses.size(); ++v) {
        CountedVerse verse;
        verse.sura = verses[v].sura;
        verse.aya = verses[v].aya;
        verse.forms = VerseWords(store->pointers.data(), store->ids.data() + spans[v].first, spans[v].second);
        text.verseWordCounts.push_back(static_cast<int>(verse.forms.size()));
        int letterCount = 0;
        for (const QChar c : verses[v].text) {
            const auto found = columns.constFind(c);
            if (found == columns.constEnd())
                continue;
            ++text.counts[v * width + static_cast<std::size_t>(*found)];
            ++letterCount;
        }
        text.verseLetterCounts.push_back(letterCount);
        text.verses.push_back(verse);
    }
    text.hasForms = true;
    // Moving the shared pointer leaves the Store where it is, so the raw pointers in the verses
    // stay valid, also in copies of the text, which share it.
    text.wordStore = std::move(store);
    text.indexSuras();
    return text;
}

} // namespace velmora::claims
