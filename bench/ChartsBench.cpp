// The charts window on the full corpus: opening it and drawing its three
// tabs, and redrawing the letter chart when the sura selection changes.

#include "BenchCommon.h"

#include "charts/ChartsWindow.h"
#include "charts/SuraPicker.h"
#include "corpus/CorpusStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTabWidget>

namespace {

using namespace velmora;

struct ChartsCorpus
{
    ChartsCorpus() { store.loadTables(bench::datFolder()); }
    CorpusStore store;
};

const CorpusStore &loadedStore()
{
    static ChartsCorpus loaded;
    return loaded.store;
}

// The window's tabs, found by name as the window keeps its controls.
QTabWidget *pagesOf(const TFormCharts &window)
{
    return window.findChild<QTabWidget *>(QStringLiteral("pages"));
}

// Paints the page shown into an image of its own size, as the screen would.
void drawShownPage(TFormCharts &window, QImage &image)
{
    QWidget *page = pagesOf(window)->currentWidget();
    if (image.size() != page->size())
        image = QImage(page->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    page->render(&painter);
}

void BM_ChartsWindowOpenAndDrawAllTabs(benchmark::State &state)
{
    const CorpusStore &store = loadedStore();
    QImage image;
    // Where the time goes, in wall-clock milliseconds per window: reading
    // the tables and building the charts, showing the window, drawing.
    double buildMs = 0, showMs = 0, drawMs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        TFormCharts window(store);
        window.resize(1100, 760);
        buildMs += timer.nsecsElapsed() / 1e6;
        timer.start();
        window.show();
        QApplication::processEvents();
        showMs += timer.nsecsElapsed() / 1e6;
        timer.start();
        for (int page = 0; page < pagesOf(window)->count(); ++page) {
            pagesOf(window)->setCurrentIndex(page);
            drawShownPage(window, image);
        }
        drawMs += timer.nsecsElapsed() / 1e6;
        benchmark::DoNotOptimize(image.constBits());
    }
    const double n = double(state.iterations());
    state.counters["build_ms"] = buildMs / n;
    state.counters["show_ms"] = showMs / n;
    state.counters["draw_ms"] = drawMs / n;
    state.counters["goal_ms"] = 200;
}
BENCHMARK(BM_ChartsWindowOpenAndDrawAllTabs)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ChartsSelectionChangeRedraw(benchmark::State &state)
{
    const CorpusStore &store = loadedStore();
    TFormCharts window(store);
    window.resize(1100, 760);
    window.show();
    QApplication::processEvents();
    pagesOf(window)->setCurrentIndex(TFormCharts::LettersPage);
    QImage image;
    drawShownPage(window, image);
    // Alternate between the Meccan and the Medinan suras: every change
    // recomputes the 28 counts and draws the chart again.
    const std::vector<int> choices[] = {meccanSuras(window.corpus()), medinanSuras(window.corpus())};
    int turn = 0;
    for (auto _ : state) {
        window.findChild<SuraPicker *>(QStringLiteral("firstSelection"))->select(choices[turn++ % 2]);
        drawShownPage(window, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["goal_ms"] = 50;
}
BENCHMARK(BM_ChartsSelectionChangeRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
