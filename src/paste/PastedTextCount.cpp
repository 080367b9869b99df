#include "PastedTextCount.h"

#include <algorithm>
#include <climits>

namespace velmora {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The end of the piece that starts at `start`: just after the first line
// break at or past `start + piece`, or the text's end.
qsizetype pieceEnd(const QString &text, qsizetype start, qsizetype piece)
{
    const auto from = text.cbegin() + std::min(text.size(), start + std::max<qsizetype>(piece, 1) - 1);
    const auto lineBreak = std::find_if(from, text.cend(), isLineBreak);
    return lineBreak == text.cend() ? text.size() : qsizetype(lineBreak - text.cbegin()) + 1;
}

// Progress in units that fit an int, for texts of any size.
int progressUnits(qsizetype characters, qsizetype total)
{
    return total <= INT_MAX ? int(characters) : int(characters / (total / INT_MAX + 1));
}

} // namespace

counting::TextCounts countPastedText(const QString &text, const counting::LetterRules &rules,
                                     const counting::SwitchValues &values, const WorkControl &control, qsizetype piece)
{
    counting::TextCounts counts;
    counts.symbols.assign(std::size_t(rules.symbolCount()), 0);
    const int total = progressUnits(text.size(), text.size());
    for (qsizetype start = 0; start < text.size();) {
        control.step(progressUnits(start, text.size()), total);
        const qsizetype end = pieceEnd(text, start, piece);
        const counting::TextCounts part = counting::countText(text.sliced(start, end - start), rules, values);
        for (std::size_t symbol = 0; symbol < counts.symbols.size(); ++symbol)
            counts.symbols[symbol] += part.symbols[symbol];
        counts.letters += part.letters;
        counts.words += part.words;
        counts.skipped += part.skipped;
        start = end;
    }
    control.step(total, total);
    return counts;
}

} // namespace velmora
