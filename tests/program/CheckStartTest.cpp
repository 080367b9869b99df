#include "browser/CommandLine.h"
#include "browser/Startup.h"
#include "common/CorpusFixture.h"
#include "platform/services/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The start-up check runs the real start-up on a program folder and
// quits by itself: 0 on a sound corpus, 1 when start-up showed an error box.
class CheckStartTest : public testing::Test
{
protected:
    void SetUp() override
    {
        writeSmallCorpus(m_dir.path());
        setProgramFolder(m_dir.path());
    }
    void TearDown() override { setProgramFolder(QString()); }

    QTemporaryDir m_dir;
};

TEST_F(CheckStartTest, ASoundCorpusStartsAndQuitsWithZero)
{
    ProgramOptions options;
    options.checkStart = true;
    EXPECT_EQ(runProgram(options), 0);
}

TEST_F(CheckStartTest, AnErrorBoxAtStartUpMakesItQuitWithOne)
{
    ASSERT_TRUE(QFile::remove(m_dir.path() + QStringLiteral("/Data/Dat/Sora.cds")));
    ProgramOptions options;
    options.checkStart = true;
    EXPECT_EQ(runProgram(options), 1);
}

// An error shown at start-up: the tables of Data/Dat disagree.
TEST_F(CheckStartTest, AnInconsistentCorpusMakesItQuitWithOne)
{
    ASSERT_TRUE(QFile::remove(m_dir.path() + QStringLiteral("/Data/Dat/MotsTZ.cds")));
    QTemporaryDir other;
    writeSmallCorpusFiles(other.path(), {4});
    ASSERT_TRUE(QFile::copy(other.filePath(QStringLiteral("MotsTZ.cds")),
                            m_dir.path() + QStringLiteral("/Data/Dat/MotsTZ.cds")));
    ProgramOptions options;
    options.checkStart = true;
    EXPECT_EQ(runProgram(options), 1);
}

} // namespace
} // namespace velmora::test
