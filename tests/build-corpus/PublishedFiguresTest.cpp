// The figures published for the bundled texts, checked on the table files
// that the build put beside the program: the default profile (Tanzil
// simple-clean 1.1) in Data/Dat and the madina, imla and uthmani profiles
// in Data/Profiles.

#include "BuildFixtures.h"
#include "ProfileSources.h"
#include "corpus/CorpusStore.h"
#include "platform/table/TableFile.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <string_view>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using corpusbuild::SuraFact;

struct Profile
{
    const char *folder;
    const char *name;
    const char *countedText;  // its path in data/source
    qint64 words;             // NBKALIMA summed, and rows of MotsTZ
    qint64 lettersAsWritten;  // NBHARF summed
    const char *countedField; // the field of Quran.cds holding the counted text as given
};

const Profile kProfiles[] = {
    // 77,797 is published for Tanzil 1.0.2; version 1.1 respaced three verses.
    {VELMORA_DAT_DIR, "tanzil", "json/quran-text-tanzil-simple-clean.json", 77800, 330709, "AIATANZIL"},
    {VELMORA_MADINA_DIR, "madina", "json/quran-text-hafs.json", 77430, 325387, "AIAMADINA"},
    // The modern spelling: pinned as first built (328,892 in the 28-letter form).
    {VELMORA_IMLA_DIR, "imla", "json/quran-text-imla.json", 77781, 331604, "AIAIMLA"},
    // Tanzil's Uthmani text publishes 77,430 words split at spaces; its
    // letters are pinned as first built (322,606 in the 28-letter form).
    {VELMORA_UTHMANI_DIR, "uthmani", "tanzil-uthmani-1.0.2/quran-uthmani.xml", 77430, 325665, "AIAUTHMANI"},
};

class BuiltProfile : public testing::TestWithParam<Profile>
{
protected:
    QString file(const char *name) const
    {
        return QDir(QLatin1String(GetParam().folder)).filePath(QLatin1String(name));
    }
};

// Adds in 64 bits. A cell that does not convert to a number counts as 0, so it shows up only as a
// sum that is too low.
qint64 columnSum(const TableContent &table, const char *field)
{
    qint64 sum = 0;
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        sum += cell(table, r, field).toLongLong();
    return sum;
}

TEST_P(BuiltProfile, CountsSurasVersesWordsAndLettersAsPublished)
{
    const TableContent quran = readTableFile(file("Quran.cds"));
    const TableContent sora = readTableFile(file("Sora.cds"));
    EXPECT_EQ(sora.rows.size(), 114u);
    EXPECT_EQ(quran.rows.size(), 6236u);
    EXPECT_EQ(columnSum(quran, "NBKALIMA"), GetParam().words);
    EXPECT_EQ(columnSum(quran, "NBHARF"), GetParam().lettersAsWritten);
    // MotsTZ has one row for each word, so its row count must agree with the words summed over the
    // verses.
    EXPECT_EQ(readTableFile(file("MotsTZ.cds")).rows.size(), std::size_t(GetParam().words));
    // 1:1 has 19 letters, in either form.
    EXPECT_EQ(cell(quran, 0, "NBHARF").toInt(), 19);
    // The four words of the verse have 3, 4, 6 and 6 letters, which makes 19.
    EXPECT_EQ(cell(quran, 0, "NBHARFTZ").toInt(), 19);
}

TEST_P(BuiltProfile, KeepsBothTextsExactlyAsTheSourcesGiveThem)
{
    const TableContent quran = readTableFile(file("Quran.cds"));
    for (std::size_t r = 0; r < quran.rows.size(); r += 997) {
        const SuraFact &fact = vendoredFacts().at(cell(quran, r, "SORANO").toInt() - 1);
        const int verse = cell(quran, r, "AIANO").toInt() - 1;
        EXPECT_EQ(cell(quran, r, "AIATANZIL").toString(), vendoredSuras().at(fact.sura - 1).verses.at(verse));
        EXPECT_EQ(cell(quran, r, "AIAMADINA").toString(), vendoredMadinaSuras().at(fact.sura - 1).verses.at(verse));
    }
    // The counted text, as given, in the field the profile names.
    const QString countedPath = sourceDataDir() + QLatin1Char('/') + QLatin1String(GetParam().countedText);
    const QList<QString> counted = countedPath.endsWith(QLatin1String(".xml"))
        ? corpusbuild::parseTanzilXml(readBytes(countedPath), countedPath).verses
        : corpusbuild::readVerseArray(countedPath);
    ASSERT_EQ(counted.size(), 6236);
    for (std::size_t r = 0; r < quran.rows.size(); r += 997)
        EXPECT_EQ(cell(quran, r, GetParam().countedField).toString(), counted.at(qsizetype(r)));
    EXPECT_EQ(columnSum(quran, "NBHARFTZ"), columnSum(readTableFile(file("Sora.cds")), "HarfCount"));
}

TEST_P(BuiltProfile, EveryFileSaysWhereItComesFrom)
{
    const QString sourceFolder = sourceDataDir() + QLatin1Char('/');
    const QByteArray counted = readBytes(sourceFolder + QLatin1String(GetParam().countedText));
    ASSERT_FALSE(counted.isEmpty());
    for (const char *name :
         {"Quran.cds", "HarfTZ.cds", "Sora.cds", "SoraHarf.cds", "SoraHarf2.cds", "DicMotsTZ.cds", "MotsTZ.cds"}) {
        SCOPED_TRACE(name);
        QHash<QString, QString> about;
        for (const auto &[key, value] : readTableAbout(file(name)))
            about.insert(key, value);
        EXPECT_EQ(about.value(QStringLiteral("profile")), QLatin1String(GetParam().name));
        EXPECT_EQ(about.value(QStringLiteral("counted_text_sha256")), corpusbuild::sha256Hex(counted));
        EXPECT_EQ(about.value(QStringLiteral("counted_field")), QLatin1String(GetParam().countedField));
        EXPECT_EQ(about.value(QStringLiteral("word_rule")), QStringLiteral("any-space"));
        EXPECT_TRUE(about.value(QStringLiteral("tanzil_text")).contains(QStringLiteral("version 1.1")));
        EXPECT_TRUE(about.value(QStringLiteral("notice")).startsWith(QStringLiteral("Tanzil Quran Text")));
        EXPECT_TRUE(about.value(QStringLiteral("notice")).contains(QStringLiteral("CHANGING IT IS NOT ALLOWED")));
        EXPECT_EQ(about.value(QStringLiteral("link")), QStringLiteral("https://tanzil.net"));
        EXPECT_EQ(about.value(QStringLiteral("rules_sha256")).size(), 64);
        // A text with a notice of its own keeps it beside Tanzil's.
        if (GetParam().countedText == std::string_view("tanzil-uthmani-1.0.2/quran-uthmani.xml")) {
            EXPECT_TRUE(about.value(QStringLiteral("counted_text_notice"))
                            .contains(QStringLiteral("Tanzil Quran Text (Uthmani, version 1.0.2)")));
            EXPECT_TRUE(about.value(QStringLiteral("counted_text_notice"))
                            .contains(QStringLiteral("CHANGING IT IS NOT ALLOWED")));
        } else {
            EXPECT_FALSE(about.contains(QStringLiteral("counted_text_notice")));
        }
    }
}

// The Uthmani text as published: every verse as the file gives it, and a
// basmala heading each of the 112 suras but 1 and 9.
TEST(PublishedFigures, UthmaniVersesAreTheTextAsPublished)
{
    const QString path = sourceDataDir() + QStringLiteral("/tanzil-uthmani-1.0.2/quran-uthmani.xml");
    const corpusbuild::TanzilXmlText text = corpusbuild::parseTanzilXml(readBytes(path), path);
    EXPECT_EQ(text.basmalas.size(), 112);
    const TableContent quran = readTableFile(QStringLiteral(VELMORA_UTHMANI_DIR "/Quran.cds"));
    ASSERT_EQ(quran.rows.size(), std::size_t(text.verses.size()));
    qint64 spaced = 0;
    for (std::size_t r = 0; r < quran.rows.size(); ++r) {
        ASSERT_EQ(cell(quran, r, "AIAUTHMANI").toString(), text.verses.at(qsizetype(r))) << r;
        spaced += text.verses.at(qsizetype(r)).split(QLatin1Char(' ')).size();
    }
    EXPECT_EQ(spaced, 77430);
    EXPECT_EQ(text.basmalas.front().sura, 2);
    EXPECT_EQ(text.basmalas.back().sura, 114);
    EXPECT_EQ(text.basmalas.front().text, text.verses.front()) << "written as 1:1 is";
}

INSTANTIATE_TEST_SUITE_P(Profiles, BuiltProfile, testing::ValuesIn(kProfiles),
                         [](const testing::TestParamInfo<Profile> &param) { return std::string(param.param.name); });

// Letter counts published for the Tanzil text, read from the per-sura
// letter rows of the default profile.
TEST(PublishedFigures, QafAndSadCountsOfTheDefaultProfile)
{
    const TableContent soraHarf = readTableFile(QStringLiteral(VELMORA_DAT_DIR "/SoraHarf.cds"));
    // Scans for the first row with this sura and letter. The -1 for a missing row keeps it apart
    // from a letter that occurs 0 times, and it makes the sum wrong instead of merely leaving the
    // row out.
    const auto count = [&](int sura, const char *letter) {
        for (std::size_t r = 0; r < soraHarf.rows.size(); ++r) {
            if (cell(soraHarf, r, "SORANO").toInt() == sura
                && cell(soraHarf, r, "HARF").toString() == QString::fromUtf8(letter))
                return cell(soraHarf, r, "NBREOCC").toInt();
        }
        return -1;
    };
    struct Case
    {
        std::vector<int> suras;
        const char *letter;
        int occurrences;
    };
    // The counts of the listed suras are added before the comparison, so 152 is the total of three
    // suras and not the count in each.
    const Case cases[] = {
        {{42}, "ق", 57},
        {{50}, "ق", 57},
        {{7, 19, 38}, "ص", 152},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.letter);
        int sum = 0;
        for (int sura : c.suras)
            sum += count(sura, c.letter);
        EXPECT_EQ(sum, c.occurrences);
    }
}

} // namespace
} // namespace velmora::test
