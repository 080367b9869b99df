/*
 * Checks the step from a corpus folder to segment rows: each segment is placed in its verse and
 * word, given its analysis, and cut where a word of the text ends inside it. Rows are compared as
 * lines of text. The later tests spoil either the text or one file of the corpus and look for an
 * error whose message names the verse, segment or value at fault. The folder has to outlive the
 * reading, since its files are removed with it.
 */
#include "MorphologyFixture.h"
#include "morphology/MorphologyRows.h"
#include "morphology/Transliteration.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Keeps the order of the rows, so a comparison of the lines also checks the order in which
// segments are given.
QStringList describeAll(const std::vector<MorphologySegment> &rows)
{
    QStringList lines;
    for (const MorphologySegment &row : rows)
        lines << describe(row);
    return lines;
}

TEST(MorphologyRows, GivesEachSegmentItsVerseWordAndAnalysis)
{
    const MorphologyFolder folder;
    const std::vector<MorphologySegment> rows = readMorphology(TextFabric(folder.path()), MorphologyFolder::text());
    // The last number after "node" is the part: node 5 appears as 5/1 and 5/2 because its letters
    // cover two words, so five segments give six rows. Both parts repeat the whole lemma, and only
    // the text differs.
    const QStringList expected = {
        QStringLiteral("1:1 w1 s1 [بِ] prefix node 1/1 lemma  () root  () preposition   "),
        QStringLiteral("1:1 w1 s2 [سْمِ] stem node 2/1 lemma ٱسْم ({som) root سمو (smw) noun singular m genitive"),
        QStringLiteral("1:1 w2 s1 [ٱللَّهِ] stem node 3/1 lemma ٱللَّه ({ll~ah) root اله (Alh) noun singular m genitive"),
        // Unmarked, a noun is singular.
        QStringLiteral("1:2 w1 s1 [يَوْمَ] stem node 4/1 lemma يَوْم (yawom) root يوم (ywm) noun singular m accusative"),
        // One segment over two words: its letters go where they stand.
        QStringLiteral("1:2 w2 s1 [إِلْ] stem node 5/1 lemma إِلْيَاس (<iloyaAs) root  () noun dual m "),
        QStringLiteral("1:2 w3 s1 [يَاسِينَ] stem node 5/2 lemma إِلْيَاس (<iloyaAs) root  () noun dual m "),
    };
    // Joined into one string, so that a failure shows all rows at once.
    EXPECT_EQ(describeAll(rows).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// Without a text there is nothing to cut a segment at, so node 5 stays whole, with the space
// inside its text, as the only segment of word 2.
TEST(MorphologyRows, WithoutATextTheWordGroupsAreTheWords)
{
    const MorphologyFolder folder;
    const std::vector<MorphologySegment> rows = readMorphology(TextFabric(folder.path()));
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[4].word, 2);
    EXPECT_EQ(rows[4].text, QStringLiteral("إِلْ يَاسِينَ"));
    EXPECT_EQ(rows[4].part, 1);
}

TEST(MorphologyRows, SegmentsFollowTheLettersWhenAWordBreaksInsideASegmentGroup)
{
    // The text splits the first group of 1:1 between its two segments.
    const MorphologyFolder folder;
    std::vector<VerseWords> text = MorphologyFolder::text();
    // One group now covers words 1 and 2, so the word numbers must come from the text and not from
    // the groups.
    text[0].words = QStringList{QStringLiteral("بِ"), QStringLiteral("سْمِ"), QStringLiteral("ٱللَّهِ")};
    const std::vector<MorphologySegment> rows = readMorphology(TextFabric(folder.path()), text);
    ASSERT_GE(rows.size(), 3U);
    // The first nine characters are the place alone, as in "1:1 w1 s1". The segment number is 1 in
    // each of the three, as it starts again with the new word.
    const QStringList starts = {describe(rows[0]).left(9), describe(rows[1]).left(9), describe(rows[2]).left(9)};
    EXPECT_EQ(starts.join(u',').toStdString(), "1:1 w1 s1,1:1 w2 s1,1:1 w3 s1");
}

// Takes one text through four faults in turn; each step builds on what the step before left in it,
// so their order matters.
TEST(MorphologyRows, RefusesATextWhoseLettersDifferOrWhoseVersesDifferFromTheMorphologys)
{
    const MorphologyFolder folder;
    const TextFabric corpus(folder.path());
    std::vector<VerseWords> text = MorphologyFolder::text();
    // The last word loses its final two letters, so the words of 1:2 run out before its segments
    // do.
    text[1].words = QStringList{QStringLiteral("يَوْمَ"), QStringLiteral("إِلْ"), QStringLiteral("يَاسِ")};
    try {
        readMorphology(corpus, text);
        ADD_FAILURE() << "no error for fewer letters";
    } catch (const TextFabricError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("1:2"))) << error.message().toStdString();
    }
    // The first of these two words gives back the missing letters, and the second makes them too
    // many.
    text[1].words.append(QStringLiteral("ينَ"));
    text[1].words.append(QStringLiteral("ينَ"));
    EXPECT_THROW(readMorphology(corpus, text), TextFabricError) << "more letters";
    // The right words have to be back first, or the error would be about 1:2 and not about the
    // number of verses.
    text[1] = MorphologyFolder::text()[1];
    text.push_back({1, 3, {QStringLiteral("ٱلرَّحِيمِ")}});
    try {
        readMorphology(corpus, text);
        ADD_FAILURE() << "no error for a verse the morphology lacks";
    } catch (const TextFabricError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("the text has 3 verses, the morphology 2")))
            << error.message().toStdString();
    }
    // Drops the added 1:3 and then 1:2, so the text ends after 1:1 while the morphology goes on.
    text.pop_back();
    text.pop_back();
    try {
        readMorphology(corpus, text);
        ADD_FAILURE() << "no error for a missing verse";
    } catch (const TextFabricError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("no verse 1:2"))) << error.message().toStdString();
    }
}

// A verse of the text with no word, or with words that hold no letter, where
// the morphology has segments: refused, naming the verse, like any other
// verse whose letters differ.
TEST(MorphologyRows, RefusesAVerseOfTheTextWithoutWordsOrLetters)
{
    const MorphologyFolder folder;
    const TextFabric corpus(folder.path());
    // The first case has no word at all, the second a word made of a sign that is no letter;
    // neither offers a place for the letters of the segments.
    for (const QStringList &words : {QStringList(), QStringList{QStringLiteral("۞")}}) {
        SCOPED_TRACE(words.join(u' ').toStdString());
        std::vector<VerseWords> text = MorphologyFolder::text();
        text[0].words = words;
        try {
            readMorphology(corpus, text);
            ADD_FAILURE() << "no error for a verse without letters";
        } catch (const TextFabricError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("verse 1:1"))) << error.message().toStdString();
        }
    }
}

// Each case replaces one file and leaves the rest as the fixture wrote them, so the message can
// only come from that one change.
TEST(MorphologyRows, RefusesSegmentsOutsideTheStructureAndUnknownValues)
{
    struct Case
    {
        const char *file;
        QByteArray content;
        const char *message;
    };
    // In the first case verse node 6 holds slots 1-2 and node 7 holds 4-5, which leaves slot 3 in
    // no verse; in the second they hold 1-3 and 3-5, which puts it in both. The "number" case
    // stops at node 11, so the sura, node 12, stays without one.
    const Case cases[] = {
        {"oslots", "@edge\n\n6\t1-2\n4-5\n1-2\n3\n4\n5\n1-5\n", "segment 3 lies in no node of type aya"},
        {"oslots", "@edge\n\n6\t1-3\n3-5\n1-2\n3\n4\n5\n1-5\n", "segment 3 lies in two nodes of type aya"},
        {"component", "@node\n\n1\tprefix\n2-5\tcentre\n", "segment 2 has the unknown role 'centre'"},
        {"nu", "@node\n\n3\tq\n", "segment 3 has the unknown number 'q'"},
        {"number", "@node\n\n6\t1\n2\n8\t1\n2\n1\n2\n", "node 12 has no number"},
        {"lemma", "@node\n\n2\tsoX\n", "'X'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // A new folder for each case, so the damage of one does not reach the next.
        const MorphologyFolder folder;
        folder.write(QString::fromLatin1(c.file), c.content);
        try {
            readMorphology(TextFabric(folder.path()), MorphologyFolder::text());
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(c.message))) << error.message().toStdString();
        }
    }
}

} // namespace
} // namespace velmora::test
