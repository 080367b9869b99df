/*
 * Counts how often words, word families and lemmas or roots occur in a text, and sums the numbers
 * of the verses and suras that hold them. The word counters work on the text's integer word
 * indexes, so a string is looked up once per index and a vector answers for it afterwards.
 * wordFigures finds the forms and familyFigures sums its result by family without the text, while
 * a scanner takes a fixed list of forms and keeps that list's order.
 */
#include "WordFigures.h"

#include "Claim.h"

#include "platform/concurrent/ParallelFor.h"
#include "platform/table/ArabicFolding.h"

#include <algorithm>
#include <limits>

namespace velmora::claims {

namespace {

// Adds one occurrence at verse `v` to `f`.
void addOccurrence(WordFigure &f, const CountedVerse &verse, std::size_t v, std::size_t &lastVerse, int &lastSura)
{
    ++f.count;
    // Verses are walked in text order, so comparing with the last one is enough to add each number
    // once: two occurrences in verse 5 add 2 to the count but 5 to the sum. The sura sum likewise
    // needs a sura's verses to lie together.
    if (lastVerse != v) {
        lastVerse = v;
        f.verseNumbers += verse.aya;
    }
    if (lastSura != verse.sura) {
        lastSura = verse.sura;
        f.suraNumbers += verse.sura;
    }
}

// Where a figure was last met. The starting values match no real place: verse is a position
// counted from 0, so it cannot start there, while sura numbers begin at 1.
struct Seen
{
    std::size_t verse = SIZE_MAX;
    int sura = 0;
};

} // namespace

std::vector<WordFigure> wordFigures(const CountedText &text, bool fold)
{
    QHash<QString, int> index;
    std::vector<WordFigure> figures;
    std::vector<Seen> seen;
    // Each distinct word of the text is looked up once, then known by its
    // index among the text's forms.
    std::vector<int> figureOf;
    for (std::size_t v = 0; v < text.verseCount(); ++v) {
        const CountedVerse &verse = text.verses[static_cast<qsizetype>(v)];
        for (qsizetype w = 0; w < verse.forms.size(); ++w) {
            const auto id = static_cast<std::size_t>(verse.forms.id(w));
            if (id >= figureOf.size())
                figureOf.resize(std::max(id + 1, 2 * figureOf.size()), -1);
            if (figureOf[id] < 0) {
                const QString form = fold ? foldArabic(verse.forms[w]) : verse.forms[w];
                auto at = index.constFind(form);
                // With folding, several indexes can lead to one form, so a form already in figures
                // is joined instead of added. seen grows in step with figures, since one position
                // serves both.
                if (at == index.constEnd()) {
                    at = index.insert(form, static_cast<int>(figures.size()));
                    figures.push_back({form, 0, 0, 0});
                    seen.emplace_back();
                }
                figureOf[id] = *at;
            }
            const auto at = static_cast<std::size_t>(figureOf[id]);
            addOccurrence(figures[at], verse, v, seen[at].verse, seen[at].sura);
        }
    }
    // Sorting moves the figures, after which the positions in index, figureOf and seen no longer
    // fit, so it has to stay the last step.
    std::sort(figures.begin(), figures.end(), [](const WordFigure &a, const WordFigure &b) { return a.form < b.form; });
    return figures;
}

std::vector<WordFigure> familyFigures(const std::vector<WordFigure> &forms)
{
    QHash<QString, qint64> counts;
    counts.reserve(static_cast<qsizetype>(forms.size()));
    for (const WordFigure &f : forms)
        counts.insert(f.form, f.count);
    std::vector<WordFigure> families(forms.size());
    // Each head's family on its own: the heads are shared out over the cores.
    const int runs = usableCores();
    parallelFor(runs, [&](int run) {
        // The bounds of neighbouring runs meet, so each head is summed once and each slot has one
        // writer: 10 forms in 4 runs split at 0, 2, 5, 7 and 10. The shared counts are only read
        // here.
        const std::size_t from = forms.size() * static_cast<std::size_t>(run) / static_cast<std::size_t>(runs);
        const std::size_t to = forms.size() * static_cast<std::size_t>(run + 1) / static_cast<std::size_t>(runs);
        for (std::size_t i = from; i < to; ++i) {
            qint64 sum = 0;
            for (const QString &form : wordFamilyForms(forms[i].form))
                sum += counts.value(form);
            families[i] = {forms[i].form, sum, 0, 0};
        }
    });
    return families;
}

WordFigureScanner::WordFigureScanner(const QStringList &forms, bool fold)
    : m_forms(forms)
    , m_fold(fold)
{
    // When words are folded, the forms must arrive folded already, because they are indexed as
    // given.
    for (qsizetype i = 0; i < forms.size(); ++i) {
        m_index.insert(forms[i], static_cast<int>(i));
        if (!forms[i].isEmpty())
            m_shapes.set(wordShape(forms[i]));
    }
}

std::vector<qint64> WordFigureScanner::countsIn(const CountedText &text)
{
    std::vector<qint64> counts(static_cast<std::size_t>(m_forms.size()), 0);
    if (text.verseCount() == 0)
        return counts;
    const VerseWords &first = text.verses.front().forms;
    std::vector<qint64> &perIndex = m_indexCounts[{first.identity(), text.verseCount()}];
    if (perIndex.empty()) {
        for (const CountedVerse &verse : text.verses) {
            for (qsizetype w = 0; w < verse.forms.size(); ++w) {
                const auto id = static_cast<std::size_t>(verse.forms.id(w));
                if (id >= perIndex.size())
                    perIndex.resize(std::max(id + 1, 2 * perIndex.size()), 0);
                ++perIndex[id];
            }
        }
    }
    for (std::size_t id = 0; id < perIndex.size(); ++id) {
        if (perIndex[id] == 0)
            continue;
        // The first verse's words resolve the indexes of the whole text, which needs the verses to
        // share one numbering.
        const QString &word = first.form(static_cast<int>(id));
        // The shapes were taken from the forms as given, so they can rule out only unfolded words:
        // folding may change a word's length or first letter.
        if (!m_fold && !mayBeForm(word))
            continue;
        const auto at = m_index.constFind(m_fold ? foldArabic(word) : word);
        // Added, not set: words with different indexes can fold to the same form.
        if (at != m_index.constEnd())
            counts[static_cast<std::size_t>(*at)] += perIndex[id];
    }
    return counts;
}

bool WordFigureScanner::mayBeForm(const QString &word) const
{
    return !word.isEmpty() && m_shapes.test(wordShape(word));
}

std::vector<WordFigure> WordFigureScanner::figuresIn(const CountedText &text)
{
    std::vector<WordFigure> figures(static_cast<std::size_t>(m_forms.size()));
    for (std::size_t i = 0; i < figures.size(); ++i)
        figures[i].form = m_forms[static_cast<qsizetype>(i)];
    std::vector<Seen> seen(figures.size());
    // Kept apart from -1 so that a word found to be none of the forms is not looked up again at
    // its next occurrence.
    constexpr int kUnknown = -2;
    std::vector<int> formOf; // by the text's index of a word: the form it is, -1 for none
    for (std::size_t v = 0; v < text.verseCount(); ++v) {
        const CountedVerse &verse = text.verses[static_cast<qsizetype>(v)];
        for (qsizetype w = 0; w < verse.forms.size(); ++w) {
            const auto id = static_cast<std::size_t>(verse.forms.id(w));
            if (id >= formOf.size())
                formOf.resize(std::max(id + 1, 2 * formOf.size()), kUnknown);
            if (formOf[id] == kUnknown) {
                const QString &word = verse.forms[w];
                if (!m_fold && !mayBeForm(word)) {
                    formOf[id] = -1;
                } else {
                    const auto at = m_index.constFind(m_fold ? foldArabic(word) : word);
                    formOf[id] = at == m_index.constEnd() ? -1 : *at;
                }
            }
            if (formOf[id] < 0)
                continue;
            Seen &s = seen[static_cast<std::size_t>(formOf[id])];
            addOccurrence(figures[static_cast<std::size_t>(formOf[id])], verse, v, s.verse, s.sura);
        }
    }
    return figures;
}

std::vector<WordFigure> stemFigures(const CountedText &text, const ClaimQuantity &quantity)
{
    const MorphologyWords &morphology = *text.morphology;
    const bool byRoot = quantity.match == WordMatch::Root;
    StemFilter filter = morphology.filter(QString(), byRoot, quantity.number, quantity.noAffixes);
    // Accepts each lemma or root, leaving the quantity's number and affixes to narrow the count,
    // so one pass over the text serves them all.
    filter.accepted.assign(filter.accepted.size(), true);
    const QStringList &names = byRoot ? morphology.roots() : morphology.lemmas();
    std::vector<int> member(static_cast<std::size_t>(names.size()));
    QHash<QString, int> members;
    std::vector<WordFigure> figures;
    // member maps a name's position to its figure: if names 3 and 7 fold to the same key, both
    // point to the figure made for 3 and their occurrences add up there.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString key = foldArabic(names[i]);
        const auto found = members.constFind(key);
        if (found == members.constEnd()) {
            members.insert(key, static_cast<int>(figures.size()));
            member[static_cast<std::size_t>(i)] = static_cast<int>(figures.size());
            figures.push_back({key, 0, 0, 0});
        } else {
            member[static_cast<std::size_t>(i)] = *found;
        }
    }
    std::vector<std::size_t> lastVerse(figures.size(), std::numeric_limits<std::size_t>::max());
    std::vector<int> lastSura(figures.size(), 0);
    for (std::size_t v = 0; v < text.verseCount(); ++v) {
        const CountedVerse &verse = text.verses[static_cast<qsizetype>(v)];
        for (const MorphologyWord &w : morphology.verse(verse.sura, verse.aya)) {
            if (!filter.matches(w))
                continue;
            const auto m = static_cast<std::size_t>(member[static_cast<std::size_t>(byRoot ? w.root : w.lemma)]);
            WordFigure &f = figures[m];
            ++f.count;
            if (lastVerse[m] != v) {
                lastVerse[m] = v;
                f.verseNumbers += verse.aya;
            }
            if (lastSura[m] != verse.sura) {
                lastSura[m] = verse.sura;
                f.suraNumbers += verse.sura;
            }
        }
    }
    // Figures were made for the names before counting, so those left without an occurrence go now;
    // the positions in member are stale from here on.
    figures.erase(std::remove_if(figures.begin(), figures.end(), [](const WordFigure &f) { return f.count == 0; }),
                  figures.end());
    std::sort(figures.begin(), figures.end(), [](const WordFigure &a, const WordFigure &b) { return a.form < b.form; });
    return figures;
}

} // namespace velmora::claims
