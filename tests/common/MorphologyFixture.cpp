/*
 * Builds a hand-made list of morphology segments and writes it as a table file. segment() fills
 * one row from literals; writeMorphologyFixture collects the rows, marks the split one and hands
 * them through morphologyTable to the table writer. The counts declared in the header follow from
 * these rows, so both must change together.
 */
#include "MorphologyFixture.h"

#include "morphology/MorphologyTable.h"
#include "platform/services/ProgramFolder.h"

namespace velmora::test {

namespace {

// number is the segment's place in its word; grammaticalNumber is singular, dual or plural.
MorphologySegment segment(int node, int sura, int verse, int word, int number, const char *text, SegmentRole role,
                          const char *lemma = "", const char *lemmaTr = "", const char *root = "",
                          const char *rootTr = "", const char *pos = "particle",
                          GrammaticalNumber grammaticalNumber = GrammaticalNumber::None)
{
    MorphologySegment s;
    s.node = node;
    s.sura = sura;
    s.verse = verse;
    s.word = word;
    s.segment = number;
    s.text = QString::fromUtf8(text);
    s.role = role;
    s.lemma = QString::fromUtf8(lemma);
    s.lemmaTr = QString::fromLatin1(lemmaTr);
    s.root = QString::fromUtf8(root);
    s.rootTr = QString::fromLatin1(rootTr);
    s.pos = QString::fromLatin1(pos);
    s.number = grammaticalNumber;
    return s;
}

} // namespace

void writeMorphologyFixture(const QString &folder)
{
    using enum SegmentRole;
    using enum GrammaticalNumber;
    // Nodes 2, 5 and 8 share the lemma يَوْم, hence 3; node 6 adds a fourth to the root only.
    std::vector<MorphologySegment> rows = {
        segment(1, 1, 1, 1, 1, "بِ", Prefix),
        segment(2, 1, 1, 1, 2, "يَوْمِ", Stem, "يَوْم", "yawom", "يوم", "ywm", "noun", Singular),
        segment(3, 1, 1, 2, 1, "ٱل", Prefix),
        segment(4, 1, 1, 2, 2, "شَّهْرِ", Stem, "شَهْر", "$ahor", "شهر", "$hr", "noun", Singular),
        segment(5, 1, 2, 1, 1, "أَيَّامًا", Stem, "يَوْم", "yawom", "يوم", "ywm", "noun", Plural),
        segment(6, 1, 2, 2, 1, "يَوْمَئِذٍ", Stem, "يَوْمَئِذ", "yawoma}i*", "يوم", "ywm", "adverb"),
        segment(7, 2, 1, 1, 1, "إِلْ", Stem, "إِلْيَاس", "<ilovaAs", "", "", "noun", Singular),
        segment(7, 2, 1, 2, 1, "يَاسِينَ", Stem, "إِلْيَاس", "<ilovaAs", "", "", "noun", Singular),
        segment(8, 2, 1, 3, 1, "يَوْمَيْنِ", Stem, "يَوْم", "yawom", "يوم", "ywm", "noun", Dual),
    };
    // Index 7 is the second row of node 7. A row inserted before it would shift the index and mark
    // the wrong segment.
    rows[7].part = 2;
    writeTableFile(withSlash(folder) + QStringLiteral("Morphology.cds"), morphologyTable(rows),
                   {{QStringLiteral("profile"), QStringLiteral("fixture")}});
}

} // namespace velmora::test
