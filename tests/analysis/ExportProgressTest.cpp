/*
 * Creates the letter count window and checks that a progress observer is registered only while it
 * exists, driving that observer by hand through shown, cellsWritten and closed.
 */
#include "analysis/ExportProgressWindow.h"
#include "analysis/LetterCountWindow.h"
#include "corpus/CorpusStore.h"
#include "platform/spreadsheet/ProgressObserver.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ExportProgress, TheAnalysisWindowWatchesExportsWhileItExists)
{
    ASSERT_EQ(spreadsheet::progressObserver(), nullptr);
    {
        // The inner scope destroys the form before the last check, which expects the observer to
        // be gone.
        CorpusStore store;
        TFormSGridHarf2 form(store);
        spreadsheet::ProgressObserver *observer = spreadsheet::progressObserver();
        ASSERT_NE(observer, nullptr);
        auto *window = dynamic_cast<ExportProgressWindow *>(observer);
        ASSERT_NE(window, nullptr);

        observer->shown(QStringLiteral("Dorvane Export Engine"));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), "Dorvane Export Engine");
        observer->cellsWritten(12);
        observer->cellsWritten(3306);
        // The count replaces the earlier one: 12 then 3306 shows 3306, not 3318.
        EXPECT_EQ(window->countText(), "Cells filled: 3306");
        observer->closed();
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_EQ(spreadsheet::progressObserver(), nullptr);
}

} // namespace
} // namespace velmora
