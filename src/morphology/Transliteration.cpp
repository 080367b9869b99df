#include "Transliteration.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

namespace {

struct Symbol
{
    char symbol;
    char16_t arabic;
};

// The corpus's transliteration, one symbol for one code point. The letters
// and vowel signs are Buckwalter's; the signs of the Uthmani script that
// Buckwalter lacks are the corpus's own additions.
constexpr Symbol kSymbols[] = {
    {'\'', u'\u0621'}, // hamza
    {'>', u'\u0623'},  // alif with hamza above
    {'&', u'\u0624'},  // waw with hamza above
    {'<', u'\u0625'},  // alif with hamza below
    {'}', u'\u0626'},  // ya with hamza above
    {'A', u'\u0627'},  // alif
    {'b', u'\u0628'},  // ba
    {'p', u'\u0629'},  // ta marbuta
    {'t', u'\u062A'},  // ta
    {'v', u'\u062B'},  // tha
    {'j', u'\u062C'},  // jim
    {'H', u'\u062D'},  // ha
    {'x', u'\u062E'},  // kha
    {'d', u'\u062F'},  // dal
    {'*', u'\u0630'},  // dhal
    {'r', u'\u0631'},  // ra
    {'z', u'\u0632'},  // zay
    {'s', u'\u0633'},  // sin
    {'$', u'\u0634'},  // shin
    {'S', u'\u0635'},  // sad
    {'D', u'\u0636'},  // dad
    {'T', u'\u0637'},  // ta (emphatic)
    {'Z', u'\u0638'},  // za (emphatic)
    {'E', u'\u0639'},  // ain
    {'g', u'\u063A'},  // ghain
    {'_', u'\u0640'},  // tatweel
    {'f', u'\u0641'},  // fa
    {'q', u'\u0642'},  // qaf
    {'k', u'\u0643'},  // kaf
    {'l', u'\u0644'},  // lam
    {'m', u'\u0645'},  // mim
    {'n', u'\u0646'},  // nun
    {'h', u'\u0647'},  // ha (final)
    {'w', u'\u0648'},  // waw
    {'Y', u'\u0649'},  // alif maksura
    {'y', u'\u064A'},  // ya
    {'F', u'\u064B'},  // fathatan
    {'N', u'\u064C'},  // dammatan
    {'K', u'\u064D'},  // kasratan
    {'a', u'\u064E'},  // fatha
    {'u', u'\u064F'},  // damma
    {'i', u'\u0650'},  // kasra
    {'~', u'\u0651'},  // shadda
    {'o', u'\u0652'},  // sukun
    {'^', u'\u0653'},  // madda above
    {'#', u'\u0654'},  // hamza above
    {'`', u'\u0670'},  // superscript alif
    {'{', u'\u0671'},  // alif wasla
    {':', u'\u06DC'},  // small high sin
    {'@', u'\u06DF'},  // small high rounded zero
    {'"', u'\u06E0'},  // small high upright rectangular zero
    {'[', u'\u06E2'},  // small high mim (isolated form)
    {';', u'\u06E3'},  // small low sin
    {',', u'\u06E5'},  // small waw
    {'.', u'\u06E6'},  // small ya
    {'!', u'\u06E8'},  // small high nun
    {'-', u'\u06EA'},  // empty centre low stop
    {'+', u'\u06EB'},  // empty centre high stop
    {'%', u'\u06EC'},  // rounded high stop with filled centre
    {']', u'\u06ED'},  // small low mim
    {' ', u' '},       // the space inside a segment that spans two words
};

char16_t arabicOf(QChar symbol)
{
    for (const Symbol &entry : kSymbols)
        if (symbol == QLatin1Char(entry.symbol))
            return entry.arabic;
    return 0;
}

char symbolOf(QChar arabic)
{
    for (const Symbol &entry : kSymbols)
        if (arabic.unicode() == entry.arabic)
            return entry.symbol;
    return 0;
}

} // namespace

QString arabicFromTransliteration(QStringView transliterated)
{
    QString arabic;
    arabic.reserve(transliterated.size());
    for (qsizetype i = 0; i < transliterated.size(); ++i) {
        const char16_t code = arabicOf(transliterated[i]);
        if (code == 0)
            throw TransliterationError(
                QCoreApplication::translate("Transliteration",
                                            "'%1' is not a symbol of the corpus's transliteration (at %2 in \"%3\")")
                    .arg(transliterated[i])
                    .arg(i + 1)
                    .arg(transliterated));
        arabic.append(QChar(code));
    }
    return arabic;
}

QString transliterationFromArabic(QStringView arabic)
{
    QString result;
    result.reserve(arabic.size());
    for (qsizetype i = 0; i < arabic.size(); ++i) {
        const char symbol = symbolOf(arabic[i]);
        if (symbol == 0 || symbol == ' ')
            throw TransliterationError(
                QCoreApplication::translate("Transliteration",
                                            "'%1' has no symbol in the corpus's transliteration (at %2 in \"%3\")")
                    .arg(arabic[i])
                    .arg(i + 1)
                    .arg(arabic));
        result.append(QLatin1Char(symbol));
    }
    return result;
}

bool isTransliteration(QStringView text)
{
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c != u' ' && arabicOf(c) != 0; });
}

namespace {

// Input with a Latin letter is meant as transliteration: Arabic has none.
bool hasLatinLetter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); });
}

} // namespace

QString lemmaFromInput(QStringView input)
{
    const QString trimmed = input.trimmed().toString();
    return hasLatinLetter(trimmed) ? arabicFromTransliteration(splitLemma(trimmed).letters) : trimmed;
}

QString rootFromInput(QStringView input)
{
    QString letters = input.toString();
    letters.remove(u' ');
    return hasLatinLetter(letters) ? arabicFromTransliteration(letters) : letters;
}

LemmaName splitLemma(QStringView transliterated)
{
    qsizetype digits = transliterated.size();
    while (digits > 0 && transliterated[digits - 1].isDigit())
        --digits;
    LemmaName name;
    name.letters = transliterated.first(digits).toString();
    name.homonym = digits == transliterated.size() ? 0 : transliterated.sliced(digits).toInt();
    return name;
}

} // namespace velmora
