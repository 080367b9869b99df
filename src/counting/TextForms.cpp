/*
 * Brings verse text into the forms used for counting, and counts free text directly. verseText()
 * and countingText() share cleaned(), which drops marks, unifies white space and applies the plain
 * rules; letterForm() then maps such a text symbol by symbol. letterForm() stops at the first
 * character the rules do not cover, while countText() takes uncleaned text and goes on past such
 * characters. Both ask symbolTargets() what each symbol counts as, a negative target meaning that
 * it is dropped.
 */
#include "TextForms.h"

#include <QChar>

namespace velmora::counting {

namespace {

bool isMark(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Letter_Modifier:
    case QChar::Symbol_Other:
    case QChar::Other_Format: return true;
    default: return false;
    }
}

bool isLineBreak(char32_t code)
{
    return code == U'\n' || code == U'\r' || code == U'\u2028' || code == U'\u2029';
}

// Appends `code`, turning a space into at most one space after other text.
void appendCollapsed(QString &out, char32_t code)
{
    // Leading spaces vanish because `out` is still empty, and a run leaves one space. A single
    // trailing space can remain, which chopTrailingSpace() takes off at the end.
    if (code == U' ') {
        if (!out.isEmpty() && !out.endsWith(QLatin1Char(' ')))
            out.append(QLatin1Char(' '));
        return;
    }
    if (QChar::requiresSurrogates(code)) {
        out.append(QChar(QChar::highSurrogate(code)));
        out.append(QChar(QChar::lowSurrogate(code)));
    } else {
        out.append(QChar(char16_t(code)));
    }
}

void chopTrailingSpace(QString &out)
{
    if (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
}

QString cleaned(const QString &source, const LetterRules &rules, WordRule words, bool keepSymbols)
{
    QString out;
    out.reserve(source.size());
    for (char32_t code : source.toUcs4()) {
        if (isMark(code) && !(keepSymbols && rules.symbolOf(code) >= 0))
            continue;
        if (QChar::isSpace(code)) {
            // A tab between two letters disappears here under ascii-space, leaving one word; under
            // any-space it becomes a space and leaves two.
            if (words == WordRule::AsciiSpace && code != U' ')
                continue;
            code = U' ';
        }
        appendCollapsed(out, rules.plain.value(code, code));
    }
    chopTrailingSpace(out);
    return out;
}

} // namespace

QString verseText(const QString &source, const LetterRules &rules, WordRule words)
{
    return cleaned(source, rules, words, false);
}

QString countingText(const QString &source, const LetterRules &rules, WordRule words)
{
    return cleaned(source, rules, words, true);
}

bool letterForm(const QString &verse, const LetterRules &rules, const SwitchValues &values, QString *out, char32_t *bad)
{
    const std::vector<int> targets = rules.symbolTargets(values);
    out->clear();
    out->reserve(verse.size());
    for (char32_t code : verse.toUcs4()) {
        if (code == U' ') {
            appendCollapsed(*out, code);
            continue;
        }
        const int symbol = rules.symbolOf(code);
        // On failure `*out` still holds the part mapped so far, so it is a complete form only when
        // the result is true.
        if (symbol < 0) {
            *bad = code;
            return false;
        }
        const int target = targets[std::size_t(symbol)];
        // A word made only of dropped symbols adds nothing, and appendCollapsed() merges the
        // spaces on its two sides into one.
        if (target >= 0)
            appendCollapsed(*out, rules.symbolCode(target));
    }
    chopTrailingSpace(*out);
    return true;
}

TextCounts countText(const QString &text, const LetterRules &rules, const SwitchValues &values)
{
    const std::vector<int> targets = rules.symbolTargets(values);
    TextCounts counts;
    counts.symbols.assign(std::size_t(rules.symbolCount()), 0);
    bool inWord = false;
    for (char32_t code : text.toUcs4()) {
        code = rules.plain.value(code, code);
        const int symbol = rules.symbolOf(code);
        // Symbols are looked up before marks, so the superscript alef, a mark by its category,
        // still counts where the rules make it a symbol.
        if (symbol < 0) {
            if (isMark(code))
                continue; // vowel signs and marks neither count nor separate
            if (!QChar::isSpace(code))
                ++counts.skipped;
            else if (values.words == WordRule::AsciiSpace && code != U' ' && !isLineBreak(code))
                continue; // joins the letters on either side
            inWord = false;
            continue;
        }
        const int target = targets[std::size_t(symbol)];
        // A dropped symbol leaves `inWord` alone: it neither starts nor ends a word, so a word of
        // dropped symbols only is not counted.
        if (target < 0)
            continue;
        ++counts.symbols[std::size_t(target)];
        ++counts.letters;
        if (!inWord)
            ++counts.words;
        inWord = true;
    }
    return counts;
}

} // namespace velmora::counting
