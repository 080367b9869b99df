// Start-up loading of the eight corpus tables with the per-sura build, and
// ordering the letter table, beside the sqlite3 command-line tool reading
// the same files.

#include "BenchCommon.h"

#include "corpus/CorpusStore.h"

#include <QStringList>

namespace {

using namespace velmora;

struct NullSink : PerSuraSink
{
    void setLabel2Caption(const QString &) override {}
    void appendMemoLines(const QStringList &lines) override { count += int(lines.size()); }
    int count = 0;
};

void BM_LoadAndBuild(benchmark::State &state)
{
    double resident = 0;
    for (auto _ : state) {
        CorpusStore store;
        NullSink sink;
        store.loadTables(bench::datFolder());
        buildPerSuraTable(store, sink);
        benchmark::DoNotOptimize(store.ClientDataSet1.recordCount());
        resident = bench::residentMB();
    }
    state.counters["resident_MB_after_load"] = resident;
}
BENCHMARK(BM_LoadAndBuild)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The peer: sqlite3 reading every row of the seven files as CSV.
void BM_Sqlite3CsvReadAllFiles(benchmark::State &state)
{
    std::string command;
    for (const char *file : {"Quran.cds", "HarfTZ.cds", "Sora.cds", "SoraHarf.cds", "SoraHarf2.cds",
                             "DicMotsTZ.cds", "MotsTZ.cds"}) {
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
