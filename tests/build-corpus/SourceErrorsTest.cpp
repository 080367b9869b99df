#include "BuildFixtures.h"
#include "CorpusChecks.h"
#include "platform/services/Error.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace corpusbuild;
using testing::HasSubstr;

// The message of the Error that `action` throws, or "" when it throws none.
std::string errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Error &error) {
        return error.what();
    }
    return {};
}

TEST(SourceErrors, CharacterOutsideTheRulesNamesFileSuraVerseAndCharacter)
{
    CorpusSources sources = sourcesFor(
        parseQuranJson(quranJson({{"بِسۡمِ ٱللَّهِ"}, {"قُلۡ هُوَ", "بسم ۝ الله"}}), QStringLiteral("quran.json")));
    const std::string message = errorOf([&] { buildCorpus(sources, vendoredRules()); });
    EXPECT_THAT(message, HasSubstr("quran.json: sura 2, verse 2: character U+06DD"));
}

TEST(SourceErrors, MalformedSourceNamesTheFile)
{
    struct Case
    {
        const char *json;
        const char *message;
    };
    const Case cases[] = {
        {R"([{"id":1,"name":"x","verses":[{"id":1,"text":"ب"})", "not valid JSON at offset"},
        {R"({"id":1})", "expected an array of suras"},
        {R"([])", "no suras"},
        {R"([{"id":2,"name":"x","verses":[{"id":1,"text":"ب"}]}])", "sura entry 1: id 2, expected 1"},
        {R"([{"id":1,"verses":[{"id":1,"text":"ب"}]}])", "sura entry 1: 'name' is missing"},
        {R"([{"id":1,"name":"x","verses":{}}])", "sura entry 1: 'verses' is missing"},
        {R"([{"id":1,"name":"x","verses":[{"id":1,"text":"ب"},{"id":3,"text":"ب"}]}])",
         "sura 1, verse entry 2: id 3, expected 2"},
        {R"([{"id":1,"name":"x","verses":[{"id":1,"text":7}]}])", "sura 1, verse entry 1: 'text' is missing"},
        {R"([{"id":1,"name":"x","verses":[{"id":"1","text":"ب"}]}])", "verse entry 1: 'id' is missing or not"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("quran.json"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.json);
        file.close();
        const std::string message = errorOf([&] { readQuranJson(path); });
        EXPECT_THAT(message, HasSubstr(path.toStdString()));
        EXPECT_THAT(message, HasSubstr(c.message));
    }
    EXPECT_THAT(errorOf([&] { readQuranJson(dir.filePath(QStringLiteral("none.json"))); }),
                HasSubstr("cannot read " + dir.filePath(QStringLiteral("none.json")).toStdString()));
}

TEST(SourceErrors, MalformedFactsNameTheFileAndLine)
{
    const char *header = "sura\tverses\trevelation_order\tplace\tfirst_page\n";
    struct Case
    {
        QString text;
        const char *message;
    };
    const Case cases[] = {
        {QString::fromUtf8(header) + QStringLiteral("1\t7\t5\tmeccan\n"), "facts.tsv, line 2: expected 5 tab-separated fields"},
        {QString::fromUtf8(header) + QStringLiteral("1\tseven\t5\tmeccan\t1\n"), "line 2: field 2 'seven' is not"},
        {QString::fromUtf8(header) + QStringLiteral("1\t7\t5\tmecca\t1\n"), "line 2: place 'mecca'"},
        {QString::fromUtf8(header) + QStringLiteral("# c\n2\t7\t5\tmeccan\t1\n"), "line 3: sura 2, expected 1"},
        {QStringLiteral("1\t7\t5\tmeccan\t1\n"), "line 1: expected the header line"},
        {QString::fromUtf8(header), "facts.tsv: no suras"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_THAT(errorOf([&] { parseSuraFacts(c.text, QStringLiteral("facts.tsv")); }), HasSubstr(c.message));
    }
    const QList<SuraFact> facts = parseSuraFacts(
        QString::fromUtf8(header) + QStringLiteral("1\t7\t5\tmeccan\t1\n2\t286\t87\tmedinan\t2\n"), QStringLiteral("f"));
    ASSERT_EQ(facts.size(), 2);
    EXPECT_EQ(facts[1].verses, 286);
    EXPECT_EQ(facts[1].revelationOrder, 87);
    EXPECT_FALSE(facts[1].meccan);
    EXPECT_EQ(facts[1].firstPage, 2);
}

TEST(SourceErrors, VerseCountDisagreeingWithTheFactsStopsTheBuild)
{
    CorpusSources sources = sourcesFor(parseQuranJson(quranJson({{"ب", "ت"}, {"ث"}}), QStringLiteral("quran.json")));
    sources.facts[0].verses = 3;
    EXPECT_THAT(errorOf([&] { buildCorpus(sources, vendoredRules()); }),
                HasSubstr("sura 1 has 2 verses in quran.json but 3 in sura-facts.tsv"));
    sources.facts.removeLast();
    EXPECT_THAT(errorOf([&] { buildCorpus(sources, vendoredRules()); }),
                HasSubstr("sura-facts.tsv gives 1 suras but quran.json holds 2"));
}

TEST(SourceErrors, VendoredFactsAgreeWithTheVendoredText)
{
    const QList<SuraFact> facts = readSuraFacts(sourceDataDir() + QStringLiteral("/sura-facts.tsv"));
    ASSERT_EQ(facts.size(), kSuraCount);
    ASSERT_EQ(vendoredSuras().size(), kSuraCount);
    int verses = 0;
    for (qsizetype i = 0; i < facts.size(); ++i) {
        EXPECT_EQ(facts[i].verses, vendoredSuras()[i].verses.size()) << i + 1;
        verses += facts[i].verses;
    }
    EXPECT_EQ(verses, 6236);
}

} // namespace
} // namespace velmora::test
