#include "MorphologyProjection.h"

#include "counting/TextForms.h"
#include "counting/WordAlignment.h"
#include "platform/table/ArabicFolding.h"

#include <QHash>

#include <algorithm>

namespace velmora {

namespace {

// For each letter of `a`, the index of the letter of `b` it is matched with,
// or -1: the most letters matched in order, and among the ways to match as
// many, one that lets most pieces of `a` start where the words of `b` start
// (`aStarts`, `bStarts`: whether a letter starts a segment or a word), so
// that in يايها against يا ايها the second alef of يا stays unmatched
// rather than taking the first letter of ايها.
std::vector<int> matchLetters(QStringView a, const std::vector<bool> &aStarts, QStringView b,
                              const std::vector<bool> &bStarts)
{
    const std::size_t n = std::size_t(a.size());
    const std::size_t m = std::size_t(b.size());
    // A matched letter weighs more than every start bonus of the gap put
    // together, so that the bonus only chooses among the longest matches.
    const int letterWeight = int(std::min(n, m)) + 1;
    std::vector<int> scores((n + 1) * (m + 1), 0);
    const auto at = [m1 = m + 1, &scores](std::size_t i, std::size_t j) -> int & { return scores[i * m1 + j]; };
    const auto weight = [&](std::size_t i, std::size_t j) {
        return a[qsizetype(i)] != b[qsizetype(j)] ? -1 : letterWeight + (aStarts[i] && bStarts[j] ? 1 : 0);
    };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;) {
            const int w = weight(i, j);
            at(i, j) = std::max({at(i + 1, j), at(i, j + 1), w < 0 ? 0 : w + at(i + 1, j + 1)});
        }
    std::vector<int> match(n, -1);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n && j < m) {
        const int w = weight(i, j);
        if (w >= 0 && at(i, j) == w + at(i + 1, j + 1))
            match[i++] = int(j++);
        else if (at(i, j) == at(i + 1, j))
            ++i;
        else
            ++j;
    }
    return match;
}

// Whether at least half the letters of `word` are matched, in order, by
// letters of `source`: the test a word of the text passes to take rows.
bool sharesMostLetters(QStringView source, QStringView word)
{
    const std::vector<int> match = matchLetters(word, std::vector<bool>(std::size_t(word.size()), false), source,
                                                std::vector<bool>(std::size_t(source.size()), false));
    const auto matched = std::count_if(match.begin(), match.end(), [](int t) { return t >= 0; });
    return matched > 0 && 2 * matched >= word.size();
}

// A segment (or the part of one) as it goes to a word of the text.
struct Piece
{
    const MorphologySegment *row = nullptr;
    QString text;
};

class VerseProjection
{
public:
    VerseProjection(const MorphologySegment *rows, std::size_t count, const QStringList &words, const WordForm &form)
        : m_rows(rows)
        , m_form(form)
        , m_pieces(std::size_t(words.size()))
    {
        for (const QString &word : words)
            m_words.append(foldArabic(word));
        for (std::size_t r = 0; r < count; ++r) {
            m_rowLetters.push_back(foldArabic(form(rows[r].text)));
            if (r == 0 || rows[r].word != rows[r - 1].word) {
                m_wordStart.push_back(r);
                m_sourceWords.append(QString());
            }
            m_sourceWords.last() += m_rowLetters.back();
        }
        m_wordStart.push_back(count);
    }

    // The pieces each word of the text takes.
    std::vector<std::vector<Piece>> project()
    {
        const counting::WordAlignment alignment = counting::alignWords(m_sourceWords, m_words);
        std::size_t i = 0;
        std::size_t j = 0;
        const std::size_t n = alignment.changedA.size();
        const std::size_t m = alignment.changedB.size();
        while (i < n || j < m) {
            std::size_t gapI = i;
            std::size_t gapJ = j;
            while (gapI < n && alignment.changedA[gapI])
                ++gapI;
            while (gapJ < m && alignment.changedB[gapJ])
                ++gapJ;
            pairGap(i, gapI, j, gapJ);
            if (gapI < n && gapJ < m)
                pairWords(gapI, gapJ);
            i = gapI + 1;
            j = gapJ + 1;
        }
        return std::move(m_pieces);
    }

private:
    void pairWords(std::size_t source, std::size_t target)
    {
        for (std::size_t r = m_wordStart[source]; r < m_wordStart[source + 1]; ++r)
            m_pieces[target].push_back({&m_rows[r], m_rows[r].text});
    }

    // The source words [i0, i1) and the text's words [j0, j1) between two
    // matched words.
    void pairGap(std::size_t i0, std::size_t i1, std::size_t j0, std::size_t j1)
    {
        if (i1 <= i0 || j1 <= j0)
            return;
        // As many words on both sides pair one to one, unless a pair shares
        // too few letters: a split and a join in one gap (يا ابانا مالك
        // against يابانا ما لك) leave as many words on both sides.
        const auto alike = [&](std::size_t k) {
            return sharesMostLetters(m_sourceWords[qsizetype(i0 + k)], m_words[qsizetype(j0 + k)]);
        };
        if (i1 - i0 == j1 - j0) {
            bool oneToOne = true;
            for (std::size_t k = 0; k < i1 - i0 && oneToOne; ++k)
                oneToOne = alike(k);
            if (oneToOne) {
                for (std::size_t k = 0; k < i1 - i0; ++k)
                    pairWords(i0 + k, j0 + k);
                return;
            }
        }
        pairByLetters(m_wordStart[i0], m_wordStart[i1], j0, j1);
    }

    // Rows [r0, r1) to the words [j0, j1) by their letters.
    void pairByLetters(std::size_t r0, std::size_t r1, std::size_t j0, std::size_t j1)
    {
        QString source;
        std::vector<bool> sourceStarts;
        for (std::size_t r = r0; r < r1; ++r) {
            source += m_rowLetters[r];
            sourceStarts.resize(std::size_t(source.size()), false);
            if (!m_rowLetters[r].isEmpty())
                sourceStarts[std::size_t(source.size() - m_rowLetters[r].size())] = true;
        }
        QString target;
        std::vector<bool> targetStarts;
        std::vector<int> wordOfLetter;
        for (std::size_t j = j0; j < j1; ++j) {
            target += m_words[qsizetype(j)];
            targetStarts.push_back(true);
            targetStarts.resize(std::size_t(target.size()), false);
            wordOfLetter.insert(wordOfLetter.end(), std::size_t(m_words[qsizetype(j)].size()), int(j));
        }
        const std::vector<int> match = matchLetters(source, sourceStarts, target, targetStarts);

        // A word takes the gap's rows when most of its letters are matched.
        std::vector<int> matched(j1 - j0, 0);
        for (int t : match)
            if (t >= 0)
                ++matched[std::size_t(wordOfLetter[std::size_t(t)]) - j0];
        std::vector<bool> takes(j1 - j0, false);
        for (std::size_t j = j0; j < j1; ++j)
            takes[j - j0] = matched[j - j0] > 0 && 2 * matched[j - j0] >= m_words[qsizetype(j)].size();

        // Each source letter's word: that of its match; an unmatched one
        // takes the word of the matched letter before it in its segment, or
        // after it, so that a segment whose first letter the other text
        // spells otherwise (ؤُمَّ against ام) is not cut; a segment with no
        // letter matched follows the letter before it (the first ones, the
        // letter after them).
        if (std::none_of(match.begin(), match.end(), [](int t) { return t >= 0; }))
            return;
        std::vector<int> wordOf(match.size(), -1);
        for (std::size_t l = 0; l < match.size(); ++l)
            if (match[l] >= 0)
                wordOf[l] = wordOfLetter[std::size_t(match[l])];
        std::size_t begin = 0;
        for (std::size_t r = r0; r < r1; ++r) {
            const std::size_t end = begin + std::size_t(m_rowLetters[r].size());
            fillWithin(wordOf, begin, end);
            begin = end;
        }
        fillWithin(wordOf, 0, wordOf.size());
        std::size_t letter = 0;
        for (std::size_t r = r0; r < r1; ++r) {
            const std::size_t letters = std::size_t(m_rowLetters[r].size());
            if (letters == 0) {
                // A segment without letters of the form stays with its
                // neighbour.
                const std::size_t near = letter > 0 ? letter - 1 : letter;
                if (near < wordOf.size())
                    take(takes, j0, std::size_t(wordOf[near]), {&m_rows[r], m_rows[r].text});
                continue;
            }
            splitRow(m_rows[r], {wordOf.begin() + qsizetype(letter), wordOf.begin() + qsizetype(letter + letters)},
                     takes, j0);
            letter += letters;
        }
    }

    // Gives the letters [begin, end) without a word the word of the nearest
    // one before them that has one, or else after them.
    static void fillWithin(std::vector<int> &wordOf, std::size_t begin, std::size_t end)
    {
        int current = -1;
        for (std::size_t l = begin; l < end; ++l) {
            if (wordOf[l] >= 0)
                current = wordOf[l];
            else
                wordOf[l] = current;
        }
        current = -1;
        for (std::size_t l = end; l-- > begin;) {
            if (wordOf[l] >= 0)
                current = wordOf[l];
            else
                wordOf[l] = current;
        }
    }

    void take(const std::vector<bool> &takes, std::size_t j0, std::size_t word, Piece piece)
    {
        if (takes[word - j0])
            m_pieces[word].push_back(std::move(piece));
    }

    // Cuts a row where its letters pass from one word to the next: a cut
    // falls before the character that writes the word's first letter, so
    // that the marks after a letter stay with it.
    void splitRow(const MorphologySegment &row, const std::vector<int> &wordOf, const std::vector<bool> &takes,
                  std::size_t j0)
    {
        if (std::all_of(wordOf.begin(), wordOf.end(), [&](int w) { return w == wordOf.front(); })) {
            take(takes, j0, std::size_t(wordOf.front()), {&row, row.text});
            return;
        }
        QString piece;
        int pieceWord = wordOf.front();
        qsizetype written = 0; // letters of the form written by the text so far
        for (qsizetype c = 0; c < row.text.size(); ++c) {
            const qsizetype before = written;
            written = m_form(QStringView(row.text).first(c + 1)).size();
            if (written > before && before < qsizetype(wordOf.size()) && wordOf[std::size_t(before)] != pieceWord) {
                take(takes, j0, std::size_t(pieceWord), {&row, piece});
                piece.clear();
                pieceWord = wordOf[std::size_t(before)];
            }
            piece.append(row.text[c]);
        }
        take(takes, j0, std::size_t(pieceWord), {&row, piece});
    }

    const MorphologySegment *m_rows;
    const WordForm &m_form;
    QStringList m_words;                  // the text's words, folded
    QStringList m_sourceWords;            // the annotated words, in the form, folded
    std::vector<std::size_t> m_wordStart; // the first row of each annotated word, and the end
    std::vector<QString> m_rowLetters;    // each row in the form, folded
    std::vector<std::vector<Piece>> m_pieces;
};

} // namespace

WordForm countedForm(const counting::LetterRules &rules)
{
    return [&rules, defaults = counting::SwitchValues()](QStringView text) {
        QString letters;
        char32_t bad = 0;
        if (!counting::letterForm(counting::verseText(text.toString(), rules), rules, defaults, &letters, &bad))
            return QString();
        return letters;
    };
}

ProjectedMorphology projectMorphology(const std::vector<MorphologySegment> &rows, const std::vector<VerseWords> &words,
                                      const WordForm &form)
{
    // Where each verse's rows start and end.
    QHash<QPair<int, int>, QPair<std::size_t, std::size_t>> verseRows;
    for (std::size_t r = 0; r < rows.size();) {
        std::size_t end = r + 1;
        while (end < rows.size() && rows[end].sura == rows[r].sura && rows[end].verse == rows[r].verse)
            ++end;
        verseRows.insert({rows[r].sura, rows[r].verse}, {r, end});
        r = end;
    }

    ProjectedMorphology out;
    out.rows.reserve(rows.size() + rows.size() / 16);
    for (const VerseWords &verse : words) {
        out.coverage.words += int(verse.words.size());
        const auto found = verseRows.constFind({verse.sura, verse.verse});
        std::vector<std::vector<Piece>> pieces(std::size_t(verse.words.size()));
        if (found != verseRows.constEnd())
            pieces =
                VerseProjection(rows.data() + found->first, found->second - found->first, verse.words, form).project();
        for (std::size_t w = 0; w < pieces.size(); ++w) {
            if (pieces[w].empty()) {
                out.unaligned.push_back({verse.sura, verse.verse, int(w) + 1, verse.words[qsizetype(w)]});
                continue;
            }
            ++out.coverage.aligned;
            int segment = 0;
            for (std::size_t p = 0; p < pieces[w].size(); ++p) {
                const Piece &piece = pieces[w][p];
                // Two parts of one segment in one word are one row again.
                if (p > 0 && pieces[w][p - 1].row->node == piece.row->node) {
                    out.rows.back().text += piece.text;
                    continue;
                }
                MorphologySegment row = *piece.row;
                row.text = piece.text;
                row.word = int(w) + 1;
                row.segment = ++segment;
                row.part = !out.rows.empty() && out.rows.back().node == row.node ? out.rows.back().part + 1 : 1;
                out.rows.push_back(std::move(row));
            }
        }
    }
    return out;
}

} // namespace velmora
