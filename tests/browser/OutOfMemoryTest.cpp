// Running out of memory while the main window loads a corpus or exports a
// table: the error box says so in the window's language, and the window
// goes on, usable, with nothing half made shown and no file left behind.

#include "AllocationFailure.h"
#include "BrowserTestSupport.h"

#include "browser/ViewSelection.h"
#include "common/CorpusFixture.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/RadioGroup.h"
#include "export/ExportCommand.h"
#include "platform/widgets/TableModel.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace velmora::test {
namespace {

// Larger than anything the window asks of operator new while it loads the
// three-sura corpus, and smaller than the columns of the larger corpus's
// letter table.
constexpr std::size_t kLoadLimit = 8 * 1024;
// Smaller than the values of the letter table collected for a workbook, and
// larger than what Qt asks of operator new meanwhile. (The CSV text is a
// QString, which Qt allocates with malloc: this hook does not reach it.)
constexpr std::size_t kExportLimit = 256 * 1024;

class OutOfMemoryTest : public MainWindowTest
{
protected:
    // A corpus of 114 suras beside the program's own three.
    QString largerCorpus()
    {
        const QString larger = folder->path() + QStringLiteral("larger");
        writeSmallCorpusFiles(larger, SmallCorpus{114});
        return larger;
    }

    // Every table view shows and paints what its table holds.
    void expectEveryViewUsable()
    {
        for (const View view : {View::Verses, View::Letters, View::Suras, View::PerSuraLetters, View::Words,
                                View::DistinctWords, View::SuraLetterRows}) {
            chooseView(view);
            ui->DBGrid1->grab();
            const Table *shown = form->DataSource1.dataSet();
            const int rows = shown && shown->isActive() ? shown->recordCount() : 0;
            EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), rows) << view;
        }
    }
};

TEST_F(OutOfMemoryTest, ACorpusTooLargeToLoadIsAMessageAndTheWindowGoesOn)
{
    const QString larger = largerCorpus();
    {
        const FailLargeAllocations limit(kLoadLimit);
        form->openCorpus(larger);
        EXPECT_GT(FailLargeAllocations::refused(), 0) << "the limit was never met: the test shows nothing";
    }
    ASSERT_EQ(boxes.errors.size(), 1) << boxes.errors.join('\n').toStdString();
    EXPECT_EQ(boxes.errors.first(), notEnoughMemoryMessage(MemoryTask::LoadCorpus, larger + QLatin1Char('/')));
    expectEveryViewUsable();

    // With room again, the same folder opens.
    form->openCorpus(larger);
    EXPECT_EQ(boxes.errors.size(), 1) << boxes.errors.join('\n').toStdString();
    EXPECT_EQ(form->store.ClientDataSet1.recordCount(), 114);
    expectEveryViewUsable();
}

TEST_F(OutOfMemoryTest, AnExportTooLargeForMemoryIsAMessageAndLeavesNoFile)
{
    form->openCorpus(largerCorpus());
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    const QDir out(folder->path() + QStringLiteral("Data/Out"));
    chooseView(View::Letters);
    for (const ExportFormat format : {ExportFormat::Spreadsheet}) {
        boxes.errors.clear();
        boxes.messages.clear();
        ui->RadioGroup1->setItemIndex(static_cast<int>(format));
        {
            const FailLargeAllocations limit(kExportLimit);
            ui->Button1->click();
            EXPECT_GT(FailLargeAllocations::refused(), 0);
        }
        EXPECT_EQ(boxes.errors,
                  QStringList{notEnoughMemoryMessage(MemoryTask::Export, QStringLiteral("QuranHarfCDS"))});
        EXPECT_TRUE(boxes.messages.isEmpty());
        EXPECT_TRUE(out.entryList(QDir::Files | QDir::Hidden).isEmpty())
            << out.entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
        // and the same export, with room, is written whole.
        ui->Button1->click();
        EXPECT_EQ(boxes.messages, QStringList{QStringLiteral("تم التصدير بنجاح")});
        EXPECT_EQ(out.entryList(QDir::Files).size(), 1);
        for (const QString &file : out.entryList(QDir::Files))
            QFile::remove(out.filePath(file));
    }
    expectEveryViewUsable();
}

} // namespace
} // namespace velmora::test
