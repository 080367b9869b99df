#include "WordFigures.h"

#include "platform/table/ArabicFolding.h"

#include <algorithm>
#include <bitset>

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

std::vector<WordFigure> wordFiguresOf(const CountedText &text, const QStringList &forms, bool fold)
{
    std::vector<WordFigure> figures(static_cast<std::size_t>(forms.size()));
    std::vector<Seen> seen(figures.size());
    QHash<QString, int> index;
    // Most words of a verse are none of `forms`: their lengths rule them out
    // before any hashing (folding never lengthens a word).
    std::bitset<64> lengths;
    bool anyLong = false;
    for (qsizetype i = 0; i < forms.size(); ++i) {
        figures[static_cast<std::size_t>(i)].form = forms[i];
        index.insert(forms[i], static_cast<int>(i));
        if (forms[i].size() < 64)
            lengths.set(static_cast<std::size_t>(forms[i].size()));
        else
            anyLong = true;
    }
    for (std::size_t v = 0; v < text.verseCount(); ++v) {
        const CountedVerse &verse = text.verses[static_cast<qsizetype>(v)];
        for (const QString &word : verse.forms) {
            if (!fold && !anyLong && (word.size() >= 64 || !lengths.test(static_cast<std::size_t>(word.size()))))
                continue;
            const auto at = index.constFind(fold ? foldArabic(word) : word);
            if (at == index.constEnd())
                continue;
            Seen &s = seen[static_cast<std::size_t>(*at)];
            addOccurrence(figures[static_cast<std::size_t>(*at)], verse, v, s.verse, s.sura);
        }
    }
    return figures;
}

} // namespace velmora::claims
