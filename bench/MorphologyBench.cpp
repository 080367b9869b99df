// Reading the vendored morphology (Text-Fabric features) into one row per
// segment, as the corpus build does before it aligns the rows with a
// profile's words, laying them on the words of the default profile (Tanzil
// simple-clean, the text furthest from the annotated one), and turning them
// into table content:
//   build/release/bin/velmora_bench --benchmark_filter=Morphology

#include "BenchCommon.h"

#include "morphology/MorphologyProjection.h"
#include "morphology/MorphologyTable.h"
#include "platform/table/TableFile.h"

#include <QDir>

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

// The words of each verse of the default profile, as its MotsTZ lists them
// (NUM, LINENO, SORANO, AIANO, MOT, NBHARF).
std::vector<VerseWords> defaultProfileWords()
{
    const TableContent mots = readTableFile(QDir(bench::datFolder()).filePath(QStringLiteral("MotsTZ.cds")));
    std::vector<VerseWords> verses;
    for (const std::vector<QVariant> &row : mots.rows) {
        const int sura = row[2].toInt();
        const int verse = row[3].toInt();
        if (verses.empty() || verses.back().sura != sura || verses.back().verse != verse)
            verses.push_back({sura, verse, {}});
        verses.back().words.append(row[4].toString());
    }
    return verses;
}

void BM_ProjectMorphologyOnAProfile(benchmark::State &state)
{
    const std::vector<MorphologySegment> rows = readMorphology(TextFabric(QStringLiteral(VELMORA_MORPHOLOGY_DIR)));
    const std::vector<VerseWords> words = defaultProfileWords();
    const WordForm form = countedForm(counting::bundledLetterRules());
    double aligned = 0;
    for (auto _ : state) {
        const ProjectedMorphology projected = projectMorphology(rows, words, form);
        benchmark::DoNotOptimize(projected.rows.data());
        aligned = 100.0 * projected.coverage.share();
    }
    state.counters["aligned_percent"] = aligned;
}
BENCHMARK(BM_ProjectMorphologyOnAProfile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
