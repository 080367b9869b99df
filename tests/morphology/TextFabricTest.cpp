/*
 * Checks the reader of Text-Fabric files on the fixture's corpus and on damaged copies of it.
 * Opening a corpus reads the node types and so fixes the last slot and the last node; features and
 * slot lists are read later, when they are asked for, and are held against those limits. The first
 * tests cover the forms a line can take, the check that sees each file's bytes, the escapes and
 * the slot lists. The last one spoils a file in many ways and expects an error that names the file
 * and what is wrong.
 */
#include "MorphologyFixture.h"
#include "morphology/TextFabric.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(TextFabric, ReadsTheNodeTypesAndWhichTypeHoldsTheSlots)
{
    const MorphologyFolder folder;
    const TextFabric corpus(folder.path());
    // The slot type is the one whose nodes start at 1, here "word" with nodes 1-5, and the end of
    // that range gives the number of slots.
    EXPECT_EQ(corpus.slotType(), QStringLiteral("word"));
    EXPECT_EQ(corpus.slotCount(), 5);
    EXPECT_EQ(corpus.maxNode(), 12);
    // In the order of their nodes, not of their names.
    EXPECT_EQ(corpus.types(), QStringList({"word", "aya", "group", "sura"}));
    EXPECT_EQ(corpus.nodes(QStringLiteral("group")), (NodeRange{8, 11}));
    EXPECT_TRUE(corpus.hasType(QStringLiteral("aya")));
    EXPECT_FALSE(corpus.hasType(QStringLiteral("juz")));
    // Asking for the nodes of an unknown type is an error, so a caller that is not sure has to ask
    // hasType first.
    EXPECT_THROW(corpus.nodes(QStringLiteral("juz")), TextFabricError);
}

// Shows that a value belongs to a node by its position: a line with a node number sets the place,
// and a line without one takes the next node.
TEST(TextFabric, ReadsImplicitNodesExplicitNodesRangesAndEmptyValues)
{
    const MorphologyFolder folder;
    const TextFabric corpus(folder.path());
    // "preposition" then "2-5<TAB>noun": an implicit first node and a range.
    const std::vector<QString> pos = corpus.feature(QStringLiteral("pos"));
    // One entry for each node up to 12 and an unused one at 0, so a node number can be used as the
    // index directly.
    ASSERT_EQ(pos.size(), 13U);
    EXPECT_EQ(pos[1], QStringLiteral("preposition"));
    for (int node = 2; node <= 5; ++node)
        EXPECT_EQ(pos[std::size_t(node)], QStringLiteral("noun")) << node;
    EXPECT_TRUE(pos[0].isEmpty());
    // Node 6 comes after the last line of the file; nodes that a feature does not mention get an
    // empty value.
    EXPECT_TRUE(pos[6].isEmpty());
    // "2<TAB>{som" then implicit lines: node 1 has no value.
    const std::vector<QString> lemma = corpus.feature(QStringLiteral("lemma"));
    EXPECT_EQ(QStringList(lemma.begin() + 1, lemma.begin() + 6),
              QStringList({"", "{som", "{ll~ah", "yawom", "<iloyaAs"}));
    // An empty line and an empty explicit value both move on by one node.
    const std::vector<QString> nu = corpus.feature(QStringLiteral("nu"));
    // The five entries come from an empty line (node 1), "2<TAB>" (node 2), "s" (node 3), a gap
    // left by the jump to 5 (node 4), and "d" (node 5). The result does not tell an empty value
    // from none.
    EXPECT_EQ(QStringList(nu.begin() + 1, nu.begin() + 6), QStringList({"", "", "s", "", "d"}));
    // A header alone: no values at all.
    const std::vector<QString> ps = corpus.feature(QStringLiteral("ps"));
    EXPECT_EQ(ps.size(), 13U);
    EXPECT_TRUE(std::all_of(ps.begin(), ps.end(), [](const QString &v) { return v.isEmpty(); }));
}

// The check gets the path and the raw bytes of a file, and an error it throws has to reach the
// caller.
TEST(TextFabric, HandsEveryFileItReadsToTheCheckWhichMayRefuseIt)
{
    const MorphologyFolder folder;
    QStringList seen;
    const TextFabric corpus(folder.path(), [&](const QString &path, const QByteArray &bytes) {
        seen.append(QFileInfo(path).fileName());
        // The bytes must be those on disk, header included, so that a check can compare a whole
        // file.
        EXPECT_EQ(bytes, MorphologyFolder::files().at(QFileInfo(path).completeBaseName())) << path.toStdString();
        if (path.endsWith(QLatin1String("lemma.tf")))
            throw Error(QStringLiteral("refused"));
    });
    corpus.feature(QStringLiteral("pos"));
    corpus.nodeSlots();
    // "otype.tf" was read by the constructor, the other two by the calls above, each once and in
    // that order. Compared before "lemma" is asked for, which would add a fourth name.
    EXPECT_EQ(seen, QStringList({"otype.tf", "pos.tf", "oslots.tf"}));
    EXPECT_THROW(corpus.feature(QStringLiteral("lemma")), Error);
}

TEST(TextFabric, UndoesTheEscapesOfValues)
{
    const MorphologyFolder folder;
    // After the C++ escapes the file holds a\tb, then two backslashes, then line\none. The first
    // has a backslash and a t, not a real tab, so it is a value for node 1 and not a node number
    // with a value.
    folder.write(QStringLiteral("gloss"), "@node\n\na\\tb\n\\\\\nline\\none\n");
    const std::vector<QString> gloss = TextFabric(folder.path()).feature(QStringLiteral("gloss"));
    EXPECT_EQ(gloss[1], QStringLiteral("a\tb"));
    EXPECT_EQ(gloss[2], QStringLiteral("\\"));
    EXPECT_EQ(gloss[3], QStringLiteral("line\none"));
}

// Takes the fixture's slot file apart by node, once as single slots and once as ranges.
TEST(TextFabric, ReadsTheSlotsOfEachNode)
{
    const MorphologyFolder folder;
    const NodeSlots held = TextFabric(folder.path()).nodeSlots();
    EXPECT_EQ(held.slotsOf(6), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(held.slotsOf(7), std::vector<int>({4, 5}));
    EXPECT_EQ(held.slotsOf(8), std::vector<int>({1, 2}));
    EXPECT_EQ(held.slotsOf(11), std::vector<int>({5}));
    // The ranges stay as the file writes them, "1,2-5", though they touch and could be one.
    EXPECT_EQ(held.rangesOf(12), std::vector<NodeRange>({{1, 1}, {2, 5}}));
    EXPECT_TRUE(held.slotsOf(3).empty()) << "a slot holds no slots";
    // Node 13 is past the last node; the answer is an empty list, not an error.
    EXPECT_TRUE(held.slotsOf(13).empty());
}

// The file names nodes 7 and 10 only. Those before, between and after them must come back empty
// and must not take the slots of a neighbour.
TEST(TextFabric, NodesTheSlotFileSkipsHoldNoSlots)
{
    const MorphologyFolder folder;
    folder.write(QStringLiteral("oslots"), "@edge\n\n7\t4-5\n10\t4\n");
    const NodeSlots held = TextFabric(folder.path()).nodeSlots();
    EXPECT_TRUE(held.slotsOf(6).empty());
    EXPECT_EQ(held.slotsOf(7), std::vector<int>({4, 5}));
    EXPECT_TRUE(held.slotsOf(8).empty());
    EXPECT_EQ(held.slotsOf(10), std::vector<int>({4}));
    EXPECT_TRUE(held.slotsOf(12).empty());
}

// A file spoilt in one way, what reads it, and what the message must say.
struct DamagedFile
{
    const char *name;
    // The feature's name without ".tf"; the suffix is added for writing the file and again for
    // finding it in the message.
    const char *file;
    QByteArray content; // empty: the file is missing
    // The step that has to fail. Open stands for the constructor alone, which reads "otype"; the
    // other two need a corpus that opens and then read the damaged file.
    enum { Open, Feature, Slots } reading;
    const char *message; // each '|'-separated part must be in the message
};

class DamagedFiles : public testing::TestWithParam<DamagedFile>
{ };

// A line must start after the last node already given: "2-4" and then "4" is refused since 4 does
// not come after 4, and "12" followed by a line without a number would give a value to node 13,
// past the end. Slot lists have two limits, nodes up to 12 on the left and slots up to 5 on the
// right.
TEST_P(DamagedFiles, AreRefusedWithTheFileAndLineNamed)
{
    const DamagedFile &c = GetParam();
    const MorphologyFolder folder;
    // A file with no bytes at all can therefore not be a case here, as empty content means that
    // the file is taken away.
    if (c.content.isEmpty())
        folder.remove(QString::fromLatin1(c.file));
    else
        folder.write(QString::fromLatin1(c.file), c.content);
    try {
        // Inside the try block, since for the Open cases this line is the one that throws.
        const TextFabric corpus(folder.path());
        if (c.reading == DamagedFile::Feature)
            corpus.feature(QString::fromLatin1(c.file));
        if (c.reading == DamagedFile::Slots)
            corpus.nodeSlots();
        // Reached only when nothing was thrown. An error of another type is not caught below and
        // fails the test as well.
        FAIL() << "no error for " << c.name;
    } catch (const TextFabricError &error) {
        const QString &message = error.message();
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.file) + QStringLiteral(".tf"))) << message.toStdString();
        // Splitting at '|' lets a case ask for the line number and the reason without fixing the
        // words between them. A message without a '|' is looked for whole.
        for (const QString &part : QString::fromUtf8(c.message).split(u'|'))
            EXPECT_TRUE(message.contains(part))
                << "wanted \"" << part.toStdString() << "\" in " << message.toStdString();
    }
}

// The fixture's header is 4 lines long: its data start on line 5.
INSTANTIATE_TEST_SUITE_P(
    TextFabric, DamagedFiles,
    testing::Values(
        DamagedFile{"missing otype", "otype", "", DamagedFile::Open, "Cannot read"},
        DamagedFile{"missing feature", "lemma", "", DamagedFile::Feature, "Cannot read"},
        DamagedFile{"no header", "otype", "1-5\tword\n", DamagedFile::Open, "does not start with a header"},
        DamagedFile{"header not closed", "pos", "@node\n@valueType=str\n", DamagedFile::Feature,
                    "line 2|header does not end with an empty line"},
        DamagedFile{"huge otype range", "otype", "@node\n\n1-2000000000\tword\n", DamagedFile::Open,
                    "line 3|node 2000000000 is beyond the last node, 2000000"},
        DamagedFile{"no type at node 1", "otype", "@node\n\n2-5\tword\n", DamagedFile::Open,
                    "no node type starts at node 1"},
        DamagedFile{"type in two runs", "otype", "@node\n\n1-5\tword\n6\taya\n7\tword\n", DamagedFile::Open,
                    "line 5|not one run"},
        DamagedFile{"node beyond the last", "pos", "@node\n\n1\tnoun\n13\tnoun\n", DamagedFile::Feature,
                    "line 4|node 13 is beyond the last node, 12"},
        DamagedFile{"number past 32 bits", "pos", "@node\n\n1-99999999999\tnoun\n", DamagedFile::Feature,
                    "line 3|'99999999999' is not a node number"},
        DamagedFile{"not a number", "pos", "@node\n\nx\tnoun\n", DamagedFile::Feature,
                    "line 3|'x' is not a node number"},
        DamagedFile{"node zero", "pos", "@node\n\n0\tnoun\n", DamagedFile::Feature, "'0' is not a node number"},
        DamagedFile{"signed number", "pos", "@node\n\n+3\tnoun\n", DamagedFile::Feature, "'+3' is not a node number"},
        DamagedFile{"range backwards", "pos", "@node\n\n3-2\tnoun\n", DamagedFile::Feature,
                    "line 3|the range 3-2 runs backwards"},
        DamagedFile{"nodes out of order", "pos", "@node\n\n3\tnoun\n2\tnoun\n", DamagedFile::Feature,
                    "line 4|node 2 does not come after node 3"},
        DamagedFile{"node given twice", "pos", "@node\n\n2-4\tnoun\n4\tverb\n", DamagedFile::Feature,
                    "line 4|node 4 does not come after node 4"},
        DamagedFile{"implicit node past the last", "pos", "@node\n\n12\tnoun\nverb\n", DamagedFile::Feature,
                    "line 4|a value for node 13"},
        DamagedFile{"empty item in a list", "pos", "@node\n\n1,\tnoun\n", DamagedFile::Feature,
                    "line 3|'' is not a node number"},
        DamagedFile{"feature with an edge header", "pos", "@edge\n\n1\tnoun\n", DamagedFile::Feature,
                    "line 1|@edge where @node"},
        DamagedFile{"slots with a node header", "oslots", "@node\n\n6\t1-3\n", DamagedFile::Slots, "@node where @edge"},
        DamagedFile{"slot beyond the slots", "oslots", "@edge\n\n6\t1-9\n", DamagedFile::Slots,
                    "line 3|node 9 is beyond the last node, 5"},
        DamagedFile{"slots of a slot", "oslots", "@edge\n\n3\t1\n", DamagedFile::Slots,
                    "line 3|node 3 does not come after node 5"},
        DamagedFile{"slots of many nodes at once", "oslots", "@edge\n\n6-7\t1\n", DamagedFile::Slots,
                    "more than one node"},
        DamagedFile{"slots past the last node", "oslots", "@edge\n\n12\t1-5\n1\n", DamagedFile::Slots,
                    "line 4|slots for node 13"},
        DamagedFile{"empty slot list", "oslots", "@edge\n\n6\t\n", DamagedFile::Slots, "line 3|node list is empty"},
        DamagedFile{"huge slot range", "oslots", "@edge\n\n6\t1-2147483647\n", DamagedFile::Slots,
                    "beyond the last node, 5"}),
    [](const testing::TestParamInfo<DamagedFile> &param) {
        // GoogleTest takes only letters, digits and underscores in the name of a case, so "node
        // zero" becomes "node_zero". The names also have to differ from each other after this
        // change.
        std::string name = param.param.name;
        for (char &c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

} // namespace
} // namespace velmora::test
