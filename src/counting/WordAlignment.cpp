/*
 * Fills a table of common-subsequence lengths from the ends of both lists, then walks it from the
 * start to mark the matched words. Flags and indexes refer to the original words; only the
 * comparisons use the folded copies.
 */
#include "WordAlignment.h"

#include "platform/table/ArabicFolding.h"

#include <QRegularExpression>

namespace velmora::counting {

QStringList verseWords(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return text.split(space, Qt::SkipEmptyParts);
}

WordAlignment alignWords(const QStringList &a, const QStringList &b)
{
    QStringList foldedA;
    QStringList foldedB;
    for (const QString &word : a)
        foldedA.append(foldArabic(word));
    for (const QString &word : b)
        foldedB.append(foldArabic(word));
    const std::size_t n = static_cast<std::size_t>(a.size());
    const std::size_t m = static_cast<std::size_t>(b.size());
    // lengths[i][j]: the common subsequence of a[i..] and b[j..], row-major.
    std::vector<int> lengths((n + 1) * (m + 1), 0);
    const auto at = [m1 = m + 1, &lengths](std::size_t i, std::size_t j) -> int & { return lengths[i * m1 + j]; };
    // Runs backwards because each cell reads the row below and the cell to its right; the extra
    // last row and column stay 0, standing for an exhausted side.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            at(i, j) = foldedA[static_cast<qsizetype>(i)] == foldedB[static_cast<qsizetype>(j)]
                ? at(i + 1, j + 1) + 1
                : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    WordAlignment alignment;
    alignment.changedA.assign(n, true);
    alignment.changedB.assign(m, true);
    std::size_t i = 0;
    std::size_t j = 0;
    // A tie skips the word of `a`: for "x y" against "y x", x is passed over, y matches, and the
    // trailing x keeps its initial true.
    while (i < n && j < m) {
        if (foldedA[static_cast<qsizetype>(i)] == foldedB[static_cast<qsizetype>(j)]) {
            alignment.changedA[i++] = false;
            alignment.changedB[j++] = false;
            ++alignment.common;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return alignment;
}

} // namespace velmora::counting
