#pragma once

// The filter expression language, parsed into a tree. One language serves
// the window's filter bar and velmora-query.
//
// A condition is a field, an operator and its values; conditions combine
// with `and`, `or`, `not` and parentheses. The operators and keywords are
// listed in FilterLanguage.h, and describeFilterLanguage() tells a reader.
//
//   expr      := or
//   or        := and { "or" and }
//   and       := unary { "and" unary }
//   unary     := "not" unary | "(" expr ")" | condition
//   condition := FIELD operator operands
//
// `not` binds tighter than `and`, `and` tighter than `or`. Keywords are
// matched without regard to case. A value is a whole number (optional '-')
// or a text in single or double quotes, the quote doubled inside it. A
// field name is a run of letters, digits and '_' (Arabic letters
// included), or any text in [brackets]. `not` and parentheses nest at most
// kMaxFilterNesting levels deep.

#include "FilterLanguage.h"

#include "platform/services/Error.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

namespace velmora {

// A filter that cannot be read or does not fit its table. `position` is
// the 1-based character where the fault lies; the message names it.
// The texts of the filter language's errors, in the interface language.
class FilterTexts
{
    Q_DECLARE_TR_FUNCTIONS(FilterExpression)
};

class FilterError : public Error
{
public:
    FilterError(int position, const QString &what)
        : Error(FilterTexts::tr("Filter expression, position %1: %2").arg(position).arg(what))
        , m_position(position)
    { }
    int position() const { return m_position; }

private:
    int m_position;
};

// How the operator is written in the language ("=", "starts with"…).
QString filterOpText(FilterOp op);
// True for the operators that compare numbers by size.
bool isOrderingOp(FilterOp op);
// True for the operators that only text fields have.
bool isTextOnlyOp(FilterOp op);

struct FilterValue
{
    bool isText = false;
    qint64 integer = 0;
    QString text; // the text as written (quotes removed) or the number's digits
    int position = 0;
};

struct FilterNode
{
    enum class Kind { And, Or, Not, Condition };
    Kind kind = Kind::Condition;
    std::vector<std::unique_ptr<FilterNode>> children; // And, Or: two or more; Not: one
    int position = 0; // where the node starts: its `not`, its first operand or its field

    // Condition
    QString field;
    int fieldPosition = 0;
    FilterOp op = FilterOp::Equal;
    int opPosition = 0;
    std::vector<FilterValue> values; // between: two; in: one or more; else one
};

// The message for an expression nested deeper than `limit` levels, the
// first level too many starting at `position`.
QString nestedTooDeeplyText(int limit, int position);

// Parses a whole expression; FilterError on anything it cannot read.
std::unique_ptr<FilterNode> parseFilterExpression(const QString &expression);

// Quotes a text as a value of the language: 'it''s'.
QString quoteFilterText(const QString &text);

} // namespace velmora
