/*
 * Turns a filter expression into a tree of nodes in two passes. The tokenizer first splits the
 * whole text, so a stray character or an unclosed quote is reported before any grammar error, even
 * one further left. The parser then descends from `or` through `and` and `not` to single
 * conditions, reading the tokens through one cursor that only moves forward. Operators come from
 * the table behind filterOperators(). A failure throws a FilterError with the 1-based position of
 * the fault, so the caller gets a whole tree or none. Fields are not looked up here, nor are
 * values checked against the kinds of field an operator allows.
 */
#include "FilterExpression.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

enum class TokenKind { Name, Number, Text, Symbol, End };

struct Token
{
    TokenKind kind = TokenKind::End;
    QString text;           // name, digits, unquoted text, or the symbol as written
    int position = 0;       // 1-based
    bool bracketed = false; // a [name]: never a keyword
};

// Non-spacing marks count, so an Arabic name written with vowel signs stays one token.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c.category() == QChar::Mark_NonSpacing;
}

// The symbols of the language, longest first: the operators written with
// symbols and the punctuation.
const std::vector<QStringView> &languageSymbols()
{
    // Built once, on first use, from the operator table, so a new symbol operator is tokenized
    // without a change here.
    static const std::vector<QStringView> symbols = [] {
        std::vector<QStringView> list = {kFilterOpenGroup, kFilterCloseGroup, kFilterListSeparator, kFilterMinus};
        for (const FilterOperatorSpec &entry : filterOperators()) {
            // Operators spelled in words are left out: readName() reads them, and the parser tells
            // them from fields.
            if (!isNameChar(entry.spelling.front()))
                list.push_back(entry.spelling);
            for (QStringView alternate : entry.alternates) {
                // Unused slots are empty, and an empty symbol would match any unknown character in
                // readSymbol() without moving on.
                if (!alternate.isEmpty())
                    list.push_back(alternate);
            }
        }
        // In another order `<=` could be read as `<` followed by a separate `=`.
        std::stable_sort(list.begin(), list.end(), [](QStringView a, QStringView b) { return a.size() > b.size(); });
        return list;
    }();
    return symbols;
}

// Splits an expression into tokens, one named step per kind of token.
class Tokenizer
{
public:
    explicit Tokenizer(const QString &text)
        : m_text(text)
    { }

    // To be called once, since the tokens are moved out at the end. The order of the tests
    // matters: a digit is also a name character, so numbers are tried before names, and a name
    // that starts with a digit needs brackets.
    std::vector<Token> run()
    {
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at];
            if (c.isSpace())
                ++m_at;
            else if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                readQuotedText(c);
            else if (c == QLatin1Char('['))
                readBracketedName();
            else if (c.isDigit())
                readNumber();
            else if (isNameChar(c))
                readName();
            else
                readSymbol();
        }
        // The End token sits one past the last character and gives the parser something to look at
        // even when the text is empty.
        m_tokens.push_back({TokenKind::End, QString(), position()});
        return std::move(m_tokens);
    }

private:
    int position() const { return static_cast<int>(m_at) + 1; }

    // 'text' or "text", the quote doubled inside.
    void readQuotedText(QChar quote)
    {
        const int start = position();
        QString text;
        // In 'it''s' the quote after `it` is followed by another, so one is kept and both are
        // passed; the quote after `s` stands alone and closes the text. The other kind of quote
        // needs no doubling.
        for (qsizetype j = m_at + 1; j < m_text.size(); ++j) {
            if (m_text[j] != quote) {
                text.append(m_text[j]);
            } else if (j + 1 < m_text.size() && m_text[j + 1] == quote) {
                text.append(quote);
                ++j;
            } else {
                m_tokens.push_back({TokenKind::Text, text, start});
                m_at = j + 1;
                return;
            }
        }
        throw FilterError(start, FilterTexts::tr("the text opened here has no closing %1").arg(quote));
    }

    // [any name]: never a keyword.
    void readBracketedName()
    {
        // The first ']' ends the name, so a name cannot contain one. Blanks around the name are
        // dropped.
        const qsizetype close = m_text.indexOf(QLatin1Char(']'), m_at + 1);
        if (close < 0)
            throw FilterError(position(), FilterTexts::tr("the field name opened by '[' has no closing ']'"));
        const QString name = m_text.mid(m_at + 1, close - m_at - 1).trimmed();
        if (name.isEmpty())
            throw FilterError(position(), FilterTexts::tr("expected a field name between '[' and ']'"));
        m_tokens.push_back({TokenKind::Name, name, position(), true});
        m_at = close + 1;
    }

    // Digits not followed by a letter.
    void readNumber()
    {
        qsizetype j = m_at;
        while (j < m_text.size() && m_text[j].isDigit())
            ++j;
        // The message includes the first character that does not fit: `12ab` is reported as '12a'.
        if (j < m_text.size() && isNameChar(m_text[j]))
            throw FilterError(position(), FilterTexts::tr("'%1' is not a number").arg(m_text.mid(m_at, j - m_at + 1)));
        m_tokens.push_back({TokenKind::Number, m_text.mid(m_at, j - m_at), position()});
        m_at = j;
    }

    // A field name or a keyword.
    void readName()
    {
        qsizetype j = m_at;
        while (j < m_text.size() && isNameChar(m_text[j]))
            ++j;
        m_tokens.push_back({TokenKind::Name, m_text.mid(m_at, j - m_at), position()});
        m_at = j;
    }

    // The longest symbol of the language that starts here.
    void readSymbol()
    {
        const QStringView rest = QStringView(m_text).mid(m_at);
        for (QStringView symbol : languageSymbols()) {
            if (rest.startsWith(symbol)) {
                m_tokens.push_back({TokenKind::Symbol, symbol.toString(), position()});
                m_at += symbol.size();
                return;
            }
        }
        throw FilterError(position(), FilterTexts::tr("unexpected character '%1'").arg(m_text[m_at]));
    }

    // Only a reference: the text must outlive the tokenizer.
    const QString &m_text;
    qsizetype m_at = 0;
    std::vector<Token> m_tokens;
};

// A text is shown in single quotes even when it was written in double ones, and a bracketed name
// appears without its brackets.
QString describeToken(const Token &token)
{
    switch (token.kind) {
    case TokenKind::End: return FilterTexts::tr("the end of the expression");
    case TokenKind::Text: return FilterTexts::tr("the text %1").arg(quoteFilterText(token.text));
    default: return QStringLiteral("'%1'").arg(token.text);
    }
}

// Has a method for each grammar rule; on success each leaves the cursor on the first token it did
// not use, which is where its caller goes on.
class Parser
{
public:
    explicit Parser(const QString &expression)
        : m_tokens(Tokenizer(expression).run())
    { }

    std::unique_ptr<FilterNode> parseAll()
    {
        if (peek().kind == TokenKind::End)
            throw FilterError(peek().position,
                              FilterTexts::tr("expected a condition, found the end of the expression"));
        auto node = parseOr();
        // parseOr() stops at the first token it cannot join on, so leftovers are caught here: in
        // `a = 1 )` the ')' at position 7 is refused.
        if (peek().kind != TokenKind::End)
            fail(FilterTexts::tr("'and', 'or' or the end of the expression"));
        return node;
    }

private:
    // Looking past the end gives the End token again. The list is never empty, because the
    // tokenizer always closes it with that token.
    const Token &peek(int ahead = 0) const
    {
        const std::size_t at = std::min(m_next + static_cast<std::size_t>(ahead), m_tokens.size() - 1);
        return m_tokens[at];
    }
    Token take() { return m_tokens[std::min(m_next++, m_tokens.size() - 1)]; }

    static bool isKeyword(const Token &token, QStringView keyword)
    {
        return token.kind == TokenKind::Name && !token.bracketed
            && QStringView(token.text).compare(keyword, Qt::CaseInsensitive) == 0;
    }
    static bool isSymbol(const Token &token, QStringView symbol)
    {
        return token.kind == TokenKind::Symbol && token.text == symbol;
    }

    // Callers count on this not returning: parseCondition() uses the operator right after its null
    // check.
    [[noreturn]] void fail(const QString &expected) const
    {
        // Both parts go in through one arg() call, so a '%1' inside the user's own text is not
        // taken for a placeholder.
        throw FilterError(peek().position,
                          FilterTexts::tr("expected %1, found %2").arg(expected, describeToken(peek())));
    }

    // `or` and `and` join a run of operands into one node, so a long run
    // adds one level, not one per operand.
    template <typename Operand>
    std::unique_ptr<FilterNode> parseRun(FilterNode::Kind kind, QStringView keyword, Operand operand)
    {
        // Read before the operand moves the cursor. When the first operand is a group, this is the
        // position of its '('.
        const int position = peek().position;
        auto first = (this->*operand)();
        // A single operand is passed up as it is, so an And or Or node has at least two children.
        // `a = 1 and b = 2 and c = 3` gives one And with three.
        if (!isKeyword(peek(), keyword))
            return first;
        auto node = std::make_unique<FilterNode>();
        node->kind = kind;
        node->position = position;
        node->children.push_back(std::move(first));
        while (isKeyword(peek(), keyword)) {
            take();
            node->children.push_back((this->*operand)());
        }
        return node;
    }

    // The order of these calls sets how tightly the words bind: `a = 1 or b = 2 and c = 3` becomes
    // an Or whose second child is the And.
    std::unique_ptr<FilterNode> parseOr() { return parseRun(FilterNode::Kind::Or, kFilterOr, &Parser::parseAnd); }
    std::unique_ptr<FilterNode> parseAnd() { return parseRun(FilterNode::Kind::And, kFilterAnd, &Parser::parseUnary); }

    // A group returns the node inside it and leaves no node of its own, while `not` wraps its
    // operand. After `not` this method calls itself rather than parseOr(), so in `not a = 1 and b
    // = 2` the negation covers the first condition alone.
    std::unique_ptr<FilterNode> parseUnary()
    {
        const bool negation = isKeyword(peek(), kFilterNot);
        if (!negation && !isSymbol(peek(), kFilterOpenGroup))
            return parseCondition();
        // One level deeper: refused before the recursion that would need it.
        const int position = peek().position;
        // `not` and '(' count one level each, so `not (a = 1)` is two levels deep.
        if (m_depth >= kMaxFilterNesting)
            throw FilterError(position, nestedTooDeeplyText(kMaxFilterNesting, position));
        ++m_depth;
        // Gives the level back when this call ends, so groups standing side by side do not add up.
        const auto leave = qScopeGuard([this] { --m_depth; });
        take();
        if (negation) {
            auto node = std::make_unique<FilterNode>();
            node->kind = FilterNode::Kind::Not;
            node->position = position;
            node->children.push_back(parseUnary());
            return node;
        }
        auto node = parseOr();
        if (!isSymbol(peek(), kFilterCloseGroup))
            fail(QStringLiteral("'%1'").arg(kFilterCloseGroup));
        take();
        return node;
    }

    std::unique_ptr<FilterNode> parseCondition()
    {
        // Only `not` is tested before this point; other keywords are not reserved here, so in `in
        // = 5` the first word is the field.
        if (peek().kind != TokenKind::Name)
            fail(FilterTexts::tr("a field name"));
        auto node = std::make_unique<FilterNode>();
        const Token field = take();
        node->field = field.text;
        node->fieldPosition = field.position;
        node->position = field.position;
        node->opPosition = peek().position;
        const FilterOperatorSpec *entry = takeOperator();
        // The cursor has not moved when no operator was found, so the error names the token
        // standing in its place.
        if (!entry) {
            QStringList spellings;
            for (const FilterOperatorSpec &each : filterOperators())
                spellings.append(each.spelling.toString());
            fail(FilterTexts::tr("an operator (%1) after the field %2")
                     .arg(spellings.join(QStringLiteral(", ")), field.text));
        }
        node->op = entry->op;
        parseOperands(*entry, *node);
        return node;
    }

    // The operator at the cursor, taken; null when there is none. An
    // operator of two words must have both.
    const FilterOperatorSpec *takeOperator()
    {
        const Token &token = peek();
        for (const FilterOperatorSpec &entry : filterOperators()) {
            if (token.kind == TokenKind::Symbol) {
                bool spelled = isSymbol(token, entry.spelling);
                for (QStringView alternate : entry.alternates)
                    spelled = spelled || (!alternate.isEmpty() && isSymbol(token, alternate));
                if (spelled) {
                    take();
                    return &entry;
                }
                continue;
            }
            const QList<QStringView> words = entry.spelling.split(QLatin1Char(' '));
            if (!isKeyword(token, words.front()))
                continue;
            // The first word settles the choice and no later entry is tried, so two operators must
            // not begin with the same word. It is kept as typed for the message, as in 'with'
            // after 'STARTS'.
            const QString first = take().text;
            for (qsizetype w = 1; w < words.size(); ++w) {
                if (!isKeyword(peek(), words[w]))
                    fail(FilterTexts::tr("'%1' after '%2'").arg(words[w].toString(), first));
                take();
            }
            return &entry;
        }
        return nullptr;
    }

    void parseOperands(const FilterOperatorSpec &entry, FilterNode &node)
    {
        switch (entry.operands) {
        case FilterOperands::One: node.values.push_back(parseValue()); return;
        case FilterOperands::Range:
            node.values.push_back(parseValue());
            // This `and` belongs to the range and is taken before parseRun() can see it: in `a
            // between 1 and 5 and b = 2` only the second one joins conditions. The two values keep
            // their written order, whichever is larger.
            if (!isKeyword(peek(), kFilterAnd))
                fail(FilterTexts::tr("'%1' after the first value of '%2'").arg(kFilterAnd, entry.spelling));
            take();
            node.values.push_back(parseValue());
            return;
        case FilterOperands::List:
            if (!isSymbol(peek(), kFilterOpenGroup))
                fail(FilterTexts::tr("'%1' after '%2'").arg(kFilterOpenGroup, entry.spelling));
            take();
            // One value is required: an empty list fails in parseValue(), and so does a separator
            // with no value after it.
            node.values.push_back(parseValue());
            while (isSymbol(peek(), kFilterListSeparator)) {
                take();
                node.values.push_back(parseValue());
            }
            if (!isSymbol(peek(), kFilterCloseGroup))
                fail(FilterTexts::tr("'%1' or '%2' in the list of '%3'")
                         .arg(kFilterListSeparator, kFilterCloseGroup, entry.spelling));
            take();
            return;
        }
    }

    FilterValue parseValue()
    {
        FilterValue value;
        value.position = peek().position;
        if (peek().kind == TokenKind::Text) {
            value.isText = true;
            value.text = take().text;
            return value;
        }
        bool negative = false;
        // The minus is a token of its own, so blanks may stand between it and the digits.
        if (isSymbol(peek(), kFilterMinus)) {
            take();
            negative = true;
        }
        if (peek().kind != TokenKind::Number)
            fail(FilterTexts::tr("a number or a quoted text"));
        const Token number = take();
        // Any decimal digits (Arabic-Indic ones too), stopped once past 32 bits.
        qint64 magnitude = 0;
        // Stopping early keeps a long run of digits from overflowing the qint64. The bound is
        // 2147483648, one above the largest 32-bit value, because the sign is applied afterwards
        // and -2147483648 is valid; without the minus the same digits are refused below.
        for (const QChar digit : number.text) {
            magnitude = magnitude * 10 + digit.digitValue();
            if (magnitude > static_cast<qint64>(std::numeric_limits<std::int32_t>::max()) + 1)
                break;
        }
        const qint64 signedValue = negative ? -magnitude : magnitude;
        if (signedValue < std::numeric_limits<std::int32_t>::min()
            || signedValue > std::numeric_limits<std::int32_t>::max())
            throw FilterError(value.position,
                              FilterTexts::tr("the number %1%2 is outside 32 bits")
                                  .arg(negative ? QStringLiteral("-") : QString(), number.text));
        value.integer = signedValue;
        // Rewritten from the value, so `007` becomes 7 and Arabic-Indic digits become 0-9.
        value.text = QString::number(signedValue);
        return value;
    }

    std::vector<Token> m_tokens;
    // May run past the last token; peek() and take() then both give End.
    std::size_t m_next = 0;
    int m_depth = 0; // `not` and parentheses open around the cursor
};

} // namespace

// Gives the table's main spelling, whichever alternate was typed: ≠ for `!=`.
QString filterOpText(FilterOp op)
{
    return filterOperator(op).spelling.toString();
}

// Decided by the field kind in the operator table, so `between` counts as well.
bool isOrderingOp(FilterOp op)
{
    return filterOperator(op).fields == FilterFieldKinds::Integers;
}

bool isTextOnlyOp(FilterOp op)
{
    return filterOperator(op).fields == FilterFieldKinds::Texts;
}

QString nestedTooDeeplyText(int limit, int position)
{
    return FilterTexts::tr("nested too deeply: more than %1 levels at position %2").arg(limit).arg(position);
}

std::unique_ptr<FilterNode> parseFilterExpression(const QString &expression)
{
    return Parser(expression).parseAll();
}

// Doubles the single quotes so that readQuotedText() gets the same text back. Double quotes need
// no change inside single ones.
QString quoteFilterText(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace velmora
