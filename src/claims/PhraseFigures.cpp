/*
 * Counts runs of consecutive words within a verse by giving each word an int key, hashing each
 * window of known keys and looking the hash up in a RunTable, where a match is confirmed key by
 * key. PhraseRuns finds the distinct runs of one text and keeps the place where each first occurs,
 * while PhraseFigureScanner starts from given phrases and looks for them in one text after
 * another. Both walk the verses in the text's order, which the sums that add a verse or sura once
 * rely on.
 */
#include "PhraseFigures.h"

#include "platform/table/ArabicFolding.h"

#include <algorithm>

namespace velmora::claims {

namespace {

// A hash of the keys of `length` words; equal runs, equal hashes (runs of
// unequal keys may share one, so a match is checked word by word).
quint64 runHash(const int *keys, int length)
{
    quint64 h = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < length; ++i) {
        // The hash so far is mixed into each step, so the order of the words matters: 1 2 and 2 1
        // are different runs. The cast to quint32 makes a key of -1 enter as 4294967295 instead of
        // being sign-extended to 64 bits.
        h ^= static_cast<quint64>(static_cast<quint32>(keys[i])) + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    }
    return h;
}

// The verse and the sura of a run's last counted occurrence, so that
// each adds its number once.
struct LastSeen
{
    std::size_t verse = SIZE_MAX;
    int sura = 0;
};

// Only the last verse and sura are remembered, so occurrences must come in verse order with the
// verses of a sura together. A run found twice in 2:5 and once in 2:9 ends with count 3,
// verseNumbers 5 + 9 = 14 and suraNumbers 2.
void countOccurrence(WordFigure &f, LastSeen &seen, const CountedVerse &verse, std::size_t v)
{
    ++f.count;
    if (seen.verse != v) {
        seen.verse = v;
        f.verseNumbers += verse.aya;
    }
    if (seen.sura != verse.sura) {
        seen.sura = verse.sura;
        f.suraNumbers += verse.sura;
    }
}

// Calls visit(start) for each start of `length` consecutive keys that are
// all known (not negative) among `keys`.
template <typename Visit> void forEachKnownRun(const std::vector<int> &keys, int length, Visit visit)
{
    // The length of the streak of known keys ending at `end`. With keys 3, -1, 5, 6, 7 and length
    // 2, the starts visited are 2 and 3. The length must be at least 1.
    int known = 0;
    for (std::size_t end = 0; end < keys.size(); ++end) {
        known = keys[end] >= 0 ? known + 1 : 0;
        if (known >= length)
            visit(end + 1 - static_cast<std::size_t>(length));
    }
}

} // namespace

// The capacity is a power of two, so that the mask can replace a modulo, and at least twice the
// entries, so that a search for an absent run ends at a free slot. For 9 entries it goes from 16
// to 32.
RunTable::RunTable(std::size_t entries)
{
    std::size_t capacity = 16;
    while (capacity < 2 * entries)
        capacity *= 2;
    m_mask = capacity - 1;
    m_hashes.assign(capacity, 0);
    m_entries.assign(capacity, -1);
}

// Takes the first free slot from the hash's own onwards, the same path find() follows. An entry
// must not be negative, as -1 marks a free slot.
void RunTable::insert(quint64 h, int entry)
{
    std::size_t at = h & m_mask;
    while (m_entries[at] >= 0)
        at = (at + 1) & m_mask;
    m_hashes[at] = h;
    m_entries[at] = entry;
}

namespace {

// Bounds the number of distinct runs, since a verse of n words has at most n starts.
std::size_t wordsIn(const CountedText &text)
{
    std::size_t words = 0;
    for (const CountedVerse &verse : text.verses)
        words += static_cast<std::size_t>(verse.forms.size());
    return words;
}

} // namespace

PhraseRuns::PhraseRuns(const CountedText &text, int length, bool fold)
    : m_text(text)
    , m_length(std::max(length, 1))
    , m_fold(fold)
{
    RunTable table(wordsIn(text));
    std::vector<LastSeen> seen;
    std::vector<int> keys;
    for (std::size_t v = 0; v < text.verseCount(); ++v) {
        const CountedVerse &verse = text.verses[static_cast<qsizetype>(v)];
        const VerseWords &words = verse.forms;
        if (words.size() < m_length)
            continue;
        keys.resize(static_cast<std::size_t>(words.size()));
        for (qsizetype i = 0; i < words.size(); ++i)
            keys[static_cast<std::size_t>(i)] = wordKey(words, i);
        forEachKnownRun(keys, m_length, [&](std::size_t start) {
            const int *run = keys.data() + start;
            const quint64 h = runHash(run, m_length);
            // An equal hash is only a candidate. The run is compared with the words where the
            // entry first occurred, whose keys are derived again from the text because `keys`
            // holds the current verse alone.
            int found = table.find(h, [&](int entry) {
                const Place &first = m_first[static_cast<std::size_t>(entry)];
                const VerseWords &there = text.verses[static_cast<qsizetype>(first.verse)].forms;
                for (int j = 0; j < m_length; ++j) {
                    if (wordKey(there, first.at + j) != run[j])
                        return false;
                }
                return true;
            });
            if (found < 0) {
                // The entry number is the index shared by m_figures, m_first and seen, so it is
                // taken before they grow and all three must grow together.
                found = static_cast<int>(m_figures.size());
                table.insert(h, found);
                m_figures.emplace_back();
                m_first.push_back({v, static_cast<qsizetype>(start)});
                seen.emplace_back();
            }
            countOccurrence(m_figures[static_cast<std::size_t>(found)], seen[static_cast<std::size_t>(found)], verse,
                            v);
        });
    }
}

// Without folding, a word's index is its key. With folding, indexes whose forms fold alike get one
// key, so their runs are counted as one; m_keyOf spares folding the same index twice.
int PhraseRuns::wordKey(const VerseWords &words, qsizetype i)
{
    const int id = words.id(i);
    if (!m_fold)
        return id;
    const auto at = static_cast<std::size_t>(id);
    if (at >= m_keyOf.size())
        m_keyOf.resize(std::max(at + 1, 2 * m_keyOf.size()), -1);
    if (m_keyOf[at] < 0) {
        const QString folded = foldArabic(words[i]);
        auto found = m_foldedKey.constFind(folded);
        // The size before the insertion becomes the new key, so keys run 0, 1, 2 and so on without
        // gaps.
        if (found == m_foldedKey.constEnd())
            found = m_foldedKey.insert(folded, static_cast<int>(m_foldedKey.size()));
        m_keyOf[at] = *found;
    }
    return m_keyOf[at];
}

QStringList PhraseRuns::words(std::size_t i) const
{
    const Place &place = m_first[i];
    const VerseWords &words = m_text.verses[static_cast<qsizetype>(place.verse)].forms;
    QStringList parts;
    for (int j = 0; j < m_length; ++j) {
        const QString &word = words[place.at + j];
        parts.append(m_fold ? foldArabic(word) : word);
    }
    return parts;
}

PhraseFigureScanner::PhraseFigureScanner(const std::vector<QStringList> &phrases, bool fold)
    : m_phrases(phrases.size())
    , m_fold(fold)
    , m_table(phrases.size())
{
    if (!phrases.empty())
        m_length = static_cast<int>(phrases.front().size());
    for (std::size_t p = 0; p < phrases.size(); ++p) {
        std::vector<int> keys;
        for (const QString &word : phrases[p]) {
            const QString key = fold ? foldArabic(word) : word;
            auto found = m_vocabulary.constFind(key);
            if (found == m_vocabulary.constEnd())
                found = m_vocabulary.insert(key, static_cast<int>(m_vocabulary.size()));
            keys.push_back(*found);
        }
        // A phrase of another length than the first is never found.
        if (static_cast<int>(keys.size()) != m_length)
            keys.assign(static_cast<std::size_t>(m_length), -1);
        m_words.insert(m_words.end(), keys.begin(), keys.end());
        m_table.insert(runHash(keys.data(), m_length), static_cast<int>(p));
    }
}

void PhraseFigureScanner::scan(const CountedText &text, const std::function<void(int, std::size_t)> &found)
{
    if (m_length == 0 || text.verseCount() == 0)
        return;
    constexpr int kUnknown = -2;
    std::vector<int> *vocabularyOf = nullptr;
    std::vector<int> keys;
    const auto length = static_cast<std::size_t>(m_length);
    for (std::size_t v = 0; v < text.verseCount(); ++v) {
        const VerseWords &words = text.verses[static_cast<qsizetype>(v)].forms;
        // As m_length is at least 1 here, a verse that passes also has a word 0 to read below.
        if (words.size() < m_length)
            continue;
        if (!vocabularyOf)
            vocabularyOf = &m_vocabularyOf[&words.form(words.id(0)) - words.id(0)];
        keys.resize(static_cast<std::size_t>(words.size()));
        for (qsizetype i = 0; i < words.size(); ++i) {
            const auto id = static_cast<std::size_t>(words.id(i));
            if (id >= vocabularyOf->size())
                vocabularyOf->resize(std::max(id + 1, 2 * vocabularyOf->size()), kUnknown);
            int &known = (*vocabularyOf)[id];
            // A word the phrases lack is stored as -1, which differs from kUnknown, so it is not
            // folded and looked up again. It also breaks any run across it.
            if (known == kUnknown)
                known = m_vocabulary.value(m_fold ? foldArabic(words[i]) : words[i], -1);
            keys[static_cast<std::size_t>(i)] = known;
        }
        forEachKnownRun(keys, m_length, [&](std::size_t start) {
            const int *run = keys.data() + start;
            const int phrase = m_table.find(runHash(run, m_length), [&](int entry) {
                return std::equal(run, run + length, m_words.data() + static_cast<std::size_t>(entry) * length);
            });
            if (phrase >= 0)
                found(phrase, v);
        });
    }
}

std::vector<WordFigure> PhraseFigureScanner::figuresIn(const CountedText &text)
{
    std::vector<WordFigure> figures(m_phrases);
    // Starts afresh for each text, since verse indexes of one text mean nothing in the next.
    std::vector<LastSeen> seen(figures.size());
    scan(text, [&](int phrase, std::size_t v) {
        const auto p = static_cast<std::size_t>(phrase);
        countOccurrence(figures[p], seen[p], text.verses[static_cast<qsizetype>(v)], v);
    });
    return figures;
}

std::vector<qint64> PhraseFigureScanner::countsIn(const CountedText &text)
{
    std::vector<qint64> counts(m_phrases, 0);
    scan(text, [&](int phrase, std::size_t) { ++counts[static_cast<std::size_t>(phrase)]; });
    return counts;
}

std::pair<const int *, std::size_t> sameWordsKey(const CountedText &text)
{
    // An empty text has no first verse to take an identity from.
    if (text.verseCount() == 0)
        return {nullptr, 0};
    return {text.verses.front().forms.identity(), text.verseCount()};
}

} // namespace velmora::claims
