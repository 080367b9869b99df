/*
 * Puts the columns of two counted texts under one list of letters, sums their counts by sura, and
 * collects the verses whose letter counts or number of words differ. compareTexts fills both count
 * tables first, then walks the two verse lists together; the sums of TextComparison only read
 * those tables. alignVerse takes one difference found there and needs the same two texts in the
 * same order, because the difference holds verse indexes into them.
 */
#include "TextComparison.h"

#include <algorithm>
#include <limits>

namespace velmora::claims {

namespace {

// The column of each of `text`'s letters in the comparison's letters.
std::vector<int> columnMap(const CountedText &text, const QStringList &letters)
{
    // Every letter of `text` must already be in `letters`: indexOf gives -1 for an unknown one,
    // and the callers use the result as an index unchecked. compareTexts merges both letter lists
    // before it calls this.
    std::vector<int> map;
    for (const QString &letter : text.letters)
        map.push_back(static_cast<int>(letters.indexOf(letter)));
    return map;
}

void addCounts(const CountedText &text, const std::vector<int> &map, std::size_t width, std::vector<qint64> &counts)
{
    for (std::size_t v = 0; v < text.verseCount(); ++v) {
        const int sura = text.verses[v].sura;
        // The table has 114 rows, one for each sura, so a verse numbered outside them has no row
        // to go to.
        if (sura < 1 || sura > 114)
            continue;
        // With 28 letters, sura 2 starts at 28, and its letter 3 is at 31, the same place
        // TextComparison::index gives.
        const std::size_t row = static_cast<std::size_t>(sura - 1) * width;
        for (int c = 0; c < text.columnCount(); ++c)
            counts[row + static_cast<std::size_t>(map[static_cast<std::size_t>(c)])] += text.count(v, c);
    }
}

bool countsDiffer(const CountedText &a, int va, const CountedText &b, int vb, const std::vector<int> &mapA,
                  const std::vector<int> &mapB, std::vector<qint64> &scratch)
{
    // The buffer is shared by all verses, so it is cleared first. A's counts are added and B's
    // subtracted; an index of -1 adds nothing, which leaves the other text's counts standing
    // alone.
    std::fill(scratch.begin(), scratch.end(), 0);
    if (va >= 0)
        for (int c = 0; c < a.columnCount(); ++c)
            scratch[static_cast<std::size_t>(mapA[static_cast<std::size_t>(c)])] += a.count(
                static_cast<std::size_t>(va), c);
    if (vb >= 0)
        for (int c = 0; c < b.columnCount(); ++c)
            scratch[static_cast<std::size_t>(mapB[static_cast<std::size_t>(c)])] -= b.count(
                static_cast<std::size_t>(vb), c);
    // Each letter is looked at by itself: one letter more and another one less would cancel out in
    // a sum.
    return std::ranges::any_of(scratch, [](qint64 d) { return d != 0; });
}

} // namespace

qint64 TextComparison::totalA(int letter) const
{
    qint64 sum = 0;
    for (int sura = 1; sura <= 114; ++sura)
        sum += a(sura, letter);
    return sum;
}

qint64 TextComparison::totalB(int letter) const
{
    qint64 sum = 0;
    for (int sura = 1; sura <= 114; ++sura)
        sum += b(sura, letter);
    return sum;
}

qint64 TextComparison::suraDifference(int sura) const
{
    qint64 sum = 0;
    for (int letter = 0; letter < letters.size(); ++letter)
        sum += difference(sura, letter);
    return sum;
}

qint64 TextComparison::totalDifference() const
{
    qint64 sum = 0;
    for (int sura = 1; sura <= 114; ++sura)
        sum += suraDifference(sura);
    return sum;
}

TextComparison compareTexts(const CountedText &a, const CountedText &b)
{
    TextComparison result;
    result.variantA = a.variant;
    result.variantB = b.variant;
    result.letters = a.letters;
    // A's columns keep their places and B's extra letters follow: A with x, y and B with y, z give
    // x, y, z, and B's map is 1, 2.
    for (const QString &letter : b.letters)
        if (!result.letters.contains(letter))
            result.letters.append(letter);
    const std::size_t width = static_cast<std::size_t>(result.letters.size());
    result.countsA.assign(114 * width, 0);
    result.countsB.assign(114 * width, 0);
    const std::vector<int> mapA = columnMap(a, result.letters);
    const std::vector<int> mapB = columnMap(b, result.letters);
    addCounts(a, mapA, width, result.countsA);
    addCounts(b, mapB, width, result.countsB);

    std::vector<qint64> scratch(width);
    const auto consider = [&](int sura, int aya, int va, int vb) {
        // The word numbers are compared first, which spares the letter counts where they already
        // differ. A missing verse has 0 words.
        const bool wordsDiffer = (va >= 0 ? a.verseWords(static_cast<std::size_t>(va)) : 0)
            != (vb >= 0 ? b.verseWords(static_cast<std::size_t>(vb)) : 0);
        if (!wordsDiffer && !countsDiffer(a, va, b, vb, mapA, mapB, scratch))
            return;
        VerseDifference d;
        d.sura = sura;
        d.aya = aya;
        d.verseA = va;
        d.verseB = vb;
        if (va >= 0) {
            d.lettersA = a.verseLetters(static_cast<std::size_t>(va));
            d.wordsA = a.verseWords(static_cast<std::size_t>(va));
        }
        if (vb >= 0) {
            d.lettersB = b.verseLetters(static_cast<std::size_t>(vb));
            d.wordsB = b.verseWords(static_cast<std::size_t>(vb));
        }
        result.verses.push_back(d);
    };
    // Both texts are in mushaf order: walk them side by side.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.verseCount() || j < b.verseCount()) {
        // Orders by sura, then verse: 2:5 becomes 200005, after every verse of sura 1 as long as
        // verse numbers stay below 100000.
        const auto key = [](const CountedVerse &v) { return qint64(v.sura) * 100000 + v.aya; };
        // A text that has run out gets the largest key, so the rest of the other is taken as
        // missing from it. The loop condition keeps both from running out at once.
        const qint64 ka = i < a.verseCount() ? key(a.verses[i]) : std::numeric_limits<qint64>::max();
        const qint64 kb = j < b.verseCount() ? key(b.verses[j]) : std::numeric_limits<qint64>::max();
        if (ka == kb) {
            consider(a.verses[i].sura, a.verses[i].aya, static_cast<int>(i), static_cast<int>(j));
            ++i;
            ++j;
        } else if (ka < kb) {
            // Only the text with the smaller key moves on; the other's verse waits for its own
            // partner.
            consider(a.verses[i].sura, a.verses[i].aya, static_cast<int>(i), -1);
            ++i;
        } else {
            consider(b.verses[j].sura, b.verses[j].aya, -1, static_cast<int>(j));
            ++j;
        }
    }
    return result;
}

WordAlignment alignVerse(const CountedText &a, const CountedText &b, const VerseDifference &verse)
{
    // The words come from the verses' forms, so both texts must carry them. A verse that one text
    // lacks is passed as an empty list.
    return alignWords(
        verse.verseA >= 0 ? a.verses[static_cast<std::size_t>(verse.verseA)].forms.toStringList() : QStringList(),
        verse.verseB >= 0 ? b.verses[static_cast<std::size_t>(verse.verseB)].forms.toStringList() : QStringList());
}

} // namespace velmora::claims
