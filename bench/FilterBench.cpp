// Filtering the letter table (about 330,000 rows) and the verse table, beside
// ordering the letter table (LoadBench.cpp). Text conditions cost one test per
// distinct text, so a condition on HARF or on the verse text costs about what
// an integer condition costs.

#include "BenchCommon.h"

#include "platform/table/Table.h"

#include <atomic>

namespace {

using namespace velmora;

void filterTable(benchmark::State &state, const QString &file, const QString &expression, const QStringList &order = {})
{
    Table table(QStringLiteral("T"));
    table.loadFromFile(bench::datFolder() + file);
    if (!order.isEmpty())
        table.setIndexFieldNames(order);
    for (auto _ : state) {
        state.PauseTiming();
        table.setFilter(QString()); // every record again, outside the timing
        state.ResumeTiming();
        table.setFilter(expression);
        table.setFiltered(true);
        benchmark::DoNotOptimize(table.recordCount());
    }
    state.counters["rows"] = table.totalRecordCount();
    state.counters["matching"] = table.recordCount();
}

void BM_FilterLetterTableBySuraAndLetter(benchmark::State &state)
{
    filterTable(state, QStringLiteral("HarfTZ.cds"), QStringLiteral("SORANO = 50 and HARF = 'ق'"));
}
BENCHMARK(BM_FilterLetterTableBySuraAndLetter)->Unit(benchmark::kMillisecond);

void BM_FilterLetterTableThreeConditionsOrderedByHarf(benchmark::State &state)
{
    filterTable(state, QStringLiteral("HarfTZ.cds"),
                QStringLiteral("HARF in ('ق', 'ن') and not SORANO between 2 and 9 or H10 >= 900"),
                {QStringLiteral("HARF")});
}
BENCHMARK(BM_FilterLetterTableThreeConditionsOrderedByHarf)->Unit(benchmark::kMillisecond);

void BM_FilterLetterTableRegex(benchmark::State &state)
{
    filterTable(state, QStringLiteral("HarfTZ.cds"), QStringLiteral("HARF matches '[قصن]'"));
}
BENCHMARK(BM_FilterLetterTableRegex)->Unit(benchmark::kMillisecond);

void BM_FilterVerseTableContains(benchmark::State &state)
{
    filterTable(state, QStringLiteral("Quran.cds"), QStringLiteral("AIATANZIL contains 'الرحمن'"));
}
BENCHMARK(BM_FilterVerseTableContains)->Unit(benchmark::kMillisecond);

// The window's path: planned on the interface thread, computed with a
// cancellation token and a progress callback (here on the same thread), applied.
// Beside BM_FilterLetterTableThreeConditionsOrderedByHarf it shows what the
// checkpoints cost.
void BM_FilterLetterTablePlannedComputedApplied(benchmark::State &state)
{
    Table table(QStringLiteral("T"));
    table.loadFromFile(bench::datFolder() + QStringLiteral("HarfTZ.cds"));
    table.setIndexFieldNames({QStringLiteral("HARF")});
    const QString expression = QStringLiteral("HARF in ('ق', 'ن') and not SORANO between 2 and 9 or H10 >= 900");
    const CancelToken cancel;
    std::atomic<int> done{0};
    for (auto _ : state) {
        state.PauseTiming();
        table.setFilter(QString());
        state.ResumeTiming();
        const FilterPlan plan = table.planFilter(expression, ArabicFolding{});
        auto matches = plan.computeMatches(WorkControl{cancel, [&done](int rows, int) { done.store(rows); }});
        table.applyFilter(plan, std::move(matches));
        benchmark::DoNotOptimize(table.recordCount());
    }
    state.counters["matching"] = table.recordCount();
}
BENCHMARK(BM_FilterLetterTablePlannedComputedApplied)->Unit(benchmark::kMillisecond);

void BM_FilterLetterTableSwitchOff(benchmark::State &state)
{
    Table table(QStringLiteral("T"));
    table.loadFromFile(bench::datFolder() + QStringLiteral("HarfTZ.cds"));
    table.setFilter(QStringLiteral("SORANO = 50"));
    for (auto _ : state) {
        state.PauseTiming();
        table.setFiltered(true);
        state.ResumeTiming();
        table.setFiltered(false);
        benchmark::DoNotOptimize(table.recordCount());
    }
}
BENCHMARK(BM_FilterLetterTableSwitchOff)->Unit(benchmark::kMillisecond);

} // namespace
