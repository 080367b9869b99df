/*
 * Loads the seven table files into a CorpusStore and checks the eight tables that come of them, in
 * good and in failing cases. Each test gets its own three-sura corpus in a temporary folder, then
 * changes the files before loadTables or the tables after it. HarfTZ.cds feeds two tables,
 * QuranHarfCDS and HarfTZCDS, which share their rows but must sort and change independently. The
 * failure tests rely on the loading order, since what exists after an error depends on how far
 * loading came.
 */
#include "common/CorpusFixture.h"
#include "corpus/CorpusStore.h"
#include "corpus/Schemas.h"
#include "platform/services/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

class CorpusLoading : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(m_dir.isValid());
        test::writeSmallCorpus(m_dir.path(), {3});
    }
    QString dat() const { return m_dir.path() + QStringLiteral("/Data/Dat/"); }

    QTemporaryDir m_dir;
    CorpusStore m_store;
};

// The order is the loading order and must match corpusSchemas(), because the missing-file test
// uses one index for both. A table that was not created comes back as a null pointer.
std::vector<Table *> tablesOf(CorpusStore &store)
{
    return {store.QuranCDS.get(),    store.QuranHarfCDS.get(), store.HarfTZCDS.get(),  store.SoraCDS.get(),
            store.SoraHarfCDS.get(), store.SoraHarf2CDS.get(), store.DicMotsCDS.get(), store.MotsCDS.get()};
}

TEST_F(CorpusLoading, AllFilesPresentOpensEightTablesOnTheirFirstRows)
{
    m_store.loadTables(dat());
    for (Table *table : tablesOf(m_store)) {
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->isActive()) << table->name().toStdString();
        EXPECT_GT(table->recordCount(), 0) << table->name().toStdString();
        EXPECT_EQ(table->recNo(), 1) << table->name().toStdString();
    }
    EXPECT_EQ(m_store.SoraCDS->recordCount(), 3);
    // One row for each letter in each sura: 3 * 28 = 84.
    EXPECT_EQ(m_store.SoraHarfCDS->recordCount(), 3 * kLetterCount);
    EXPECT_EQ(m_store.QuranHarfCDS->recordCount(), m_store.HarfTZCDS->recordCount());
}

TEST_F(CorpusLoading, FileNamesAreFoundWithoutRegardToCase)
{
    // Given every table file renamed in lower case.
    QDir folder(dat());
    // entryList returns a finished list, so renaming files during the loop does not disturb it.
    for (const QString &name : folder.entryList(QDir::Files))
        ASSERT_TRUE(folder.rename(name, name.toLower()));
    // On a file system that ignores case the old name would still be found and the test would
    // prove nothing, so it stops here.
    ASSERT_FALSE(QFile::exists(dat() + QStringLiteral("HarfTZ.cds")));

    m_store.loadTables(dat());

    for (Table *table : tablesOf(m_store)) {
        ASSERT_NE(table, nullptr);
        EXPECT_GT(table->recordCount(), 0) << table->name().toStdString();
    }
}

// Loading stops at the first file that fails: the tables before it are
// loaded, that one is open and empty with its declared fields, the rest do
// not exist.
struct MissingCase
{
    const char *file;
    // This counts tables, not files. HarfTZ.cds feeds tables 1 and 2 and fails at 1, so
    // SoraHarf2.cds, at index 4 among the files, is table 5.
    int failingTable; // index in loading order
};

// CorpusLoading is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CorpusMissingFile : public CorpusLoading, public testing::WithParamInterface<MissingCase>
{ };

TEST_P(CorpusMissingFile, StopsAtThatTable)
{
    const MissingCase c = GetParam();
    const QString path = dat() + QString::fromLatin1(c.file);
    ASSERT_TRUE(QFile::remove(path));

    try {
        m_store.loadTables(dat());
        FAIL() << "loading should fail";
    } catch (const LoadError &error) {
        EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
    }

    const auto tables = tablesOf(m_store);
    const auto &schemas = corpusSchemas();
    for (int i = 0; i < int(tables.size()); ++i) {
        if (i < c.failingTable) {
            ASSERT_NE(tables[i], nullptr);
            EXPECT_GT(tables[i]->recordCount(), 0);
        } else if (i == c.failingTable) {
            ASSERT_NE(tables[i], nullptr);
            EXPECT_TRUE(tables[i]->isActive());
            EXPECT_EQ(tables[i]->recordCount(), 0);
            // The failing table still has its declared fields, so code that looks up a field finds
            // it even without rows.
            EXPECT_EQ(tables[i]->fields(), schemas[i].fields);
        } else {
            EXPECT_EQ(tables[i], nullptr) << schemas[i].member.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CorpusMissingFile,
                         testing::Values(MissingCase{"Quran.cds", 0}, MissingCase{"HarfTZ.cds", 1},
                                         MissingCase{"SoraHarf2.cds", 5}, MissingCase{"MotsTZ.cds", 7}));

TEST_F(CorpusLoading, DamagedFileIsALoadErrorNamingThePath)
{
    const QString path = dat() + QStringLiteral("Sora.cds");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray head = file.read(4096);
    // A file of 4096 bytes or more is cut to 2048: it still exists and can be opened, so this is
    // not the missing-file case again.
    file.resize(head.size() / 2); // truncated in the middle of the first page
    file.close();

    try {
        m_store.loadTables(dat());
        FAIL() << "loading should fail";
    } catch (const LoadError &error) {
        EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
    }
    ASSERT_NE(m_store.SoraCDS, nullptr);
    EXPECT_EQ(m_store.SoraCDS->recordCount(), 0);
    // SoraHarfCDS comes right after SoraCDS in loading order, so it must not have been created.
    EXPECT_EQ(m_store.SoraHarfCDS, nullptr);
}

TEST_F(CorpusLoading, FieldNamesAreFoundWithoutRegardToCase)
{
    m_store.loadTables(dat());
    Field field = m_store.SoraCDS->fieldByName(QStringLiteral("SORANO"));
    // The field gives its declared spelling, not the one it was asked for by.
    EXPECT_EQ(field.fieldName(), QStringLiteral("SoraNo"));
    EXPECT_EQ(field.asInteger(), 1);
    EXPECT_EQ(m_store.SoraCDS->fieldByName(QStringLiteral("harfcount")).fieldName(), QStringLiteral("HarfCount"));
}

TEST_F(CorpusLoading, TheTwoLetterTablesAreOrderedIndependently)
{
    m_store.loadTables(dat());
    Table &view = *m_store.QuranHarfCDS;
    Table &layout = *m_store.HarfTZCDS;
    // Only the view is sorted. If the order were kept with the shared rows, the layout table would
    // lose its file order too.
    view.setIndexFieldNames({QStringLiteral("HARF")});
    view.first();
    layout.first();
    // The layout table keeps the file order: NUM runs 1, 2, 3 …
    for (int i = 1; i <= 5; ++i, layout.next())
        EXPECT_EQ(layout.fieldByName(QStringLiteral("NUM")).asInteger(), i);
    // The view is ordered by letter, so its first row is no longer NUM 1
    // (the text begins with ب, and ا sorts before it).
    EXPECT_NE(view.fieldByName(QStringLiteral("NUM")).asInteger(), 1);
    EXPECT_EQ(view.fieldByName(QStringLiteral("HARF")).asString(), QStringLiteral("ا"));
}

} // namespace

namespace {

// The two letter tables share their rows; appending to one must not show
// in the other.
TEST_F(CorpusLoading, SharedLetterRowsAreCopiedOnAppend)
{
    m_store.loadTables(dat());
    Table &view = *m_store.QuranHarfCDS;
    Table &layout = *m_store.HarfTZCDS;
    const int rows = layout.recordCount();
    ASSERT_EQ(view.recordCount(), rows);
    // Field 6 takes a letter as text and the other fields the number 7, so NUM is 7 in the new row
    // and marks it.
    view.append();
    for (int f = 0; f < view.fieldCount(); ++f)
        view.field(f).setValue(f == 6 ? QVariant(QStringLiteral("ب")) : QVariant(7));
    view.post();
    EXPECT_EQ(view.recordCount(), rows + 1);
    EXPECT_EQ(layout.recordCount(), rows);
    // Equal row counts alone would not show an overwritten last row, so that row is read as well.
    layout.setRecNo(rows);
    EXPECT_NE(layout.fieldByName(QStringLiteral("NUM")).asInteger(), 7);
}

} // namespace
