// The catalogue of published claims on a small fixture: the file's columns
// and its faults, the claims read with the command line's options, and the
// run that says, per claim, what the counts give under each variant.

#include "CatalogueFixture.h"

#include "CatalogueCommand.h"
#include "claims/Catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

using test::catalogueFile;
using test::twoVariants;

// These tests pin down how a catalogue of claims is parsed, read and checked. parseCatalogue turns
// tab-separated text into entries, readEntryClaim turns an entry's claim into parts with a reader
// built from the command line's options, and checkCatalogue runs the entries over a two-variant
// source and gives results that are read as fields, as a finding or as JSON. Faults in the file
// itself are thrown as Error, whereas a fault in one claim stays in that claim's result. The
// lookup here records a failure for an unknown id but still returns an empty result, so the
// remaining expectations run.
const CatalogueResult &byId(const std::vector<CatalogueResult> &results, const char *id)
{
    for (const CatalogueResult &result : results) {
        if (result.entry.id == QLatin1String(id))
            return result;
    }
    static const CatalogueResult none;
    ADD_FAILURE() << "no result " << id;
    return none;
}

TEST(CatalogueFile, ReadsTheColumnsInAnyOrderPastCommentsAndCarriageReturns)
{
    // The header puts the columns in an order of its own, and lines end in both "\r\n" and "\n".
    // Since rules is the last column, its value shows that the carriage return is not kept in the
    // cell. The last row ends in a tab, which gives an empty fifth cell and not a missing one.
    const QByteArray text = "# comment\r\n\r\nsource\tstated\tid\tclaim\trules\r\n"
                            "A book\t114\tqaf\t--letters ق --suras 42,50\tq as written\r\n"
                            "# between entries\n"
                            "B book\t-3\tneg\t--total verses\t\n";
    const std::vector<CatalogueEntry> entries = parseCatalogue(text, QStringLiteral("f.tsv"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, QStringLiteral("qaf"));
    EXPECT_EQ(entries[0].claim, QStringLiteral("--letters ق --suras 42,50"));
    EXPECT_EQ(entries[0].stated, 114);
    EXPECT_EQ(entries[0].rules, QStringLiteral("q as written"));
    EXPECT_EQ(entries[0].source, QStringLiteral("A book"));
    EXPECT_EQ(entries[0].line, 4);
    EXPECT_EQ(entries[1].stated, -3);
    EXPECT_TRUE(entries[1].rules.isEmpty());
    EXPECT_EQ(entries[1].line, 6);
}

TEST(CatalogueFile, EachFaultNamesTheFileAndTheLine)
{
    const struct
    {
        const char *text;
        const char *says;
    } cases[] = {
        {"", "f.tsv: "},
        {"# only a comment\n", "f.tsv: "},
        {"id\tclaim\tstated\trules\n", "f.tsv، السطر 1: لا عمود «source»"},
        {"id\tclaim\tstated\trules\tsource\tid\n", "f.tsv، السطر 1: العمود «id» مكرر"},
        {"id\tclaim\tstated\trules\tsource\na\t--total verses\t1,767\tr\ts\n", "السطر 2: الرقم المنشور «1,767»"},
        {"id\tclaim\tstated\trules\tsource\na\t--total verses\t19\tr\n", "السطر 2: 4 خانات والعناوين 5"},
        {"id\tclaim\tstated\trules\tsource\n\t--total verses\t19\tr\ts\n", "السطر 2: خانة المعرّف أو الادعاء فارغة"},
        {"id\tclaim\tstated\trules\tsource\na\t--total verses\t19\tr\ts\n#\na\t--total words\t19\tr\ts\n",
         "السطر 4: المعرّف «a» مستعمل من قبل"},
    };
    for (const auto &c : cases) {
        try {
            parseCatalogue(QByteArray(c.text), QStringLiteral("f.tsv"));
            // Reached only when the parser returned without throwing. The failure is not fatal, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << c.text << " → " << error.what();
        }
    }
}

TEST(CatalogueFile, AFileThatCannotBeReadIsNamed)
{
    try {
        readCatalogue(QStringLiteral("/nonexistent/catalogue.tsv"));
        ADD_FAILURE() << "no error";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("/nonexistent/catalogue.tsv"))) << error.what();
    }
}

TEST(CatalogueClaims, PartsAreReadWithTheClaimOptionsAndShareOneProperty)
{
    const ClaimReader read = query::catalogueClaimReader();
    CatalogueEntry entry;
    // The quotes keep two letters in one argument, and the "+" separates the parts. The property
    // is written in the last part only, yet both parts must come back with Equals. The range 4-6
    // is spread out into the suras 4, 5 and 6.
    entry.claim = QStringLiteral("--letters \"ق ن\" --suras 2 + --word ب --suras 4-6 --equals 5");
    const std::vector<Claim> parts = readEntryClaim(entry, read);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].quantity.letters, QStringList({QStringLiteral("ق"), QStringLiteral("ن")}));
    EXPECT_EQ(parts[0].scope.suras, std::vector<int>{2});
    EXPECT_EQ(parts[1].quantity.word, QStringLiteral("ب"));
    EXPECT_EQ(parts[1].scope.suras, std::vector<int>({4, 5, 6}));
    EXPECT_EQ(parts[0].property.kind, PropertyKind::Equals);
    EXPECT_EQ(parts[1].property.kind, PropertyKind::Equals);
    EXPECT_EQ(parts[1].property.number, 5);

    // No translation is installed here: the reasons are in Arabic, the
    // source language.
    const struct
    {
        const char *claim;
        // A part may give only its quantity, scope and property, so options that belong to the
        // whole run, such as a variant, a seed or the catalogue itself, are refused. Two "+" in a
        // row leave an empty part, and two different properties cannot be shared by one sum.
        const char *says;
    } refused[] = {
        {"--letters ق --colour red", "معامل غير معروف: --colour"},
        {"--letters ق --suras 115", "--suras: «115»"},
        {"--letters ق --variant t", "لا تعطي إلا كميتها ونطاقها وخاصيتها"},
        {"--letters ق --seed 5", "لا تعطي إلا كميتها ونطاقها وخاصيتها"},
        {"--letters ق + + --letters ن", "+"},
        {"--letters ق --equals 19 + --letters ن --divisible-by 19", "--equals"},
        {"--catalogue", "لا تعطي إلا كميتها ونطاقها وخاصيتها"},
    };
    for (const auto &r : refused) {
        // The one entry is reused and only its claim text changes from case to case.
        entry.claim = QString::fromUtf8(r.claim);
        try {
            readEntryClaim(entry, read);
            ADD_FAILURE() << "accepted: " << r.claim;
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(r.says))) << r.claim << " → " << error.what();
        }
    }
}

// Runs rows of id, claim, stated figure, rules and source through parsing and checking, as the
// tool would with a file. The chosen variant is "t", the seed 11 and the draws 300; the tests
// below expect these very values in the results, so they change together.
class CatalogueRun : public ::testing::Test
{
protected:
    std::vector<CatalogueResult> run(const QList<QStringList> &entries)
    {
        const std::vector<CatalogueEntry> parsed = parseCatalogue(catalogueFile(entries), QStringLiteral("fixture"));
        return checkCatalogue(m_source, parsed, query::catalogueClaimReader(), QStringLiteral("t"), 11, 300);
    }

    test::FixtureSource m_source = twoVariants();
};

TEST_F(CatalogueRun, SaysPerClaimWhatEachVariantGivesBesideTheStatedFigure)
{
    const std::vector<CatalogueResult> results = run({
        {"qaf-1", "--letters ق --suras 1 --divisible-by 19", "19", "ق in 1", "A"},
        {"qaf-2", "--letters ق --suras 2", "19", "ق in 2", "B"},
        {"nun-2", "--letters ن --suras 2", "4", "ن in 2", "C"},
        {"sum", "--letters ق --suras 1 + --letters ن --suras 3 --divisible-by 19", "57", "both", "D"},
    });
    // Fatal, because the indexes and lookups that follow mean little when a row is lost.
    ASSERT_EQ(results.size(), 4u);
    // The value and both flags speak of the chosen variant "t", the two lists of every variant
    // tried. Claims that name no property are tested for divisibility by 19: qaf-2 counts 20 under
    // "t", which is neither 19 nor a multiple of it, but 19 under "t+extra", so only that variant
    // appears in its lists. The sum adds its parts before the test: 19 + 38 = 57 = 3 × 19.
    const struct
    {
        const char *id;
        qint64 value;
        bool holds;
        bool reproduced;
        QStringList holding;
        QStringList reproducing;
    } expected[] = {
        {"qaf-1", 19, true, true, {"t", "t+extra"}, {"t", "t+extra"}},
        {"qaf-2", 20, false, false, {"t+extra"}, {"t+extra"}},
        {"nun-2", 3, false, false, {}, {}},
        {"sum", 19 + 38, true, true, {"t", "t+extra"}, {"t", "t+extra"}},
    };
    for (const auto &e : expected) {
        const CatalogueResult &result = byId(results, e.id);
        EXPECT_TRUE(result.checked()) << e.id << ": " << result.error.toStdString();
        EXPECT_EQ(result.chosen, QStringLiteral("t"));
        EXPECT_EQ(result.value, e.value) << e.id;
        EXPECT_EQ(result.holds, e.holds) << e.id;
        EXPECT_EQ(result.reproduced(), e.reproduced) << e.id;
        EXPECT_EQ(result.variantsTried, 2) << e.id;
        EXPECT_EQ(result.variantsHolding, e.holding) << e.id;
        EXPECT_EQ(result.variantsReproducing, e.reproducing) << e.id;
    }
    // A stated figure no variant gives is said to be reproduced nowhere.
    EXPECT_TRUE(catalogueFinding(byId(results, "nun-2"))
                    .contains(QStringLiteral("the stated figure is reproduced under none of the 2 variants tried")));
    EXPECT_TRUE(catalogueFinding(byId(results, "qaf-2"))
                    .contains(QStringLiteral("reproduced only under 1 of the 2 variants tried: t+extra")));
    // One claim has its chance, drawn with the run's seed; a sum of parts
    // has none, and says why.
    const CatalogueResult &single = byId(results, "qaf-1");
    // Fatal, since the next lines dereference the optional.
    ASSERT_TRUE(single.chance.has_value());
    EXPECT_EQ(single.chance->draws, 300);
    EXPECT_EQ(single.chance->seed, 11u);
    const CatalogueResult &sum = byId(results, "sum");
    EXPECT_FALSE(sum.chance.has_value());
    EXPECT_FALSE(sum.chanceNote.isEmpty());
    EXPECT_TRUE(sum.describe().contains(QStringLiteral(" plus "))) << sum.describe().toStdString();
}

TEST_F(CatalogueRun, AClaimThatCannotBeReadOrCheckedIsListedWithItsReasonAndTheOthersGoOn)
{
    // The first claim has an option the reader does not know, and the second names sura 200,
    // beyond the 114. The sound claim comes last, so its value shows that the faults before it did
    // not end the run.
    const std::vector<CatalogueResult> results = run({
        {"unknown", "--letters ق --word-of-god x", "1", "r", "s"},
        {"verse", "--total letters --verses 200:1", "1", "r", "s"},
        {"qaf-1", "--letters ق --suras 1", "19", "r", "s"},
    });
    // Failed claims keep their place in the list, which lets the checks below go by index.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[0].checked());
    EXPECT_TRUE(results[0].error.contains(QStringLiteral("--word-of-god"))) << results[0].error.toStdString();
    EXPECT_FALSE(results[1].checked());
    EXPECT_FALSE(results[1].error.isEmpty());
    // With nothing computed, the stated figure must not count as reproduced.
    EXPECT_FALSE(results[1].reproduced());
    EXPECT_TRUE(catalogueFinding(results[1]).startsWith(QStringLiteral("not checked: ")));
    EXPECT_TRUE(results[2].checked());
    EXPECT_EQ(results[2].value, 19);
}

TEST_F(CatalogueRun, TheJsonListHasTheDocumentedKeysAndNullsWhereNothingWasComputed)
{
    // The second claim gives --letters without its value, so it fails on reading and supplies the
    // row whose figures are null.
    const std::vector<CatalogueResult> results = run({
        {"qaf-1", "--letters ق --suras 1", "19", "r", "Title"},
        {"bad", "--letters", "1", "r", "s"},
    });
    QJsonParseError error;
    // A document that is not an array would give an empty list here, so the parse error and the
    // size are both checked before any element is used.
    const QJsonArray list = QJsonDocument::fromJson(query::catalogueJson(results), &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    ASSERT_EQ(list.size(), 2);
    // Both rows must have every key, the failed one too, so a consumer can read each row in the
    // same way.
    for (const auto &item : list) {
        for (const char *key :
             {"claim", "stated", "value", "holds", "variants_holding", "chance", "chance_any_variant", "source"})
            EXPECT_TRUE(item.toObject().contains(QLatin1String(key))) << key;
    }
    const QJsonObject first = list[0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("value")).toInteger(), 19);
    EXPECT_TRUE(first.value(QStringLiteral("holds")).toBool());
    EXPECT_EQ(first.value(QStringLiteral("variants_holding")).toArray().size(), 2);
    EXPECT_EQ(first.value(QStringLiteral("source")).toString(), QStringLiteral("Title"));
    EXPECT_TRUE(first.value(QStringLiteral("chance")).toObject().contains(QStringLiteral("fraction")));
    const QJsonObject bad = list[1].toObject();
    // isNull() is false for a key that is absent, so this asks for an explicit null and not just
    // for a missing value.
    EXPECT_TRUE(bad.value(QStringLiteral("value")).isNull());
    EXPECT_TRUE(bad.value(QStringLiteral("holds")).isNull());
    EXPECT_TRUE(bad.value(QStringLiteral("error")).toString().contains(QStringLiteral("--letters")));
}

} // namespace
} // namespace velmora::claims
