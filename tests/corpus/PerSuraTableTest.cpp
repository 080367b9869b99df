/*
 * Builds the per-sura table, one wide row with a column for each letter, from the letter rows of
 * SoraHarfCDS and the sura rows of SoraCDS, and checks its rows, totals and errors. Most tests
 * fill the two source tables in memory: addSuras must come first because it creates both, then
 * addLetterRows, then build(). Counts and sura figures come from small formulas, so expected rows
 * are computed and not listed. The last group loads real table files instead, to see a missing
 * value traced back to its file.
 */
#include "common/CorpusFixture.h"
#include "common/ExecSql.h"
#include "corpus/CorpusStore.h"
#include "corpus/Schemas.h"
#include "platform/services/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

using namespace velmora;

namespace {

const FieldDefs &schemaOf(const QString &member)
{
    for (const CorpusTableSchema &schema : corpusSchemas()) {
        if (schema.member == member)
            return schema.fields;
    }
    // A mistyped table name throws here, so a test cannot go on with a table that has no fields.
    throw Error(QStringLiteral("no schema ") + member);
}

// createDataSet makes the table from its field definitions, so these are set first.
std::unique_ptr<Table> makeTable(const QString &member)
{
    auto table = std::make_unique<Table>(member);
    table->fieldDefs() = schemaOf(member);
    table->createDataSet();
    return table;
}

// Values are given in field order, and there may not be more of them than the table has fields.
// Fields past the last value are left as append made them.
void appendRow(Table &table, const std::vector<QVariant> &values)
{
    table.append();
    for (int i = 0; i < int(values.size()); ++i)
        table.field(i).setValue(values[i]);
    table.post();
}

// The count of letter i (0-based) in sura s: distinct for every pair.
int countOf(int s, int i)
{
    // Sura 2 and letter 5 give 205. Letter indexes stay below 28, so they never reach the next
    // sura's hundred.
    return s * 100 + i;
}

struct Letter
{
    int sura;
    int position; // 0-based in the letter order, or -1 for `text`
    QString text;
};

class PerSura : public testing::Test
{
protected:
    // Sura rows for suras 1..n, in the order given by `order`.
    void addSuras(const std::vector<int> &order, const QString &longName = {})
    {
        // The values follow the field order of the sura table. Sura 2 gets page 3, 198 and 2 for
        // the two orders, then 12 verses, 22 words and 32 letters, so a swapped column shows in
        // the row.
        m_store.SoraCDS = makeTable(QStringLiteral("SoraCDS"));
        for (int s : order) {
            const QString name = s == 2 && !longName.isEmpty() ? longName : QStringLiteral("سورة %1").arg(s);
            appendRow(*m_store.SoraCDS, {s, name, s + 1, QStringLiteral("د"), 200 - s, s, 10 + s, 20 + s, 30 + s});
        }
        m_store.SoraCDS->first();
        m_store.SoraHarfCDS = makeTable(QStringLiteral("SoraHarfCDS"));
    }

    // The row number goes on from the rows already there. A row with position -1 takes its letter
    // from `text` and the count of letter 0, for letters that have no column.
    void addLetterRows(const std::vector<Letter> &rows)
    {
        for (const Letter &row : rows) {
            const QString harf = row.position >= 0 ? letterOrder()[row.position] : row.text;
            appendRow(*m_store.SoraHarfCDS,
                      {m_store.SoraHarfCDS->recordCount() + 1, row.sura, harf,
                       countOf(row.sura, row.position >= 0 ? row.position : 0)});
        }
        m_store.SoraHarfCDS->first();
    }

public:
    // Static and public because firstRowsOf and groupWith call it while the test parameters are
    // built, when no fixture exists.
    static std::vector<Letter> group(int sura)
    {
        std::vector<Letter> rows;
        for (int i = 0; i < kLetterCount; ++i)
            rows.push_back({sura, i, {}});
        return rows;
    }

protected:
    // The per-sura row of `sura` as text, for comparisons.
    std::vector<QString> perSuraRow(int recNo)
    {
        // `recNo` is the row's place counted from 1, not the sura number, while textAt counts from
        // 0. With letter groups for suras 1, 7, 2 and 9, row 3 is sura 2.
        Table &t = m_store.ClientDataSet1;
        std::vector<QString> row;
        for (int f = 0; f < t.fieldCount(); ++f)
            row.push_back(t.textAt(recNo - 1, f));
        return row;
    }

    // The columns are sura, name, 28 letter counts, then letters, words, verses and the two
    // orders, and last the place. Sura 2 ends in 32, 22, 12, 2, 198. The sura's page is not among
    // them.
    std::vector<QString> expectedRow(int sura, const QString &name)
    {
        std::vector<QString> row{QString::number(sura), name};
        for (int i = 0; i < kLetterCount; ++i)
            row.push_back(QString::number(countOf(sura, i)));
        for (int v : {30 + sura, 20 + sura, 10 + sura, sura, 200 - sura})
            row.push_back(QString::number(v));
        row.push_back(QStringLiteral("د"));
        return row;
    }

    // Builds the table; the memo holds the totals' lines once it went through.
    void build() { m_memo = letterTotalLines(buildPerSuraTable(m_store)); }

    CorpusStore m_store;
    // When the build throws, the assignment in build() is not reached, so an empty memo shows that
    // no totals were given.
    QStringList m_memo;
};

TEST_F(PerSura, OneRowPerSuraInFileOrderWithTotals)
{
    std::vector<int> suras(114);
    std::iota(suras.begin(), suras.end(), 1);
    std::reverse(suras.begin(), suras.end()); // the sura table's own order does not matter
    addSuras(suras);
    std::vector<Letter> rows;
    for (int s = 1; s <= 114; ++s) {
        const auto g = group(s);
        rows.insert(rows.end(), g.begin(), g.end());
    }
    addLetterRows(rows);

    build();

    Table &t = m_store.ClientDataSet1;
    // 36 is the sura and its name, 28 letters, five figures and the place: 2 + 28 + 5 + 1.
    ASSERT_EQ(t.fieldCount(), 36);
    EXPECT_EQ(t.fields(), perSuraFields());
    ASSERT_EQ(t.recordCount(), 114);
    EXPECT_EQ(t.recNo(), 114); // on the last row appended
    EXPECT_EQ(perSuraRow(1), expectedRow(1, QStringLiteral("سورة 1")));
    EXPECT_EQ(perSuraRow(114), expectedRow(114, QStringLiteral("سورة 114")));
    EXPECT_EQ(perSuraCaption(), QStringLiteral("عرض افقي لحروف سور القرآن الكريم"));

    // SoraCDS is left ordered by sura number through its index.
    EXPECT_EQ(m_store.SoraCDS->indexName(), QStringLiteral("SoranoIndex"));
    // Sura 114 was appended first, so finding sura 1 in row 0 shows that the index is in effect.
    EXPECT_EQ(m_store.SoraCDS->integerAt(0, 0), 1);
    // Both tables were read by position: their cursors stayed on the first row.
    EXPECT_EQ(m_store.SoraHarfCDS->recNo(), 1);
    EXPECT_FALSE(m_store.SoraHarfCDS->eof());
    // The cursor keeps its row, not its position: addSuras left it on the first row appended,
    // which was sura 114.
    EXPECT_EQ(m_store.SoraCDS->fieldByName(QStringLiteral("SORANO")).asInteger(), 114);

    ASSERT_EQ(m_memo.size(), 32);
    qint64 grand = 0;
    for (int i = 0; i < kLetterCount; ++i) {
        // The sura numbers 1 to 114 add up to 6555, so letter i totals 655500 + 114 * i: 655500
        // for the first letter and 655614 for the second.
        qint64 total = 0;
        for (int s = 1; s <= 114; ++s)
            total += countOf(s, i);
        grand += total;
        EXPECT_EQ(m_memo[2 + i],
                  QStringLiteral("عدد الحرف  ' ") + letterOrder()[i] + QStringLiteral(" '  في كل القرآن الكريم : ")
                      + QString::number(total));
    }
    EXPECT_EQ(m_memo.last(),
              QStringLiteral("العدد الإجمالي لكل الحروف في نص القرآن الكريم : ") + QString::number(grand));
}

TEST_F(PerSura, NameIsCutToTenCharacters)
{
    addSuras({1, 2}, QStringLiteral("الفاتحة والبقرة"));
    auto rows = group(1);
    const auto g2 = group(2);
    rows.insert(rows.end(), g2.begin(), g2.end());
    addLetterRows(rows);

    build();

    // The first word has seven characters and the space is the eighth, so two characters of the
    // second word remain. The name is cut without an error.
    EXPECT_EQ(m_store.ClientDataSet1.textAt(1, 1), QStringLiteral("الفاتحة وا"));
}

TEST_F(PerSura, EmptyLetterTableGivesZeroTotals)
{
    addSuras({1});
    addLetterRows({});

    build();

    // Sura 1 is in SoraCDS but gets no row: rows come from the letter groups, not from the sura
    // table.
    EXPECT_EQ(m_store.ClientDataSet1.recordCount(), 0);
    EXPECT_TRUE(m_store.ClientDataSet1.isActive());
    QStringList expected{QStringLiteral("مجموع أعداد كل حرف :"), QString()};
    for (int i = 0; i < kLetterCount; ++i)
        expected << QStringLiteral("عدد الحرف  ' ") + letterOrder()[i] + QStringLiteral(" '  في كل القرآن الكريم : 0");
    expected << QString() << QStringLiteral("العدد الإجمالي لكل الحروف في نص القرآن الكريم : 0");
    EXPECT_EQ(m_memo, expected);
}

TEST_F(PerSura, GroupOutOfLetterOrderKeepsItsRowAndTheTotalsRight)
{
    addSuras({1, 2});
    auto rows = group(1);
    auto shuffled = group(2);
    // Reversing alone would still leave a regular order; the swap breaks that too. Each count
    // depends on its letter, so the row comes out right only if counts are placed by letter and
    // not by position.
    std::reverse(shuffled.begin(), shuffled.end());
    std::swap(shuffled[3], shuffled[17]);
    rows.insert(rows.end(), shuffled.begin(), shuffled.end());
    addLetterRows(rows);

    build();

    EXPECT_EQ(perSuraRow(2), expectedRow(2, QStringLiteral("سورة 2")));
    for (int i = 0; i < kLetterCount; ++i)
        EXPECT_TRUE(m_memo[2 + i].endsWith(QStringLiteral(": ") + QString::number(countOf(1, i) + countOf(2, i))))
            << m_memo[2 + i].toStdString();
}

// Failures stop the walk: the rows posted before stay, the memo stays empty.
struct WalkFailure
{
    const char *name;
    std::vector<Letter> secondGroup; // sura 1's group comes first and is sound
    // Only a part of the message is required, so the bare "x" is enough for a letter that has no
    // column.
    const char *messagePart;
};

class PerSuraFailure : public PerSura, public testing::WithParamInterface<WalkFailure>
{ };

TEST_P(PerSuraFailure, StopsWithAClearErrorKeepingEarlierRows)
{
    addSuras({1, 2});
    auto rows = group(1);
    const auto &second = GetParam().secondGroup;
    rows.insert(rows.end(), second.begin(), second.end());
    addLetterRows(rows);

    try {
        build();
        FAIL() << "the build should fail";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(GetParam().messagePart)))
            << error.message().toStdString();
    }
    // Sura 1's row was posted before the failure; the unfinished row of the second group must not
    // be counted.
    EXPECT_EQ(m_store.ClientDataSet1.recordCount(), 1);
    EXPECT_EQ(perSuraRow(1), expectedRow(1, QStringLiteral("سورة 1")));
    EXPECT_TRUE(m_memo.isEmpty());
}

// `count` is below 28, so the group breaks off: with 20 rows the letters 0 to 19 are there and
// letter 20 is the one reported as expected.
std::vector<Letter> firstRowsOf(int sura, int count)
{
    auto rows = PerSura::group(sura);
    rows.resize(count);
    return rows;
}

// Replaces one row and keeps the group's length, so the rows after it stay at their places.
std::vector<Letter> groupWith(int sura, int index, Letter replacement)
{
    auto rows = PerSura::group(sura);
    rows[index] = replacement;
    return rows;
}

// Sura 1 fills rows 1 to 28, so index i of the second group is row 29 + i. In LetterRepeated
// letter 6 stands at index 5 and again at its own index 6, which gives row 35. In GroupOutOfStep
// the row of sura 3 is at index 15, which gives row 44.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerSuraFailure,
    testing::Values(
        WalkFailure{"HarfIsNoColumn", groupWith(2, 5, {2, -1, QStringLiteral("x")}), "x"},
        WalkFailure{"LetterRepeated", groupWith(2, 5, {2, 6, {}}),
                    "Table SoraHarfCDS: sura 2 has the letter \"خ\" twice (row 35) where \"ح\" was expected"},
        WalkFailure{"TableEndsInsideGroup", firstRowsOf(2, 20),
                    "Table SoraHarfCDS: sura 2 is incomplete: its letter rows end where \"ق\" was expected"},
        // Sura 2 lacks its "ط": the 28 rows from its first take in sura 3's first.
        WalkFailure{"GroupOutOfStep", groupWith(2, 15, {3, 0, {}}),
                    "Table SoraHarfCDS: the letter rows of sura 2 are out of step: row 44 belongs to sura 3 "
                    "where \"ط\" of sura 2 was expected"}),
    [](const testing::TestParamInfo<WalkFailure> &param) { return std::string(param.param.name); });

TEST_F(PerSura, AnUnknownSuraGetsAnEmptyRowAndTheBuildGoesOnToOneError)
{
    // Given suras 1 and 2 known and letter groups for 1, 7, 2 and 9.
    addSuras({1, 2});
    std::vector<Letter> rows;
    for (int s : {1, 7, 2, 9}) {
        const auto g = group(s);
        rows.insert(rows.end(), g.begin(), g.end());
    }
    addLetterRows(rows);

    // When the table is built, one error names both unknown suras and the table.
    try {
        build();
        FAIL() << "the unknown suras should be reported";
    } catch (const UnknownSurasError &error) {
        // Both numbers in one message show that the walk did not stop at sura 7.
        EXPECT_TRUE(error.message().contains(QStringLiteral("Sura 7, 9 "))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("SoraCDS"))) << error.message().toStdString();
        // build() threw before it could fill the memo. The error carries the totals, so the lines
        // can still be made from it.
        m_memo = letterTotalLines(error.totals());
    }

    // Then every row is built, the unknown ones with their letter counts, the
    // unknown mark for name and place (both required) and zero sura figures, and the
    // totals count all four.
    ASSERT_EQ(m_store.ClientDataSet1.recordCount(), 4);
    EXPECT_EQ(perSuraRow(1), expectedRow(1, QStringLiteral("سورة 1")));
    EXPECT_EQ(perSuraRow(3), expectedRow(2, QStringLiteral("سورة 2")));
    // Rows follow the letter groups 1, 7, 2, 9, so the unknown suras are in rows 2 and 4.
    for (const auto &[recNo, sura] : {std::pair{2, 7}, std::pair{4, 9}}) {
        std::vector<QString> unknown{QString::number(sura), QStringLiteral("؟")};
        for (int i = 0; i < kLetterCount; ++i)
            unknown.push_back(QString::number(countOf(sura, i)));
        for (int f = 0; f < 5; ++f)
            unknown.push_back(QStringLiteral("0"));
        unknown.push_back(QStringLiteral("؟"));
        EXPECT_EQ(perSuraRow(recNo), unknown) << sura;
    }
    ASSERT_EQ(m_memo.size(), 32);
    for (int i = 0; i < kLetterCount; ++i) {
        // For the first letter this is 100 + 700 + 200 + 900 = 1900; leaving out the unknown suras
        // would give 300.
        const int total = countOf(1, i) + countOf(7, i) + countOf(2, i) + countOf(9, i);
        EXPECT_TRUE(m_memo[2 + i].endsWith(QStringLiteral(": ") + QString::number(total))) << i;
    }
}

TEST_F(PerSura, MissingTablesAreAClearError)
{
    // addSuras was not called, so the store has neither source table; the build must throw an
    // Error and not follow a null pointer.
    EXPECT_THROW(build(), Error);
    EXPECT_TRUE(m_memo.isEmpty());
}

// The walk reads by position: the tables it reads move no cursor and tell
// nothing to the controls bound to them, so it needs no suspension.
TEST_F(PerSura, TheWalkMovesNoCursorOfTheTablesItReads)
{
    addSuras({2, 1});
    auto rows = group(1);
    const auto g2 = group(2);
    rows.insert(rows.end(), g2.begin(), g2.end());
    addLetterRows(rows);
    // The cursor is placed before the signal is connected, so this move is not counted. Row 30
    // lies inside sura 2's group, where a walk that used the cursor would have to leave it.
    m_store.SoraHarfCDS->setRecNo(30);
    int letterMoves = 0;
    QObject::connect(m_store.SoraHarfCDS.get(), &Table::cursorMoved, [&letterMoves] { ++letterMoves; });

    build();

    EXPECT_EQ(letterMoves, 0);
    EXPECT_EQ(m_store.SoraHarfCDS->recNo(), 30);
    EXPECT_EQ(perSuraRow(1), expectedRow(1, QStringLiteral("سورة 1")));
    EXPECT_EQ(perSuraRow(2), expectedRow(2, QStringLiteral("سورة 2")));
    // The sura table stays on the sura it was on, now ordered by number.
    EXPECT_EQ(m_store.SoraCDS->fieldByName(QStringLiteral("SORANO")).asInteger(), 2);
    // Sura 2 was appended first and so was record 1; ordered by number the same row is record 2.
    EXPECT_EQ(m_store.SoraCDS->recNo(), 2);
}

// A value the per-sura table needs and its file lacks: the table files load
// it as no value, and the build refuses it naming the file, row and field.
struct MissingValue
{
    const char *file;
    const char *field;
    // Counted from 1, both as the rowid the SQL changes and as the row the message must give.
    int row;
};

class PerSuraMissingValue : public testing::TestWithParam<MissingValue>
{ };

TEST_P(PerSuraMissingValue, IsRefusedNamingTheFileRowAndField)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QStringLiteral("/Dat/");
    test::writeSmallCorpusFiles(folder, {3});
    const MissingValue c = GetParam();
    const QString path = folder + QLatin1String(c.file);
    test::execSql(
        path, QStringLiteral("UPDATE \"rows\" SET %1 = NULL WHERE rowid = %2").arg(QLatin1String(c.field)).arg(c.row));
    CorpusStore store;
    // A NULL does not make loading fail; the refusal is expected only from the build below.
    store.loadTables(folder);

    try {
        buildPerSuraTable(store);
        FAIL() << "the missing value should be refused";
    } catch (const RequiredFieldError &error) {
        const std::string message = error.message().toStdString();
        EXPECT_NE(message.find(("\"" + path + "\"").toStdString()), std::string::npos) << message;
        // The comma after the number is part of the search, so row 3 is not taken for found in a
        // message about row 33.
        EXPECT_NE(message.find(QStringLiteral("الصف %1،").arg(c.row).toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find(QStringLiteral("\"%1\"").arg(QLatin1String(c.field)).toStdString()), std::string::npos)
            << message;
    }
}

// Row 33 of SoraHarf.cds is the fifth letter of sura 2 (28 + 5), so one case fails after a whole
// group has been read, while others fail within the first group or in the sura table.
INSTANTIATE_TEST_SUITE_P(Fields, PerSuraMissingValue,
                         testing::Values(MissingValue{"SoraHarf.cds", "NBREOCC", 33},
                                         MissingValue{"SoraHarf.cds", "HARF", 2},
                                         MissingValue{"SoraHarf.cds", "SORANO", 1}, MissingValue{"Sora.cds", "Name", 2},
                                         MissingValue{"Sora.cds", "AiaCount", 3},
                                         MissingValue{"Sora.cds", "LieuNouzoul", 1}),
                         [](const testing::TestParamInfo<MissingValue> &param) {
                             // A gtest name may not contain a dot, so the extension is cut off:
                             // SoraHarf.cds with NBREOCC becomes SoraHarf_NBREOCC. The field is
                             // needed because files occur more than once.
                             const std::string file = param.param.file;
                             return file.substr(0, file.find('.')) + "_" + param.param.field;
                         });

} // namespace
