/*
 * Checks how the segments of an annotated text are carried over to the words of another text that
 * spells or divides them differently. A compact notation is turned into segment rows, these are
 * projected onto the target words through the counted form of the letters, and the result is
 * turned back into a line of text to compare. The tests also follow the coverage counts and the
 * list of words left without segments, which have to agree with each other.
 */
#include "morphology/MorphologyProjection.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The segments of one verse (1:1) on the words of the annotated text:
// words separated by spaces, segments within a word by '+'. Each segment
// gets its own node, from 1.
std::vector<MorphologySegment> annotated(const char *verse)
{
    // For "ab c+d" this gives word 1 segment 1 as node 1, then word 2 segments 1 and 2 as nodes 2
    // and 3. Words and segments count from 1, and the segment number starts again in each word.
    std::vector<MorphologySegment> rows;
    const QStringList words = QString::fromUtf8(verse).split(u' ');
    for (qsizetype w = 0; w < words.size(); ++w) {
        const QStringList segments = words[w].split(u'+');
        for (qsizetype s = 0; s < segments.size(); ++s) {
            MorphologySegment row;
            // Taken before the row is added, so the first row gets node 1. The node stays the same
            // through a projection, which lets the expected lines show where each segment went.
            row.node = int(rows.size()) + 1;
            row.sura = 1;
            row.verse = 1;
            row.word = int(w) + 1;
            row.segment = int(s) + 1;
            row.text = segments[s];
            rows.push_back(row);
        }
    }
    return rows;
}

// The rows as "word.segment text", "(part)" after the text of a part
// after the first, the segment's node after '#'.
QString describe(const std::vector<MorphologySegment> &rows)
{
    // Verse and sura are left out of the line, so a test that cares about them has to check them
    // apart.
    QStringList lines;
    for (const MorphologySegment &row : rows)
        lines.append(QStringLiteral("%1.%2 %3#%4%5")
                         .arg(row.word)
                         .arg(row.segment)
                         .arg(row.text)
                         .arg(row.node)
                         .arg(row.part > 1 ? QStringLiteral(" (%1)").arg(row.part) : QString()));
    // The separator is part of the expected strings in the tests below, so the two must change
    // together.
    return lines.join(QLatin1String(" | "));
}

// Runs each pair of texts through the projection and compares rows, coverage and unaligned words.
// In the row "2.1 لَا#2 (2)" the letters of node 2 that fall in the second word are numbered part
// 2, while its first part stands in word 1 as "1.2 كَيْ#2".
TEST(MorphologyProjection, PairsTheWordsOfEachGapOneToOneOrByTheirLetters)
{
    struct Case
    {
        // Shown with each failure, since all the cases run in one test.
        const char *what;
        const char *annotated; // the Uthmani words, segments split by '+'
        const char *text;      // the profile's words in the 28-letter form
        const char *rows;
        // How many words of the text get at least one segment; it is counted in words of the
        // target text, not of the annotated one. Three annotated words can fill four, as with the
        // vocative.
        int aligned;
    };
    const Case cases[] = {
        {"the same words, spelled otherwise (the superscript alef against alef) pair one to one", "ذَٰلِكَ ٱلْ+كِتَٰبُ",
         "ذلك الكتاب", "1.1 ذَٰلِكَ#1 | 2.1 ٱلْ#2 | 2.2 كِتَٰبُ#3", 2},
        {"simple-clean splits the vocative from its noun: the segments follow the letters", "قَالُوا۟ يَٰٓ+أَيُّهَا ٱل+نَّاسُ",
         "قالوا يا ايها الناس", "1.1 قَالُوا۟#1 | 2.1 يَٰٓ#2 | 3.1 أَيُّهَا#3 | 4.1 ٱل#4 | 4.2 نَّاسُ#5", 4},
        {"the hamza seat that the other text spells otherwise stays with its segment", "قَالَ يَ+بْنَ+ؤُمَّ", "قال يا ابن ام",
         "1.1 قَالَ#1 | 2.1 يَ#2 | 3.1 بْنَ#3 | 4.1 ؤُمَّ#4", 4},
        {"two words joined into one take the segments of both", "مِنۢ بَعْدِ مَا جَآءَ+كَ", "من بعدما جاءك",
         "1.1 مِنۢ#1 | 2.1 بَعْدِ#2 | 2.2 مَا#3 | 3.1 جَآءَ#4 | 3.2 كَ#5", 3},
        {"a split and a join in one gap leave as many words on both sides: the letters decide", "قَالُوا۟ يَٰٓ+أَبَا+نَا مَا لَ+كَ",
         "قالوا يا ابانا مالك", "1.1 قَالُوا۟#1 | 2.1 يَٰٓ#2 | 3.1 أَبَا#3 | 3.2 نَا#4 | 4.1 مَا#5 | 4.2 لَ#6 | 4.3 كَ#7", 4},
        {"one segment written as two words is cut between them, the second part numbered 2", "لِ+كَيْلَا تَحْزَنُوا۟",
         "لكي لا تحزنوا", "1.1 لِ#1 | 1.2 كَيْ#2 | 2.1 لَا#2 (2) | 3.1 تَحْزَنُوا۟#3", 3},
        {"a word with nothing like it in the other text gets no rows", "ذَٰلِكَ ٱلْ+كِتَٰبُ", "ذلك هو الكتاب",
         "1.1 ذَٰلِكَ#1 | 3.1 ٱلْ#2 | 3.2 كِتَٰبُ#3", 2},
    };
    const counting::LetterRules &rules = counting::bundledLetterRules();
    for (const Case &c : cases) {
        // The target words are split at spaces only; a '+' has a meaning in the annotated text
        // alone. The verse is 1:1 because the annotated rows are given that verse.
        const std::vector<VerseWords> text{{1, 1, QString::fromUtf8(c.text).split(u' ')}};
        // The counted form reduces both spellings to letters that can be compared, so vowel signs
        // and the Uthmani forms do not stand in the way of a match.
        const ProjectedMorphology projected = projectMorphology(annotated(c.annotated), text, countedForm(rules));
        EXPECT_EQ(describe(projected.rows), QString::fromUtf8(c.rows)) << c.what;
        EXPECT_EQ(projected.coverage.words, text[0].words.size()) << c.what;
        EXPECT_EQ(projected.coverage.aligned, c.aligned) << c.what;
        // Each word is either aligned or listed as unaligned: with "ذلك هو الكتاب" there are three
        // words, two aligned, so one is listed.
        EXPECT_EQ(projected.unaligned.size(), std::size_t(text[0].words.size() - c.aligned)) << c.what;
        for (const MorphologySegment &row : projected.rows)
            EXPECT_TRUE(row.sura == 1 && row.verse == 1) << c.what;
    }
}

// Covers two ways for a word to stay without segments: an extra word inside a verse that has rows,
// and a verse for which the annotated text has no rows at all.
TEST(MorphologyProjection, NamesTheUnalignedWordsAndGivesVersesWithoutRowsNone)
{
    // The annotated rows cover 1:1 only, so the single word of 1:2 has nothing to pair with.
    const std::vector<VerseWords> text{{1, 1, {QStringLiteral("ذلك"), QStringLiteral("هو"), QStringLiteral("الكتاب")}},
                                       {1, 2, {QStringLiteral("الم")}}};
    const ProjectedMorphology projected = projectMorphology(annotated("ذَٰلِكَ ٱلْ+كِتَٰبُ"), text,
                                                            countedForm(counting::bundledLetterRules()));
    // An assertion, because the lines below index into the list. The entries come in text order,
    // first 1:1 word 2, then 1:2 word 1.
    ASSERT_EQ(projected.unaligned.size(), 2U);
    EXPECT_EQ(projected.unaligned[0].verse, 1);
    EXPECT_EQ(projected.unaligned[0].word, 2);
    EXPECT_EQ(projected.unaligned[0].text, QStringLiteral("هو"));
    EXPECT_EQ(projected.unaligned[1].verse, 2);
    EXPECT_EQ(projected.unaligned[1].word, 1);
    EXPECT_EQ(projected.coverage.words, 4);
    EXPECT_EQ(projected.coverage.aligned, 2);
    // Two of the four words are aligned, 2 / 4 = 0.5; words of a verse without rows count in the
    // total.
    EXPECT_DOUBLE_EQ(projected.coverage.share(), 0.5);
}

TEST(MorphologyProjection, TwoPartsOfOneSegmentInOneWordAreOneRow)
{
    // The annotated text cut a segment between two words (37:130); a text
    // writing them as one word gets the segment whole, with PARTNO 1.
    std::vector<MorphologySegment> rows = annotated("إِلْ يَاسِينَ");
    // The helper gives the two words nodes 1 and 2. Giving both rows node 1 and numbering the
    // second part 2 makes them the two halves of one segment.
    rows[1].node = rows[0].node;
    rows[1].part = 2;
    const std::vector<VerseWords> text{{1, 1, {QStringLiteral("الياسين")}}};
    const ProjectedMorphology projected = projectMorphology(rows, text, countedForm(counting::bundledLetterRules()));
    // The halves are joined without the space that stood between them, and no "(2)" follows, since
    // only one part is left.
    EXPECT_EQ(describe(projected.rows), QStringLiteral("1.1 إِلْيَاسِينَ#1"));
}

} // namespace
} // namespace velmora::test
