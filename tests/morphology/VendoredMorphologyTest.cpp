/*
 * Checks the morphology rows built from the vendored corpus against the Uthmani text and against
 * known totals. The fixture loads the corpus, reads the verses from XML and joins both into rows
 * once for the whole suite, and the tests then only read these shared results. The rows must
 * follow the text's order, since one test walks rows and words side by side. One segment covers
 * two words and therefore has two rows, which is why occurrences are counted by first parts.
 */
#include "morphology/MorphologyRows.h"
#include "morphology/Transliteration.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <tuple>

namespace velmora::test {
namespace {

// The verses of the Uthmani text the corpus annotates, split at spaces.
std::vector<VerseWords> readUthmaniText()
{
    QFile file(QStringLiteral(VELMORA_UTHMANI_XML));
    // An unreadable file gives an empty text instead of an exception; the check for 6236 verses
    // then fails.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<VerseWords> verses;
    QXmlStreamReader xml(&file);
    int sura = 0;
    // readNextStartElement also returns false at an end tag, so that alone must not stop the loop.
    // Going on until atEnd lets the reader leave one sura and enter the next; a parse error ends
    // the loop too.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        // Skips the stops at end tags, where there are no attributes to read.
        if (!xml.isStartElement())
            continue;
        // A sura's number stands on its own element and is kept for the verses nested in it, which
        // carry just their own number.
        if (xml.name() == u"sura")
            sura = xml.attributes().value(QLatin1String("index")).toInt();
        else if (xml.name() == u"aya")
            verses.push_back(
                {sura, xml.attributes().value(QLatin1String("index")).toInt(),
                 xml.attributes().value(QLatin1String("text")).toString().split(u' ', Qt::SkipEmptyParts)});
    }
    return verses;
}

class VendoredMorphology : public testing::Test
{
protected:
    // Runs once before the suite's first test. The rows are built last because readMorphology
    // needs both the corpus and the text.
    static void SetUpTestSuite()
    {
        corpus = std::make_unique<TextFabric>(QStringLiteral(VELMORA_MORPHOLOGY_DIR));
        text = readUthmaniText();
        rows = readMorphology(*corpus, text);
    }
    // Static members outlive the tests, so the large tables are released here and not at program
    // exit.
    static void TearDownTestSuite()
    {
        rows = {};
        text = {};
        corpus.reset();
    }

    // Segments (not their parts) for which `keep` holds.
    static int count(const std::function<bool(const MorphologySegment &)> &keep)
    {
        // A segment spread over two words has a row with part 1 and a row with part 2. Taking part
        // 1 counts it once: 128220 rows give 128219 segments.
        return int(std::count_if(rows.begin(), rows.end(),
                                 [&](const MorphologySegment &row) { return row.part == 1 && keep(row); }));
    }

    static inline std::unique_ptr<TextFabric> corpus;
    static inline std::vector<VerseWords> text;
    static inline std::vector<MorphologySegment> rows;
};

const QString kYawm = QString::fromUtf16(u"\u064A\u064E\u0648\u0652\u0645");                             // يَوْم
const QString kYawmaidh = QString::fromUtf16(u"\u064A\u064E\u0648\u0652\u0645\u064E\u0626\u0650\u0630"); // يَوْمَئِذ
const QString kAllah = QString::fromUtf16(u"\u0671\u0644\u0644\u0651\u064E\u0647");                      // ٱللّه
const QString kShahr = QString::fromUtf16(u"\u0634\u064E\u0647\u0652\u0631");                            // شَهْر
const QString kRootYwm = QString::fromUtf16(u"\u064A\u0648\u0645");                                      // ي و م

TEST_F(VendoredMorphology, HoldsTheCorpusNodesAndTheTextsWords)
{
    EXPECT_EQ(corpus->slotCount(), 128219);
    EXPECT_EQ(corpus->nodes(QStringLiteral("group")).count(), 77429);
    EXPECT_EQ(corpus->nodes(QStringLiteral("aya")).count(), 6236);
    EXPECT_EQ(corpus->nodes(QStringLiteral("sura")).count(), 114);
    ASSERT_EQ(text.size(), 6236U);
    qsizetype words = 0;
    for (const VerseWords &verse : text)
        words += verse.words.size();
    // One more than the 77429 groups of the corpus, because the last group of 37:130 is two words
    // in the text.
    EXPECT_EQ(words, 77430);
}

TEST_F(VendoredMorphology, GivesEverySegmentAndEveryWordOfTheTextARow)
{
    EXPECT_EQ(count([](const MorphologySegment &) { return true; }), 128219);
    EXPECT_EQ(rows.size(), 128220U) << "the one segment over two words in 37:130 gives two rows";
    // Sets drop the repeats from words of several segments, so their sizes are the numbers of
    // distinct verses and words that have a row.
    QSet<QPair<int, int>> verses;
    std::set<std::tuple<int, int, int>> words;
    for (const MorphologySegment &row : rows) {
        verses.insert({row.sura, row.verse});
        words.insert({row.sura, row.verse, row.word});
    }
    EXPECT_EQ(verses.size(), 6236);
    EXPECT_EQ(words.size(), 77430U);
    // Each word's segments, put together, write the word as the text does.
    std::size_t at = 0;
    // One index moves through the rows while the loops move through the text. A missing, extra or
    // misplaced row makes a word come out wrong or leaves the index short of the end.
    for (const VerseWords &verse : text)
        for (qsizetype w = 0; w < verse.words.size(); ++w) {
            QString written;
            while (at < rows.size() && rows[at].sura == verse.sura && rows[at].verse == verse.verse
                   && rows[at].word == w + 1)
                written += rows[at++].text;
            ASSERT_EQ(written, verse.words[w]) << verse.sura << ":" << verse.verse << " word " << w + 1;
        }
    EXPECT_EQ(at, rows.size());
}

TEST_F(VendoredMorphology, SplitsTheGroupOf37_130BetweenItsTwoWords)
{
    std::vector<MorphologySegment> verse;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(verse),
                 [](const MorphologySegment &row) { return row.sura == 37 && row.verse == 130; });
    // سَلَٰمٌ عَلَىٰٓ إِلْ يَاسِينَ: the corpus's last group is one segment.
    ASSERT_EQ(verse.size(), 4U);
    EXPECT_EQ(verse[2].word, 3);
    EXPECT_EQ(verse[3].word, 4);
    // Both rows come from the same corpus node, which shows that it was divided and not counted as
    // two segments.
    EXPECT_EQ(verse[2].node, verse[3].node);
    EXPECT_EQ(verse[2].text, QStringLiteral("إِلْ"));
    EXPECT_EQ(verse[3].text, QStringLiteral("يَاسِينَ"));
    EXPECT_EQ(verse[2].lemmaTr, QStringLiteral("<iloyaAs"));
    EXPECT_EQ(verse[2].part, 1);
    EXPECT_EQ(verse[3].part, 2);
    // The second part keeps the segment number 1, although it is the row of another word.
    EXPECT_EQ(verse[3].segment, 1);
}

TEST_F(VendoredMorphology, TheTransliterationWritesTheCorpusOwnArabicText)
{
    // The corpus gives each segment in both scripts: the table must turn one
    // into the other for all of them.
    const std::vector<QString> ascii = corpus->feature(QStringLiteral("ascii"));
    const std::vector<QString> arabic = corpus->feature(QStringLiteral("unicode"));
    int differing = 0;
    // Slots are numbered from 1 and the feature lists are indexed by that number, so entry 0 is
    // passed over.
    for (int node = 1; node <= corpus->slotCount(); ++node)
        if (arabicFromTransliteration(ascii[std::size_t(node)]) != arabic[std::size_t(node)])
            ++differing;
    EXPECT_EQ(differing, 0);
    for (const MorphologySegment &row : rows) {
        // The transliterated lemma may end in a homonym number that its Arabic form lacks, so the
        // number is split off before comparing.
        ASSERT_EQ(transliterationFromArabic(row.lemma), splitLemma(row.lemmaTr).letters);
        ASSERT_EQ(transliterationFromArabic(row.root), row.rootTr);
    }
}

TEST_F(VendoredMorphology, CountsLemmasAndRootsAsTheCorpusDoes)
{
    // Counts the segments with this lemma, or with singularOnly just those marked singular: 405
    // against 375 for the same lemma below.
    auto lemma = [](const QString &name, bool singularOnly = false) {
        return count([&](const MorphologySegment &row) {
            return row.lemma == name && (!singularOnly || row.number == GrammaticalNumber::Singular);
        });
    };
    EXPECT_EQ(lemma(kAllah), 2699);
    EXPECT_EQ(lemma(kYawm), 405);
    EXPECT_EQ(lemma(kYawm, true), 375) << "297 as a noun and 78 as an adverb of time";
    EXPECT_EQ(lemma(kYawmaidh), 70);
    EXPECT_EQ(count([](const MorphologySegment &row) { return row.root == kRootYwm; }), 405);
    EXPECT_EQ(lemma(kShahr, true), 12);
    EXPECT_EQ(lemma(kShahr), 21);
    EXPECT_EQ(
        count([](const MorphologySegment &row) { return row.lemma == kYawm && row.number == GrammaticalNumber::Dual; }),
        3);
}

} // namespace
} // namespace velmora::test
