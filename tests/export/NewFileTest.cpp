/*
 * Checks that a new file finds a free name and never overwrites an existing one. The first tests
 * treat names as plain text; the next run placeNoReplace on real files, once for each way of
 * placing. The last ones use NewFile, which joins both: bytes go to a temporary file, place()
 * moves it to the first free candidate, and a file never placed is removed.
 */
#include "ExportTestSupport.h"

#include "platform/services/Error.h"
#include "platform/services/NewFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace velmora::test {
namespace {

TEST(FileNamingTest, NumberedNamesGoBeforeTheExtension)
{
    // Only the last dot inside the file name starts an extension. A dot in a folder name or at the
    // start of the name does not count, so "/d.x/a" becomes "/d.x/a_2".
    const struct
    {
        const char *path;
        int n;
        const char *expected;
    } cases[] = {
        {"/d/a.csv", 2, "/d/a_2.csv"},
        {"/d/a.b.xlsx", 3, "/d/a.b_3.xlsx"},
        {"/d/a", 2, "/d/a_2"},
        {"/d.x/a", 2, "/d.x/a_2"},
        {"/d/.hidden", 2, "/d/.hidden_2"},
        {"/d/25-10-2022_14-05-09_SoraHarf2.xls", 12, "/d/25-10-2022_14-05-09_SoraHarf2_12.xls"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numberedFileName(QString::fromUtf8(c.path), c.n), QString::fromUtf8(c.expected)) << c.path;
}

TEST(FileNamingTest, WantedThenOthersThenNumberedThenNoMore)
{
    // Candidate 0 is the wanted name and the others follow in the order given, not sorted.
    // Numbering then starts at 2 and builds on the wanted name.
    const FileNaming naming(QStringLiteral("/d/n_7.csv"), {QStringLiteral("/d/n_3.csv"), QStringLiteral("/d/n_1.csv")});
    EXPECT_EQ(naming.candidate(0), QStringLiteral("/d/n_7.csv"));
    EXPECT_EQ(naming.candidate(1), QStringLiteral("/d/n_3.csv"));
    EXPECT_EQ(naming.candidate(2), QStringLiteral("/d/n_1.csv"));
    EXPECT_EQ(naming.candidate(3), QStringLiteral("/d/n_7_2.csv"));
    EXPECT_EQ(naming.candidate(4), QStringLiteral("/d/n_7_3.csv"));
    // With two other names, candidate i has the number i - 1, so 10000 gives 9999. The one after
    // it is empty, which ends the search.
    EXPECT_EQ(naming.candidate(2 + 9998), QStringLiteral("/d/n_7_9999.csv"));
    EXPECT_TRUE(naming.candidate(2 + 9999).isEmpty());
}

// Returns void because ASSERT needs it. The file is closed on return, so the bytes can be read at
// once.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class PlaceMethodTest : public ::testing::TestWithParam<PlaceMethod>
{
protected:
    QString path(const char *name) const { return m_dir.path() + QLatin1Char('/') + QLatin1String(name); }
    QTemporaryDir m_dir;
};

// The two refused attempts come first, so the final one also proves that they left the source file
// in place.
TEST_P(PlaceMethodTest, PlacesOnAFreeNameAndNeverOnATakenOne)
{
    writeBytes(path(".new"), "new");
    writeBytes(path("taken"), "earlier");
    // An existence check follows the link and finds nothing, so it would call this name free.
    // Placing must still treat it as taken.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling")));

    // Given a name that exists, or a link to nothing: taken, left alone.
    EXPECT_EQ(placeNoReplace(QFile::encodeName(path(".new")), QFile::encodeName(path("taken")), GetParam()),
              PlaceResult::Taken);
    EXPECT_EQ(placeNoReplace(QFile::encodeName(path(".new")), QFile::encodeName(path("dangling")), GetParam()),
              PlaceResult::Taken);
    EXPECT_EQ(readFile(path("taken")), QByteArray("earlier"));
    // Writing through the link would have created its target.
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));

    // A free name: the file moves there whole, the temporary name is gone.
    EXPECT_EQ(placeNoReplace(QFile::encodeName(path(".new")), QFile::encodeName(path("free")), GetParam()),
              PlaceResult::Placed);
    EXPECT_EQ(readFile(path("free")), QByteArray("new"));
    EXPECT_FALSE(QFileInfo::exists(path(".new")));
}

TEST_P(PlaceMethodTest, AMissingFolderIsAFailureWithItsReason)
{
    writeBytes(path(".new"), "new");
    const PlaceResult result = placeNoReplace(QFile::encodeName(path(".new")), QFile::encodeName(path("gone/x")),
                                              GetParam());
    // Copied at once, since later calls may change errno.
    const int reason = errno;
    EXPECT_EQ(result, PlaceResult::Failed);
    EXPECT_EQ(reason, ENOENT);
    // A failed placement keeps the source file, so its content is not lost.
    EXPECT_TRUE(QFileInfo::exists(path(".new")));
}

// Runs each test above once per method and uses the method's name as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Methods, PlaceMethodTest,
                         ::testing::Values(PlaceMethod::RenameNoReplace, PlaceMethod::Link, PlaceMethod::Reserve),
                         [](const ::testing::TestParamInfo<PlaceMethod> &param) {
                             switch (param.param) {
                             case PlaceMethod::RenameNoReplace: return std::string("RenameNoReplace");
                             case PlaceMethod::Link: return std::string("Link");
                             case PlaceMethod::Reserve: return std::string("Reserve");
                             }
                             return std::string("Unknown");
                         });

class NewFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QTemporaryDir m_dir;
};

TEST_F(NewFileTest, TakesTheFirstFreeNameAndLeavesNoTemporaryFile)
{
    writeBytes(path(QStringLiteral("a.csv")), "one");
    writeBytes(path(QStringLiteral("b.csv")), "two");
    QString placed;
    {
        // The block ends the life of the NewFile, so the checks below also cover what its
        // destructor does.
        NewFile file(FileNaming(path(QStringLiteral("a.csv")), {path(QStringLiteral("b.csv"))}));
        EXPECT_TRUE(QFileInfo(file.temporaryPath()).fileName().startsWith(QStringLiteral(".a.csv.")));
        file.write("new", 3);
        placed = file.place();
    }
    // Both given names are taken, so the number is added to the wanted name a.csv, not to b.csv.
    EXPECT_EQ(placed, path(QStringLiteral("a_2.csv")));
    EXPECT_EQ(readFile(placed), QByteArray("new"));
    EXPECT_EQ(readFile(path(QStringLiteral("a.csv"))), QByteArray("one"));
    EXPECT_EQ(readFile(path(QStringLiteral("b.csv"))), QByteArray("two"));
    // Two earlier files and the new one; a leftover temporary file would be a fourth.
    EXPECT_EQ(filesIn(m_dir.path()).size(), 3);
    EXPECT_EQ(QFileInfo(placed).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther);
}

TEST_F(NewFileTest, AFileNeverPlacedIsRemoved)
{
    {
        // place() is never called, so leaving the block must delete what was written.
        NewFile file(path(QStringLiteral("a.csv")));
        file.write("partial", 7);
    }
    EXPECT_TRUE(filesIn(m_dir.path()).isEmpty());
}

TEST_F(NewFileTest, AMissingFolderIsNamedInWords)
{
    const QString missing = path(QStringLiteral("gone/a.csv"));
    try {
        // The error already comes from the constructor, before anything is written, and names the
        // wanted path rather than the temporary one.
        NewFile file(missing);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot create file \"%1\": The folder does not exist").arg(missing));
    }
}

TEST_F(NewFileTest, AReadOnlyFolderIsNamedInWords)
{
    // Permission bits do not hold root back, so the expected error would not come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into a read-only folder";
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString readOnly = path(QStringLiteral("a.csv"));
    try {
        NewFile file(readOnly);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot create file \"%1\": Permission denied").arg(readOnly));
    }
    // Write permission is given back so that the temporary folder can be cleaned up.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
} // namespace velmora::test
