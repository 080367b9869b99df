#pragma once

// The words and symbols of the filter language, listed once. The tokenizer,
// the parser, the printer (filterOpText), velmora-query's --help and the
// README's description are all made from these tables.

#include <QString>
#include <QStringView>

#include <span>

namespace velmora {

enum class FilterOp {
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Between,
    In,
    Contains,
    StartsWith,
    EndsWith,
    Matches,
    DivisibleBy,
};

// What follows an operator: one value, `value and value`, or `(value, ...)`.
enum class FilterOperands { One, Range, List };

// Which fields an operator applies to.
enum class FilterFieldKinds { Any, Integers, Texts };

struct FilterOperatorSpec
{
    FilterOp op;
    // How the printer writes it: a symbol, or one or two words.
    QStringView spelling;
    // Other spellings of a symbol (empty entries unused).
    QStringView alternates[2];
    FilterOperands operands;
    FilterFieldKinds fields;
};

// Every operator, in the order the language lists them.
std::span<const FilterOperatorSpec> filterOperators();
const FilterOperatorSpec &filterOperator(FilterOp op);

// The connectives and the word that joins the two values of `between`.
inline constexpr QStringView kFilterAnd = u"and";
inline constexpr QStringView kFilterOr = u"or";
inline constexpr QStringView kFilterNot = u"not";
// The punctuation that is neither an operator nor part of a value's text.
inline constexpr QStringView kFilterOpenGroup = u"(";
inline constexpr QStringView kFilterCloseGroup = u")";
inline constexpr QStringView kFilterListSeparator = u",";
inline constexpr QStringView kFilterMinus = u"-";

// How deep `not` and parentheses may nest. Well below what the stack of
// any thread holds: the parser and the evaluation recurse once per level.
inline constexpr int kMaxFilterNesting = 200;

// The language described for a reader, one line per entry, each indented
// by two spaces: what velmora-query --help prints and the README quotes.
QString describeFilterLanguage();

} // namespace velmora
