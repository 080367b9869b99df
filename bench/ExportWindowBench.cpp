// Exporting the letter view through the main window: the grid bound to the
// letter table and shown (offscreen), the export button pressed, the file
// written into the program's Data/Out and removed after each run. Compare
// with BM_CsvExportLetterTable and BM_SpreadsheetExportLetterTable, the
// writers alone, in the same run, interleaved so that a machine whose speed
// drifts over a minute weighs on both alike:
//   velmora_bench --benchmark_filter='BM_(Csv|Spreadsheet)Export'
//       --benchmark_repetitions=6 --benchmark_enable_random_interleaving=true
// (one command line)

#include "BenchCommon.h"

#include "browser/MainWindow.h"
#include "platform/services/ProgramFolder.h"
#include "platform/widgets/CategoryButtons.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/RecordProgressDialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace velmora;

// A control of the main window by its object name, its member's name.
template <class T> T &control(TFormExport &form, const char *name)
{
    T *found = form.findChild<T *>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "the main window has no control named %s\n", name);
        std::abort();
    }
    return *found;
}

// The main window on the bundled corpus, showing the letter view.
TFormExport &letterViewWindow()
{
    static std::unique_ptr<TFormExport> window;
    if (!window) {
        QDir dat(bench::datFolder());
        dat.cdUp();
        dat.cdUp();
        setProgramFolder(dat.absolutePath());
        window = std::make_unique<TFormExport>();
        window->resize(1024, 768);
        window->show();
        control<CategoryButtons>(*window, "CategoryButtons1").activate(viewIndex(View::Letters));
        QApplication::processEvents();
        bench::releaseBeforeExit([] { window.reset(); });
    }
    return *window;
}

void exportThroughWindow(benchmark::State &state, int formatIndex)
{
    TFormExport &form = letterViewWindow();
    control<RadioGroup>(form, "RadioGroup1").setItemIndex(formatIndex);
    const QDir out(resolvePathNoCase(programFolder(), QStringLiteral("Data/Out/")));
    const QStringList before = out.entryList(QDir::Files);
    for (auto _ : state) {
        form.Button1Click();
        // The grid catches up with the cursor once the loop turns again.
        QApplication::processEvents();
        state.PauseTiming();
        for (const QString &name : out.entryList(QDir::Files)) {
            if (!before.contains(name)) {
                state.counters["bytes"] = double(QFile(out.filePath(name)).size());
                QFile::remove(out.filePath(name));
            }
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = form.store.QuranHarfCDS->recordCount();
}

void BM_CsvExportLetterViewThroughWindow(benchmark::State &state)
{
    exportThroughWindow(state, 1);
}
BENCHMARK(BM_CsvExportLetterViewThroughWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_SpreadsheetExportLetterViewThroughWindow(benchmark::State &state)
{
    exportThroughWindow(state, 0);
    state.counters["peak_resident_MB"] = bench::peakResidentMB();
}
BENCHMARK(BM_SpreadsheetExportLetterViewThroughWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// Cancel pressed on the progress dialog 100 ms into an export through the
// window: `after_cancel_ms` is how long the export went on after the press
// (the walk stops at the next record and the file is never written).
void cancelThroughWindow(benchmark::State &state, int formatIndex)
{
    TFormExport &form = letterViewWindow();
    control<RadioGroup>(form, "RadioGroup1").setItemIndex(formatIndex);
    double after = -1;
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 cancelledAt = -1;
        // Owned by the iteration, so a press never outlives its export.
        QTimer press;
        press.setSingleShot(true);
        QObject::connect(&press, &QTimer::timeout, &form, [&] {
            if (auto *dialog = form.findChild<QProgressDialog *>()) {
                dialog->cancel();
                cancelledAt = clock.elapsed();
            }
        });
        press.start(100);
        clock.start();
        form.Button1Click();
        after = cancelledAt < 0 ? -1 : double(clock.elapsed() - cancelledAt);
    }
    state.counters["after_cancel_ms"] = after;
}

void BM_CancelCsvExportThroughWindow(benchmark::State &state)
{
    cancelThroughWindow(state, 1);
}
BENCHMARK(BM_CancelCsvExportThroughWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CancelSpreadsheetExportThroughWindow(benchmark::State &state)
{
    cancelThroughWindow(state, 0);
}
BENCHMARK(BM_CancelSpreadsheetExportThroughWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// Cancel pressed once the spreadsheet's file is being written (the dialog
// counts rows written): `after_cancel_ms` is how long the save went on after
// the press; no file is left.
void BM_CancelSpreadsheetSaveThroughWindow(benchmark::State &state)
{
    TFormExport &form = letterViewWindow();
    control<RadioGroup>(form, "RadioGroup1").setItemIndex(0);
    const QString writing = RecordProgressDialog::writtenText(0, 0).section(QLatin1Char(':'), 0, 0);
    double after = -1;
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 cancelledAt = -1;
        QTimer press;
        QObject::connect(&press, &QTimer::timeout, &form, [&] {
            auto *dialog = form.findChild<QProgressDialog *>();
            if (cancelledAt < 0 && dialog && dialog->labelText().startsWith(writing)) {
                dialog->cancel();
                cancelledAt = clock.elapsed();
            }
        });
        press.start(20);
        clock.start();
        form.Button1Click();
        after = cancelledAt < 0 ? -1 : double(clock.elapsed() - cancelledAt);
    }
    state.counters["after_cancel_ms"] = after;
}
BENCHMARK(BM_CancelSpreadsheetSaveThroughWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
