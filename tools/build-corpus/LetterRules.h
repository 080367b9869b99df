#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <array>

namespace velmora::corpusbuild {

inline constexpr int kLetters = 28;

struct Letter
{
    char32_t code = 0;
    int abjad = 0;        // eastern order: alef 1 ... ghain 1000
    bool opensSura = false; // one of the fourteen letters that open suras
};

// The rules that turn the source text into the verse text and the 28-letter
// form, as read from data/source/letter-rules.tsv.
struct LetterRules
{
    std::array<Letter, kLetters> letters; // in the letter order
    QHash<char32_t, char32_t> plain;      // applied to the verse text
    QHash<char32_t, char32_t> fold;       // applied for the 28-letter form
    QSet<char32_t> drop;                  // removed from the 28-letter form

    // Position 1..28 of `code` in the letter order, or 0.
    int position(char32_t code) const;

private:
    friend LetterRules parseLetterRules(const QString &text, const QString &fileName);
    QHash<char32_t, int> m_positions;
};

// Parses the rules; throws Error naming `fileName` and the line on any
// malformed line, a duplicate, or a letter count other than 28.
LetterRules parseLetterRules(const QString &text, const QString &fileName);

// Reads and parses the rules file; throws Error naming the path.
LetterRules readLetterRules(const QString &path);

// "U+0627" for 0x627.
QString codePointName(char32_t code);

} // namespace velmora::corpusbuild
