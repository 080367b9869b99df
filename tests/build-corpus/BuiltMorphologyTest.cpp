// The morphology tables that the build put into each profile folder, read
// back from the files: their fields, the words that took the morphology, and
// the figures of the corpus's own concordance.

#include "BuildFixtures.h"
#include "counting/TextForms.h"
#include "morphology/MorphologyTable.h"
#include "platform/table/TableFile.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

namespace velmora::test {
namespace {

const QString kAllah = QString::fromUtf16(u"\u0671\u0644\u0644\u0651\u064E\u0647");                      // ٱللَّه
const QString kYawm = QString::fromUtf16(u"\u064A\u064E\u0648\u0652\u0645");                             // يَوْم
const QString kYawmaidh = QString::fromUtf16(u"\u064A\u064E\u0648\u0652\u0645\u064E\u0626\u0650\u0630"); // يَوْمَئِذ
const QString kShahr = QString::fromUtf16(u"\u0634\u064E\u0647\u0652\u0631");                            // شَهْر
const QString kRootYwm = QString::fromUtf16(u"\u064A\u0648\u0645");                                      // يوم

struct MorphologyFile
{
    TableContent table;
    TableAbout about;
    TableContent words; // MotsTZ.cds of the same folder

    // Read once per folder for all the tests.
    static const MorphologyFile &read(const char *folder)
    {
        static std::map<std::string, MorphologyFile> files;
        auto found = files.find(folder);
        if (found == files.end()) {
            const QDir dir{QString::fromUtf8(folder)};
            found = files
                        .emplace(folder,
                                 MorphologyFile{readTableFile(dir.filePath(QStringLiteral("Morphology.cds"))),
                                                readTableAbout(dir.filePath(QStringLiteral("Morphology.cds"))),
                                                readTableFile(dir.filePath(QStringLiteral("MotsTZ.cds")))})
                        .first;
        }
        return found->second;
    }

    QString text(std::size_t row, const char *field) const { return cell(table, row, field).toString(); }

    // Rows with PARTNO 1 (one a segment) for which `keep` holds.
    int segments(const std::function<bool(std::size_t)> &keep = {}) const
    {
        int count = 0;
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            if (cell(table, r, "PARTNO").toInt() == 1 && (!keep || keep(r)))
                ++count;
        return count;
    }
    int lemma(const QString &name, const char *number = nullptr) const
    {
        return segments([&](std::size_t r) {
            return text(r, "LEMMA") == name && (number == nullptr || text(r, "NUMBER") == QLatin1String(number));
        });
    }
    // The words of MotsTZ whose segments, put together in the 28-letter
    // form, write them exactly (the rest are spelled otherwise than the
    // Uthmani text the corpus annotates).
    int wordsWritten() const
    {
        const counting::LetterRules &rules = counting::bundledLetterRules();
        std::map<std::tuple<int, int, int>, QString> written;
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            written[{cell(table, r, "SORANO").toInt(), cell(table, r, "AIANO").toInt(),
                     cell(table, r, "WORDNO").toInt()}] += text(r, "SEGMENT");
        int wordNo = 0;
        std::pair<int, int> verse;
        int same = 0;
        for (std::size_t w = 0; w < words.rows.size(); ++w) {
            const std::pair<int, int> at{cell(words, w, "SORANO").toInt(), cell(words, w, "AIANO").toInt()};
            wordNo = at == verse ? wordNo + 1 : 1;
            verse = at;
            QString letters;
            char32_t bad = 0;
            if (counting::letterForm(counting::verseText(written[{at.first, at.second, wordNo}], rules), rules,
                                     counting::SwitchValues(), &letters, &bad)
                && letters == cell(words, w, "MOT").toString())
                ++same;
        }
        return same;
    }
    QString aboutValue(const char *key) const
    {
        for (const auto &[k, v] : about)
            if (k == QLatin1String(key))
                return v;
        return {};
    }
};

TEST(BuiltMorphology, UthmaniHoldsEverySegmentOnTheTextsOwnWords)
{
    const MorphologyFile &file = MorphologyFile::read(VELMORA_UTHMANI_DIR);
    QStringList names;
    for (const FieldDef &field : file.table.fields)
        names.append(field.name);
    QStringList expected;
    for (const FieldDef &field : morphologyFields())
        expected.append(field.name);
    EXPECT_EQ(names, expected);

    EXPECT_EQ(file.table.rows.size(), 128220U) << "the segment over two words in 37:130 gives two rows";
    EXPECT_EQ(file.segments(), 128219);

    EXPECT_TRUE(file.aboutValue("morphology").contains(QStringLiteral("Quranic Arabic Corpus 0.4")));
}

// What the build measured on each profile: every word of MotsTZ takes rows
// and every segment of the corpus lands in a word, so the lemma and root
// figures are the corpus's own on all four texts.
struct ProfileFigures
{
    const char *folder;
    const char *name;
    std::size_t words; // rows of MotsTZ
    int aligned;       // of them with rows
    const char *share;
    std::size_t rows; // segments and parts of segments
    int written;      // words that their segments write exactly in the 28-letter form

    friend void PrintTo(const ProfileFigures &figures, std::ostream *out) { *out << figures.name; }
};

const ProfileFigures kProfiles[] = {
    {VELMORA_UTHMANI_DIR, "uthmani", 77430, 77430, "100.00 %", 128220, 77430},
    {VELMORA_MADINA_DIR, "madina", 77430, 77430, "100.00 %", 128220, 77428},
    // Seven segments are cut between two words (لكيلا as لكي لا, يابس as
    // يا بس), and 37:130 is three words.
    {VELMORA_IMLA_DIR, "imla", 77781, 77781, "100.00 %", 128228, 71580},
    {VELMORA_DAT_DIR, "tanzil", 77800, 77800, "100.00 %", 128220, 70875},
};

class BuiltProfileMorphology : public testing::TestWithParam<ProfileFigures>
{ };

TEST_P(BuiltProfileMorphology, CoversTheProfilesWordsAsMeasured)
{
    const ProfileFigures &p = GetParam();
    const MorphologyFile &file = MorphologyFile::read(p.folder);
    EXPECT_EQ(file.words.rows.size(), p.words);
    EXPECT_EQ(file.table.rows.size(), p.rows);
    EXPECT_EQ(file.segments(), 128219);
    // The words with rows, each numbered within the words MotsTZ lists for
    // its verse.
    QHash<QPair<int, int>, int> wordsPerVerse;
    for (std::size_t w = 0; w < file.words.rows.size(); ++w)
        ++wordsPerVerse[{cell(file.words, w, "SORANO").toInt(), cell(file.words, w, "AIANO").toInt()}];
    QSet<QString> words;
    for (std::size_t r = 0; r < file.table.rows.size(); ++r) {
        const int sura = cell(file.table, r, "SORANO").toInt();
        const int verse = cell(file.table, r, "AIANO").toInt();
        const int word = cell(file.table, r, "WORDNO").toInt();
        ASSERT_TRUE(word >= 1 && word <= wordsPerVerse.value({sura, verse})) << sura << ":" << verse << " " << word;
        words.insert(QStringLiteral("%1:%2:%3").arg(sura).arg(verse).arg(word));
    }
    EXPECT_EQ(words.size(), p.aligned);
    EXPECT_EQ(file.wordsWritten(), p.written);
    EXPECT_EQ(file.aboutValue("profile"), QLatin1String(p.name));
    EXPECT_EQ(file.aboutValue("morphology_words"), QString::number(p.words));
    EXPECT_EQ(file.aboutValue("morphology_aligned_words"), QString::number(p.aligned));
    EXPECT_EQ(file.aboutValue("morphology_aligned_share"), QLatin1String(p.share));
}

TEST_P(BuiltProfileMorphology, CountsLemmasAndRootsAsTheCorpusDoes)
{
    const MorphologyFile &file = MorphologyFile::read(GetParam().folder);
    EXPECT_EQ(file.segments([&](std::size_t r) {
        return file.text(r, "LEMMA") == kAllah && file.text(r, "ROLE") == QLatin1String("stem");
    }),
              2699);
    EXPECT_EQ(file.lemma(kYawm), 405);
    EXPECT_EQ(file.lemma(kYawm, "singular"), 375);
    EXPECT_EQ(file.lemma(kYawm, "dual"), 3);
    EXPECT_EQ(file.lemma(kYawm, "plural"), 27);
    EXPECT_EQ(file.lemma(kYawmaidh), 70);
    EXPECT_EQ(file.segments([&](std::size_t r) { return file.text(r, "ROOT") == kRootYwm; }), 405);
    EXPECT_EQ(file.lemma(kShahr), 21);
    EXPECT_EQ(file.lemma(kShahr, "singular"), 12);
}

INSTANTIATE_TEST_SUITE_P(Profiles, BuiltProfileMorphology, testing::ValuesIn(kProfiles),
                         [](const testing::TestParamInfo<ProfileFigures> &param) { return param.param.name; });

} // namespace
} // namespace velmora::test
