#pragma once

#include "TextFabric.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmora {

// The part a segment plays in its word.
enum class SegmentRole { Prefix, Stem, Suffix };
// Grammatical number; None where the corpus gives none and the segment is
// not a noun, adjective or adverb (particles, verbs' prefixes, the relative
// pronouns).
enum class GrammaticalNumber { None, Singular, Dual, Plural };

QString roleName(SegmentRole role);           // prefix, stem, suffix
QString numberName(GrammaticalNumber number); // "", singular, dual, plural

// The words of one verse of the text the morphology is laid on, split at
// spaces.
struct VerseWords
{
    int sura = 0;
    int verse = 0;
    QStringList words;
};

// One segment of one word, as the corpus analyses it. A segment whose letters
// run over two words of the text (the one word group of the corpus that
// covers two words, in 37:130) gives one row per word, numbered by `part`.
struct MorphologySegment
{
    int node = 0; // the corpus's segment node
    int part = 1; // 1, or 2… for the rest of a segment split between words
    int sura = 0;
    int verse = 0;
    int word = 0;    // in the text's words of the verse, from 1
    int segment = 0; // in the word, from 1
    QString text;    // Arabic, as the text writes it
    SegmentRole role = SegmentRole::Stem;
    QString lemma;   // Arabic script, without the homonym number
    QString lemmaTr; // the corpus's transliteration, as it stands
    QString root;    // Arabic letters, e.g. يوم
    QString rootTr;
    QString pos; // the corpus's part of speech: noun, verb, particle…
    QString posDetail;
    GrammaticalNumber number = GrammaticalNumber::None;
    QString gender; // m, f or empty
    QString person; // 1, 2, 3 or empty
    QString grammaticalCase;
    QString tense;
    QString voice;
    QString mood;
    QString formation; // the verb form: I … XII
};

// The segments of the whole morphology in the text's order. `text` gives the
// words of each verse of the text it is laid on: where a verse has as many
// words as the corpus has word groups they pair one to one, elsewhere the
// segments follow the letters (the n-th letter of the verse's segments is the
// n-th letter of its words). With `text` empty the word groups are the words.
// Throws TextFabricError for a damaged folder, a segment outside every verse,
// a verse of `text` whose letters differ from the corpus's, and
// TransliterationError for a lemma or root the table cannot write.
std::vector<MorphologySegment> readMorphology(const TextFabric &corpus, const std::vector<VerseWords> &text = {});

} // namespace velmora
