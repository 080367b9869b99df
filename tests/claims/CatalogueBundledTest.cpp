// The catalogue installed with the program, checked on the bundled
// profiles as velmora-query and the window check it.

#include "CatalogueCommand.h"
#include "claims/Catalogue.h"
#include "claims/ProfileVariants.h"
#include "claims/VariantTable.h"
#include "platform/services/ProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

// Checks the installed catalogue of claims once for the whole suite and lets the tests read the
// stored results. The set-up points the program folder at the built program, loads the bundled
// profiles, reads the catalogue and runs checkCatalogue; result() then finds an entry by its id.
// The tests compare the installed file with the source tree, check rules that hold across all
// entries, and pin which figures are or are not reproduced under which variants.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that does not open records a failure and reads as empty, so two unreadable files
    // would compare equal but the test would still fail.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class BundledCatalogue : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // This has to come first, because the path of the bundled catalogue is looked up under the
        // program folder.
        setProgramFolder(QStringLiteral(VELMORA_PROGRAM_DIR));
        s_source = new ProfileVariants;
        s_source->addBundled();
        const std::vector<CatalogueEntry> entries = readCatalogue(bundledCataloguePath());
        // Seed 19 and 200 draws per claim; the fixed seed keeps the chance figures the same from
        // run to run.
        s_results = new std::vector<CatalogueResult>(
            checkCatalogue(*s_source, entries, query::catalogueClaimReader(), s_source->defaultVariant(), 19, 200));
    }
    static void TearDownTestSuite()
    {
        delete s_results;
        delete s_source;
        s_results = nullptr;
        s_source = nullptr;
        // The program folder is global to the process, so it is reset for the suites that run
        // afterwards.
        setProgramFolder(QString());
    }

    // An unknown id records a failure and returns an empty static result, so the reference stays
    // valid and the caller's own checks go on.
    static const CatalogueResult &result(const char *id)
    {
        for (const CatalogueResult &r : *s_results) {
            if (r.entry.id == QLatin1String(id))
                return r;
        }
        static const CatalogueResult none;
        ADD_FAILURE() << "the catalogue has no claim " << id;
        return none;
    }

    static ProfileVariants *s_source;
    static std::vector<CatalogueResult> *s_results;
};

ProfileVariants *BundledCatalogue::s_source = nullptr;
std::vector<CatalogueResult> *BundledCatalogue::s_results = nullptr;

TEST_F(BundledCatalogue, TheProgramFolderHoldsTheCatalogueOfTheSourceTree)
{
    // Comparing byte by byte catches an installed copy that has fallen behind the source tree.
    EXPECT_EQ(fileBytes(bundledCataloguePath()), fileBytes(QStringLiteral(VELMORA_CATALOGUE_SOURCE)));
    for (const char *id : {"basmala-letters",
                           "suras",
                           "basmala-phrase",
                           "qaf-42-50",
                           "nun-68",
                           "sad-7-19-38",
                           "ya-sin-36",
                           "ha-mim-40-46",
                           "ayn-sin-qaf-42",
                           "kaf-ha-ya-ayn-sad-19",
                           "alif-lam-mim",
                           "alif-lam-ra",
                           "ta-sin-mim",
                           "allah",
                           "al-rahman",
                           "al-rahim",
                           "first-revealed-words",
                           "first-revealed-letters",
                           "sura-96-verses",
                           "sura-96-letters",
                           "sura-110-words",
                           "sura-numbers"}) {
        const CatalogueResult &r = result(id);
        EXPECT_FALSE(r.entry.source.isEmpty()) << id;
        EXPECT_FALSE(r.entry.rules.isEmpty()) << id;
    }
}

TEST_F(BundledCatalogue, EveryClaimIsReadAndCheckedWithBothChanceFigures)
{
    // A lower bound, matching the 22 ids named in the test above, so the catalogue may grow
    // without a change here.
    ASSERT_GE(s_results->size(), 22u);
    for (const CatalogueResult &r : *s_results) {
        EXPECT_TRUE(r.checked()) << r.entry.id.toStdString() << ": " << r.error.toStdString();
        // front() is called on the parts just below, so an entry without parts must stop the test
        // here.
        ASSERT_FALSE(r.parts.empty()) << r.entry.id.toStdString();
        // The alternatives leave out the chosen variant itself, hence the 1 added.
        EXPECT_EQ(r.variantsTried, static_cast<int>(claimAlternatives(*s_source, r.parts.front(), r.chosen).size()) + 1)
            << r.entry.id.toStdString();
        // A claim made of several parts carries no chance figure, and skipping the rest keeps the
        // checks below from dereferencing an empty optional.
        if (r.parts.size() > 1) {
            EXPECT_FALSE(r.chance.has_value()) << r.entry.id.toStdString();
            continue;
        }
        ASSERT_TRUE(r.chance.has_value()) << r.entry.id.toStdString();
        EXPECT_EQ(r.chance->seed, 19u);
        EXPECT_EQ(r.chance->anyVariant.variants, r.variantsTried) << r.entry.id.toStdString();
        // Only the sum of the sura numbers, over all 28 letters, offers no other quantity to draw.
        EXPECT_EQ(r.chance->estimable, r.entry.id != QStringLiteral("sura-numbers")) << r.entry.id.toStdString();
        EXPECT_EQ(r.chance->anyVariant.estimable, r.chance->estimable) << r.entry.id.toStdString();
    }
}

TEST_F(BundledCatalogue, TheLemmaClaimsListTheirFormsAndTheMonthIsReproducedOnUthmani)
{
    for (const char *id : {"day-singular", "month-singular", "days-plural"}) {
        const CatalogueResult &r = result(id);
        ASSERT_TRUE(r.checked()) << id << ": " << r.error.toStdString();
        ASSERT_EQ(r.parts.size(), 1u);
        EXPECT_EQ(r.parts.front().quantity.match, WordMatch::Lemma) << id;
        qint64 sum = 0;
        for (const FormCount &form : r.forms)
            sum += form.count;
        // The listed forms must account for the whole value, with no occurrence missing or listed
        // twice.
        EXPECT_EQ(sum, r.value) << id;
    }
    EXPECT_TRUE(result("month-singular").variantsReproducing.contains(QStringLiteral("uthmani")));
    EXPECT_FALSE(result("day-singular").variantsReproducing.contains(QStringLiteral("uthmani")));
    EXPECT_FALSE(result("days-plural").variantsReproducing.contains(QStringLiteral("uthmani")));
}

TEST_F(BundledCatalogue, PublishedFiguresTheDefaultProfileReproduces)
{
    // Some of these can be worked out by hand: the sura numbers add up to 114 * 115 / 2 = 6555,
    // and 152 is 8 * 19.
    const struct
    {
        const char *id;
        qint64 value;
    } reproduced[] = {
        {"basmala-letters", 19}, {"suras", 114},         {"qaf-42-50", 114}, {"sad-7-19-38", 152},
        {"allah", 2698},         {"al-rahman", 57},      {"al-rahim", 114},  {"sura-96-verses", 19},
        {"sura-110-words", 19},  {"sura-numbers", 6555},
    };
    for (const auto &c : reproduced) {
        const CatalogueResult &r = result(c.id);
        ASSERT_TRUE(r.checked()) << c.id << ": " << r.error.toStdString();
        EXPECT_EQ(r.chosen, QStringLiteral("tanzil"));
        EXPECT_EQ(r.value, c.value) << c.id;
        // Meeting the stated figure and meeting the claimed property are separate results, so both
        // are checked.
        EXPECT_TRUE(r.reproduced()) << c.id;
        EXPECT_TRUE(r.holds) << c.id;
        // The chosen variant comes first among those holding; value(0) turns an empty list into an
        // ordinary mismatch.
        EXPECT_EQ(r.variantsHolding.value(0), QStringLiteral("tanzil")) << c.id;
    }
    // ق in 42 and 50 is 114 under every variant tried.
    const CatalogueResult &qaf = result("qaf-42-50");
    // The list is as long as the number of variants tried, so none of them failed.
    EXPECT_EQ(qaf.variantsHolding.size(), qaf.variantsTried);
    EXPECT_EQ(qaf.variantsReproducing.size(), qaf.variantsTried);
    // Agreement over a handful of variants would say little, so more than a hundred must have been
    // tried.
    EXPECT_GT(qaf.variantsTried, 100);
    // The family of الله is listed form by form, and adds up to its value.
    const CatalogueResult &allah = result("allah");
    qint64 sum = 0;
    QStringList forms;
    for (const FormCount &form : allah.forms) {
        sum += form.count;
        forms.append(form.form);
    }
    EXPECT_EQ(sum, allah.value);
    for (const char *form : {"الله", "والله", "بالله", "لله", "فالله"})
        EXPECT_TRUE(forms.contains(QString::fromUtf8(form))) << form;
}

TEST_F(BundledCatalogue, AStatedFigureTheDefaultRulesMissAreSaidPlainly)
{
    // ن in 68 reaches 133 only with the opening letter spelled out and the
    // basmala counted, on each text.
    const CatalogueResult &nun = result("nun-68");
    ASSERT_TRUE(nun.checked()) << nun.error.toStdString();
    EXPECT_FALSE(nun.reproduced());
    EXPECT_FALSE(nun.holds);
    // This check also ensures that the list is not empty; otherwise the loop after it would pass
    // without looking at anything.
    EXPECT_TRUE(nun.variantsReproducing.contains(QStringLiteral("tanzil+basmala=count+initials=spelled")))
        << nun.variantsReproducing.join(QLatin1Char(' ')).toStdString();
    for (const QString &variant : nun.variantsReproducing)
        EXPECT_TRUE(variant.contains(QStringLiteral("initials=spelled"))) << variant.toStdString();
    // The basmala as a phrase: the numbered ones alone under the default
    // rules; 114 once the unnumbered ones are counted.
    const CatalogueResult &basmala = result("basmala-phrase");
    ASSERT_TRUE(basmala.checked()) << basmala.error.toStdString();
    // The two are the basmalas inside numbered verses, 1:1 and 27:30; with the 112 unnumbered ones
    // the count reaches 114.
    EXPECT_EQ(basmala.value, 2);
    EXPECT_TRUE(basmala.variantsReproducing.contains(QStringLiteral("tanzil+basmala=count")));
    for (const QString &variant : basmala.variantsReproducing)
        EXPECT_TRUE(variant.contains(QStringLiteral("basmala=count"))) << variant.toStdString();
    // The letters of each sura's own opening in 20 and 26-28: 1,767 is
    // given by no variant tried.
    const CatalogueResult &tasinmim = result("ta-sin-mim");
    ASSERT_TRUE(tasinmim.checked()) << tasinmim.error.toStdString();
    // The value belongs to the chosen variant alone; the empty list below extends the finding to
    // the others tried.
    EXPECT_NE(tasinmim.value, 1767);
    EXPECT_TRUE(tasinmim.variantsReproducing.isEmpty());
    // ا ل م in the six suras: 19,874 is given by no variant tried.
    const CatalogueResult &alm = result("alif-lam-mim");
    ASSERT_TRUE(alm.checked()) << alm.error.toStdString();
    EXPECT_NE(alm.value, 19874);
    EXPECT_TRUE(alm.variantsReproducing.isEmpty());
    // The sentence shown to the reader must say the same as the empty list.
    EXPECT_TRUE(catalogueFinding(alm).contains(QStringLiteral("reproduced under none")));
}

} // namespace
} // namespace velmora::claims
