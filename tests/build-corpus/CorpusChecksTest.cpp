/*
 * Builds a small corpus of two suras, proves that the self-checks accept it, then damages one
 * table at a time and expects checkCorpus to refuse the result. Each case carries its own damage
 * function and the text that the error must contain, so a check that fires for another reason also
 * fails the test. The cases share one sound corpus and work on copies of it, which keeps one
 * damage from hiding or causing the next.
 */
#include "BuildFixtures.h"
#include "CorpusChecks.h"
#include "platform/services/Error.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace corpusbuild;
using testing::HasSubstr;

// Looks a field up by name and gives its position in a row, or -1 when the table has no such
// field.
int column(const TableContent &table, const char *field)
{
    for (qsizetype i = 0; i < table.fields.size(); ++i) {
        if (table.fields[i].name == QLatin1String(field))
            return int(i);
    }
    return -1;
}

void add(TableContent &table, std::size_t row, const char *field, int delta)
{
    // A misspelled field name gives -1, which becomes the largest std::size_t here and lies beyond
    // the end of the row.
    QVariant &value = table.rows.at(row).at(std::size_t(column(table, field)));
    value = value.toInt() + delta;
}

// Each damage to a sound corpus must be caught by the self-checks.
TEST(CorpusChecks, EveryDisagreementBetweenTablesIsCaught)
{
    // Sura 112 takes the number 2, so the suras run 1, 2 without a gap and the corpus stays small.
    const CorpusSources sources = sourcesFor({vendoredSuras().at(0), [] {
                                                  SourceSura s = vendoredSuras().at(111);
                                                  s.number = 2;
                                                  return s;
                                              }()});
    const BuiltCorpus sound = buildCorpus(sources, vendoredRules());
    // Without this check a failure below could come from the corpus itself and not from the
    // damage. The last argument is the number of suras expected.
    ASSERT_NO_THROW(checkCorpus(sound, sources.facts, vendoredRules(), 2));

    struct Case
    {
        const char *what;
        std::function<void(BuiltCorpus &)> damage;
        const char *message;
    };
    // Row indexes start at 0, while the messages count from 1. SoraHarf holds 28 rows for each
    // sura, so index 28 + 22 is letter 23 of sura 2, and HarfTZ index 5 is reported as row 6. The
    // word in row 3 has six letters, one more than the declared size of 5.
    const Case cases[] = {
        {"a count in SoraHarf", [](BuiltCorpus &c) { add(c.soraHarf, 28 + 22, "NBREOCC", 1); },
         "SoraHarf.cds and HarfTZ.cds for letter 23 of sura 2"},
        {"a count in SoraHarf2", [](BuiltCorpus &c) { c.soraHarf2.rows[0][1] = 99; },
         "SoraHarf2.cds and SoraHarf.cds for letter 1 of sura 1"},
        {"HarfCount", [](BuiltCorpus &c) { add(c.sora, 0, "HarfCount", -1); },
         "letters in Quran.cds and Sora.cds of sura 1"},
        {"NBHARFTZ", [](BuiltCorpus &c) { add(c.quran, 3, "NBHARFTZ", 1); },
         "letters in Quran.cds and Sora.cds of sura 1"},
        {"a letter row removed", [](BuiltCorpus &c) { c.harfTZ.rows.pop_back(); },
         "letters in HarfTZ.cds and Sora.cds of sura 2"},
        {"a letter row's sura", [](BuiltCorpus &c) { add(c.harfTZ, 5, "SORANO", 1); },
         "letters in HarfTZ.cds and Sora.cds of sura 1"},
        {"a letter's abjad value", [](BuiltCorpus &c) { add(c.harfTZ, 5, "H10", 1); },
         "HarfTZ.cds row 6: letter, NumHarf"},
        {"KalimaCount", [](BuiltCorpus &c) { add(c.sora, 1, "KalimaCount", 1); },
         "words in Quran.cds and Sora.cds of sura 2"},
        {"a word row removed", [](BuiltCorpus &c) { c.mots.rows.erase(c.mots.rows.begin()); },
         "words in MotsTZ.cds and Sora.cds of sura 1"},
        {"an occurrence count", [](BuiltCorpus &c) { add(c.dicMots, 0, "NBOCC", 1); },
         "NBOCC of DicMotsTZ.cds and rows of MotsTZ.cds"},
        {"AiaCount", [](BuiltCorpus &c) { add(c.sora, 0, "AiaCount", 1); },
         "verses of sura 1 in Sora.cds and in the facts"},
        {"a sura row removed", [](BuiltCorpus &c) { c.sora.rows.pop_back(); }, "suras in Sora.cds: 1 against 2"},
        {"SoraHarf out of letter order", [](BuiltCorpus &c) { std::swap(c.soraHarf.rows[3], c.soraHarf.rows[4]); },
         "SoraHarf.cds row 4 is not in the letter order"},
        {"a word wider than declared", [](BuiltCorpus &c) { c.dicMots.fields[1].size = 5; },
         "DicMotsTZ.cds row 3 field MOT: 'الرحمن' is wider than 5"},
        {"a missing required value", [](BuiltCorpus &c) { c.sora.rows[1][1] = QVariant(); },
         "Sora.cds row 2 field Name: missing or wrongly typed value"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BuiltCorpus damaged = sound;
        c.damage(damaged);
        // An exception of another type is not caught here and fails the test.
        try {
            checkCorpus(damaged, sources.facts, vendoredRules(), 2);
            ADD_FAILURE() << "not caught";
        } catch (const Error &error) {
            EXPECT_THAT(error.what(), HasSubstr("corpus self-check failed"));
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

} // namespace
} // namespace velmora::test
