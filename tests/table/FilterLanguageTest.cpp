// The table of operators is the one description of the language: every
// spelling it lists parses to its operator, the printer's spelling reads
// back, and the README quotes the description made from it.

#include "platform/table/FilterExpression.h"
#include "platform/table/FilterLanguage.h"

#include <QFile>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Builds a small condition for each entry of the operator table, parses it and compares the
// operator found with the entry's own; the description generated from the same table is then
// looked up in the README. The parser gets no table, so the field F need not exist. The kind is
// checked with EXPECT because ASSERT cannot be used in a function that returns a value.
FilterOp parsedOp(const QString &expression)
{
    const auto tree = parseFilterExpression(expression);
    EXPECT_EQ(tree->kind, FilterNode::Kind::Condition) << expression.toStdString();
    return tree->op;
}

// FIELD, the operator as spelled, and operands that fit it.
QString conditionWith(const FilterOperatorSpec &entry, QStringView spelling)
{
    switch (entry.operands) {
    case FilterOperands::Range: return QStringLiteral("F %1 1 %2 2").arg(spelling, kFilterAnd);
    case FilterOperands::List: return QStringLiteral("F %1 (1, 2)").arg(spelling);
    case FilterOperands::One: break;
    }
    // A quoted text serves every single-operand operator, as the type of F is not known while
    // parsing.
    return QStringLiteral("F %1 'x'").arg(spelling);
}

TEST(FilterLanguageTest, EverySpellingOfTheTableParsesToItsOperator)
{
    ASSERT_EQ(filterOperators().size(), 13u);
    for (const FilterOperatorSpec &entry : filterOperators()) {
        EXPECT_EQ(filterOpText(entry.op), entry.spelling.toString());
        EXPECT_EQ(parsedOp(conditionWith(entry, entry.spelling)), entry.op) << entry.spelling.toString().toStdString();
        EXPECT_EQ(parsedOp(conditionWith(entry, entry.spelling.toString().toUpper())), entry.op);
        for (QStringView alternate : entry.alternates) {
            // Empty slots are skipped: they would leave a condition with no operator.
            if (!alternate.isEmpty()) {
                EXPECT_EQ(parsedOp(conditionWith(entry, alternate)), entry.op) << alternate.toString().toStdString();
            }
        }
        // Compared as booleans, so a mismatch in either direction fails.
        EXPECT_EQ(isOrderingOp(entry.op), entry.fields == FilterFieldKinds::Integers);
        EXPECT_EQ(isTextOnlyOp(entry.op), entry.fields == FilterFieldKinds::Texts);
    }
    // The connectives, in any case.
    const auto tree = parseFilterExpression(QStringLiteral("NOT F = 1 AND F = 2 Or F = 3"));
    // `or` binds loosest: this reads as ((not F = 1) and F = 2) or F = 3, with Or at the root.
    EXPECT_EQ(tree->kind, FilterNode::Kind::Or);
}

TEST(FilterLanguageTest, TheReadmeQuotesTheDescriptionMadeFromTheTable)
{
    const QString description = describeFilterLanguage();
    // The space after the spelling keeps an operator from passing merely as the beginning of a
    // longer word.
    for (const FilterOperatorSpec &entry : filterOperators())
        EXPECT_TRUE(description.contains(QStringLiteral("FIELD %1 ").arg(entry.spelling)))
            << entry.spelling.toString().toStdString();
    EXPECT_TRUE(description.contains(QString::number(kMaxFilterNesting)));

    QFile readme(QStringLiteral(VELMORA_README));
    // Opened without text mode, so line endings are compared as stored.
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly)) << VELMORA_README;
    const QString text = QString::fromUtf8(readme.readAll());
    EXPECT_TRUE(text.contains(description))
        << "README.md's description of the filter language differs from describeFilterLanguage():\n"
        << description.toStdString();
}

} // namespace
} // namespace velmora::test
