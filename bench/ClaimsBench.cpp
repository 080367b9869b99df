// The claim checker and the comparison on the bundled profiles:
//   velmora_bench --benchmark_filter=Claims
// The profiles' verse texts are read once, outside the timing; "Cold"
// figures include counting every variant from those texts, "Warm" ones
// find the counts already made.

#include "BenchCommon.h"

#include "claims/ChanceEstimate.h"
#include "claims/ProfileVariants.h"
#include "claims/TextComparison.h"
#include "claims/VariantTable.h"

#include <QDir>

#include <memory>

namespace velmora::bench {
namespace {

using namespace velmora::claims;

std::unique_ptr<ProfileVariants> bundledProfiles()
{
    auto source = std::make_unique<ProfileVariants>();
    source->addFolder(datFolder());
    const QDir profiles(datFolder() + QStringLiteral("../Profiles"));
    for (const QString &name : profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        source->addFolder(profiles.filePath(name));
    return source;
}

Claim qafIn42And50()
{
    Claim claim;
    claim.quantity.letters = {QString::fromUtf8("ق")};
    claim.scope.kind = ScopeKind::Suras;
    claim.scope.suras = {42, 50};
    return claim;
}

void BM_ClaimsLetterClaimEveryVariantCold(benchmark::State &state)
{
    const Claim claim = qafIn42And50();
    std::size_t variants = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ProfileVariants> source = bundledProfiles();
        state.ResumeTiming();
        const VariantTable table = tabulateVariants(*source, claim, QStringLiteral("tanzil"));
        variants = table.rows.size();
        state.PauseTiming();
        source.reset();
        state.ResumeTiming();
    }
    state.counters["variants"] = static_cast<double>(variants);
}
BENCHMARK(BM_ClaimsLetterClaimEveryVariantCold)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ClaimsLetterClaimEveryVariantWarm(benchmark::State &state)
{
    const std::unique_ptr<ProfileVariants> source = bundledProfiles();
    const Claim claim = qafIn42And50();
    tabulateVariants(*source, claim, QStringLiteral("tanzil"));
    std::size_t variants = 0;
    for (auto _ : state) {
        const VariantTable table = tabulateVariants(*source, claim, QStringLiteral("tanzil"));
        variants = table.rows.size();
    }
    state.counters["variants"] = static_cast<double>(variants);
}
BENCHMARK(BM_ClaimsLetterClaimEveryVariantWarm)->Unit(benchmark::kMillisecond);

void BM_ClaimsMonteCarlo10000(benchmark::State &state)
{
    const std::unique_ptr<ProfileVariants> source = bundledProfiles();
    const CountedTextPtr text = source->text(QStringLiteral("tanzil"), false);
    const Claim claim = qafIn42And50();
    quint64 seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(estimateChance(*text, claim, seed++, kDefaultDraws));
}
BENCHMARK(BM_ClaimsMonteCarlo10000)->Unit(benchmark::kMillisecond);

void BM_ClaimsCompareSuraLetter(benchmark::State &state)
{
    const std::unique_ptr<ProfileVariants> source = bundledProfiles();
    const CountedTextPtr a = source->text(QStringLiteral("tanzil"), false);
    const CountedTextPtr b = source->text(QStringLiteral("madina"), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(compareTexts(*a, *b));
}
BENCHMARK(BM_ClaimsCompareSuraLetter)->Unit(benchmark::kMillisecond);

void BM_ClaimsCompareVerseWithAlignment(benchmark::State &state)
{
    const std::unique_ptr<ProfileVariants> source = bundledProfiles();
    const CountedTextPtr a = source->text(QStringLiteral("tanzil"), true);
    const CountedTextPtr b = source->text(QStringLiteral("madina"), true);
    std::size_t verses = 0;
    for (auto _ : state) {
        const TextComparison comparison = compareTexts(*a, *b);
        for (const VerseDifference &verse : comparison.verses)
            benchmark::DoNotOptimize(alignVerse(*a, *b, verse));
        verses = comparison.verses.size();
    }
    state.counters["verses"] = static_cast<double>(verses);
}
BENCHMARK(BM_ClaimsCompareVerseWithAlignment)->Unit(benchmark::kMillisecond);

// The same two profiles from their files: counting them included.
void BM_ClaimsCompareVerseWithAlignmentCold(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ProfileVariants> source = bundledProfiles();
        state.ResumeTiming();
        const CountedTextPtr a = source->text(QStringLiteral("tanzil"), true);
        const CountedTextPtr b = source->text(QStringLiteral("madina"), true);
        const TextComparison comparison = compareTexts(*a, *b);
        for (const VerseDifference &verse : comparison.verses)
            benchmark::DoNotOptimize(alignVerse(*a, *b, verse));
        state.PauseTiming();
        source.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClaimsCompareVerseWithAlignmentCold)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace velmora::bench
