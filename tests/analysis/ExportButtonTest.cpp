#include "analysis/AnalysisTestSupport.h"
#include "analysis/LetterCountWindow.h"
#include "corpus/CorpusStore.h"
#include "export/ExportToExcel.h"
#include "platform/services/Clock.h"
#include "platform/services/ProgramFolder.h"
#include "platform/spreadsheet/RecordingApplication.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace velmora::spreadsheet;

class ExportButton : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Data/Out")));
        setProgramFolder(folder.path());
        // The file name carries the date and time, so a fixed clock makes it predictable:
        // 25-10-2022_14-05-09.
        setClockForTests(QDateTime(QDate(2022, 10, 25), QTime(14, 5, 9)));
        // The replacement notes the requested milliseconds and returns at once, so the test does
        // not wait. It captures this, which is why TearDown has to remove it before the fixture is
        // destroyed.
        previousPause = setExportPause([this](int ms) { pauses.push_back(ms); });
        previousFactory = setApplicationFactory(recordingFactory(log));
        store.SoraHarf2CDS = test::integerTable(QStringLiteral("SoraHarf2CDS"), {{1, 7, 23}, {2, 5, 0}});
    }

    void TearDown() override
    {
        setApplicationFactory(previousFactory);
        setExportPause(previousPause);
        setClockForTests(QDateTime());
        setProgramFolder(QString());
    }

    QTemporaryDir folder;
    // Shared with the recording factory, so the calls can still be read after the application has
    // been released.
    std::shared_ptr<RecordingLog> log = std::make_shared<RecordingLog>();
    std::vector<int> pauses;
    ExportPause previousPause;
    ApplicationFactory previousFactory;
    CorpusStore store;
    test::RecordingMessages boxes;
};

TEST_F(ExportButton, ExportsTheTableCellByCellToTheDatedFile)
{
    TFormSGridHarf2 form(store);
    form.Button4->click();
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join("; ").toStdString();

    const QString file = folder.path() + QStringLiteral("/Data/Out/25-10-2022_14-05-09_SoraHarf2.xls");
    const QStringList calls = log->callsWithoutCells();
    // Ten calls or more keep the first four and the last five compared below from overlapping.
    ASSERT_GE(calls.size(), 10);
    EXPECT_EQ(calls.mid(0, 4),
              (QStringList{"Application.Visible = false", "Application.Connect", "Application.Visible = true",
                           "Application.Caption = \"Dorvane Export Engine\""}));
    // The closing order matters: the file is saved first, the sheet and workbook are let go, and
    // the application quits before it is disconnected.
    EXPECT_EQ(calls.mid(calls.size() - 5),
              (QStringList{QStringLiteral("Worksheet.SaveAs(\"%1\")").arg(file), "Worksheet.Disconnect",
                           "Workbook.Disconnect", "Application.Quit", "Application.Disconnect"}));
    EXPECT_TRUE(calls.contains("Worksheet.Name = \"List of Accounts\""));
    EXPECT_EQ(pauses, std::vector<int>{2000});

    // Every field of every record, as text, from row 1: no row of names.
    std::map<std::pair<int, int>, QVariant> expected = {{{1, 1}, QStringLiteral("1")},  {{1, 2}, QStringLiteral("7")},
                                                        {{1, 3}, QStringLiteral("23")}, {{2, 1}, QStringLiteral("2")},
                                                        {{2, 2}, QStringLiteral("5")},  {{2, 3}, QStringLiteral("0")}};
    // Keys are row and column, both from 1, and the values are strings even for integer fields.
    // Comparing whole maps also rules out extra cells beyond the six.
    EXPECT_EQ(log->cells, expected);
}

TEST_F(ExportButton, WithoutTheSpreadsheetApplicationOnlyTheBoxIsShown)
{
    // Replaces the recording factory for this test; TearDown still restores the one saved in
    // SetUp.
    setApplicationFactory([]() -> std::unique_ptr<Application> { throw Error(QStringLiteral("no server")); });
    TFormSGridHarf2 form(store);
    form.Button4->click();
    // The factory's own text, "no server", does not reach the user; the fixed message takes its
    // place.
    EXPECT_EQ(boxes.errors, QStringList{"Excel may not be installed"});
    EXPECT_TRUE(log->calls.isEmpty());
    // The export fails before it leaves a file in the output folder.
    EXPECT_TRUE(QDir(folder.path() + QStringLiteral("/Data/Out")).isEmpty());
}

} // namespace
} // namespace velmora
