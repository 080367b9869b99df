/*
 * Reads an annotated corpus into morphology rows, at least one for each segment, and ties them to
 * the words of a text when one is given. readMorphology finds the verse, sura and word group that
 * hold each segment, gathers consecutive segments of one verse and hands them to appendVerse.
 * There the words are numbered by group when the counts agree, and otherwise the segments are cut
 * by counting letters. Inconsistent data ends in a TextFabricError, so the caller gets the
 * complete rows or none.
 */
#include "MorphologyRows.h"
#include "Transliteration.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <algorithm>

namespace velmora {

namespace {

// The texts of the errors, in the interface language.
class MorphologyTexts
{
    // Gives this plain class a tr() whose context is "MorphologyRows"; translations are looked up
    // under that name, so renaming it loses them.
    Q_DECLARE_TR_FUNCTIONS(MorphologyRows)
};

[[noreturn]] void fail(const TextFabric &corpus, const QString &what)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the folder's name is
    // not taken for a placeholder.
    throw TextFabricError(MorphologyTexts::tr("The morphology in %1 cannot be read: %2")
                              .arg(QDir::toNativeSeparators(corpus.folder()), what));
}

// For each segment, the node of `type` that holds it; every segment must lie
// in exactly one.
std::vector<int> ownerOfSegments(const TextFabric &corpus, const NodeSlots &held, const QString &type)
{
    const int segments = corpus.slotCount();
    // Segments are numbered from 1, so the vector has one entry more than there are segments. 0
    // means no owner has been found yet.
    std::vector<int> owner(std::size_t(segments) + 1, 0);
    const NodeRange nodes = corpus.nodes(type);
    for (int node = nodes.first; node <= nodes.last; ++node)
        for (const NodeRange &range : held.rangesOf(node))
            for (int segment = range.first; segment <= range.last; ++segment) {
                // Tested before writing, since a later node would otherwise silently replace the
                // earlier owner.
                if (owner[std::size_t(segment)] != 0)
                    fail(corpus, MorphologyTexts::tr("segment %1 lies in two nodes of type %2").arg(segment).arg(type));
                owner[std::size_t(segment)] = node;
            }
    // Entry 0 belongs to no segment, so the search skips it; the distance from begin() is then the
    // segment's own number.
    const auto orphan = std::find(owner.begin() + 1, owner.end(), 0);
    if (orphan != owner.end())
        fail(corpus,
             MorphologyTexts::tr("segment %1 lies in no node of type %2").arg(orphan - owner.begin()).arg(type));
    return owner;
}

int numberOf(const TextFabric &corpus, const std::vector<QString> &numbers, int node)
{
    bool ok = false;
    // An empty or non-numeric text leaves ok false, so "12" gives 12 while "", "x" and "0" all end
    // in fail.
    const int number = numbers[std::size_t(node)].toInt(&ok);
    if (!ok || number < 1)
        fail(corpus, MorphologyTexts::tr("node %1 has no number").arg(node));
    return number;
}

bool isLetter(QChar c)
{
    // Arabic vowel signs are combining marks and tatweel is a modifier letter, so neither is
    // counted: a letter with its vowel sign counts as one.
    return c.category() == QChar::Letter_Other;
}

int letterCount(QStringView text)
{
    return int(std::count_if(text.begin(), text.end(), isLetter));
}

// The features a row takes, indexed by node.
struct SegmentFeatures
{
    std::vector<QString> text, component, lemma, root, pos, posx, nu, gn, ps, grammaticalCase, tense, voice, mood,
        formation;

    explicit SegmentFeatures(const TextFabric &corpus)
        : text(corpus.feature(QStringLiteral("unicode")))
        , component(corpus.feature(QStringLiteral("component")))
        , lemma(corpus.feature(QStringLiteral("lemma")))
        , root(corpus.feature(QStringLiteral("root")))
        , pos(corpus.feature(QStringLiteral("pos")))
        , posx(corpus.feature(QStringLiteral("posx")))
        , nu(corpus.feature(QStringLiteral("nu")))
        , gn(corpus.feature(QStringLiteral("gn")))
        , ps(corpus.feature(QStringLiteral("ps")))
        , grammaticalCase(corpus.feature(QStringLiteral("case")))
        , tense(corpus.feature(QStringLiteral("tense")))
        , voice(corpus.feature(QStringLiteral("voice")))
        , mood(corpus.feature(QStringLiteral("mood")))
        , formation(corpus.feature(QStringLiteral("formation")))
    { }
};

SegmentRole roleOf(const TextFabric &corpus, const QString &component, int node)
{
    if (component == u"prefix")
        return SegmentRole::Prefix;
    if (component == u"main")
        return SegmentRole::Stem;
    if (component == u"suffix")
        return SegmentRole::Suffix;
    // An empty component ends here too. No return follows because fail is [[noreturn]].
    fail(corpus, MorphologyTexts::tr("segment %1 has the unknown role '%2'").arg(node).arg(component));
}

// Singular is what the corpus leaves unmarked on its nominals that inflect
// for number: nouns (proper nouns included), adjectives and the adverbs of
// time and place (يَوْمَ as "on the day" is one of them). Pronouns carry their
// number where they have one.
GrammaticalNumber numberOf(const TextFabric &corpus, const QString &nu, const QString &pos, int node)
{
    if (nu == u"s")
        return GrammaticalNumber::Singular;
    if (nu == u"d")
        return GrammaticalNumber::Dual;
    if (nu == u"p")
        return GrammaticalNumber::Plural;
    if (!nu.isEmpty())
        fail(corpus, MorphologyTexts::tr("segment %1 has the unknown number '%2'").arg(node).arg(nu));
    // Only an unmarked number gets this far: a noun becomes Singular, a pronoun None.
    return pos == u"noun" || pos == u"adjective" || pos == u"adverb" ? GrammaticalNumber::Singular
                                                                     : GrammaticalNumber::None;
}

// Fills what depends on the segment alone. The place in the text (sura, verse, word, segment) is
// set afterwards by the callers, once the verse's words are known.
MorphologySegment analysisOf(const TextFabric &corpus, const SegmentFeatures &f, int node)
{
    const auto n = std::size_t(node);
    MorphologySegment row;
    row.node = node;
    row.text = f.text[n];
    row.role = roleOf(corpus, f.component[n], node);
    row.lemmaTr = f.lemma[n];
    // Only the letters part of the split lemma is converted, while lemmaTr keeps the whole
    // transliteration.
    row.lemma = arabicFromTransliteration(splitLemma(row.lemmaTr).letters);
    row.rootTr = f.root[n];
    row.root = arabicFromTransliteration(row.rootTr);
    row.pos = f.pos[n];
    row.posDetail = f.posx[n];
    row.number = numberOf(corpus, f.nu[n], f.pos[n], node);
    row.gender = f.gn[n];
    row.person = f.ps[n];
    row.grammaticalCase = f.grammaticalCase[n];
    row.tense = f.tense[n];
    row.voice = f.voice[n];
    row.mood = f.mood[n];
    row.formation = f.formation[n];
    return row;
}

// Appends the rows of one segment to `rows`, cut where its letters pass from
// one word of the verse to the next (`ends`: where each word's letters end,
// counted from the verse's start). `letter` is the number of the verse's
// letters taken so far.
void appendByLetters(const MorphologySegment &analysis, const std::vector<int> &ends, int &letter,
                     std::vector<MorphologySegment> &rows, bool &overrun)
{
    std::size_t word = 0;
    // Passes the words whose letters are used up: with ends {3, 5} and letter 3, the segment
    // starts in the second word. It stops at the last word, so the index stays valid for flush.
    while (word + 1 < ends.size() && letter >= ends[word])
        ++word;
    QString piece;
    std::size_t pieceWord = word;
    auto flush = [&] {
        MorphologySegment row = analysis;
        row.text = piece;
        row.word = int(pieceWord) + 1;
        // Parts count on while the last row comes from the same node, so an uncut segment has the
        // single part 1.
        row.part = rows.empty() || rows.back().node != analysis.node ? 1 : rows.back().part + 1;
        rows.push_back(std::move(row));
        piece.clear();
    };
    for (QChar c : analysis.text) {
        if (c == u' ')
            continue;
        if (isLetter(c)) {
            // A loop rather than one step, so that words without letters are passed over: with
            // ends {3, 3, 5}, letter 3 goes to the third word. Marks don't move the word, so they
            // stay with the letter before them.
            while (word + 1 < ends.size() && letter >= ends[word])
                ++word;
            // A verse without words has no letter to take.
            if (ends.empty() || letter >= ends.back())
                overrun = true;
            ++letter;
        }
        // Flushed before the character is added, so the letter that enters a new word opens the
        // new piece. With ends {2, 5} and letter 0, a segment of four letters gives two letters to
        // word 1 as part 1 and two to word 2 as part 2.
        if (word != pieceWord && !piece.isEmpty())
            flush();
        pieceWord = word;
        piece.append(c);
    }
    // Runs even when the piece is empty, so a segment without text still leaves a row.
    flush();
}

// The rows of one verse: its segments `nodes` in order, `group` the word
// group of each.
void appendVerse(const TextFabric &corpus, const SegmentFeatures &features, const std::vector<int> &nodes,
                 const std::vector<int> &groupOf, const QStringList *words, QPair<int, int> verse,
                 std::vector<MorphologySegment> &rows)
{
    const std::size_t firstRow = rows.size();
    int groups = 0;
    // Counts runs of equal groups, comparing neighbours only.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (i == 0 || groupOf[std::size_t(nodes[i])] != groupOf[std::size_t(nodes[i - 1])])
            ++groups;
    // Without a text the groups themselves are the words. When the counts agree, the groups are
    // matched to the words by position and the letters are not compared.
    if (words == nullptr || words->size() == groups) {
        int word = 0;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (i == 0 || groupOf[std::size_t(nodes[i])] != groupOf[std::size_t(nodes[i - 1])])
                ++word;
            rows.push_back(analysisOf(corpus, features, nodes[i]));
            rows.back().word = word;
        }
    } else {
        std::vector<int> ends;
        int total = 0;
        // Running totals: words of 3, 2 and 4 letters give ends {3, 5, 9} and total 9.
        for (const QString &w : *words)
            ends.push_back(total += letterCount(w));
        // Shared by all the calls below, so each segment goes on from the letter where the one
        // before it stopped.
        int letter = 0;
        bool overrun = false;
        for (int node : nodes)
            appendByLetters(analysisOf(corpus, features, node), ends, letter, rows, overrun);
        // The total catches segments with too few letters, overrun those with too many. The test
        // for no words is needed for segments without letters, where both counts are 0.
        if (overrun || letter != total || words->isEmpty())
            fail(corpus,
                 MorphologyTexts::tr("the %1 letters of its segments in verse %2:%3 do not match the %4 of the text")
                     .arg(letter)
                     .arg(verse.first)
                     .arg(verse.second)
                     .arg(total));
    }
    for (std::size_t i = firstRow; i < rows.size(); ++i) {
        rows[i].sura = verse.first;
        rows[i].verse = verse.second;
        // Numbering restarts with each word: words 1, 1, 2 give segments 1, 2, 1. The test against
        // firstRow keeps the verse from continuing the last word of the verse before. Parts of a
        // cut segment are numbered like whole ones.
        rows[i].segment = i > firstRow && rows[i].word == rows[i - 1].word ? rows[i - 1].segment + 1 : 1;
    }
}

} // namespace

QString roleName(SegmentRole role)
{
    switch (role) {
    case SegmentRole::Prefix: return QStringLiteral("prefix");
    case SegmentRole::Stem: return QStringLiteral("stem");
    case SegmentRole::Suffix: return QStringLiteral("suffix");
    }
    return {};
}

QString numberName(GrammaticalNumber number)
{
    switch (number) {
    // None has an empty name, the same result as a value outside the enumeration.
    case GrammaticalNumber::None: return {};
    case GrammaticalNumber::Singular: return QStringLiteral("singular");
    case GrammaticalNumber::Dual: return QStringLiteral("dual");
    case GrammaticalNumber::Plural: return QStringLiteral("plural");
    }
    return {};
}

std::vector<MorphologySegment> readMorphology(const TextFabric &corpus, const std::vector<VerseWords> &text)
{
    const NodeSlots held = corpus.nodeSlots();
    const std::vector<int> ayaOf = ownerOfSegments(corpus, held, QStringLiteral("aya"));
    const std::vector<int> suraOf = ownerOfSegments(corpus, held, QStringLiteral("sura"));
    const std::vector<int> groupOf = ownerOfSegments(corpus, held, QStringLiteral("group"));
    const std::vector<QString> numbers = corpus.feature(QStringLiteral("number"));
    const SegmentFeatures features(corpus);

    // Holds pointers into `text`, not copies of the word lists, so `text` must stay unchanged
    // while the verses are read.
    QHash<QPair<int, int>, const QStringList *> wordsOf;
    for (const VerseWords &verse : text)
        wordsOf.insert({verse.sura, verse.verse}, &verse.words);

    std::vector<MorphologySegment> rows;
    // Room for a few cut segments; more than that only makes the vector grow.
    rows.reserve(std::size_t(corpus.slotCount()) + 8);
    std::vector<int> verse;
    int verses = 0;
    for (int node = 1; node <= corpus.slotCount(); ++node) {
        verse.push_back(node);
        // A verse ends where the next segment has another aya. The bound is tested first, because
        // the last segment has no entry after it.
        if (node < corpus.slotCount() && ayaOf[std::size_t(node + 1)] == ayaOf[std::size_t(node)])
            continue;
        const int sura = numberOf(corpus, numbers, suraOf[std::size_t(node)]);
        const int aya = numberOf(corpus, numbers, ayaOf[std::size_t(node)]);
        // Stays null for every verse when `text` is empty, which makes appendVerse number the
        // words by group.
        const QStringList *words = nullptr;
        if (!text.empty()) {
            words = wordsOf.value({sura, aya}, nullptr);
            if (words == nullptr)
                fail(corpus, MorphologyTexts::tr("the text has no verse %1:%2").arg(sura).arg(aya));
        }
        appendVerse(corpus, features, verse, groupOf, words, {sura, aya}, rows);
        verse.clear();
        ++verses;
    }
    // Every verse of the text must have had its segments.
    if (!text.empty() && std::size_t(verses) != text.size())
        fail(corpus, MorphologyTexts::tr("the text has %1 verses, the morphology %2").arg(text.size()).arg(verses));
    return rows;
}

} // namespace velmora
