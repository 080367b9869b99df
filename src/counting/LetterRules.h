#pragma once

#include "Switches.h"

#include <QHash>
#include <QString>

#include <array>
#include <vector>

namespace velmora::counting {

inline constexpr int kLetters = 28;

struct Letter
{
    char32_t code = 0;
    int abjad = 0;          // eastern order: alef 1 ... ghain 1000
    bool opensSura = false; // one of the fourteen letters that open suras
    QString spelled;        // its name, spelled in the 28 letters (الف for ا); may be empty
};

// A character rule tied to a switch: `from` becomes `to` (or is dropped
// when `to` is 0) while switch `switchIndex` has value `value`. Under the
// switch's other values `from` is kept as a letter of its own.
struct SwitchRule
{
    char32_t from = 0;
    char32_t to = 0;
    int switchIndex = 0;
    int value = 0;
};

// Where opening letters stand: the first `words` words of a verse, or the
// whole verse when `words` is 0.
struct Opening
{
    int sura = 0;
    int verse = 0;
    int words = 0;
};

// The counting rules, as read from data/source/letter-rules.tsv.
//
// Symbols: what a count is kept for. 0..27 are the 28 letters in the letter
// order; after them come the characters that a switch can keep outside the
// 28 (the `from` of each switch rule, in the order of the file: أ إ آ ؤ ئ ى
// ة ٱ ٰ ء with the bundled rules).
struct LetterRules
{
    std::array<Letter, kLetters> letters; // in the letter order
    QHash<char32_t, char32_t> plain;      // always applied to the verse text (ی -> ي)
    std::vector<SwitchRule> switchRules;  // in the order of the file
    std::vector<Opening> openings;        // in the order of the file

    // Position 1..28 of `code` in the letter order, or 0.
    int position(char32_t code) const;

    int symbolCount() const { return kLetters + int(m_extra.size()); }
    char32_t symbolCode(int symbol) const;
    QString symbolText(int symbol) const;
    // The symbol of `code` (a letter or a switch rule's `from`), or -1.
    int symbolOf(char32_t code) const;
    // The abjad value of a symbol: a letter's own; a character kept by a
    // switch is worth the letter it stands for (the first letter a rule
    // folds it into: أ إ آ ٱ 1, ؤ 6, ئ ى 10, ة 5), and one that a rule only
    // drops (ء) the alef's 1. 0 for no symbol.
    int abjadOf(int symbol) const;

    // For every symbol, what it counts as under `values`: itself, another
    // symbol (a letter), or -1 when dropped.
    std::vector<int> symbolTargets(const SwitchValues &values) const;

private:
    friend LetterRules parseLetterRules(const QString &text, const QString &fileName);
    QHash<char32_t, int> m_symbols;
    std::vector<char32_t> m_extra;
};

// Parses the rules; throws Error naming `fileName` and the line on any
// malformed line, a duplicate, an unknown switch or value, or a letter
// count other than 28.
LetterRules parseLetterRules(const QString &text, const QString &fileName);

// Reads and parses the rules file; throws Error naming the path.
LetterRules readLetterRules(const QString &path);

// The rules file this program was built with (data/source/letter-rules.tsv,
// compiled in), its bytes, and its parsed rules.
QByteArray bundledLetterRulesBytes();
const LetterRules &bundledLetterRules();

// "U+0627" for 0x627.
QString codePointName(char32_t code);

// The text of one code point.
QString codePointText(char32_t code);

} // namespace velmora::counting
