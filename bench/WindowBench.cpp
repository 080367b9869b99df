// The windows on the full corpus: start-up until the main window is shown,
// the nineteen-letter layout and the analysis load.

#include "BenchCommon.h"

#include "analysis/LetterCountWindow.h"
#include "browser/MainWindow.h"
#include "browser/Startup.h"
#include "corpus/CorpusStore.h"
#include "layout19/NineteenLayoutWindow.h"
#include "platform/services/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <memory>

namespace {

using namespace velmora;

void pointAtBundledCorpus()
{
    // The program folder is the one holding Data/Dat.
    QDir dat(bench::datFolder());
    dat.cdUp();
    dat.cdUp();
    setProgramFolder(dat.absolutePath());
}

void BM_StartupUntilMainWindowShown(benchmark::State &state)
{
    pointAtBundledCorpus();
    for (auto _ : state) {
        ProgramWindows windows = createWindows();
        windows.formExport->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(windows.formExport->isVisible());
    }
}
BENCHMARK(BM_StartupUntilMainWindowShown)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// What the program does once its main window is closed: the window closes,
// the event loop ends and the four windows and the tables are released.
void BM_CloseAfterMainWindowCloses(benchmark::State &state)
{
    pointAtBundledCorpus();
    for (auto _ : state) {
        state.PauseTiming();
        auto windows = std::make_unique<ProgramWindows>(createWindows());
        windows->formExport->show();
        QApplication::processEvents();
        state.ResumeTiming();
        windows->formExport->close();
        QApplication::processEvents();
        windows.reset();
    }
}
BENCHMARK(BM_CloseAfterMainWindowCloses)->Unit(benchmark::kMillisecond)->Iterations(3);

struct LoadedCorpus
{
    LoadedCorpus() { store.loadTables(bench::datFolder()); }
    CorpusStore store;
};

LoadedCorpus &corpus()
{
    static LoadedCorpus loaded;
    return loaded;
}

void BM_NineteenLetterLayout(benchmark::State &state)
{
    TFormH19 window(corpus().store);
    for (auto _ : state)
        window.Button22Click();
    state.counters["letters"] = corpus().store.HarfTZCDS->recordCount();
}
BENCHMARK(BM_NineteenLetterLayout)->Unit(benchmark::kMillisecond);

void BM_AnalysisLoad(benchmark::State &state)
{
    TFormSGridHarf2 window(corpus().store);
    auto *load = window.findChild<QPushButton *>(QStringLiteral("Button2"));
    if (!load) {
        state.SkipWithError("no Button2");
        return;
    }
    for (auto _ : state)
        load->click();
}
BENCHMARK(BM_AnalysisLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
