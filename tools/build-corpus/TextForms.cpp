/*
 * Reduces a verse in two steps: verseText strips marks and settles word breaks, and letterForm
 * folds its result to the 28 letters. Both walk whole code points, not UTF-16 units, and share the
 * helpers that keep spaces single.
 */
#include "TextForms.h"

#include <QChar>
#include <QStringView>

namespace velmora::corpusbuild {

namespace {

// Appends `code`, turning it into at most one space after other text.
void appendCollapsed(QString &out, char32_t code)
{
    // An empty `out` takes no space, which removes leading ones.
    if (code == U' ') {
        if (!out.isEmpty() && !out.endsWith(QLatin1Char(' ')))
            out.append(QLatin1Char(' '));
        return;
    }
    const char32_t one[] = {code};
    out.append(QString::fromUcs4(one, 1));
}

void chopTrailingSpace(QString &out)
{
    // One chop is enough, since appendCollapsed never leaves two spaces in a row.
    if (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
}

} // namespace

QString verseText(const QString &source, const LetterRules &rules, WordRule words)
{
    QString out;
    out.reserve(source.size());
    for (char32_t code : source.toUcs4()) {
        // Marks go before spaces are handled, so a pause mark standing between two spaces leaves
        // one space.
        switch (QChar::category(code)) {
        case QChar::Mark_NonSpacing:
        case QChar::Letter_Modifier:
        case QChar::Symbol_Other:
            continue;
        default:
            break;
        }
        if (QChar::isSpace(code)) {
            if (words == WordRule::AsciiSpace && code != U' ')
                continue;
            code = U' ';
        }
        appendCollapsed(out, rules.plain.value(code, code));
    }
    chopTrailingSpace(out);
    return out;
}

bool letterForm(const QString &verse, const LetterRules &rules, QString *out, char32_t *bad)
{
    out->clear();
    out->reserve(verse.size());
    for (char32_t code : verse.toUcs4()) {
        // `drop` is tested on the character before folding.
        if (rules.drop.contains(code))
            continue;
        code = rules.fold.value(code, code);
        // On failure `out` keeps the part converted so far.
        if (code != U' ' && rules.position(code) == 0) {
            *bad = code;
            return false;
        }
        appendCollapsed(*out, code);
    }
    chopTrailingSpace(*out);
    return true;
}

} // namespace velmora::corpusbuild
