/*
 * Feeds faulty verse texts and sura facts to the reading and building steps and checks that the
 * error names the place of the fault. Most tests pass the failing call to errorOf and search the
 * returned message. Some faults are found while a source is parsed, others only when the verses
 * are split into suras or when buildCorpus compares the sources with each other. The last test
 * reads the vendored sources and checks that they agree.
 */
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
    // Only Error is turned into a message; another exception passes through and fails the test.
    // The empty result for no error contains none of the expected texts, so a call that wrongly
    // succeeds fails as well.
    try {
        action();
    } catch (const Error &error) {
        return error.what();
    }
    return {};
}

TEST(SourceErrors, CharacterOutsideTheRulesNamesFileSuraVerseAndCharacter)
{
    const QList<QString> verses = parseVerseArray(verseArrayJson({"بِسۡمِ ٱللَّهِ", "قُلۡ هُوَ", "بسم ، الله"}),
                                                  QStringLiteral("text.json"));
    // The facts give sura 1 one verse and sura 2 two, so the third verse, which holds the Arabic
    // comma, becomes verse 2 of sura 2. Parsing and splitting let the comma pass; buildCorpus is
    // the step that refuses it.
    CorpusSources sources = sourcesFor(
        splitIntoSuras(verses, parseSuraFacts(QString::fromUtf8(suraFactsTsv({1, 2})), QStringLiteral("f")),
                       QStringLiteral("text.json")));
    const std::string message = errorOf([&] { buildCorpus(sources, vendoredRules()); });
    EXPECT_THAT(message, HasSubstr("text.json: sura 2, verse 2: character U+060C"));
}

TEST(SourceErrors, MalformedSourceNamesTheFile)
{
    struct Case
    {
        const char *json;
        const char *message;
    };
    // The first text lacks its closing bracket, while the others are valid JSON of the wrong
    // shape. Entries count from 1, and a verse of white space alone is refused like a number or a
    // nested array.
    const Case cases[] = {
        {R"(["ب", "ت")", "not valid JSON at offset"},
        {R"({"id":1})", "expected an array of verses"},
        {R"([])", "no verses"},
        {R"(["ب", 7])", "entry 2 is not a verse text"},
        {R"(["ب", " "])", "entry 2 is not a verse text"},
        {R"([["ب"]])", "entry 1 is not a verse text"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("text.json"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        QFile file(path);
        // The cases share one path, so the file is emptied first and keeps nothing of a longer
        // text before it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.json);
        // Closing writes out the buffered text, which readVerseArray needs because it opens the
        // file anew.
        file.close();
        const std::string message = errorOf([&] { readVerseArray(path); });
        EXPECT_THAT(message, HasSubstr(path.toStdString()));
        EXPECT_THAT(message, HasSubstr(c.message));
    }
    EXPECT_THAT(errorOf([&] { readVerseArray(dir.filePath(QStringLiteral("none.json"))); }),
                HasSubstr("cannot read " + dir.filePath(QStringLiteral("none.json")).toStdString()));
}

TEST(SourceErrors, MalformedFactsNameTheFileAndLine)
{
    const char *header = "sura\tverses\trevelation_order\tplace\tfirst_page\tname\n";
    struct Case
    {
        QString text;
        const char *message;
    };
    const Case cases[] = {
        {QString::fromUtf8(header) + QStringLiteral("1\t7\t5\tmeccan\t1\n"),
         "facts.tsv, line 2: expected 6 tab-separated fields"},
        {QString::fromUtf8(header) + QStringLiteral("1\tseven\t5\tmeccan\t1\tx\n"), "line 2: field 2 'seven' is not"},
        {QString::fromUtf8(header) + QStringLiteral("1\t7\t5\tmecca\t1\tx\n"), "line 2: place 'mecca'"},
        {QString::fromUtf8(header) + QStringLiteral("1\t7\t5\tmeccan\t1\t \n"),
         "line 2: expected 6 tab-separated fields"},
        {QString::fromUtf8(header) + QStringLiteral("# c\n2\t7\t5\tmeccan\t1\tx\n"), "line 3: sura 2, expected 1"},
        {QStringLiteral("1\t7\t5\tmeccan\t1\tx\n"), "line 1: expected the header line"},
        {QString::fromUtf8(header), "facts.tsv: no suras"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_THAT(errorOf([&] { parseSuraFacts(c.text, QStringLiteral("facts.tsv")); }), HasSubstr(c.message));
    }
    // A valid text, read last, shows that the columns reach the right fields and that medinan
    // gives false for meccan.
    const QList<SuraFact> facts = parseSuraFacts(
        QString::fromUtf8(header) + QStringLiteral("1\t7\t5\tmeccan\t1\tالفاتحة\n2\t286\t87\tmedinan\t2\tالبقرة\n"),
        QStringLiteral("f"));
    ASSERT_EQ(facts.size(), 2);
    EXPECT_EQ(facts[1].verses, 286);
    EXPECT_EQ(facts[1].revelationOrder, 87);
    EXPECT_FALSE(facts[1].meccan);
    EXPECT_EQ(facts[1].firstPage, 2);
    EXPECT_EQ(facts[1].name, QStringLiteral("البقرة"));
}

TEST(SourceErrors, VerseCountDisagreeingWithTheFactsStopsTheBuild)
{
    const QList<QString> verses{QStringLiteral("ب"), QStringLiteral("ت"), QStringLiteral("ث")};
    // Two suras of 2 verses need 4, but only 3 are given, so the split itself fails.
    const QList<SuraFact> facts = parseSuraFacts(QString::fromUtf8(suraFactsTsv({2, 2})), QStringLiteral("f"));
    EXPECT_THAT(errorOf([&] { splitIntoSuras(verses, facts, QStringLiteral("text.json")); }),
                HasSubstr("text.json holds 3 verses but the sura facts give 4"));

    CorpusSources sources = sourcesFor(
        splitIntoSuras(verses, parseSuraFacts(QString::fromUtf8(suraFactsTsv({2, 1})), QStringLiteral("f")),
                       QStringLiteral("text.json")));
    // Changing the facts after the split gets past the check made there and reaches the one in
    // buildCorpus.
    sources.facts[0].verses = 3;
    EXPECT_THAT(errorOf([&] { buildCorpus(sources, vendoredRules()); }),
                HasSubstr("sura 1 has 2 verses in text.json but 3 in sura-facts.tsv"));
    // The first sura still has its wrong verse count, so this message also shows that the number
    // of suras is compared first.
    sources.facts.removeLast();
    EXPECT_THAT(errorOf([&] { buildCorpus(sources, vendoredRules()); }),
                HasSubstr("sura-facts.tsv gives 1 suras but text.json holds 2"));
    // The shown texts must hold a verse for every counted verse.
    sources = sourcesFor(sources.suras);
    sources.madinaVerses.removeLast();
    EXPECT_THAT(errorOf([&] { buildCorpus(sources, vendoredRules()); }),
                HasSubstr("the Madina text holds 2 verses but text.json holds 3"));
}

TEST(SourceErrors, VendoredFactsAgreeWithTheVendoredText)
{
    const QList<SuraFact> facts = readSuraFacts(sourceDataDir() + QStringLiteral("/sura-facts.tsv"));
    ASSERT_EQ(facts.size(), kSuraCount);
    int verses = 0;
    for (const SuraFact &fact : facts)
        verses += fact.verses;
    EXPECT_EQ(verses, 6236);
    // Both texts split into the suras of the facts, verse for verse.
    for (const QList<SourceSura> *text : {&vendoredSuras(), &vendoredMadinaSuras()}) {
        // Stops before last() is called on a list that might be empty.
        ASSERT_EQ(text->size(), kSuraCount);
        EXPECT_EQ(text->last().verses.size(), 6);
    }
}

} // namespace
} // namespace velmora::test
