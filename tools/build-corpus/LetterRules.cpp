/*
 * Parses the tab-separated letter rules into lookup tables and formats code points for messages.
 * Each line is checked by itself as it is read, while the rules that depend on the full alphabet
 * are checked after the last line, so letter, fold and drop lines may come in any order. Letters
 * are stored in file order, and that order defines the positions that position() returns.
 */
#include "LetterRules.h"

#include "SourceFiles.h"
#include "platform/services/Error.h"

#include <QStringList>

namespace velmora::corpusbuild {

namespace {

// Without the U+ prefix no conversion is tried and ok stays false, so the same test catches both
// errors. U+0627 yields 0x627; zero and values above 0x10FFFF are refused.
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

} // namespace

int LetterRules::position(char32_t code) const
{
    // Stored positions start at 1, which leaves 0 free to mean "not a letter".
    return m_positions.value(code, 0);
}

QString codePointName(char32_t code)
{
    // Pads to four digits but does not cut longer ones: 0x1F600 becomes U+1F600.
    return QStringLiteral("U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

LetterRules parseLetterRules(const QString &text, const QString &fileName)
{
    LetterRules rules;
    int letterCount = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("%1, line %2").arg(fileName).arg(i + 1);
        QString line = lines[i];
        // A # starts a comment anywhere in a line, so no field can contain one.
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        // Trimming also removes the carriage return of files with CRLF line ends.
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // Several tabs in a row count as one separator, so columns may be aligned, but a field
        // left empty shows up as a missing one. The line is not empty here, so takeFirst() below
        // has something to take.
        QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        for (QString &field : fields)
            field = field.trimmed();
        const QString kind = fields.takeFirst();
        // Must be called before the fields are indexed; the kind itself is already removed and not
        // counted.
        const auto expect = [&](int count) {
            if (fields.size() != count)
                throw Error(QStringLiteral("%1: '%2' takes %3 fields, found %4")
                                .arg(where, kind).arg(count).arg(fields.size()));
        };
        if (kind == QLatin1String("letter")) {
            expect(3);
            // Tested before storing, because the array has room for exactly 28 letters.
            if (letterCount == kLetters)
                throw Error(QStringLiteral("%1: more than %2 letters").arg(where).arg(kLetters));
            // Only the number 1 sets the flag; any other number leaves it false.
            Letter letter{parseCodePoint(fields[0], where), parseNumber(fields[1], where),
                          parseNumber(fields[2], where) == 1};
            if (rules.m_positions.contains(letter.code))
                throw Error(QStringLiteral("%1: letter %2 given twice").arg(where, codePointName(letter.code)));
            rules.letters[letterCount] = letter;
            // The increment comes after storing, so the letter at index 0 gets position 1.
            rules.m_positions.insert(letter.code, ++letterCount);
        } else if (kind == QLatin1String("plain") || kind == QLatin1String("fold")) {
            expect(2);
            const char32_t from = parseCodePoint(fields[0], where);
            const char32_t to = parseCodePoint(fields[1], where);
            QHash<char32_t, char32_t> &map = kind == QLatin1String("plain") ? rules.plain : rules.fold;
            // Fold and drop both act on the letter form, so a character may have only one of them.
            // A plain rule applies to the verse text and may stand beside either.
            if (map.contains(from) || (kind == QLatin1String("fold") && rules.drop.contains(from)))
                throw Error(QStringLiteral("%1: %2 has two rules").arg(where, codePointName(from)));
            map.insert(from, to);
        } else if (kind == QLatin1String("drop")) {
            expect(1);
            const char32_t code = parseCodePoint(fields[0], where);
            // The mirror of the fold test above, so that a conflict is found whichever line comes
            // first.
            if (rules.drop.contains(code) || rules.fold.contains(code))
                throw Error(QStringLiteral("%1: %2 has two rules").arg(where, codePointName(code)));
            rules.drop.insert(code);
        } else {
            throw Error(QStringLiteral("%1: unknown rule '%2'").arg(where, kind));
        }
    }
    // Only too few letters can fail here, as a 29th has already thrown.
    if (letterCount != kLetters)
        throw Error(QStringLiteral("%1: %2 letters, expected %3").arg(fileName).arg(letterCount).arg(kLetters));
    // A rule must not rewrite one of the 28 letters, nor lead outside them.
    for (auto it = rules.fold.cbegin(); it != rules.fold.cend(); ++it) {
        if (rules.position(it.key()) != 0 || rules.position(it.value()) == 0)
            throw Error(QStringLiteral("%1: fold %2 -> %3 must turn a non-letter into one of the 28 letters")
                            .arg(fileName, codePointName(it.key()), codePointName(it.value())));
    }
    // as_const keeps the loop from detaching the implicitly shared set.
    for (char32_t code : std::as_const(rules.drop)) {
        if (rules.position(code) != 0)
            throw Error(QStringLiteral("%1: drop %2 would remove one of the 28 letters")
                            .arg(fileName, codePointName(code)));
    }
    return rules;
}

LetterRules readLetterRules(const QString &path)
{
    return parseLetterRules(readUtf8File(path), path);
}

} // namespace velmora::corpusbuild
