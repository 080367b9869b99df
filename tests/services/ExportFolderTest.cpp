/*
 * Tests how the folder for an export is picked: a program folder that takes new files wins,
 * otherwise a Velmora subfolder of the documents folder is made or reused. The table-driven part
 * builds each situation in two temporary folders and hands the paths straight to
 * chooseExportFolder. The last test goes through exportFolder instead, which is given its folders
 * beforehand by setProgramFolder and setDocumentsFolder, so it sets both before asking and resets
 * both at the end.
 */
#include "platform/services/ExportFolder.h"
#include "platform/services/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <unistd.h>

namespace velmora::test {
namespace {

enum class OutState { Writable, ReadOnly, Missing, UnwritableEvenByRoot };

struct Case
{
    const char *name;
    OutState out;
    bool documentsExist;   // the documents folder itself
    bool velmoraExists;    // its Velmora subfolder, holding an earlier export
    bool expectProgramOut; // else Documents/Velmora
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// without it a failing case is printed as raw bytes.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

const Case kCases[] = {
    {"writable Data/Out is kept", OutState::Writable, false, false, true},
    {"read-only Data/Out goes to documents", OutState::ReadOnly, true, false, false},
    {"missing Data/Out goes to documents", OutState::Missing, true, false, false},
    {"a folder root cannot write goes to documents", OutState::UnwritableEvenByRoot, true, false, false},
    {"documents folder made when missing", OutState::Missing, false, false, false},
    {"an existing Velmora folder is reused as it is", OutState::Missing, true, true, false},
};

class ExportFolderTest : public ::testing::TestWithParam<Case>
{
protected:
    // Runs after a skipped case too. Where Data/Out was not made, setPermissions returns false and
    // the result is ignored.
    void TearDown() override
    {
        // Let the temporary folder be removed.
        QFile::setPermissions(m_program.path() + QStringLiteral("/Data/Out"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_program;
    QTemporaryDir m_home;
};

TEST_P(ExportFolderTest, ChoosesTheFolderAnExportCanBeWrittenTo)
{
    const Case &c = GetParam();
    if (c.out == OutState::ReadOnly && geteuid() == 0)
        GTEST_SKIP() << "the superuser writes in read-only folders";

    QString programOut = m_program.path() + QStringLiteral("/Data/Out");
    if (c.out == OutState::UnwritableEvenByRoot) {
        programOut = QStringLiteral("/proc/self"); // no file can be made there
    } else if (c.out != OutState::Missing) {
        ASSERT_TRUE(QDir().mkpath(programOut));
    }
    if (c.out == OutState::ReadOnly) {
        // Reading and entering stay allowed, so the listing at the end of the test still works
        // while making a file is refused.
        ASSERT_TRUE(QFile::setPermissions(programOut, QFile::ReadOwner | QFile::ExeOwner));
    }

    const QString documents = m_home.path() + QStringLiteral("/Documents");
    const QString velmora = documents + QStringLiteral("/Velmora/");
    if (c.documentsExist) {
        ASSERT_TRUE(QDir().mkpath(documents));
    }
    if (c.velmoraExists) {
        ASSERT_TRUE(QDir().mkpath(velmora));
        QFile earlier(velmora + QStringLiteral("earlier.csv"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    }

    const QString chosen = chooseExportFolder(programOut, documents);

    if (c.expectProgramOut) {
        EXPECT_EQ(chosen, programOut + QLatin1Char('/'));
        EXPECT_FALSE(QFileInfo::exists(velmora)) << "nothing made in the documents folder";
    } else {
        EXPECT_EQ(chosen, velmora);
        EXPECT_TRUE(QFileInfo(velmora).isDir());
    }
    if (c.velmoraExists) {
        EXPECT_TRUE(QFileInfo::exists(velmora + QStringLiteral("earlier.csv")));
    }
    // Hidden entries are asked for as well, since a leftover whose name starts with a dot would
    // otherwise go unseen. A folder that was not made lists as empty.
    const QDir out(m_program.path() + QStringLiteral("/Data/Out"));
    EXPECT_EQ(out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
        << "the probe leaves nothing behind";
}

// gtest allows only letters, digits and underscores in a test name, so the index is used and the
// read-only case ends in /1.
INSTANTIATE_TEST_SUITE_P(Cases, ExportFolderTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &param) { return std::to_string(param.index); });

TEST(ExportFolder, FindsDataOutWithoutRegardToCaseUnderTheProgramFolder)
{
    QTemporaryDir program;
    QTemporaryDir documents;
    ASSERT_TRUE(QDir().mkpath(program.path() + QStringLiteral("/Data/Out")));
    setProgramFolder(program.path());
    setDocumentsFolder(documents.path());
    EXPECT_EQ(exportFolder(QStringLiteral("Data/out/")), program.path() + QStringLiteral("/Data/Out/"));
    // The same request is repeated with neither setter called again, so an answer remembered from
    // the first call would fail here.
    ASSERT_TRUE(QDir(program.path() + QStringLiteral("/Data/Out")).removeRecursively());
    EXPECT_EQ(exportFolder(QStringLiteral("Data/out/")), documents.path() + QStringLiteral("/Velmora/"));
    setProgramFolder(QString());
    setDocumentsFolder(QString());
}

} // namespace
} // namespace velmora::test
