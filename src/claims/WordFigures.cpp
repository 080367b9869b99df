#include "WordFigures.h"

#include "platform/table/ArabicFolding.h"

#include <algorithm>

namespace velmora::claims {

namespace {

// Adds one occurrence at verse `v` to `f`.
void addOccurrence(WordFigure &f, const CountedVerse &verse, std::size_t v, std::size_t &lastVerse, int &lastSura)
{
    ++f.count;
    if (lastVerse != v) {
        lastVerse = v;
        f.verseNumbers += verse.aya;
    }
    if (lastSura != verse.sura) {
        lastSura = verse.sura;
        f.suraNumbers += verse.sura;
    }
}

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
    QHash<QString, QString> folded;
    for (std::size_t v = 0; v < text.verseCount(); ++v) {
        const CountedVerse &verse = text.verses[static_cast<qsizetype>(v)];
        for (const QString &word : verse.forms) {
            QString form = word;
            if (fold) {
                auto found = folded.constFind(word);
                if (found == folded.constEnd())
                    found = folded.insert(word, foldArabic(word));
                form = *found;
            }
            auto at = index.constFind(form);
            if (at == index.constEnd()) {
                at = index.insert(form, static_cast<int>(figures.size()));
                figures.push_back({form, 0, 0, 0});
                seen.emplace_back();
            }
            Seen &s = seen[static_cast<std::size_t>(*at)];
            addOccurrence(figures[static_cast<std::size_t>(*at)], verse, v, s.verse, s.sura);
        }
    }
    std::sort(figures.begin(), figures.end(), [](const WordFigure &a, const WordFigure &b) { return a.form < b.form; });
    return figures;
}

WordFigureScanner::WordFigureScanner(const QStringList &forms, bool fold)
    : m_forms(forms)
    , m_fold(fold)
{
    for (qsizetype i = 0; i < forms.size(); ++i) {
        m_index.insert(forms[i], static_cast<int>(i));
        const auto length = static_cast<std::size_t>(forms[i].size());
        if (length >= m_lengths.size())
            m_lengths.resize(length + 1, false);
        m_lengths[length] = true;
    }
}

std::vector<WordFigure> WordFigureScanner::figuresIn(const CountedText &text)
{
    std::vector<WordFigure> figures(static_cast<std::size_t>(m_forms.size()));
    for (std::size_t i = 0; i < figures.size(); ++i)
        figures[i].form = m_forms[static_cast<qsizetype>(i)];
    std::vector<Seen> seen(figures.size());
    for (std::size_t v = 0; v < text.verseCount(); ++v) {
        const CountedVerse &verse = text.verses[static_cast<qsizetype>(v)];
        auto found = m_lists.constFind(verse.forms.constData());
        if (found == m_lists.constEnd() || verse.forms.isEmpty()) {
            std::vector<int> held;
            for (const QString &word : verse.forms) {
                if (!m_fold
                    && (static_cast<std::size_t>(word.size()) >= m_lengths.size()
                        || !m_lengths[static_cast<std::size_t>(word.size())]))
                    continue;
                const auto at = m_index.constFind(m_fold ? foldArabic(word) : word);
                if (at != m_index.constEnd())
                    held.push_back(*at);
            }
            found = m_lists.insert(verse.forms.constData(), std::move(held));
        }
        for (int i : *found) {
            Seen &s = seen[static_cast<std::size_t>(i)];
            addOccurrence(figures[static_cast<std::size_t>(i)], verse, v, s.verse, s.sura);
        }
    }
    return figures;
}

} // namespace velmora::claims
