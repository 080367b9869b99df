/*
 * Reads typed text character by character into letters, words, suras and verse ranges. Letters and
 * words share readCharacter, which turns a typed character into the text's own letters, and
 * counted, which refuses what the letter rules have no symbol for; each substitution is recorded
 * once through tell. Stems are first turned into Arabic script and then read as words. The number
 * lists pass through asciiDigits first, so they only have to handle ASCII digits and commas. Items
 * gathered before a fault stay in the result, so ok() has to be asked before they are used.
 */
#include "ClaimParsing.h"

#include "counting/LetterRules.h"
#include "morphology/Transliteration.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace velmora::claims {

namespace {

// Letters of the Persian and Urdu alphabets that stand for an Arabic letter.
const QHash<char16_t, char16_t> &persianLetters()
{
    // Each entry replaces one code unit by one other, which lets readCharacter overwrite letters
    // in place while it loops over them.
    static const QHash<char16_t, char16_t> table{
        {0x06CC, 0x064A}, // ی farsi yeh
        {0x06D2, 0x064A}, // ے yeh barree
        {0x06A9, 0x0643}, // ک keheh
        {0x06AA, 0x0643}, // ڪ swash kaf
        {0x06C1, 0x0647}, // ہ heh goal
        {0x06BE, 0x0647}, // ھ heh doachashmee
        {0x06D5, 0x0647}, // ە ae
        {0x06C3, 0x0629}, // ۃ teh marbuta goal
    };
    return table;
}

bool isPresentationForm(char16_t c)
{
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// What `c` stands for in the text's writing: itself, or the letters of a
// presentation form, or the Arabic letter of a Persian one.
QString readCharacter(QChar c)
{
    // Compatibility normalization can yield several letters: the ligature U+FEFB becomes lam and
    // alef. It is applied to presentation forms alone, so other characters are not altered by it.
    // It must come before the table lookup, because the presentation form U+FBFC becomes the Farsi
    // yeh U+06CC, which the table then turns into U+064A.
    QString read = isPresentationForm(c.unicode()) ? QString(c).normalized(QString::NormalizationForm_KC) : QString(c);
    for (QChar &r : read) {
        const auto found = persianLetters().constFind(r.unicode());
        if (found != persianLetters().constEnd())
            r = QChar(*found);
    }
    return read;
}

bool counted(QChar c)
{
    // A negative symbol means that the bundled rules do not count the character.
    return counting::bundledLetterRules().symbolOf(c.unicode()) >= 0;
}

QString notALetter(QChar c)
{
    return QCoreApplication::translate("Claims", "«%1» (%2) ليس حرفا مما يعدّ في النص")
        .arg(c == QChar(0x0640) ? QCoreApplication::translate("Claims", "التطويل") : QString(c),
             counting::codePointName(c.unicode()));
}

void tell(std::vector<Reading> &readings, const Reading &reading)
{
    // A linear search keeps the readings in the order they were first met, without repeats.
    if (std::find(readings.begin(), readings.end(), reading) == readings.end())
        readings.push_back(reading);
}

} // namespace

TypedReading readLetterList(const QString &text)
{
    TypedReading result;
    for (const QChar c : text) {
        // Separators are optional and carry no meaning here, so "الم" and "ا,ل,م" give the same
        // three items.
        if (c == QLatin1Char(',') || c == QChar(0x060C) || c.isSpace())
            continue;
        const QString read = readCharacter(c);
        if (read != QString(c))
            tell(result.readings, {QString(c), read});
        // One typed character may have become several letters; each is checked and added
        // separately, and a letter already listed keeps its first place.
        for (const QChar letter : read) {
            if (!counted(letter)) {
                result.fault = notALetter(letter);
                return result;
            }
            if (!result.items.contains(QString(letter)))
                result.items.append(QString(letter));
        }
    }
    // Reached with no items when the text is empty or holds only commas and spaces.
    if (result.items.isEmpty())
        result.fault = QCoreApplication::translate("Claims", "لم يذكر أي حرف");
    return result;
}

TypedReading readWordText(const QString &text, WordMatch match)
{
    TypedReading result;
    QString typed; // the word as typed
    QString word;  // as read
    bool marks = false;
    // Closes the word being read and resets all three variables for the next one. An empty word
    // adds no item, so doubled separators do no harm, and a repeated word is listed once.
    const auto finish = [&] {
        if (marks)
            tell(result.readings, {typed, word});
        if (!word.isEmpty() && !result.items.contains(word))
            result.items.append(word);
        typed.clear();
        word.clear();
        marks = false;
    };
    const bool list = match == WordMatch::Forms;
    for (const QChar c : text) {
        // Only Forms treats a comma as a separator; for the other matches it goes on to the letter
        // check below like any character.
        if (list && (c == QLatin1Char(',') || c == QChar(0x060C))) {
            finish();
            continue;
        }
        if (c.isSpace()) {
            // Outside Phrase a space may not follow a started word. In a Forms list the space
            // after a comma passes, because finish() has just emptied `word`.
            if (match != WordMatch::Phrase && !word.isEmpty()) {
                result.fault = QCoreApplication::translate("Claims", "«%1» ليست كلمة واحدة").arg(text.trimmed());
                return result;
            }
            if (match == WordMatch::Phrase)
                finish();
            continue;
        }
        typed += c;
        // A mark that the rules do not count is dropped from `word` but stays in `typed`, so
        // finish() can tell the whole word as typed next to its bare reading. A mark that is
        // counted goes on as a letter.
        if (c.category() == QChar::Mark_NonSpacing && !counted(c)) {
            marks = true;
            continue;
        }
        const QString read = readCharacter(c);
        if (read != QString(c))
            tell(result.readings, {QString(c), read});
        for (const QChar letter : read) {
            if (!counted(letter)) {
                result.fault = notALetter(letter);
                return result;
            }
            word += letter;
        }
    }
    // The last word has no separator after it, so it is closed here.
    finish();
    if (result.items.isEmpty())
        result.fault = QCoreApplication::translate("Claims", "لم تذكر أي كلمة");
    return result;
}

TypedReading readStemText(const QString &text, WordMatch match)
{
    TypedReading result;
    const QString typed = text.trimmed();
    QString arabic;
    // A failed transliteration arrives as an exception; its message becomes the fault and no word
    // is read. Every match other than Root is taken as a lemma.
    try {
        arabic = match == WordMatch::Root ? rootFromInput(typed) : lemmaFromInput(typed);
    } catch (const TransliterationError &error) {
        result.fault = error.message();
        return result;
    }
    result = readWordText(arabic, match);
    // A transliteration is told as typed; the folding of the Arabic it
    // stands for is not the user's to see.
    if (result.ok() && arabic != typed && !result.items.isEmpty())
        result.readings = {Reading{typed, result.items.front()}};
    return result;
}

std::optional<QStringList> parseLetterList(const QString &text)
{
    TypedReading read = readLetterList(text);
    // Letters gathered before a fault are dropped here, so a caller never gets half a list.
    if (!read.ok())
        return std::nullopt;
    return read.items;
}

// Replaces characters one for one, so the length is kept: U+0664 lies 4 above U+0660 and becomes
// "4", and "٤٢،٥٠" becomes "42,50".
QString asciiDigits(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(u'0' + (u - 0x06F0));
        else if (u == 0x060C)
            c = QLatin1Char(',');
    }
    return out;
}

std::optional<std::vector<int>> parseSuraList(const QString &text)
{
    // The set absorbs overlaps such as "1-3,2", but has no order, hence the sort at the end.
    QSet<int> suras;
    for (const QString &part : asciiDigits(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A lone number gives one piece that serves as both ends, so "42" is read as 42 to 42.
        // "1-2-3" has too many pieces, and "-5" fails because its first piece is empty.
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        if (ends.size() > 2)
            return std::nullopt;
        bool okFirst = false;
        bool okLast = false;
        const int first = ends.first().trimmed().toInt(&okFirst);
        const int last = ends.last().trimmed().toInt(&okLast);
        // With first at least 1, last at most 114 and last not below first, every number in
        // between is a valid sura; "10-1" is refused rather than turned round.
        if (!okFirst || !okLast || first < 1 || last > 114 || last < first)
            return std::nullopt;
        for (int s = first; s <= last; ++s)
            suras.insert(s);
    }
    if (suras.isEmpty())
        return std::nullopt;
    std::vector<int> sorted(suras.begin(), suras.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

std::optional<std::vector<VerseRange>> parseVerseList(const QString &text)
{
    // At most nine digits keeps each number within an int, so toInt cannot overflow. Group 3 is
    // the optional sura of the range's end, group 4 its verse.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,9})\\s*:\\s*(\\d{1,9})\\s*(?:-\\s*(?:(\\d{1,9})\\s*:\\s*)?(\\d{1,9})\\s*)?$"));
    std::vector<VerseRange> ranges;
    for (const QString &part : asciiDigits(text).split(QLatin1Char(','))) {
        if (part.trimmed().isEmpty())
            continue;
        const QRegularExpressionMatch match = form.match(part);
        if (!match.hasMatch())
            return std::nullopt;
        VerseRange range;
        range.from = {match.captured(1).toInt(), match.captured(2).toInt()};
        range.to = range.from;
        // Without group 4 the range is the one verse it starts at. "9:128-129" leaves group 3
        // empty, so the end takes sura 9 and becomes 9:129; "2:1-3:5" sets both parts of the end.
        if (!match.captured(4).isEmpty()) {
            range.to.sura = match.captured(3).isEmpty() ? range.from.sura : match.captured(3).toInt();
            range.to.aya = match.captured(4).toInt();
        }
        ranges.push_back(range);
    }
    if (ranges.empty())
        return std::nullopt;
    return ranges;
}

QStringList parseInitialsList(const QString &text)
{
    QStringList groups = asciiDigits(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &group : groups)
        group = group.trimmed();
    // SkipEmptyParts drops only parts with no characters at all; a part made of spaces becomes
    // empty after trimming and is removed here.
    groups.removeAll(QString());
    return groups;
}

} // namespace velmora::claims
