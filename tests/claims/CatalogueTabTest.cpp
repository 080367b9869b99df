// The claim checker's catalogue tab on a fixture catalogue placed where the
// program installs its own, checked under the window's variant and seed.

#include "CatalogueFixture.h"

#include "claims/CatalogueTab.h"
#include "claims/ClaimWindow.h"
#include "common/RecordingMessages.h"
#include "platform/services/ProgramFolder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

// Drives the catalogue tab inside a real ClaimWindow, over a two-variant fixture text and a
// catalogue written to a temporary program folder. SetUp creates the folder and makes it the
// program folder, and each test writes its catalogue with writeCatalogue when it needs one. One
// test runs the check directly and reads the table cell by cell; the other presses the button and
// waits for the results. Messages are recorded, so errors can be counted.
class CatalogueTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data/Claims")));
        setProgramFolder(m_dir.path());
    }
    // Without the reset, later tests in the process would look for their files in a folder that
    // has been removed.
    void TearDown() override { setProgramFolder(QString()); }

    // Opening for writing truncates, so a second call replaces the catalogue. The file closes when
    // the function returns, which puts the bytes on disk before the tab reads them.
    void writeCatalogue(const QByteArray &text)
    {
        QFile file(m_dir.filePath(QStringLiteral("Data/Claims/catalogue.tsv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_dir;
    velmora::test::RecordingMessages m_messages;
    test::FixtureSource m_source = test::twoVariants();
};

TEST_F(CatalogueTabTest, ListsEveryClaimUnderTheWindowsVariantAndSeed)
{
    // The third entry has an option the reader does not know, to show that one unreadable claim is
    // reported in its row while the others are still checked.
    writeCatalogue(test::catalogueFile({
        {"qaf-1", "--letters ق --suras 1", "19", "r", "Book A"},
        {"qaf-2", "--letters ق --suras 2", "19", "r", "Book B"},
        {"bad", "--letters ق --colour red", "1", "r", "Book C"},
    }));
    ClaimWindow window(m_source, {QStringLiteral("t+extra"), QStringLiteral("t")});
    window.findChild<QLineEdit *>(QStringLiteral("SeedEdit"))->setText(QStringLiteral("41"));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("ClaimTabs"));
    ASSERT_NE(tabs, nullptr);
    auto *tab = window.findChild<CatalogueTab *>(QStringLiteral("CatalogueTab"));
    ASSERT_NE(tab, nullptr);
    ASSERT_GE(tabs->indexOf(tab), 0);
    EXPECT_EQ(tabs->tabText(tabs->indexOf(tab)), QStringLiteral("الفهرس"));
    // With true the results are there as soon as the call returns, so no event loop is needed as
    // in the button test.
    tab->checkClick(true);
    ASSERT_EQ(tab->results().size(), 3u) << m_messages.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tab->results()[0].chosen, QStringLiteral("t+extra"));
    ASSERT_TRUE(tab->results()[0].chance.has_value());
    EXPECT_EQ(tab->results()[0].chance->seed, 41u);

    const auto *table = window.findChild<QTableWidget *>(QStringLiteral("CatalogueTable"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 3);
    // Joins the first six cells with bars, so a whole row is compared in one check and a mismatch
    // shows it all.
    const auto row = [table](int r) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells.append(table->item(r, c)->text());
        return cells.join(QLatin1Char('|'));
    };
    // Under t+extra sura 2 holds 19 ق: both stated figures are reproduced.
    EXPECT_EQ(row(0), QStringLiteral("qaf-1|19|19|صحيح|نعم|2 من 2"));
    // Sura 2 holds 20 ق under t and 19 under t+extra, so the stated 19 fits 1 variant of 2; sura 1
    // holds 19 under both, which gives 2 of 2 in the row above.
    EXPECT_EQ(row(1), QStringLiteral("qaf-2|19|19|صحيح|نعم|1 من 2"));
    EXPECT_EQ(row(2), QStringLiteral("bad|1|—|لم يفحص|—|—"));
    // The row has no room for the reason, so the tooltip must name the option that was refused.
    EXPECT_TRUE(table->item(2, 0)->toolTip().contains(QStringLiteral("--colour")));
    EXPECT_EQ(table->item(0, 8)->text(), QStringLiteral("Book A"));
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("CatalogueSummary"))->text().contains(QStringLiteral("41")));
    EXPECT_TRUE(m_messages.errors.isEmpty());
}

TEST_F(CatalogueTabTest, TheButtonRunsTheWorkAndAMissingCatalogueIsNamedInTheErrorBox)
{
    ClaimWindow window(m_source, {QStringLiteral("t")});
    auto *button = window.findChild<QPushButton *>(QStringLiteral("CatalogueCheckButton"));
    ASSERT_NE(button, nullptr);
    button->click();
    // No catalogue has been written yet, so this click must report exactly one error, and report
    // it before returning.
    ASSERT_EQ(m_messages.errors.size(), 1);
    EXPECT_TRUE(m_messages.errors.first().contains(QStringLiteral("catalogue.tsv")))
        << m_messages.errors.first().toStdString();

    // Written while the window is already open: the file is looked up at each click, so the same
    // window can recover.
    writeCatalogue(test::catalogueFile({{"qaf-2", "--letters ق --suras 2", "19", "r", "s"}}));
    auto *tab = window.findChild<CatalogueTab *>(QStringLiteral("CatalogueTab"));
    button->click();
    // The results arrive through the event loop, which therefore has to be pumped; the 20-second
    // limit turns a lost result into a failure instead of a hang.
    QDeadlineTimer deadline(20000);
    while (tab->results().empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(tab->results().size(), 1u);
    // Under t sura 2 holds 20 ق against the stated 19, so the claim is checked but not reproduced.
    EXPECT_EQ(tab->results()[0].value, 20);
    EXPECT_FALSE(tab->results()[0].reproduced());
    EXPECT_TRUE(button->isEnabled());
    // Still the one error from the first click, so the second run added none.
    EXPECT_EQ(m_messages.errors.size(), 1);
}

} // namespace
} // namespace velmora::claims
