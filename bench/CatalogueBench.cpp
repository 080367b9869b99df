// The catalogue of published claims checked in one run, on the bundled
// profiles:
//   velmora_bench --benchmark_filter=Catalogue
// "Cold": from profiles whose texts are loaded but whose variants are not
// yet counted, as the claim checker's tab finds them on its first run.
// "Process": velmora-query claim --catalogue as a user runs it, loading
// included.

#include "BenchCommon.h"

#include "CatalogueCommand.h"
#include "claims/Catalogue.h"
#include "claims/ProfileVariants.h"

#include <QDir>

#include <algorithm>
#include <memory>

namespace velmora::bench {
namespace {

using namespace velmora::claims;

std::unique_ptr<ProfileVariants> catalogueProfiles()
{
    auto source = std::make_unique<ProfileVariants>();
    source->addFolder(datFolder());
    const QDir profiles(datFolder() + QStringLiteral("../Profiles"));
    for (const QString &name : profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        source->addFolder(profiles.filePath(name));
    return source;
}

QString installedCatalogue()
{
    return datFolder() + QStringLiteral("../Claims/catalogue.tsv");
}

void BM_CatalogueEveryClaimBothChancesCold(benchmark::State &state)
{
    const std::vector<CatalogueEntry> entries = readCatalogue(installedCatalogue());
    std::size_t checked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ProfileVariants> source = catalogueProfiles();
        state.ResumeTiming();
        const std::vector<CatalogueResult> results = checkCatalogue(*source, entries, query::catalogueClaimReader(),
                                                                    QStringLiteral("tanzil"), 1, kDefaultDraws);
        checked = static_cast<std::size_t>(
            std::count_if(results.begin(), results.end(), [](const CatalogueResult &r) { return r.checked(); }));
        state.PauseTiming();
        source.reset();
        state.ResumeTiming();
    }
    state.counters["claims"] = static_cast<double>(entries.size());
    state.counters["checked"] = static_cast<double>(checked);
    state.counters["peak_resident_MB"] = peakResidentMB();
}
BENCHMARK(BM_CatalogueEveryClaimBothChancesCold)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_CatalogueQueryProcess(benchmark::State &state)
{
    const std::string command = std::string("/usr/bin/time -f %M -o /tmp/velmora_bench_catalogue_rss.txt '")
        + VELMORA_QUERY_TOOL + "' claim --catalogue --seed 1 >/dev/null 2>&1";
    for (auto _ : state) {
        if (!runCommand(state, command))
            break;
    }
    double kb = 0;
    if (std::FILE *file = std::fopen("/tmp/velmora_bench_catalogue_rss.txt", "r")) {
        if (std::fscanf(file, "%lf", &kb) != 1)
            kb = 0;
        std::fclose(file);
    }
    state.counters["peak_resident_MB"] = kb / 1024.0;
}
BENCHMARK(BM_CatalogueQueryProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->UseRealTime();

} // namespace
} // namespace velmora::bench
