// The data behind the charts, on the small corpus and on hand-made tables.

#include "charts/ChartSeries.h"
#include "common/CorpusFixture.h"
#include "corpus/Schemas.h"
#include "platform/services/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <numeric>

using namespace velmora;

namespace {

// Checks the chart figures that readChartCorpus draws from a corpus store, mostly by recounting
// them another way and comparing. The fixture writes a small corpus to a temporary folder, loads
// it and reads it once; the tests then pass that one ChartCorpus to letterFrequencies, suraOrder,
// heatMatrix and suraSizes. The expected values come from the store's own tables or from the
// numbers given to the corpus writer. The ChartCorpusErrors tests use no fixture: they fill a
// store with hand-made tables to reach the empty and failing cases.
constexpr int kSuras = 6;
const std::vector<int> kMedinan = {2, 5};

class ChartDataTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes googletest skip the test body, so no test runs on an
        // unusable folder.
        ASSERT_TRUE(dir.isValid());
        test::writeSmallCorpus(dir.path(), {kSuras}, kMedinan);
        // The tables must be loaded before the next two calls, which both work from the store. The
        // corpus is read last, and the tests compare it with what the store holds.
        store.loadTables(dir.path() + QStringLiteral("/Data/Dat/"));
        buildPerSuraTable(store);
        corpus = readChartCorpus(store);
    }

    QTemporaryDir dir;
    CorpusStore store;
    ChartCorpus corpus;
};

// The member pointer lets one loop total either share or compareShare.
double sumOf(const std::vector<LetterBar> &bars, double LetterBar::*share)
{
    double sum = 0;
    for (const LetterBar &bar : bars)
        sum += bar.*share;
    return sum;
}

TEST_F(ChartDataTest, ReadsEverySuraWithItsFactsAndPlace)
{
    ASSERT_EQ(corpus.suras.size(), size_t(kSuras));
    EXPECT_EQ(medinanSuras(corpus), kMedinan);
    EXPECT_EQ(meccanSuras(corpus), (std::vector<int>{1, 3, 4, 6}));
    EXPECT_EQ(allSuras(corpus), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (const SuraFigures &sura : corpus.suras) {
        EXPECT_EQ(sura.name, QStringLiteral("سورة رقم %1").arg(sura.number));
        // The 28 counts agree with the letters the sura table records.
        EXPECT_EQ(sura.letterSum(), sura.letters) << "sura " << sura.number;
    }
}

TEST_F(ChartDataTest, WholeTextCountsEqualTheLettersOfTheLetterTable)
{
    // An independent count: one row per letter of the text in HarfTZ.
    std::array<qint64, kLetterCount> expected{};
    // One count per table row, using none of the chart code. NumHarf runs from 1 to 28, so 1 is
    // subtracted for the array slot: letter 1 goes to slot 0, letter 28 to slot 27.
    Table &letters = *store.QuranHarfCDS;
    const int numHarf = letters.fieldIndex(QStringLiteral("NumHarf"));
    for (int row = 0; row < letters.recordCount(); ++row)
        ++expected[size_t(letters.integerAt(row, numHarf) - 1)];

    const LetterFrequencies whole = letterFrequencies(corpus, allSuras(corpus), LetterOrdering::Alphabet);
    // The size is asserted first because the loop below indexes all 28 bars; position is 1-based
    // while the bar index is 0-based.
    ASSERT_EQ(whole.bars.size(), size_t(kLetterCount));
    for (int i = 0; i < kLetterCount; ++i) {
        EXPECT_EQ(whole.bars[size_t(i)].position, i + 1);
        EXPECT_EQ(whole.bars[size_t(i)].letter, letterOrder()[size_t(i)]);
        EXPECT_EQ(whole.bars[size_t(i)].count, expected[size_t(i)]) << "letter " << i + 1;
    }
    EXPECT_EQ(whole.total, letters.recordCount());
}

TEST_F(ChartDataTest, SharesOfEverySelectionAddToOne)
{
    struct Case
    {
        const char *name;
        std::vector<int> first;
        std::vector<int> second;
    };
    // With kMedinan = {2, 5} the Meccan list is {1, 3, 4, 6}. The order of these rows matters: the
    // check after the loop takes the duplicate case by its index, 3.
    const Case cases[] = {
        {"whole text against Meccan", allSuras(corpus), meccanSuras(corpus)},
        {"Medinan against Meccan", medinanSuras(corpus), meccanSuras(corpus)},
        {"one sura against another", {3}, {6}},
        {"a sura chosen twice counts once", {1, 1, 2}, {1, 2}},
        {"unknown suras are ignored", {4, 99}, {4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (LetterOrdering ordering : {LetterOrdering::Alphabet, LetterOrdering::ByCount}) {
            // Passing the address of a second selection is what turns comparison on. share then
            // belongs to the first selection and compareShare to the second, each divided by its
            // own total, so each column must add to 1 by itself.
            const LetterFrequencies data = letterFrequencies(corpus, c.first, ordering, &c.second);
            EXPECT_TRUE(data.compared);
            // Adding 28 rounded quotients seldom gives exactly 1, hence the tolerance.
            EXPECT_NEAR(sumOf(data.bars, &LetterBar::share), 1.0, 1e-12);
            EXPECT_NEAR(sumOf(data.bars, &LetterBar::compareShare), 1.0, 1e-12);
            qint64 expectedTotal = 0;
            // Rebuilds the expected total by hand. std::unique drops only neighbouring repeats, so
            // the sort has to come first: {1, 1, 2} becomes {1, 2}, and sura 1 is added once.
            std::vector<int> distinct = c.first;
            std::sort(distinct.begin(), distinct.end());
            distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
            for (int number : distinct) {
                // find gives null for a number the corpus lacks, so {4, 99} expects the letters of
                // sura 4 alone.
                if (const SuraFigures *sura = corpus.find(number))
                    expectedTotal += sura->letterSum();
            }
            EXPECT_EQ(data.total, expectedTotal);
        }
    }
    // The first and second of the duplicate case are the same suras.
    const LetterFrequencies same = letterFrequencies(corpus, {1, 1, 2}, LetterOrdering::Alphabet, &cases[3].second);
    for (const LetterBar &bar : same.bars)
        EXPECT_EQ(bar.count, bar.compareCount);
}

TEST_F(ChartDataTest, AnEmptySelectionHasNoLettersAndNoShares)
{
    // No fourth argument, so nothing is compared. The total is zero here, and the shares must come
    // out as 0.0 and not as the NaN of 0/0.
    const LetterFrequencies none = letterFrequencies(corpus, {}, LetterOrdering::ByCount);
    EXPECT_FALSE(none.compared);
    EXPECT_EQ(none.total, 0);
    for (int i = 0; i < kLetterCount; ++i) {
        EXPECT_EQ(none.bars[size_t(i)].share, 0.0);
        EXPECT_EQ(none.bars[size_t(i)].position, i + 1) << "equal counts keep the letter order";
    }
}

TEST_F(ChartDataTest, ByCountOrdersLargestFirstAndEqualCountsInLetterOrder)
{
    const LetterFrequencies data = letterFrequencies(corpus, {1}, LetterOrdering::ByCount);
    ASSERT_EQ(data.bars.size(), size_t(kLetterCount));
    std::vector<int> positions;
    for (size_t i = 1; i < data.bars.size(); ++i) {
        const LetterBar &a = data.bars[i - 1], &b = data.bars[i];
        // A strict order: counts fall, and where two are equal the lower letter position comes
        // first. Equal counts therefore have just one valid arrangement.
        EXPECT_TRUE(a.count > b.count || (a.count == b.count && a.position < b.position))
            << a.position << " before " << b.position;
    }
    for (const LetterBar &bar : data.bars)
        positions.push_back(bar.position);
    // The order check alone would miss a lost or repeated letter. Sorted, the positions must be
    // exactly 1 to 28.
    std::sort(positions.begin(), positions.end());
    std::vector<int> all(kLetterCount);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(positions, all) << "every letter once";
}

TEST_F(ChartDataTest, SuraOrdersFollowTheMushafAndTheRevelation)
{
    // The small corpus reveals its suras in the reverse of their numbers.
    EXPECT_EQ(suraOrder(corpus, SuraOrdering::Mushaf), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(suraOrder(corpus, SuraOrdering::Revelation), (std::vector<int>{6, 5, 4, 3, 2, 1}));
}

TEST_F(ChartDataTest, TheHeatMatrixEqualsThePerSuraTable)
{
    Table &perSura = store.ClientDataSet1;
    const int number = perSura.fieldIndex(QStringLiteral("رقم"));
    for (SuraOrdering ordering : {SuraOrdering::Mushaf, SuraOrdering::Revelation}) {
        const HeatMatrix matrix = heatMatrix(corpus, ordering, HeatValue::Count);
        ASSERT_EQ(matrix.rowCount(), perSura.recordCount());
        EXPECT_EQ(matrix.suras, suraOrder(corpus, ordering));
        // Matrix rows follow the chosen order while the table keeps its own, so rows are matched
        // by sura number. By revelation, sura 6 is row 0 and sura 1 is row 5.
        std::map<int, int> rowOf;
        for (int row = 0; row < matrix.rowCount(); ++row)
            rowOf[matrix.suras[size_t(row)]] = row;
        double maximum = 0;
        for (int record = 0; record < perSura.recordCount(); ++record) {
            // at() throws when the table has a sura that the matrix lacks, which fails the test
            // instead of silently adding a row 0 entry.
            const int row = rowOf.at(perSura.integerAt(record, number));
            for (int i = 0; i < kLetterCount; ++i) {
                // The per-sura table names its letter columns by the letters themselves.
                const int column = perSura.fieldIndex(letterOrder()[size_t(i)]);
                EXPECT_EQ(matrix.count(row, i), perSura.integerAt(record, column));
                EXPECT_EQ(matrix.value(row, i), double(perSura.integerAt(record, column)));
                maximum = std::max(maximum, double(perSura.integerAt(record, column)));
            }
        }
        // The maximum is taken over the whole matrix, not per row, and so does not depend on the
        // sura order.
        EXPECT_EQ(matrix.maximum, maximum);
    }
}

TEST_F(ChartDataTest, HeatSharesOfEverySuraAddToOne)
{
    const HeatMatrix matrix = heatMatrix(corpus, SuraOrdering::Revelation, HeatValue::Share);
    ASSERT_EQ(matrix.rowCount(), kSuras);
    double maximum = 0;
    for (int row = 0; row < matrix.rowCount(); ++row) {
        double sum = 0;
        for (int i = 0; i < kLetterCount; ++i) {
            sum += matrix.value(row, i);
            // With HeatValue::Share, value must give the share; with HeatValue::Count, as tested
            // above, it gives the count.
            EXPECT_DOUBLE_EQ(matrix.value(row, i), matrix.share(row, i));
            maximum = std::max(maximum, matrix.value(row, i));
        }
        EXPECT_NEAR(sum, 1.0, 1e-12) << "row " << row;
    }
    // Exact equality is fine here, since the loop only picks the largest of the same values and
    // does no arithmetic on them.
    EXPECT_EQ(matrix.maximum, maximum);
    EXPECT_LE(matrix.maximum, 1.0);
}

TEST_F(ChartDataTest, SuraSizesGiveEachMeasureInEachOrder)
{
    struct Case
    {
        SuraMeasure measure;
        // Ties each measure to the SuraFigures field it must report, so one loop checks all three.
        int SuraFigures::*field;
    };
    const Case cases[] = {{SuraMeasure::Letters, &SuraFigures::letters},
                          {SuraMeasure::Words, &SuraFigures::words},
                          {SuraMeasure::Verses, &SuraFigures::verses}};
    for (const Case &c : cases) {
        for (SuraOrdering ordering : {SuraOrdering::Mushaf, SuraOrdering::Revelation}) {
            const std::vector<SuraSize> sizes = suraSizes(corpus, c.measure, ordering);
            const std::vector<int> order = suraOrder(corpus, ordering);
            ASSERT_EQ(sizes.size(), order.size());
            for (size_t i = 0; i < sizes.size(); ++i) {
                const SuraFigures &sura = *corpus.find(order[i]);
                // rank is the place in the chosen order, not the sura number: by revelation, rank
                // 1 is sura 6.
                EXPECT_EQ(sizes[i].rank, int(i) + 1);
                EXPECT_EQ(sizes[i].sura, sura.number);
                EXPECT_EQ(sizes[i].name, sura.name);
                EXPECT_EQ(sizes[i].value, sura.*c.field);
                EXPECT_EQ(sizes[i].medinan, std::count(kMedinan.begin(), kMedinan.end(), sura.number) == 1);
            }
        }
    }
    // The figures come from the sura table as it stands.
    EXPECT_EQ(corpus.find(3)->verses, 2);
}

TEST_F(ChartDataTest, ReadingMovesNoCursorAndIgnoresTheOrderShown)
{
    // Sorts both tables by something other than sura and letter, then puts the cursors on records
    // 2 and 7. A reader that walked the tables with the cursor, or kept the order shown, would be
    // caught by the checks below.
    store.SoraCDS->setIndexFieldNames({QStringLiteral("OrdreNouzoul")});
    store.SoraHarfCDS->setIndexFieldNames({QStringLiteral("NBREOCC")});
    store.SoraCDS->setRecNo(2);
    store.SoraHarfCDS->setRecNo(7);

    const ChartCorpus again = readChartCorpus(store);
    EXPECT_EQ(store.SoraCDS->recNo(), 2);
    EXPECT_EQ(store.SoraHarfCDS->recNo(), 7);
    ASSERT_EQ(again.suras.size(), corpus.suras.size());
    for (size_t i = 0; i < again.suras.size(); ++i) {
        // Suras are compared index by index, so their order in the corpus must not follow the
        // table's current sorting either.
        EXPECT_EQ(again.suras[i].number, corpus.suras[i].number);
        EXPECT_EQ(again.suras[i].counts, corpus.suras[i].counts);
    }
}

// Hand-made tables for what the bundled files never hold.
std::unique_ptr<Table> emptyTable(const QString &member)
{
    // Looks up the schema by member name and gives a new, open table with its fields and no rows.
    // The definitions must be in place before createDataSet. An unknown name gives null, so
    // callers pass names that the schema list holds.
    for (const CorpusTableSchema &schema : corpusSchemas()) {
        if (schema.member == member) {
            auto table = std::make_unique<Table>(member);
            table->fieldDefs() = schema.fields;
            table->createDataSet();
            return table;
        }
    }
    return nullptr;
}

void appendRow(Table &table, const std::vector<QVariant> &values)
{
    // Values go in by field position, so they must be listed in the schema's field order; fields
    // beyond the list are not set. post ends the edit begun by append.
    table.append();
    for (int i = 0; i < int(values.size()); ++i)
        table.field(i).setValue(values[size_t(i)]);
    table.post();
}

TEST(ChartCorpusErrors, TablesNotLoadedGiveAnEmptyCorpus)
{
    // A store with nothing loaded, and then one whose sura table is open but whose letter table is
    // closed: both must read as empty, without an error.
    CorpusStore store;
    EXPECT_TRUE(readChartCorpus(store).suras.empty());
    store.SoraCDS = emptyTable(QStringLiteral("SoraCDS"));
    store.SoraHarfCDS = emptyTable(QStringLiteral("SoraHarfCDS"));
    store.SoraHarfCDS->close();
    EXPECT_TRUE(readChartCorpus(store).suras.empty());

    const ChartCorpus none;
    EXPECT_EQ(heatMatrix(none, SuraOrdering::Mushaf, HeatValue::Share).rowCount(), 0);
    // With no rows the maximum stays 0, even for shares.
    EXPECT_EQ(heatMatrix(none, SuraOrdering::Mushaf, HeatValue::Share).maximum, 0);
    EXPECT_TRUE(suraSizes(none, SuraMeasure::Words, SuraOrdering::Revelation).empty());
}

TEST(ChartCorpusErrors, BadLetterRowsNameTheTableTheRecordAndTheValue)
{
    struct Case
    {
        const char *name;
        std::vector<QVariant> row; // NUM, SORANO, HARF, NBREOCC
        QString expected;
    };
    // Each row has a single fault. The first has a valid sura and a bad letter, the second a valid
    // letter and sura 9, while the sura table made below holds only sura 1.
    const Case cases[] = {
        {"a letter outside the 28",
         {1, 1, QStringLiteral("x"), 4},
         QStringLiteral("Table SoraHarfCDS, record 1: 'x' in field HARF is not one of the 28 letters")},
        {"a sura the sura table lacks",
         {1, 9, QStringLiteral("ب"), 4},
         QStringLiteral("Table SoraHarfCDS, record 1: sura 9 is not in table SoraCDS")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CorpusStore store;
        store.SoraCDS = emptyTable(QStringLiteral("SoraCDS"));
        appendRow(*store.SoraCDS, {1, QStringLiteral("الفاتحة"), 1, QStringLiteral("ك"), 5, 1, 7, 29, 139});
        store.SoraHarfCDS = emptyTable(QStringLiteral("SoraHarfCDS"));
        appendRow(*store.SoraHarfCDS, c.row);
        try {
            readChartCorpus(store);
            // Reached only when nothing was thrown. ADD_FAILURE records the failure without
            // throwing, so the catch below does not swallow it.
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), c.expected);
        }
    }
}

TEST(ChartCorpusErrors, AMissingFieldIsNamedWithItsTable)
{
    CorpusStore store;
    // Built by hand with one field, because emptyTable would supply them all. createDataSet opens
    // it, so it does not count as not loaded, and the reader goes on to look for NAME.
    store.SoraCDS = std::make_unique<Table>(QStringLiteral("SoraCDS"));
    store.SoraCDS->addFieldDef(QStringLiteral("SoraNo"), FieldType::Integer);
    store.SoraCDS->createDataSet();
    store.SoraHarfCDS = emptyTable(QStringLiteral("SoraHarfCDS"));
    try {
        readChartCorpus(store);
        ADD_FAILURE() << "no error";
    } catch (const FieldNotFoundError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Field 'NAME' not found in table SoraCDS"));
    }
}

} // namespace
