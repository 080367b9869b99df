// The windows on the full corpus: start-up until the main window is shown,
// the nineteen-letter layout, the analysis load, the longest stall of the
// interface thread while the claim checker or the comparison opens, and the
// morphology view's first showing (the reading of its table, and the
// longest stall meanwhile).

#include "BenchCommon.h"

#include "analysis/LetterCountWindow.h"
#include "browser/MainWindow.h"
#include "browser/Startup.h"
#include "claims/ToolsMenu.h"
#include "corpus/CorpusStore.h"
#include "corpus/MorphologyFile.h"
#include "layout19/NineteenLayoutWindow.h"
#include "platform/services/ProgramFolder.h"
#include "platform/table/TableData.h"
#include "platform/widgets/CategoryButtons.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>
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

// The interface thread from `start` until `done` holds, and 100 ms beyond
// (the window repaints with what it shows): the longest gap between the
// ticks of a 1 ms timer, `start` included, since it runs inside one tick,
// and when `done` first held (ns from the start; -1 when it did not within
// a minute).
struct Stall
{
    qint64 longest = 0;
    qint64 doneAt = -1;
};

Stall longestStall(const std::function<void()> &start, const std::function<bool()> &done)
{
    QElapsedTimer clock;
    qint64 last = 0;
    Stall stall;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        stall.longest = std::max(stall.longest, now - last);
        last = now;
        if (stall.doneAt < 0 && done())
            stall.doneAt = now;
        if ((stall.doneAt >= 0 && now - stall.doneAt > 100'000'000) || now > 60'000'000'000)
            loop.quit();
    });
    QTimer::singleShot(0, &loop, start);
    clock.start();
    tick.start();
    loop.exec();
    return stall;
}

// Opening a tools window as the menu does, with no profile read yet (the
// first opening, or the first after a corpus change), until the window
// shows the loaded profiles. The figure is the longest stall of the
// interface thread meanwhile (longestStall); the goal is under 100 ms.
void longestStallOpening(benchmark::State &state, const char *menuItem, const char *windowName)
{
    pointAtBundledCorpus();
    double worst = 0;
    double loadedMs = 0;
    for (auto _ : state) {
        QWidget main;
        auto *bar = new QMenuBar(&main);
        claims::addToolsMenu(bar, &main, {[] { return bench::datFolder(); }, [](int, int) {}});
        QAction *item = bar->findChild<QAction *>(QString::fromLatin1(menuItem));
        main.show();
        QApplication::processEvents();

        const Stall stall = longestStall(
            [item] { item->trigger(); },
            [&main, windowName] {
                QWidget *window = main.findChild<QWidget *>(QString::fromLatin1(windowName));
                QWidget *loading = window ? window->findChild<QWidget *>(QStringLiteral("LoadingIndicator")) : nullptr;
                return loading && window->isVisible() && !loading->isVisible();
            });
        if (stall.doneAt < 0) {
            state.SkipWithError("the window did not show the loaded profiles within a minute");
            return;
        }
        const double seconds = static_cast<double>(stall.longest) / 1e9;
        worst = std::max(worst, seconds);
        loadedMs += static_cast<double>(stall.doneAt) / 1e6;
        state.SetIterationTime(seconds);
    }
    state.counters["worst_stall_ms"] = worst * 1000;
    // How long the profiles took to read on the worker: what the interface
    // thread would have stood still for had it read them itself.
    state.counters["profiles_shown_after_ms"] = loadedMs / static_cast<double>(state.iterations());
}

void BM_ClaimWindowOpeningLongestStall(benchmark::State &state)
{
    longestStallOpening(state, "ClaimMenuItem", "ClaimWindow");
}
BENCHMARK(BM_ClaimWindowOpeningLongestStall)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_ComparisonWindowOpeningLongestStall(benchmark::State &state)
{
    longestStallOpening(state, "ComparisonMenuItem", "ComparisonWindow");
}
BENCHMARK(BM_ComparisonWindowOpeningLongestStall)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

namespace {

// The profile whose morphology table the corpus carries as the corpus
// gives it (one row a segment), beside Data/Dat.
QString uthmaniFolder()
{
    return QDir(bench::datFolder() + QStringLiteral("../Profiles/uthmani/")).absolutePath() + QLatin1Char('/');
}

bool haveMorphology(benchmark::State &state)
{
    if (QFileInfo::exists(uthmaniFolder() + morphologyFileName()))
        return true;
    state.SkipWithError("no Morphology.cds in the uthmani profile");
    return false;
}

// What the view's worker does: the file read and checked, and a table
// made of its rows.
void BM_MorphologyTableRead(benchmark::State &state)
{
    if (!haveMorphology(state))
        return;
    int rows = 0;
    for (auto _ : state) {
        const std::unique_ptr<Table> table = morphologyTableFrom(*readMorphologyRows(uthmaniFolder()));
        rows = table->recordCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_MorphologyTableRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The main window on the uthmani profile, the morphology view chosen for
// the first time, until the grid shows the table. The figure is the
// longest stall of the interface thread meanwhile (gaps between the ticks
// of a 1 ms timer); the goal is well under 300 ms.
void BM_MorphologyViewFirstShownLongestStall(benchmark::State &state)
{
    if (!haveMorphology(state))
        return;
    double worst = 0;
    double shownMs = 0;
    for (auto _ : state) {
        TFormExport form(uthmaniFolder(), nullptr);
        form.show();
        QApplication::processEvents();
        auto *list = form.findChild<CategoryButtons *>(QStringLiteral("CategoryButtons1"));

        const Stall stall = longestStall(
            [list, &form] {
                list->setSelectedIndex(viewIndex(View::Morphology));
                form.CategoryButtons1Click();
            },
            [&form] {
                return !form.morphologyLoading() && form.DataSource1.dataSet()
                    && form.DataSource1.dataSet() == form.store.MorphologyCDS.get();
            });
        if (stall.doneAt < 0) {
            state.SkipWithError("the view did not show the table within a minute");
            return;
        }
        const double seconds = static_cast<double>(stall.longest) / 1e9;
        worst = std::max(worst, seconds);
        shownMs += static_cast<double>(stall.doneAt) / 1e6;
        state.SetIterationTime(seconds);
    }
    state.counters["worst_stall_ms"] = worst * 1000;
    state.counters["table_shown_after_ms"] = shownMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MorphologyViewFirstShownLongestStall)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
