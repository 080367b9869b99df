/*
 * Turns a claim and the settings it was checked with into options for the `velmora-query claim`
 * command, so that the check can be repeated in a shell. The quantity, scope and property each
 * append their options to one shared list, and the corpus, variant, seed and draws follow. That
 * list holds raw arguments; quoting and line breaks come in only when it is joined into text for
 * display.
 */
#include "ClaimCommandLine.h"

#include <QRegularExpression>

namespace velmora::claims {

namespace {

void addQuantity(QStringList &args, const ClaimQuantity &q)
{
    // The stem test comes first because a lemma or root also has a non-empty word, which the next
    // branch would write as a plain word option. A word in turn wins over letters. With neither,
    // nothing is added, so an Abjad quantity over all letters comes out as --abjad alone.
    const auto addLettersOrWord = [&args, &q] {
        if (q.namesStem()) {
            args << (q.match == WordMatch::Root ? QStringLiteral("--root") : QStringLiteral("--lemma")) << q.word;
            if (!q.number.isEmpty())
                args << QStringLiteral("--number") << q.number;
            if (q.noAffixes)
                args << QStringLiteral("--no-affixes");
        } else if (!q.word.isEmpty()) {
            args << (q.match == WordMatch::Family       ? QStringLiteral("--word-family")
                         : q.match == WordMatch::Phrase ? QStringLiteral("--phrase")
                                                        : QStringLiteral("--word"))
                 << q.word;
            if (q.foldWord)
                args << QStringLiteral("--fold");
        } else if (!q.letters.isEmpty()) {
            args << QStringLiteral("--letters") << q.letters.join(QLatin1Char(','));
        }
    };
    switch (q.kind) {
    // These two kinds add no option of their own: the word or letters option already says what is
    // counted, and the fields of the quantity, not its kind, choose between them.
    case QuantityKind::Letters:
    case QuantityKind::Word: addLettersOrWord(); break;
    case QuantityKind::TotalLetters: args << QStringLiteral("--total") << QStringLiteral("letters"); break;
    case QuantityKind::TotalWords: args << QStringLiteral("--total") << QStringLiteral("words"); break;
    case QuantityKind::TotalVerses: args << QStringLiteral("--total") << QStringLiteral("verses"); break;
    case QuantityKind::TotalSuras: args << QStringLiteral("--total") << QStringLiteral("suras"); break;
    case QuantityKind::TotalBasmalas: args << QStringLiteral("--total") << QStringLiteral("basmalas"); break;
    case QuantityKind::SumVerseNumbers:
        addLettersOrWord();
        args << QStringLiteral("--sum-verse-numbers");
        break;
    case QuantityKind::SumSuraNumbers:
        addLettersOrWord();
        args << QStringLiteral("--sum-sura-numbers");
        break;
    case QuantityKind::Abjad:
        addLettersOrWord();
        args << QStringLiteral("--abjad");
        break;
    }
}

// "2:1-2:20,9:128-9:129", as the claim command reads it.
QString verseList(const std::vector<VerseRange> &ranges)
{
    QStringList parts;
    // Both ends are written even for a single verse: 2:255 alone gives "2:255-2:255".
    for (const VerseRange &range : ranges)
        parts << QStringLiteral("%1:%2-%3:%4")
                     .arg(range.from.sura)
                     .arg(range.from.aya)
                     .arg(range.to.sura)
                     .arg(range.to.aya);
    return parts.join(QLatin1Char(','));
}

void addScope(QStringList &args, const ClaimScope &scope)
{
    switch (scope.kind) {
    case ScopeKind::Whole: break;
    case ScopeKind::Suras: {
        QStringList suras;
        for (int sura : scope.suras)
            suras << QString::number(sura);
        args << QStringLiteral("--suras") << suras.join(QLatin1Char(','));
        break;
    }
    case ScopeKind::Initials: args << QStringLiteral("--initials") << scope.initials.join(QLatin1Char(',')); break;
    case ScopeKind::Verses: args << QStringLiteral("--verses") << verseList(scope.verses); break;
    }
    // Exceptions are independent of the kind, so a Whole scope, which adds nothing above, can
    // still yield --except.
    if (!scope.except.empty())
        args << QStringLiteral("--except") << verseList(scope.except);
}

void addProperty(QStringList &args, const ClaimProperty &property)
{
    switch (property.kind) {
    case PropertyKind::DivisibleBy: args << QStringLiteral("--divisible-by") << QString::number(property.number); break;
    case PropertyKind::Equals: args << QStringLiteral("--equals") << QString::number(property.number); break;
    case PropertyKind::Prime: args << QStringLiteral("--prime"); break;
    }
}

} // namespace

// Options and their values are separate entries, unquoted, as a process launcher takes them; text
// meant for a shell needs shellQuoted on each. An empty corpus leaves its option out.
QStringList claimArguments(const Claim &claim, const QString &variant, quint64 seed, int draws, const QString &corpus)
{
    QStringList args;
    addQuantity(args, claim.quantity);
    addScope(args, claim.scope);
    addProperty(args, claim.property);
    if (!corpus.isEmpty())
        args << QStringLiteral("--corpus") << corpus;
    args << QStringLiteral("--variant") << variant << QStringLiteral("--seed") << QString::number(seed)
         << QStringLiteral("--draws") << QString::number(draws);
    return args;
}

QString shellQuoted(const QString &argument)
{
    // Letters and digits of any script, and the punctuation of variants,
    // lists and ranges, mean themselves to a shell.
    static const QRegularExpression plain(QStringLiteral("^[\\p{L}\\p{M}\\p{N}_@%+=:,./-]+$"));
    // The pattern needs at least one character, so an empty argument falls through and becomes ''
    // instead of vanishing from the command. A phrase falls through because of its spaces.
    if (plain.match(argument).hasMatch())
        return argument;
    QString quoted = argument;
    // A single quote cannot be escaped inside single quotes, so each one closes the quoting, adds
    // an escaped quote and reopens it: it's becomes 'it'\''s'. This must precede the wrapping
    // below, or the outer quotes would be replaced too.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// A `width` of zero or less keeps the command on one line.
QString claimCommandLine(const Claim &claim, const QString &variant, quint64 seed, int draws, const QString &corpus,
                         int width)
{
    const QStringList arguments = claimArguments(claim, variant, seed, draws, corpus);
    QString text = QStringLiteral("velmora-query claim");
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString word = shellQuoted(arguments[i]);
        // An option stays on the line of its value.
        const bool optionWithValue = arguments[i].startsWith(QLatin1String("--")) && i + 1 < arguments.size()
            && !arguments[i + 1].startsWith(QLatin1String("--"));
        // Lengths are taken after quoting, with one space before each word. The opening text is 19
        // characters and "--letters ق" needs 9 + 1 + 1 + 1 = 12, so it stays on the first line at
        // width 31 and moves down at width 30.
        const qsizetype needed = word.size() + 1 + (optionWithValue ? shellQuoted(arguments[i + 1]).size() + 1 : 0);
        if (width > 0 && text.size() - lineStart + needed > width && text.size() > lineStart + 2) {
            text += QStringLiteral(" \\\n  ");
            // The line is measured from its two-space indent, which therefore counts towards the
            // width.
            lineStart = text.size() - 2;
            text += word;
        } else {
            text += QLatin1Char(' ') + word;
        }
    }
    return text;
}

} // namespace velmora::claims
