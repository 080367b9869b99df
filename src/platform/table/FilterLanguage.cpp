/*
 * Holds the operator table of the filter language and renders the help text from it.
 * filterOperators() exposes the table, filterOperator() finds one row by its enum value, and
 * describeFilterLanguage() walks the rows in order, taking sample values from exampleOperands(),
 * before it adds fixed lines on nesting, values and text matching. The table is constant static
 * data, so the span and the references handed out stay valid for the whole run.
 */
#include "FilterLanguage.h"

#include <QStringList>

#include <algorithm>

namespace velmora {

namespace {

using Ops = FilterOperands;
using Kinds = FilterFieldKinds;

// Each FilterOp needs a row here, because filterOperator() dereferences its search result without
// comparing it to the end. An alternate left out is an empty view, which a reader of the table has
// to skip.
constexpr FilterOperatorSpec kOperators[] = {
    {FilterOp::Equal, u"=", {u"=="}, Ops::One, Kinds::Any},
    {FilterOp::NotEqual, u"≠", {u"!=", u"<>"}, Ops::One, Kinds::Any},
    {FilterOp::Less, u"<", {}, Ops::One, Kinds::Integers},
    {FilterOp::LessEqual, u"≤", {u"<="}, Ops::One, Kinds::Integers},
    {FilterOp::Greater, u">", {}, Ops::One, Kinds::Integers},
    {FilterOp::GreaterEqual, u"≥", {u">="}, Ops::One, Kinds::Integers},
    {FilterOp::Between, u"between", {}, Ops::Range, Kinds::Integers},
    {FilterOp::In, u"in", {}, Ops::List, Kinds::Any},
    {FilterOp::Contains, u"contains", {}, Ops::One, Kinds::Texts},
    {FilterOp::StartsWith, u"starts with", {}, Ops::One, Kinds::Texts},
    {FilterOp::EndsWith, u"ends with", {}, Ops::One, Kinds::Texts},
    {FilterOp::Matches, u"matches", {}, Ops::One, Kinds::Texts},
    {FilterOp::DivisibleBy, u"divisible by", {}, Ops::One, Kinds::Integers},
};

// Ranges and lists depend on the operand shape alone: `between` shows "10 and 19" and `in` shows
// "(1, 2, 3)".
QString exampleOperands(const FilterOperatorSpec &entry)
{
    const bool texts = entry.fields == Kinds::Texts;
    switch (entry.operands) {
    case Ops::Range: return QStringLiteral("10 %1 19").arg(kFilterAnd);
    case Ops::List: return QStringLiteral("(1%1 2%1 3)").arg(kFilterListSeparator);
    case Ops::One: break;
    }
    // Tested before the general fallback, which would show 'text' for this operator and 5 for
    // `divisible by`.
    if (entry.op == FilterOp::Matches)
        return QStringLiteral("'regular expression'");
    if (entry.op == FilterOp::DivisibleBy)
        return QStringLiteral("19");
    return texts ? QStringLiteral("'text'") : QStringLiteral("5");
}

} // namespace

std::span<const FilterOperatorSpec> filterOperators()
{
    return kOperators;
}

const FilterOperatorSpec &filterOperator(FilterOp op)
{
    return *std::find_if(std::begin(kOperators), std::end(kOperators),
                         [op](const FilterOperatorSpec &entry) { return entry.op == op; });
}

QString describeFilterLanguage()
{
    QStringList lines;
    for (const FilterOperatorSpec &entry : kOperators) {
        QString line = QStringLiteral("FIELD %1 %2").arg(entry.spelling, exampleOperands(entry));
        QStringList notes;
        QStringList alternates;
        for (QStringView alternate : entry.alternates) {
            // The array has two slots whatever the operator needs; for "=" the second is empty and
            // would leave a dangling comma after "==".
            if (!alternate.isEmpty())
                alternates.append(alternate.toString());
        }
        if (!alternates.isEmpty())
            notes.append(QStringLiteral("also ") + alternates.join(QStringLiteral(", ")));
        if (entry.fields == Kinds::Integers)
            notes.append(QStringLiteral("integer fields only"));
        else if (entry.fields == Kinds::Texts)
            notes.append(QStringLiteral("text fields only"));
        if (entry.op == FilterOp::DivisibleBy)
            notes.append(QStringLiteral("a divisor above 0"));
        // Padding to 36 columns lines the notes up. The longest example, the one for `matches`,
        // takes 34, so two spaces remain; a line of 36 or more would run straight into its notes.
        if (!notes.isEmpty())
            line = line.leftJustified(36) + notes.join(QStringLiteral("; "));
        lines.append(line);
    }
    lines.append(QStringLiteral("Conditions combine with %1, %2, %3 and parentheses (%3 binds tightest, then %1),")
                     .arg(kFilterAnd, kFilterOr, kFilterNot));
    lines.append(
        QStringLiteral("nested at most %1 levels deep. Keywords are read in any case.").arg(kMaxFilterNesting));
    lines.append(QStringLiteral("Values: whole numbers within 32 bits (digits 0-9 or ٠-٩), or texts in '...' or"));
    lines.append(QStringLiteral("\"...\" (the quote doubled inside). A field name with other characters goes in"));
    lines.append(QStringLiteral("[brackets]."));
    lines.append(QStringLiteral("Text conditions ignore vowel signs, Quranic marks and tatweel, read أ إ آ ٱ as ا,"));
    lines.append(QStringLiteral("ة as ه, ى as ي, ؤ as و and ئ as ي."));
    // Taken from the table so that the sentences below follow a changed spelling.
    const QString divisible = filterOperator(FilterOp::DivisibleBy).spelling.toString();
    lines.append(QStringLiteral("0 is %1 every number, as arithmetic says; to leave zeros out, add a").arg(divisible));
    lines.append(QStringLiteral("condition: FIELD %1 19 %2 FIELD > 0.").arg(divisible, kFilterAnd));
    lines.append(QStringLiteral("A regular expression that makes the engine give up on a record (its match limit)"));
    lines.append(QStringLiteral("is an error naming the record, never a non-match."));
    QString text;
    for (const QString &line : lines)
        text += QStringLiteral("  ") + line + QLatin1Char('\n');
    return text;
}

} // namespace velmora
