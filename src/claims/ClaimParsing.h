#pragma once

// The texts a user types for a claim's letters, words and scope, read the
// same way by the window and by velmora-query. The list readers return
// nothing on a fault and the caller words the message; the letter and word
// readers say what is wrong, in the interface language.

#include "Claim.h"

#include <optional>

namespace velmora::claims {

// What the user typed, read as the text writes it: the Persian letters and
// the presentation forms that a keyboard or a PDF gives (ی ک ﻕ) as the
// Arabic letters they stand for, each such reading told ("ی read as ي").
struct TypedReading
{
    QStringList items;             // the letters, or the words
    std::vector<Reading> readings; // each character or word read otherwise than typed, once
    QString fault;                 // in the interface language; empty when read

    bool ok() const { return fault.isEmpty(); }
};

// "ق", "ا,ل,م", "الم" or "ا ل م": every letter once, in the order given.
// A character that no text counts (a Latin letter, a digit, the tatweel) is
// a fault naming it, as is a text without letters.
TypedReading readLetterList(const QString &text);

// A word, forms separated by commas (Forms), or words separated by spaces
// (Phrase): each read as readLetterList reads letters; the vowel signs and
// other marks are left out (and each word so read is told).
TypedReading readWordText(const QString &text, WordMatch match);

// A lemma (WordMatch::Lemma) or root (Root) as typed: in Arabic script,
// read as readWordText reads one word (a root's letters may stand apart:
// "ي و م"), or in the morphology's transliteration ("yawom", "ywm"; a
// lemma's homonym number left out), whose reading is told. A symbol the
// transliteration lacks, or more than one word, is a fault.
TypedReading readStemText(const QString &text, WordMatch match);

// readLetterList's letters, or nothing on a fault.
std::optional<QStringList> parseLetterList(const QString &text);

// The Arabic-Indic and Persian digits as ASCII digits, and the Arabic
// comma as a comma.
QString asciiDigits(const QString &text);

// "42,50", "1-10,20" (Arabic-Indic digits too): suras 1..114, each once,
// ascending. Nothing when a part is not a sura or a range a-b within
// 1..114, or the list is empty.
std::optional<std::vector<int>> parseSuraList(const QString &text);

// "2:1-2:20", "9:128-129" (within one sura), "2:5" for one verse, or a
// list of them separated by commas ("1:1-9:127,10:1-114:6"). The numbers
// are not checked against the text here (scopeVerses does that).
std::optional<std::vector<VerseRange>> parseVerseList(const QString &text);

// "حم,الم", "حم،الم" or "ق": the groups of opening letters, trimmed.
QStringList parseInitialsList(const QString &text);

} // namespace velmora::claims
