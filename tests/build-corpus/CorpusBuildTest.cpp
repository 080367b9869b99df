/*
 * Builds a small corpus of three suras in memory and checks the tables that come out against
 * numbers counted by hand. The sources go from the vendored texts through sourcesFor to
 * buildCorpus, once for the whole suite, and the tests then only read the result. Verses, letters,
 * suras, per-sura letter counts and words are checked table by table; the last test compares the
 * totals and runs the corpus's own check. Letters are counted in two ways, as written and in the
 * letter form, and several expected numbers turn on that difference.
 */
#include "BuildFixtures.h"
#include "CorpusChecks.h"
#include "platform/services/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace corpusbuild;
using testing::HasSubstr;

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The 13 verses below, from one of the vendored texts.
QList<QString> threeSuraVerses(const QList<SourceSura> &all)
{
    // The lists count from 0: indexes 0 and 111 are suras 1 and 112, and the last two are 78:26
    // and 93:1. That makes 7 + 4 + 2 = 13 verses, in the order threeSuras uses.
    return all.at(0).verses + all.at(111).verses + QList<QString>{all.at(77).verses.at(25), all.at(92).verses.at(0)};
}

// Three suras of the Tanzil text: al-Fatiha, al-Ikhlas as sura 2, and a
// sura 3 made of verses 78:26 and 93:1 (a standalone hamza, an alef
// maksura); the Madina text of the same verses shown beside them.
CorpusSources threeSuras()
{
    const QList<SourceSura> &all = vendoredSuras();
    SourceSura ikhlas = all.at(111);
    // The suras of these sources are numbered 1 to 3 without gaps, and sourcesFor works out the
    // page, revelation order and place from this number.
    ikhlas.number = 2;
    const SourceSura third{3, u("مختارات"), {all.at(77).verses.at(25), all.at(92).verses.at(0)}};
    CorpusSources sources = sourcesFor({all.at(0), ikhlas, third});
    // sourcesFor has filled both shown texts with the counted verses, so the Madina text must
    // replace its copy afterwards.
    sources.madinaVerses = threeSuraVerses(vendoredMadinaSuras());
    sources.about = {{QStringLiteral("profile"), QStringLiteral("test")}};
    return sources;
}

// The corpus is built once per suite and shared. The tests reach it through a const reference, so
// none can change it for the next.
class CorpusBuild : public testing::Test
{
protected:
    static void SetUpTestSuite() { s_corpus = new BuiltCorpus(buildCorpus(threeSuras(), vendoredRules())); }
    static void TearDownTestSuite() { delete s_corpus; }
    const BuiltCorpus &corpus() const { return *s_corpus; }

    static BuiltCorpus *s_corpus;
};
BuiltCorpus *CorpusBuild::s_corpus = nullptr;

TEST_F(CorpusBuild, VersesCountWordsAndLettersAsWrittenAndInTheLetterForm)
{
    const TableContent &quran = corpus().quran;
    ASSERT_EQ(quran.rows.size(), 13u);
    // Rows count from 0 and LINENO from 1. The plain counts are for the text as written, those
    // ending in TZ for the letter form.
    struct Row
    {
        std::size_t row;
        int line, sura, verse, words, letters, wordsTZ, lettersTZ;
        const char *text;
    };
    const Row rows[] = {
        {0, 1, 1, 1, 4, 19, 4, 19, "بسم الله الرحمن الرحيم"},
        {6, 7, 1, 7, 9, 44, 9, 44, "صراط الذين أنعمت عليهم غير المغضوب عليهم ولا الضالين"},
        {10, 11, 2, 4, 5, 15, 5, 15, "ولم يكن له كفوا أحد"},
        {11, 12, 3, 1, 2, 9, 2, 8, "جزاء وفاقا"}, // the hamza is written, not counted in the letter form
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(cell(quran, r.row, "LINENO").toInt(), r.line);
        EXPECT_EQ(cell(quran, r.row, "SORANO").toInt(), r.sura);
        EXPECT_EQ(cell(quran, r.row, "AIANO").toInt(), r.verse);
        EXPECT_EQ(cell(quran, r.row, "NBKALIMA").toInt(), r.words);
        EXPECT_EQ(cell(quran, r.row, "NBHARF").toInt(), r.letters);
        EXPECT_EQ(cell(quran, r.row, "NBKALIMATZ").toInt(), r.wordsTZ);
        EXPECT_EQ(cell(quran, r.row, "NBHARFTZ").toInt(), r.lettersTZ);
        EXPECT_EQ(cell(quran, r.row, "AIATANZIL").toString(), u(r.text));
    }
    // Both texts are kept exactly as their sources give them.
    const QList<QString> tanzil = threeSuraVerses(vendoredSuras());
    const QList<QString> madina = threeSuraVerses(vendoredMadinaSuras());
    // Every verse of both texts is compared with its source, which shows that counting in the
    // letter form doesn't alter the stored text.
    for (std::size_t r = 0; r < quran.rows.size(); ++r) {
        EXPECT_EQ(cell(quran, r, "AIATANZIL").toString(), tanzil.at(qsizetype(r)));
        EXPECT_EQ(cell(quran, r, "AIAMADINA").toString(), madina.at(qsizetype(r)));
    }
    EXPECT_NE(madina.at(6), tanzil.at(6)); // the Madina text keeps its vowel signs
}

TEST_F(CorpusBuild, KeepsTheAboutOfItsSources)
{
    ASSERT_EQ(corpus().about.size(), 1u);
    EXPECT_EQ(corpus().about[0].second, QStringLiteral("test"));
}

TEST_F(CorpusBuild, LetterRowsGivePositionsAbjadValuesAndOpeners)
{
    const TableContent &harf = corpus().harfTZ;
    // The letters of sura 1, sura 2 and the two verses of sura 3, 204 in all.
    ASSERT_EQ(harf.rows.size(), 143u + 47u + 8u + 6u);
    // phs, pha and phm are the letter's position in its sura, its verse and its word, each from 1.
    // word runs through the whole corpus, while wordInVerse starts again at each verse: row 189 is
    // in word 44 overall, the fifth of its verse. opener belongs to the letter and not to its
    // place: the heh that ends a word has 1, the beh that begins the corpus has 0.
    struct Row
    {
        std::size_t row;
        const char *letter;
        int numHarf, sura, verse, line, word, phs, pha, phm, abjad, wordInVerse, opener;
    };
    const Row rows[] = {
        {0, "ب", 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, 0},       // 1:1 بسم
        {6, "ه", 26, 1, 1, 1, 2, 7, 7, 4, 5, 2, 1},      // last letter of الله
        {18, "م", 24, 1, 1, 1, 4, 19, 19, 6, 40, 4, 1},  // last letter of 1:1
        {19, "ا", 1, 1, 2, 2, 5, 20, 1, 1, 1, 1, 1},     // 1:2 starts a verse and a word
        {143, "ق", 21, 2, 1, 8, 30, 1, 1, 1, 100, 1, 1}, // sura 2 starts afresh
        {189, "د", 8, 2, 4, 11, 44, 47, 15, 3, 4, 5, 0}, // last letter of sura 2
        {192, "ا", 1, 3, 1, 12, 45, 3, 3, 3, 1, 1, 1},   // جزا: the hamza left no row
        {193, "و", 27, 3, 1, 12, 46, 4, 4, 1, 6, 2, 0},
        {203, "ي", 28, 3, 2, 13, 47, 14, 6, 6, 10, 1, 1}, // alef maksura counted as yeh
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.row);
        const QString letter = u(r.letter);
        // NUM and PHQ both run on through all suras, so they equal the row plus one even where PHS
        // starts again, as at row 143.
        EXPECT_EQ(cell(harf, r.row, "NUM").toInt(), int(r.row + 1));
        EXPECT_EQ(cell(harf, r.row, "PHQ").toInt(), int(r.row + 1));
        EXPECT_EQ(cell(harf, r.row, "HARF").toString(), letter);
        // cHarf is the letter's UTF-16 code, which is the whole character for these letters.
        EXPECT_EQ(cell(harf, r.row, "cHarf").toInt(), int(letter[0].unicode()));
        EXPECT_EQ(cell(harf, r.row, "NumHarf").toInt(), r.numHarf);
        EXPECT_EQ(cell(harf, r.row, "SORANO").toInt(), r.sura);
        EXPECT_EQ(cell(harf, r.row, "AIANO").toInt(), r.verse);
        EXPECT_EQ(cell(harf, r.row, "LINENO").toInt(), r.line);
        EXPECT_EQ(cell(harf, r.row, "MOTNO").toInt(), r.word);
        EXPECT_EQ(cell(harf, r.row, "PHS").toInt(), r.phs);
        EXPECT_EQ(cell(harf, r.row, "PHA").toInt(), r.pha);
        EXPECT_EQ(cell(harf, r.row, "PHM").toInt(), r.phm);
        EXPECT_EQ(cell(harf, r.row, "H10").toInt(), r.abjad);
        EXPECT_EQ(cell(harf, r.row, "H21").toInt(), r.wordInVerse);
        EXPECT_EQ(cell(harf, r.row, "H14").toInt(), r.opener);
    }
    // The file keeps the field order of the letter view.
    QStringList names;
    // Field order matters beyond the view: the totals test below reads NumHarf by its position, as
    // row[1].
    for (const FieldDef &field : harf.fields)
        names.append(field.name);
    EXPECT_EQ(names.join(QLatin1Char(' ')),
              u("NUM NumHarf SORANO AIANO MOTNO LINENO HARF cHarf PHQ PHS PHA PHM H10 H21 H14"));
}

TEST_F(CorpusBuild, SurasCarryTheirFactsAndCounts)
{
    const TableContent &sora = corpus().sora;
    ASSERT_EQ(sora.rows.size(), 3u);
    struct Row
    {
        const char *name;
        int page, revelation, verses, words, letters;
        const char *place;
    };
    // Page, revelation order and place come from the rule in sourcesFor, not from the real facts.
    // That is why al-Ikhlas, the even sura 2, has the sign for Medinan here, while the bundled
    // corpus gives it as Meccan.
    const Row rows[] = {
        {"الفاتحة", 1, 3, 7, 29, 143, "ك"}, {"الإخلاص", 3, 2, 4, 15, 47, "د"}, {"مختارات", 5, 1, 2, 3, 14, "ك"}};
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(cell(sora, s, "SoraNo").toInt(), int(s + 1));
        EXPECT_EQ(cell(sora, s, "Name").toString(), u(rows[s].name));
        EXPECT_EQ(cell(sora, s, "PageMushaf").toInt(), rows[s].page);
        EXPECT_EQ(cell(sora, s, "LieuNouzoul").toString(), u(rows[s].place));
        EXPECT_EQ(cell(sora, s, "OrdreNouzoul").toInt(), rows[s].revelation);
        EXPECT_EQ(cell(sora, s, "OrdreMushaf").toInt(), int(s + 1));
        EXPECT_EQ(cell(sora, s, "AiaCount").toInt(), rows[s].verses);
        EXPECT_EQ(cell(sora, s, "KalimaCount").toInt(), rows[s].words);
        EXPECT_EQ(cell(sora, s, "HarfCount").toInt(), rows[s].letters);
    }
}

TEST_F(CorpusBuild, PerSuraLetterRowsComeInTheLetterOrderWithZeros)
{
    const TableContent &soraHarf = corpus().soraHarf;
    const TableContent &soraHarf2 = corpus().soraHarf2;
    ASSERT_EQ(soraHarf.rows.size(), 3u * 28u);
    ASSERT_EQ(soraHarf2.rows.size(), 3u);
    // Written out in full, so that the test doesn't borrow the order it is checking.
    const QString order = u("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    for (std::size_t r = 0; r < soraHarf.rows.size(); ++r) {
        EXPECT_EQ(cell(soraHarf, r, "NUM").toInt(), int(r + 1));
        EXPECT_EQ(cell(soraHarf, r, "SORANO").toInt(), int(r / 28 + 1));
        EXPECT_EQ(cell(soraHarf, r, "HARF").toString(), QString(order[qsizetype(r % 28)]));
        // soraHarf has one row per sura and letter; soraHarf2 has one row per sura, with the
        // letters from column 1 on. Row 50 of the first, lam in sura 2, is therefore row 50 / 28 =
        // 1, column 50 % 28 + 1 = 23 of the second.
        EXPECT_EQ(soraHarf2.rows[r / 28][r % 28 + 1].toInt(), cell(soraHarf, r, "NBREOCC").toInt());
    }
    // al-Ikhlas: twelve lams, one sad, no beh.
    EXPECT_EQ(cell(soraHarf, 28 + 22, "NBREOCC").toInt(), 12);
    // The second number is the letter's index in the order above, from 0: 13 is sad, 22 lam and 1
    // beh.
    EXPECT_EQ(cell(soraHarf, 28 + 13, "NBREOCC").toInt(), 1);
    EXPECT_EQ(cell(soraHarf, 28 + 1, "NBREOCC").toInt(), 0);
    EXPECT_EQ(cell(soraHarf2, 1, "A00").toInt(), 2);
}

TEST_F(CorpusBuild, WordsAndDistinctWordsInOrderOfFirstOccurrence)
{
    const TableContent &mots = corpus().mots;
    const TableContent &dic = corpus().dicMots;
    ASSERT_EQ(mots.rows.size(), 29u + 15u + 3u);
    EXPECT_EQ(cell(mots, 0, "MOT").toString(), u("بسم"));
    EXPECT_EQ(cell(mots, 29, "MOT").toString(), u("قل"));
    EXPECT_EQ(cell(mots, 29, "NUM").toInt(), 30);
    EXPECT_EQ(cell(mots, 29, "LINENO").toInt(), 8);
    EXPECT_EQ(cell(mots, 29, "SORANO").toInt(), 2);
    EXPECT_EQ(cell(mots, 29, "AIANO").toInt(), 1);
    EXPECT_EQ(cell(mots, 29, "NBHARF").toInt(), 2);

    // A num of 0 means that the word's place isn't checked.
    struct Word
    {
        const char *word;
        int num, letters, occurrences;
    };
    // الله occurs three times, in 1:1 and in the first two verses of al-Ikhlas; the لله of 1:2 is
    // a different word. احد is looked up without its hamza because the words are kept in the
    // letter form.
    const Word words[] = {
        {"بسم", 1, 3, 1}, {"الله", 2, 4, 3}, {"الرحمن", 3, 6, 2}, {"عليهم", 0, 5, 2}, {"احد", 0, 3, 2}};
    for (const Word &w : words) {
        SCOPED_TRACE(w.word);
        // The row count serves as "not found", which the assertion after the loop catches before
        // the index is used.
        std::size_t found = dic.rows.size();
        for (std::size_t r = 0; r < dic.rows.size(); ++r) {
            if (cell(dic, r, "MOT").toString() == u(w.word))
                found = r;
        }
        ASSERT_LT(found, dic.rows.size());
        if (w.num != 0) {
            EXPECT_EQ(cell(dic, found, "NUM").toInt(), w.num);
        }
        EXPECT_EQ(cell(dic, found, "NBHARF").toInt(), w.letters);
        EXPECT_EQ(cell(dic, found, "NBOCC").toInt(), w.occurrences);
    }
    // The word fields are as wide as the longest word, المستقيم.
    EXPECT_EQ(dic.fields[1].size, 8);
    // Sizes are read by position: the word is field 1 of the distinct words but field 4 of the
    // running words.
    EXPECT_EQ(mots.fields[4].size, 8);
}

TEST_F(CorpusBuild, TotalsAndSelfChecksAgree)
{
    const CorpusTotals &t = corpus().totals;
    EXPECT_EQ(t.suras, 3);
    EXPECT_EQ(t.verses, 13);
    EXPECT_EQ(t.words, 47);
    EXPECT_EQ(t.letters, 204);
    EXPECT_EQ(t.wordsAsWritten, 47);
    EXPECT_EQ(t.lettersAsWritten, 205); // the hamza of جزاء is written
    // letterCounts is indexed from 0 and NumHarf from 1, so index 22 and number 23 are both lam.
    // The letter rows are counted again here as an independent check.
    EXPECT_EQ(t.letterCounts[22],
              int(std::count_if(corpus().harfTZ.rows.begin(), corpus().harfTZ.rows.end(),
                                [](const auto &row) { return row[1].toInt() == 23; })));
    // The last argument is the number of suras to expect. It is 3 here, while the tool's own run
    // insists on 114 and would reject this corpus.
    EXPECT_NO_THROW(checkCorpus(corpus(), threeSuras().facts, vendoredRules(), 3));
}

} // namespace
} // namespace velmora::test
