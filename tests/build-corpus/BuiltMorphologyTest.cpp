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

    static MorphologyFile read(const char *folder)
    {
        const QDir dir{QString::fromUtf8(folder)};
        return {readTableFile(dir.filePath(QStringLiteral("Morphology.cds"))),
                readTableAbout(dir.filePath(QStringLiteral("Morphology.cds"))),
                readTableFile(dir.filePath(QStringLiteral("MotsTZ.cds")))};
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
    const MorphologyFile file = MorphologyFile::read(VELMORA_UTHMANI_DIR);
    QStringList names;
    for (const FieldDef &field : file.table.fields)
        names.append(field.name);
    QStringList expected;
    for (const FieldDef &field : morphologyFields())
        expected.append(field.name);
    EXPECT_EQ(names, expected);

    EXPECT_EQ(file.table.rows.size(), 128220U) << "the segment over two words in 37:130 gives two rows";
    EXPECT_EQ(file.segments(), 128219);

    // Every word of MotsTZ has rows, and its segments in the 28-letter form
    // write it.
    const counting::LetterRules rules = counting::readLetterRules(sourceDataDir()
                                                                  + QStringLiteral("/letter-rules.tsv"));
    std::map<std::tuple<int, int, int>, QString> written;
    for (std::size_t r = 0; r < file.table.rows.size(); ++r)
        written[{cell(file.table, r, "SORANO").toInt(), cell(file.table, r, "AIANO").toInt(),
                 cell(file.table, r, "WORDNO").toInt()}] += file.text(r, "SEGMENT");
    ASSERT_EQ(file.words.rows.size(), 77430U);
    EXPECT_EQ(written.size(), 77430U);
    int wordNo = 0;
    std::pair<int, int> verse;
    int differing = 0;
    for (std::size_t w = 0; w < file.words.rows.size(); ++w) {
        const std::pair<int, int> at{cell(file.words, w, "SORANO").toInt(), cell(file.words, w, "AIANO").toInt()};
        wordNo = at == verse ? wordNo + 1 : 1;
        verse = at;
        QString letters;
        char32_t bad = 0;
        ASSERT_TRUE(counting::letterForm(counting::verseText(written[{at.first, at.second, wordNo}], rules), rules,
                                         counting::SwitchValues(), &letters, &bad));
        if (letters != cell(file.words, w, "MOT").toString())
            ++differing;
    }
    EXPECT_EQ(differing, 0);

    EXPECT_EQ(file.aboutValue("morphology_words"), QStringLiteral("77430"));
    EXPECT_EQ(file.aboutValue("morphology_aligned_share"), QStringLiteral("100.00 %"));
    EXPECT_TRUE(file.aboutValue("morphology").contains(QStringLiteral("Quranic Arabic Corpus 0.4")));
    EXPECT_EQ(file.aboutValue("profile"), QStringLiteral("uthmani"));
}

TEST(BuiltMorphology, UthmaniCountsLemmasAndRootsAsTheCorpusDoes)
{
    const MorphologyFile file = MorphologyFile::read(VELMORA_UTHMANI_DIR);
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

} // namespace
} // namespace velmora::test
