// The bundled profiles, counted by the library from their Quran.cds: under
// the defaults every verse and sura agrees with the tables the build wrote,
// and a few figures under other variants.

#include "counting/LetterRules.h"
#include "counting/VerseCounts.h"
#include "platform/table/TableFile.h"

#include <QDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace counting;

const char *const kFolders[] = {VELMORA_DAT_DIR, VELMORA_MADINA_DIR, VELMORA_IMLA_DIR, VELMORA_UTHMANI_DIR};

// The four bundled profiles, read once.
CountingProfiles &bundled()
{
    static CountingProfiles profiles = [] {
        CountingProfiles p;
        auto rules = std::make_shared<LetterRules>(bundledLetterRules());
        for (const char *folder : kFolders)
            p.add(readProfileText(QString::fromUtf8(folder)), rules);
        return p;
    }();
    return profiles;
}

QVariant cellOf(const TableContent &table, std::size_t row, const char *field)
{
    for (qsizetype f = 0; f < table.fields.size(); ++f) {
        if (table.fields[f].name == QLatin1String(field))
            return table.rows[row][std::size_t(f)];
    }
    ADD_FAILURE() << "no field " << field;
    return {};
}

class BundledProfile : public testing::TestWithParam<const char *>
{ };

TEST_P(BundledProfile, DefaultVariantAgreesWithTheBuiltTables)
{
    const QString folder = QString::fromUtf8(GetParam()) + QLatin1Char('/');
    const QString name = readTableAbout(folder + QStringLiteral("Quran.cds")).front().second;
    const auto counts = bundled().counts(name);
    ASSERT_EQ(counts->variant().toString(), name);

    const TableContent quran = readTableFile(folder + QStringLiteral("Quran.cds"));
    ASSERT_EQ(std::size_t(counts->rowCount()), quran.rows.size());
    for (std::size_t r = 0; r < quran.rows.size(); ++r) {
        const VerseKey key{cellOf(quran, r, "SORANO").toInt(), cellOf(quran, r, "AIANO").toInt()};
        const int row = counts->rowOf(key.sura, key.verse);
        ASSERT_EQ(row, int(r));
        ASSERT_EQ(counts->letters(row), cellOf(quran, r, "NBHARFTZ").toInt()) << key.sura << ":" << key.verse;
        ASSERT_EQ(counts->words(row), cellOf(quran, r, "NBKALIMATZ").toInt()) << key.sura << ":" << key.verse;
    }
    const TableContent perSura = readTableFile(folder + QStringLiteral("SoraHarf2.cds"));
    ASSERT_EQ(perSura.rows.size(), 114u);
    for (std::size_t r = 0; r < perSura.rows.size(); ++r) {
        const int sura = perSura.rows[r][0].toInt();
        for (int letter = 0; letter < kLetters; ++letter)
            ASSERT_EQ(counts->suraCount(sura, letter), perSura.rows[r][std::size_t(letter) + 1].toInt()) << sura;
    }
    // Under the defaults nothing is counted outside the 28 letters.
    for (int symbol = kLetters; symbol < counts->symbolCount(); ++symbol)
        EXPECT_EQ(counts->totalCount(symbol), 0);
}

INSTANTIATE_TEST_SUITE_P(Profiles, BundledProfile, testing::ValuesIn(kFolders));

int symbol(const char *letter)
{
    return bundledLetterRules().symbolOf(QString::fromUtf8(letter).toUcs4().first());
}

TEST(BundledVariants, FiguresUnderOtherVariants)
{
    struct Case
    {
        const char *variant;
        const char *letter;
        std::vector<int> suras;
        qint64 count;
    };
    const Case cases[] = {
        // the published ق figures hold under the defaults, and spelled
        // (قاف keeps one ق for each ق)
        {"tanzil", "ق", {42}, 57},
        {"tanzil", "ق", {50}, 57},
        {"tanzil+initials=spelled", "ق", {42}, 57},
        {"tanzil+initials=spelled", "ق", {50}, 57},
        // the basmala has one ب: 112 more under basmala=count
        {"tanzil+basmala=count", "ب", {}, 11491 + 112},
        {"tanzil", "ب", {}, 11491},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.variant);
        const auto counts = bundled().counts(QString::fromUtf8(c.variant));
        qint64 sum = 0;
        if (c.suras.empty()) {
            sum = counts->totalCount(symbol(c.letter));
        } else {
            for (int sura : c.suras)
                sum += counts->suraCount(sura, symbol(c.letter));
        }
        EXPECT_EQ(sum, c.count);
    }
    // The basmala adds 19 letters and 4 words to each of 112 suras.
    const auto plain = bundled().counts(QStringLiteral("tanzil"));
    const auto basmala = bundled().counts(QStringLiteral("tanzil+basmala=count"));
    EXPECT_EQ(basmala->totalLetters(), plain->totalLetters() + 112 * 19);
    EXPECT_EQ(basmala->totalWords(), plain->totalWords() + 112 * 4);
    EXPECT_EQ(basmala->rowCount(), plain->rowCount() + 112);
    // Keeping the hamza forms moves letters out of ا و ي, never changes the total.
    const auto keep = bundled().counts(QStringLiteral("madina+hamza=keep"));
    const auto madina = bundled().counts(QStringLiteral("madina"));
    EXPECT_EQ(keep->totalLetters(), madina->totalLetters());
    qint64 hamzaForms = 0;
    for (const char *form : {"أ", "إ", "آ", "ؤ", "ئ"})
        hamzaForms += keep->totalCount(symbol(form));
    EXPECT_GT(hamzaForms, 0);
    EXPECT_EQ(madina->totalCount(symbol("ا")) + madina->totalCount(symbol("و")) + madina->totalCount(symbol("ي")),
              keep->totalCount(symbol("ا")) + keep->totalCount(symbol("و")) + keep->totalCount(symbol("ي"))
                  + hamzaForms);
}

} // namespace
} // namespace velmora::test
