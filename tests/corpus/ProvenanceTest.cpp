/*
 * Checks that the field names of the table schemas have Arabic and English descriptions, that a
 * corpus folder can tell where it came from, and that figures counted from loaded tables are
 * paired with the published ones. The description tests need no files. The provenance tests write
 * small corpora into a temporary directory, then read the origin straight from the folder or load
 * the tables into a CorpusStore first.
 */
#include "common/CorpusFixture.h"
#include "corpus/CorpusProvenance.h"
#include "corpus/FieldDescriptions.h"
#include "corpus/Schemas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(FieldDescriptions, EveryFieldOfEveryTableIsDescribed)
{
    FieldDefs fields = perSuraFields();
    for (const CorpusTableSchema &schema : corpusSchemas())
        fields.append(schema.fields);
    for (const FieldDef &field : fields) {
        SCOPED_TRACE(field.name.toStdString());
        const FieldDescription *description = describeField(field.name);
        // A field without a description ends the whole test here, because the next two checks
        // dereference the pointer; the trace names the field.
        ASSERT_NE(description, nullptr);
        EXPECT_FALSE(description->arabic.isEmpty());
        EXPECT_FALSE(description->english.isEmpty());
    }
}

TEST(FieldDescriptions, NamesAreFoundWithoutRegardToCaseAndUnknownOnesAreNot)
{
    ASSERT_NE(describeField(u"nbkalimatz"), nullptr);
    // Compares pointers, so both spellings must reach the same entry, not just equal text.
    EXPECT_EQ(describeField(u"nbkalimatz"), describeField(u"NBKALIMATZ"));
    EXPECT_EQ(describeField(u"SORANO"), describeField(u"SoraNo"));
    EXPECT_TRUE(describeField(u"a21")->arabic.contains(QStringLiteral("ق"))) << "A21 counts qaf";
    EXPECT_EQ(describeField(u"A21")->english, describeField(QStringLiteral("ق"))->english);
    // With qaf, the 21st of 28 letters, at A21, number 29 falls just past the alphabet.
    EXPECT_EQ(describeField(u"A29"), nullptr);
    EXPECT_EQ(describeField(u"NOSUCHFIELD"), nullptr);
    EXPECT_EQ(describeField(u""), nullptr);
}

class Provenance : public testing::Test
{
protected:
    // A fatal failure here keeps the test body from running without a directory.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // Only builds the path and creates nothing, so a test can also name a folder that does not
    // exist.
    QString folder(const char *name) const { return m_dir.filePath(QLatin1String(name)) + QLatin1Char('/'); }
    QTemporaryDir m_dir;
};

TEST_F(Provenance, ComesFromTheVerseFileOrFallsBackToTheFolderName)
{
    writeSmallCorpusFiles(folder("withAbout"), {2},
                          {{QStringLiteral("profile"), QStringLiteral("tanzil")},
                           {QStringLiteral("word_rule"), QStringLiteral("ascii-space")}});
    writeSmallCorpusFiles(folder("plain"), {2});
    const CorpusProvenance with = readCorpusProvenance(folder("withAbout"));
    EXPECT_EQ(with.profileName(), QStringLiteral("tanzil"));
    EXPECT_EQ(with.value(QStringLiteral("word_rule")), QStringLiteral("ascii-space"));
    EXPECT_EQ(with.value(QStringLiteral("absent")), QString());
    const CorpusProvenance without = readCorpusProvenance(folder("plain"));
    EXPECT_TRUE(without.about.empty());
    // The path ends in a slash, so the fallback must still find the last folder name before it.
    EXPECT_EQ(without.profileName(), QStringLiteral("plain"));
    EXPECT_EQ(readCorpusProvenance(folder("missing")).profileName(), QStringLiteral("missing"));
}

TEST_F(Provenance, FiguresComeFromTheLoadedTables)
{
    writeSmallCorpusFiles(folder("three"), {3});
    CorpusStore store;
    store.loadTables(folder("three"));
    const CorpusFigures figures = corpusFigures(store);
    EXPECT_EQ(figures.suras, 3);
    EXPECT_EQ(figures.verses, 6);
    EXPECT_EQ(figures.words, store.MotsCDS->recordCount());
    EXPECT_EQ(figures.distinctWords, store.DicMotsCDS->recordCount());
    // In this small corpus both letter figures equal the same record count.
    EXPECT_EQ(figures.lettersAsWritten, store.HarfTZCDS->recordCount());
    EXPECT_EQ(figures.letters28, store.HarfTZCDS->recordCount());

    // The published figures of a known profile, each beside the corpus's.
    const std::vector<PublishedFigure> tanzil = publishedFigures(QStringLiteral("tanzil"), store);
    // Guards the fixed indexes used below, the highest being 5.
    ASSERT_EQ(tanzil.size(), 8u);
    EXPECT_TRUE(tanzil[0].matches() == false && tanzil[0].published == 114 && tanzil[0].actual == 3);
    EXPECT_EQ(tanzil[4].published, 19); // letters of 1:1
    EXPECT_EQ(tanzil[4].actual, store.QuranCDS->integerAt(0, store.QuranCDS->fieldIndex(QStringLiteral("NBHARF"))));
    // Loaded tables without the sura give 0; the same entry gives -1 for the unloaded store below.
    EXPECT_EQ(tanzil[5].actual, 0) << "the small corpus has no sura 42";
    EXPECT_EQ(publishedFigures(QStringLiteral("madina"), store).size(), 3u);
    // The Uthmani text publishes its verses and its words split at spaces.
    const std::vector<PublishedFigure> uthmani = publishedFigures(QStringLiteral("uthmani"), store);
    ASSERT_EQ(uthmani.size(), 3u);
    EXPECT_EQ(uthmani[1].published, 6236);
    EXPECT_EQ(uthmani[1].actual, 6);
    EXPECT_EQ(uthmani[2].published, 77430);
    EXPECT_EQ(uthmani[2].actual, figures.words);
    // A profile name with no published figures gives an empty list, not an error.
    EXPECT_TRUE(publishedFigures(QStringLiteral("mine"), store).empty());

    // Tables that were never loaded give no figure.
    CorpusStore empty;
    EXPECT_EQ(corpusFigures(empty).words, -1);
    EXPECT_EQ(publishedFigures(QStringLiteral("tanzil"), empty)[5].actual, -1);
}

} // namespace
} // namespace velmora::test
