// Start-up loading of the eight corpus tables (with their consistency
// check) and the per-sura build, the check alone, and ordering the letter
// table, beside the sqlite3 command-line tool reading the same files.
//
// The check's cost at start-up, on the Release build:
//   build/bench/bin/velmora_bench --benchmark_filter='BM_CorpusCheck|BM_LoadAndBuild'
// The check is meant to stay under 50 ms.

#include "BenchCommon.h"

#include "corpus/CorpusStore.h"

#include <QStringList>

namespace {

using namespace velmora;

void BM_LoadAndBuild(benchmark::State &state)
{
    double resident = 0;
    for (auto _ : state) {
        CorpusStore store;
        store.loadTables(bench::datFolder());
        benchmark::DoNotOptimize(buildPerSuraTable(store));
        benchmark::DoNotOptimize(store.ClientDataSet1.recordCount());
        resident = bench::residentMB();
    }
    state.counters["resident_MB_after_load"] = resident;
}
BENCHMARK(BM_LoadAndBuild)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The consistency check alone, on the loaded tables: what it adds to the
// start-up (loadTables runs it once the eight tables are loaded).
void BM_CorpusCheck(benchmark::State &state)
{
    CorpusStore store;
    store.loadTables(bench::datFolder());
    for (auto _ : state) {
        const CorpusCheck check = checkCorpus(store);
        if (check.inconsistent()) {
            state.SkipWithError(check.message().toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(check.checked);
    }
    state.counters["letter_rows"] = store.QuranHarfCDS->recordCount();
}
BENCHMARK(BM_CorpusCheck)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The peer: sqlite3 reading every row of the seven files as CSV.
void BM_Sqlite3CsvReadAllFiles(benchmark::State &state)
{
    std::string command;
    for (const char *file :
         {"Quran.cds", "HarfTZ.cds", "Sora.cds", "SoraHarf.cds", "SoraHarf2.cds", "DicMotsTZ.cds", "MotsTZ.cds"}) {
        command += "sqlite3 -csv '" + bench::datFolder().toStdString() + file + "' 'select * from rows' >/dev/null && ";
    }
    // HarfTZ.cds is read twice by the program, once per table.
    command += "sqlite3 -csv '" + bench::datFolder().toStdString() + "HarfTZ.cds' 'select * from rows' >/dev/null";
    for (auto _ : state) {
        if (!bench::runCommand(state, command))
            break;
    }
}
BENCHMARK(BM_Sqlite3CsvReadAllFiles)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void orderLetterTable(benchmark::State &state, const QString &field)
{
    Table table(QStringLiteral("QuranHarfCDS"));
    table.loadFromFile(bench::datFolder() + QStringLiteral("HarfTZ.cds"));
    for (auto _ : state) {
        state.PauseTiming();
        table.setIndexFieldNames({QStringLiteral("NUM")}); // back to file order, outside the timing
        state.ResumeTiming();
        table.setIndexFieldNames({field});
        benchmark::DoNotOptimize(table.recNo());
    }
    state.counters["rows"] = table.recordCount();
}

void BM_OrderLetterTableByInteger(benchmark::State &state)
{
    orderLetterTable(state, QStringLiteral("H10"));
}
BENCHMARK(BM_OrderLetterTableByInteger)->Unit(benchmark::kMillisecond);

void BM_OrderLetterTableByHarf(benchmark::State &state)
{
    orderLetterTable(state, QStringLiteral("HARF"));
}
BENCHMARK(BM_OrderLetterTableByHarf)->Unit(benchmark::kMillisecond);

} // namespace
