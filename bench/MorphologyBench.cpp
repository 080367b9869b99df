// Reading the vendored morphology (Text-Fabric features) into one row per
// segment, as the corpus build does before it aligns the rows with a
// profile's words, and turning them into table content:
//   build/release/bin/velmora_bench --benchmark_filter=Morphology

#include "BenchCommon.h"

#include "morphology/MorphologyTable.h"

namespace {

using namespace velmora;

void BM_ReadMorphology(benchmark::State &state)
{
    double peak = 0;
    for (auto _ : state) {
        const TextFabric corpus(QStringLiteral(VELMORA_MORPHOLOGY_DIR));
        const std::vector<MorphologySegment> rows = readMorphology(corpus);
        benchmark::DoNotOptimize(rows.data());
        peak = bench::statusMB("VmHWM");
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_ReadMorphology)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MorphologyTableContent(benchmark::State &state)
{
    const std::vector<MorphologySegment> rows = readMorphology(TextFabric(QStringLiteral(VELMORA_MORPHOLOGY_DIR)));
    for (auto _ : state) {
        const TableContent table = morphologyTable(rows);
        benchmark::DoNotOptimize(table.rows.data());
    }
}
BENCHMARK(BM_MorphologyTableContent)->Unit(benchmark::kMillisecond);

} // namespace
