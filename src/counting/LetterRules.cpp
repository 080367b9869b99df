/*
 * Parses the letter rules text into a LetterRules and answers questions about the symbols it
 * defines. parseLetterRules cuts the text into lines and fields and hands each line to a Parser,
 * which fills the rules and checks what one line can show; finish() then checks what needs the
 * whole text and numbers the extra characters. The symbol map built on the way is what position(),
 * symbolOf(), abjadOf() and symbolTargets() rely on. Errors are thrown as Error at the first
 * problem, so a caller gets a complete set of rules or none.
 */
#include "LetterRules.h"

#include "platform/services/Error.h"

#include <QFile>
#include <QStringList>

namespace velmora::counting {

namespace {

// Zero is refused because it has a meaning of its own elsewhere: "dropped" in a switch rule's
// `to`, and "no symbol" from symbolCode(). Without the "U+" prefix `ok` stays false, so a bare
// "0627" fails too.
char32_t parseCodePoint(const QString &field, const QString &where)
{
    bool ok = false;
    const uint value = field.startsWith(QLatin1String("U+")) ? field.mid(2).toUInt(&ok, 16) : 0;
    if (!ok || value == 0 || value > 0x10FFFF)
        throw Error(QStringLiteral("%1: '%2' is not a code point written U+XXXX").arg(where, field));
    return value;
}

int parseNumber(const QString &field, const QString &where)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("%1: '%2' is not a number").arg(where, field));
    return value;
}

// "hamza=fold" -> switch and value indexes.
std::pair<int, int> parseSwitchValue(const QString &field, const QString &where)
{
    // For "hamza=fold" `eq` is 5: the name is the 5 characters before it and the value starts at
    // 6. A field that starts with '=' has no name and is refused with the unknown switches.
    const qsizetype eq = field.indexOf(QLatin1Char('='));
    const int index = eq > 0 ? switchIndex(QStringView(field).left(eq)) : -1;
    if (index < 0)
        throw Error(QStringLiteral("%1: '%2' is not switch=value with a known switch").arg(where, field));
    const int value = switchValueIndex(index, QStringView(field).mid(eq + 1));
    if (value < 0)
        throw Error(
            QStringLiteral("%1: the switch %2 takes %3, not '%4'")
                .arg(where, switchName(index), switchValueNames(index).join(QLatin1Char('|')), field.mid(eq + 1)));
    return {index, value};
}

// Fills the rules through references to its caller's objects, which must outlive it. Call line()
// for each rule in the order of the text, then finish() once; until then the switch characters
// have no symbols.
class Parser
{
public:
    Parser(LetterRules &rules, QHash<char32_t, int> &symbols, std::vector<char32_t> &extra, const QString &fileName)
        : m_rules(rules)
        , m_symbols(symbols)
        , m_extra(extra)
        , m_fileName(fileName)
    { }

    void line(const QString &kind, const QStringList &fields, const QString &where)
    {
        // Kept for the helpers below, whose messages name the place and the kind of rule.
        m_where = where;
        m_kind = kind;
        if (kind == QLatin1String("letter")) {
            letter(fields);
        } else if (kind == QLatin1String("plain")) {
            expect(fields, 2);
            const char32_t from = parseCodePoint(fields[0], where);
            // A character has either one plain rule or switch rules. Both this branch and
            // switchRule() test for the other kind, so the clash is found whichever comes first.
            if (m_rules.plain.contains(from) || m_ruleFrom.contains(from))
                throw Error(QStringLiteral("%1: %2 has two rules").arg(where, codePointName(from)));
            m_rules.plain.insert(from, parseCodePoint(fields[1], where));
        } else if (kind == QLatin1String("fold")) {
            expect(fields, 3);
            switchRule(parseCodePoint(fields[0], where), parseCodePoint(fields[1], where), fields[2]);
        } else if (kind == QLatin1String("drop")) {
            expect(fields, 2);
            switchRule(parseCodePoint(fields[0], where), 0, fields[1]);
        } else if (kind == QLatin1String("spell")) {
            spell(fields);
        } else if (kind == QLatin1String("opening")) {
            expect(fields, 3);
            // A word count of 0 stands for the whole verse, so "all" leaves it as it is, and a
            // written 0 means the same.
            Opening opening{parseNumber(fields[0], where), parseNumber(fields[1], where), 0};
            if (fields[2] != QLatin1String("all"))
                opening.words = parseNumber(fields[2], where);
            if (opening.sura < 1 || opening.sura > 114 || opening.verse < 1 || opening.words < 0)
                throw Error(QStringLiteral("%1: no verse %2:%3 or word count %4")
                                .arg(where)
                                .arg(opening.sura)
                                .arg(opening.verse)
                                .arg(fields[2]));
            m_rules.openings.push_back(opening);
        } else {
            throw Error(QStringLiteral("%1: unknown rule '%2'").arg(where, kind));
        }
    }

    // These checks wait for the end because a fold may name a letter whose own line comes later.
    void finish()
    {
        if (m_letterCount != kLetters)
            throw Error(QStringLiteral("%1: %2 letters, expected %3").arg(m_fileName).arg(m_letterCount).arg(kLetters));
        for (const SwitchRule &rule : m_rules.switchRules) {
            if (m_rules.position(rule.from) != 0)
                throw Error(QStringLiteral("%1: a rule for %2 would change one of the 28 letters")
                                .arg(m_fileName, codePointName(rule.from)));
            if (rule.to != 0 && m_rules.position(rule.to) == 0)
                throw Error(QStringLiteral("%1: fold %2 -> %3 must turn a non-letter into one of the 28 letters")
                                .arg(m_fileName, codePointName(rule.from), codePointName(rule.to)));
            // Extra characters are numbered on from the letters: the first gets 28, the next 29. A
            // character with a second rule keeps the number it has, so symbol numbers follow the
            // first mention in the text.
            if (!m_symbols.contains(rule.from)) {
                m_symbols.insert(rule.from, kLetters + int(m_extra.size()));
                m_extra.push_back(rule.from);
            }
        }
        // Spelled names are demanded only when the rules list openings; without them a letter may
        // go unnamed.
        if (!m_rules.openings.empty()) {
            for (const Letter &letter : m_rules.letters) {
                if (letter.opensSura && letter.spelled.isEmpty())
                    throw Error(QStringLiteral("%1: the opening letter %2 has no spelled name")
                                    .arg(m_fileName, codePointName(letter.code)));
            }
        }
    }

private:
    // `count` leaves out the kind, which parseLetterRules has already taken off the front.
    void expect(const QStringList &fields, int count) const
    {
        if (fields.size() != count)
            throw Error(QStringLiteral("%1: '%2' takes %3 fields, found %4")
                            .arg(m_where, m_kind)
                            .arg(count)
                            .arg(fields.size()));
    }

    void letter(const QStringList &fields)
    {
        expect(fields, 3);
        // Must come before the store below: `letters` has room for exactly 28.
        if (m_letterCount == kLetters)
            throw Error(QStringLiteral("%1: more than %2 letters").arg(m_where).arg(kLetters));
        // Only a 1 in the third field marks an opening letter; any other number reads as false.
        // The name stays empty until a "spell" line gives it.
        Letter letter{parseCodePoint(fields[0], m_where),
                      parseNumber(fields[1], m_where),
                      parseNumber(fields[2], m_where) == 1,
                      {}};
        if (m_symbols.contains(letter.code))
            throw Error(QStringLiteral("%1: letter %2 given twice").arg(m_where, codePointName(letter.code)));
        m_rules.letters[std::size_t(m_letterCount)] = letter;
        // The order of the letter lines is the letter order: the first gets symbol 0, the last 27.
        m_symbols.insert(letter.code, m_letterCount++);
    }

    // Adds a fold, or a drop when `to` is 0. Whether `from` and `to` suit the 28 letters is left
    // to finish().
    void switchRule(char32_t from, char32_t to, const QString &switchField)
    {
        const auto [index, value] = parseSwitchValue(switchField, m_where);
        if (m_rules.plain.contains(from))
            throw Error(QStringLiteral("%1: %2 has two rules").arg(m_where, codePointName(from)));
        // Several rules for one character only as values of one switch.
        for (const SwitchRule &rule : m_rules.switchRules) {
            // Two rules for one character may stand together if they name the same switch with
            // different values. At most one of them then applies under any setting, which
            // symbolTargets() depends on.
            if (rule.from == from && (rule.switchIndex != index || rule.value == value))
                throw Error(QStringLiteral("%1: %2 has two rules").arg(m_where, codePointName(from)));
        }
        // Only the key matters; the "plain" branch of line() looks it up.
        m_ruleFrom.insert(from, 1);
        m_rules.switchRules.push_back({from, to, index, value});
    }

    // The letter and those of its name must already have their "letter" lines, since position()
    // knows only the letters read so far. A second line for the same letter replaces its name.
    void spell(const QStringList &fields)
    {
        // expect() is sure to throw here; it is called for its message.
        if (fields.size() < 2)
            expect(fields, 2);
        const char32_t code = parseCodePoint(fields[0], m_where);
        const int position = m_rules.position(code);
        if (position == 0)
            throw Error(QStringLiteral("%1: %2 is not one of the 28 letters").arg(m_where, codePointName(code)));
        QString name;
        // The code points of a name may be parted by tabs, by spaces or by both.
        for (const QString &part : fields.mid(1)) {
            for (const QString &point : part.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const char32_t letter = parseCodePoint(point, m_where);
                if (m_rules.position(letter) == 0)
                    throw Error(QStringLiteral("%1: the name of %2 holds %3, not one of the 28 letters")
                                    .arg(m_where, codePointName(code), codePointName(letter)));
                name += codePointText(letter);
            }
        }
        // position() counts from 1, the array from 0.
        m_rules.letters[std::size_t(position - 1)].spelled = name;
    }

    LetterRules &m_rules;
    QHash<char32_t, int> &m_symbols;
    std::vector<char32_t> &m_extra;
    QHash<char32_t, int> m_ruleFrom;
    QString m_fileName;
    QString m_where;
    QString m_kind;
    int m_letterCount = 0;
};

} // namespace

// Extra characters have symbols from 28 up, so they give 0 here just as unknown ones do.
int LetterRules::position(char32_t code) const
{
    const int symbol = m_symbols.value(code, -1);
    return symbol >= 0 && symbol < kLetters ? symbol + 1 : 0;
}

char32_t LetterRules::symbolCode(int symbol) const
{
    if (symbol >= 0 && symbol < kLetters)
        return letters[std::size_t(symbol)].code;
    if (symbol >= kLetters && symbol < symbolCount())
        return m_extra[std::size_t(symbol - kLetters)];
    return 0;
}

QString LetterRules::symbolText(int symbol) const
{
    const char32_t code = symbolCode(symbol);
    return code ? codePointText(code) : QString();
}

int LetterRules::symbolOf(char32_t code) const
{
    return m_symbols.value(code, -1);
}

// An extra character takes the value of the letter in its first folding rule, whatever the
// switches are set to. Rules that drop it are passed over, and if there is no other, the loop ends
// and the first letter's value is used.
int LetterRules::abjadOf(int symbol) const
{
    if (symbol < 0 || symbol >= symbolCount())
        return 0;
    if (symbol < kLetters)
        return letters[std::size_t(symbol)].abjad;
    const char32_t code = symbolCode(symbol);
    for (const SwitchRule &rule : switchRules) {
        const int target = rule.from == code && rule.to ? symbolOf(rule.to) : -1;
        if (target >= 0 && target < kLetters)
            return letters[std::size_t(target)].abjad;
    }
    return letters[0].abjad;
}

// Starts with each symbol counting as itself, then applies the rules whose switch has the matching
// value. One pass is enough: a fold ends in one of the 28 letters, and finish() lets no rule start
// from one, so folds never chain.
std::vector<int> LetterRules::symbolTargets(const SwitchValues &values) const
{
    std::vector<int> targets(static_cast<std::size_t>(symbolCount()));
    for (int s = 0; s < symbolCount(); ++s)
        targets[std::size_t(s)] = s;
    for (const SwitchRule &rule : switchRules) {
        if (values.value(rule.switchIndex) == rule.value)
            targets[std::size_t(symbolOf(rule.from))] = rule.to ? symbolOf(rule.to) : -1;
    }
    return targets;
}

// Pads to four digits but never cuts: 0x627 gives "U+0627", 0x1F600 gives "U+1F600".
QString codePointName(char32_t code)
{
    return QStringLiteral("U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// A code point above 0xFFFF becomes two QChars, so the text's size() is not always 1.
QString codePointText(char32_t code)
{
    const char32_t one[] = {code};
    return QString::fromUcs4(one, 1);
}

LetterRules parseLetterRules(const QString &text, const QString &fileName)
{
    LetterRules rules;
    Parser parser(rules, rules.m_symbols, rules.m_extra, fileName);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // A '#' starts a comment wherever it stands, so no field can contain one.
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // Runs of tabs count as one separator, so columns may be aligned. An empty column is not
        // kept as a field, and expect() sees one field fewer.
        QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        for (QString &field : fields)
            field = field.trimmed();
        // The trimmed line is not empty, so there is at least one field to take.
        const QString kind = fields.takeFirst();
        // `i` also counts blank and comment lines, so the number matches the one an editor shows.
        parser.line(kind, fields, QStringLiteral("%1, line %2").arg(fileName).arg(i + 1));
    }
    parser.finish();
    return rules;
}

// The whole path serves as the file name in the parser's messages.
LetterRules readLetterRules(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return parseLetterRules(QString::fromUtf8(file.readAll()), path);
}

QByteArray bundledLetterRulesBytes()
{
    QFile file(QStringLiteral(":/counting/letter-rules.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("the bundled letter rules are missing from the program"));
    return file.readAll();
}

const LetterRules &bundledLetterRules()
{
    // Parsed at the first call and shared from then on. Initialization of a local static is
    // thread-safe, and if parsing throws, the next call tries again.
    static const LetterRules rules = parseLetterRules(QString::fromUtf8(bundledLetterRulesBytes()),
                                                      QStringLiteral("letter-rules.tsv"));
    return rules;
}

} // namespace velmora::counting
