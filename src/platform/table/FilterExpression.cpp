#include "FilterExpression.h"

#include <QCoreApplication>

#include <limits>

namespace velmora {

namespace {

enum class TokenKind { Name, Number, Text, Symbol, End };

struct Token
{
    TokenKind kind = TokenKind::End;
    QString text;  // name, digits, unquoted text, or the symbol as written
    int position = 0; // 1-based
    bool bracketed = false; // a [name]: never a keyword
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c.category() == QChar::Mark_NonSpacing;
}

std::vector<Token> tokenize(const QString &s)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s[i];
        const int position = static_cast<int>(i) + 1;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString text;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) {
                        text.append(c);
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                text.append(s[j++]);
            }
            if (!closed)
                throw FilterError(position, FilterTexts::tr("the text opened here has no closing %1").arg(c));
            tokens.push_back({TokenKind::Text, text, position});
            i = j;
            continue;
        }
        if (c == QLatin1Char('[')) {
            const qsizetype close = s.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                throw FilterError(position, FilterTexts::tr("the field name opened by '[' has no closing ']'"));
            const QString name = s.mid(i + 1, close - i - 1).trimmed();
            if (name.isEmpty())
                throw FilterError(position, FilterTexts::tr("expected a field name between '[' and ']'"));
            tokens.push_back({TokenKind::Name, name, position, true});
            i = close + 1;
            continue;
        }
        if (c.isDigit()) {
            qsizetype j = i;
            while (j < n && s[j].isDigit())
                ++j;
            if (j < n && isNameChar(s[j]))
                throw FilterError(position, FilterTexts::tr("'%1' is not a number").arg(s.mid(i, j - i + 1)));
            tokens.push_back({TokenKind::Number, s.mid(i, j - i), position});
            i = j;
            continue;
        }
        if (isNameChar(c)) {
            qsizetype j = i;
            while (j < n && isNameChar(s[j]))
                ++j;
            tokens.push_back({TokenKind::Name, s.mid(i, j - i), position});
            i = j;
            continue;
        }
        static const char16_t *const twoCharSymbols[] = {u"==", u"!=", u"<>", u"<=", u">="};
        bool matched = false;
        for (const char16_t *symbol : twoCharSymbols) {
            if (QStringView(s).mid(i, 2) == QStringView(symbol)) {
                tokens.push_back({TokenKind::Symbol, QString::fromUtf16(symbol), position});
                i += 2;
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        if (QStringView(u"=<>≠≤≥(),-").contains(c)) {
            tokens.push_back({TokenKind::Symbol, QString(c), position});
            ++i;
            continue;
        }
        throw FilterError(position, FilterTexts::tr("unexpected character '%1'").arg(c));
    }
    tokens.push_back({TokenKind::End, QString(), static_cast<int>(n) + 1});
    return tokens;
}

QString describeToken(const Token &token)
{
    switch (token.kind) {
    case TokenKind::End:
        return FilterTexts::tr("the end of the expression");
    case TokenKind::Text:
        return FilterTexts::tr("the text %1").arg(quoteFilterText(token.text));
    default:
        return QStringLiteral("'%1'").arg(token.text);
    }
}

class Parser
{
public:
    explicit Parser(const QString &expression) : m_tokens(tokenize(expression)) {}

    std::unique_ptr<FilterNode> parseAll()
    {
        if (peek().kind == TokenKind::End)
            throw FilterError(peek().position, FilterTexts::tr("expected a condition, found the end of the expression"));
        auto node = parseOr();
        if (peek().kind != TokenKind::End)
            fail(FilterTexts::tr("'and', 'or' or the end of the expression"));
        return node;
    }

private:
    const Token &peek(int ahead = 0) const
    {
        const std::size_t at = std::min(m_next + static_cast<std::size_t>(ahead), m_tokens.size() - 1);
        return m_tokens[at];
    }
    Token take() { return m_tokens[std::min(m_next++, m_tokens.size() - 1)]; }

    bool isKeyword(const Token &token, const char *keyword) const
    {
        return token.kind == TokenKind::Name && !token.bracketed
               && token.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const Token &token, const char16_t *symbol) const
    {
        return token.kind == TokenKind::Symbol && token.text == QStringView(symbol);
    }

    [[noreturn]] void fail(const QString &expected) const
    {
        throw FilterError(peek().position,
                          FilterTexts::tr("expected %1, found %2").arg(expected, describeToken(peek())));
    }

    static std::unique_ptr<FilterNode> join(FilterNode::Kind kind, std::unique_ptr<FilterNode> a,
                                            std::unique_ptr<FilterNode> b)
    {
        auto node = std::make_unique<FilterNode>();
        node->kind = kind;
        node->children.push_back(std::move(a));
        node->children.push_back(std::move(b));
        return node;
    }

    std::unique_ptr<FilterNode> parseOr()
    {
        auto node = parseAnd();
        while (isKeyword(peek(), "or")) {
            take();
            node = join(FilterNode::Kind::Or, std::move(node), parseAnd());
        }
        return node;
    }

    std::unique_ptr<FilterNode> parseAnd()
    {
        auto node = parseNot();
        while (isKeyword(peek(), "and")) {
            take();
            node = join(FilterNode::Kind::And, std::move(node), parseNot());
        }
        return node;
    }

    std::unique_ptr<FilterNode> parseNot()
    {
        if (isKeyword(peek(), "not")) {
            take();
            auto node = std::make_unique<FilterNode>();
            node->kind = FilterNode::Kind::Not;
            node->children.push_back(parseNot());
            return node;
        }
        if (isSymbol(peek(), u"(")) {
            take();
            auto node = parseOr();
            if (!isSymbol(peek(), u")"))
                fail(FilterTexts::tr("')'"));
            take();
            return node;
        }
        return parseCondition();
    }

    std::unique_ptr<FilterNode> parseCondition()
    {
        if (peek().kind != TokenKind::Name)
            fail(FilterTexts::tr("a field name"));
        auto node = std::make_unique<FilterNode>();
        const Token field = take();
        node->field = field.text;
        node->fieldPosition = field.position;
        node->opPosition = peek().position;
        const Token op = peek();
        if (op.kind == TokenKind::Symbol) {
            static const struct { const char16_t *text; FilterOp op; } symbols[] = {
                {u"=", FilterOp::Equal},      {u"==", FilterOp::Equal},       {u"!=", FilterOp::NotEqual},
                {u"<>", FilterOp::NotEqual},  {u"≠", FilterOp::NotEqual},     {u"<", FilterOp::Less},
                {u"<=", FilterOp::LessEqual}, {u"≤", FilterOp::LessEqual},    {u">", FilterOp::Greater},
                {u">=", FilterOp::GreaterEqual}, {u"≥", FilterOp::GreaterEqual},
            };
            for (const auto &symbol : symbols) {
                if (isSymbol(op, symbol.text)) {
                    take();
                    node->op = symbol.op;
                    node->values.push_back(parseValue());
                    return node;
                }
            }
        } else if (isKeyword(op, "between")) {
            take();
            node->op = FilterOp::Between;
            node->values.push_back(parseValue());
            if (!isKeyword(peek(), "and"))
                fail(FilterTexts::tr("'and' after the first value of 'between'"));
            take();
            node->values.push_back(parseValue());
            return node;
        } else if (isKeyword(op, "in")) {
            take();
            node->op = FilterOp::In;
            if (!isSymbol(peek(), u"("))
                fail(FilterTexts::tr("'(' after 'in'"));
            take();
            node->values.push_back(parseValue());
            while (isSymbol(peek(), u",")) {
                take();
                node->values.push_back(parseValue());
            }
            if (!isSymbol(peek(), u")"))
                fail(FilterTexts::tr("',' or ')' in the list of 'in'"));
            take();
            return node;
        } else if (isKeyword(op, "contains") || isKeyword(op, "matches")) {
            take();
            node->op = isKeyword(op, "contains") ? FilterOp::Contains : FilterOp::Matches;
            node->values.push_back(parseValue());
            return node;
        } else if (isKeyword(op, "starts") || isKeyword(op, "ends")) {
            take();
            node->op = isKeyword(op, "starts") ? FilterOp::StartsWith : FilterOp::EndsWith;
            if (!isKeyword(peek(), "with"))
                fail(FilterTexts::tr("'with' after '%1'").arg(op.text));
            take();
            node->values.push_back(parseValue());
            return node;
        }
        fail(FilterTexts::tr("an operator (=, ≠, <, ≤, >, ≥, between, in, contains, starts with, ends with, matches) "
                "after the field %1").arg(field.text));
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
        if (isSymbol(peek(), u"-")) {
            take();
            negative = true;
        }
        if (peek().kind != TokenKind::Number)
            fail(FilterTexts::tr("a number or a quoted text"));
        const Token number = take();
        bool ok = false;
        const qlonglong magnitude = number.text.toLongLong(&ok);
        const qint64 signedValue = negative ? -magnitude : magnitude;
        if (!ok || signedValue < std::numeric_limits<std::int32_t>::min()
            || signedValue > std::numeric_limits<std::int32_t>::max())
            throw FilterError(value.position, FilterTexts::tr("the number %1%2 is outside 32 bits")
                                                  .arg(negative ? QStringLiteral("-") : QString(), number.text));
        value.integer = signedValue;
        value.text = QString::number(signedValue);
        return value;
    }

    std::vector<Token> m_tokens;
    std::size_t m_next = 0;
};

} // namespace

QString filterOpText(FilterOp op)
{
    switch (op) {
    case FilterOp::Equal: return QStringLiteral("=");
    case FilterOp::NotEqual: return QStringLiteral("≠");
    case FilterOp::Less: return QStringLiteral("<");
    case FilterOp::LessEqual: return QStringLiteral("≤");
    case FilterOp::Greater: return QStringLiteral(">");
    case FilterOp::GreaterEqual: return QStringLiteral("≥");
    case FilterOp::Between: return QStringLiteral("between");
    case FilterOp::In: return QStringLiteral("in");
    case FilterOp::Contains: return QStringLiteral("contains");
    case FilterOp::StartsWith: return QStringLiteral("starts with");
    case FilterOp::EndsWith: return QStringLiteral("ends with");
    case FilterOp::Matches: return QStringLiteral("matches");
    }
    return QString();
}

bool isOrderingOp(FilterOp op)
{
    return op == FilterOp::Less || op == FilterOp::LessEqual || op == FilterOp::Greater
           || op == FilterOp::GreaterEqual || op == FilterOp::Between;
}

bool isTextOnlyOp(FilterOp op)
{
    return op == FilterOp::Contains || op == FilterOp::StartsWith || op == FilterOp::EndsWith
           || op == FilterOp::Matches;
}

std::unique_ptr<FilterNode> parseFilterExpression(const QString &expression)
{
    return Parser(expression).parseAll();
}

QString quoteFilterText(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace velmora
