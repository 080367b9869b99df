// The claim checker and the comparison on the bundled profiles:
//   velmora_bench --benchmark_filter=Claims
// The profiles' verse texts are read once, outside the timing; "Cold"
// figures include counting every variant from those texts, "Warm" ones
// find the counts already made. "Process" figures run velmora-query as a
// user does, loading included, with the process's peak resident memory.

#include "BenchCommon.h"

#include "claims/ChanceEstimate.h"
#include "claims/ClaimAnswer.h"
#include "claims/FindQuantities.h"
#include "claims/MorphologyWords.h"
#include "claims/ProfileVariants.h"
#include "claims/TextComparison.h"
#include "claims/VariantTable.h"

#include <QDir>

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// Times the claims code in two ways: by calling it directly on the bundled profiles, and by
// starting velmora-query as a child process. The direct benchmarks get their profiles from
// bundledProfiles(). The cold ones build a new set in every iteration with the clock stopped,
// while the warm ones keep one set and make an unmeasured call before the loop. Sharing a
// ProfileVariants between cold iterations would spoil them, since the counts made by one would
// serve the next. The process benchmarks go through runProcess() to runQuery(), which passes
// environ on to the child.
extern char **environ;

namespace velmora::bench {
namespace {

using namespace velmora::claims;

// Each call builds a separate set that the caller owns, so no counts carry over from one benchmark
// or cold iteration to another. The main data folder is added first, then each folder under
// Profiles.
std::unique_ptr<ProfileVariants> bundledProfiles()
{
    auto source = std::make_unique<ProfileVariants>();
    source->addFolder(datFolder());
    // The relative part is appended as plain text, so datFolder() has to end with a slash:
    // "x/Dat/" gives "x/Dat/../Profiles", while "x/Dat" would give "x/Dat../Profiles".
    const QDir profiles(datFolder() + QStringLiteral("../Profiles"));
    // entryList returns bare names, hence filePath below. Sorting by name keeps the order of
    // adding the same from run to run.
    for (const QString &name : profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        source->addFolder(profiles.filePath(name));
    return source;
}

// Only the letter and the two suras are set; the remaining fields keep the defaults of Claim.
// BM_ClaimsQueryProcessLetterClaim asks for the same letter and suras on the command line.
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
        // Loading the texts is left out of the figure; the clock runs only around
        // tabulateVariants.
        state.PauseTiming();
        std::unique_ptr<ProfileVariants> source = bundledProfiles();
        state.ResumeTiming();
        const VariantTable table = tabulateVariants(*source, claim, QStringLiteral("tanzil"));
        variants = table.rows.size();
        state.PauseTiming();
        // Freed here while the clock is stopped. Left to the end of the loop body, the destructor
        // would run inside the measured time.
        source.reset();
        // The clock must be running again when the body ends, because the library stops it itself
        // after the last iteration.
        state.ResumeTiming();
    }
    state.counters["variants"] = static_cast<double>(variants);
}
// The count is fixed because the library would otherwise choose it from measured time alone, and
// every iteration also costs an unmeasured load of all profiles.
BENCHMARK(BM_ClaimsLetterClaimEveryVariantCold)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ClaimsLetterClaimEveryVariantWarm(benchmark::State &state)
{
    const std::unique_ptr<ProfileVariants> source = bundledProfiles();
    const Claim claim = qafIn42And50();
    // The result is dropped on purpose: this call leaves the counts in source, so that the first
    // measured iteration is as warm as the later ones.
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
    // The seed goes 1, 2, 3 and so on, so the mean time covers different random draws instead of
    // one sequence repeated.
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
        // Each differing verse is aligned in turn, so the time depends on how many verses differ
        // as well as on the comparison itself.
        for (const VerseDifference &verse : comparison.verses)
            benchmark::DoNotOptimize(alignVerse(*a, *b, verse));
        // The comparison is destroyed with the iteration, so its size is copied out for the
        // counter.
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
        // These two calls stand inside the measured part, whereas
        // BM_ClaimsCompareVerseWithAlignment makes them before its loop; the gap between the two
        // figures is mainly the cost of preparing the texts.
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

// A claim checked as the checker does: every variant, then both chance
// figures (each draw under every variant), from profiles whose texts are
// loaded but whose variants are not yet counted.
void checkCold(benchmark::State &state, const Claim &claim)
{
    std::size_t variants = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ProfileVariants> source = bundledProfiles();
        state.ResumeTiming();
        // The seed stays at 1, so every iteration and repetition does the same draws and
        // differences between them come from the machine.
        const ClaimAnswer answer = checkClaim(*source, claim, QStringLiteral("tanzil"), 1, kDefaultDraws);
        variants = static_cast<std::size_t>(answer.chance.anyVariant.variants);
        state.PauseTiming();
        source.reset();
        state.ResumeTiming();
    }
    state.counters["variants"] = static_cast<double>(variants);
}

void BM_ClaimsLetterClaimBothChancesCold(benchmark::State &state)
{
    checkCold(state, qafIn42And50());
}
// Three iterations in each of five repetitions make 15 cold checks; the library reports each
// repetition and then their mean, median and deviation.
BENCHMARK(BM_ClaimsLetterClaimBothChancesCold)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// The scope is left at its default; `match` alone separates the Forms benchmarks from the Family
// one.
Claim allahWord(WordMatch match)
{
    Claim claim;
    claim.quantity.kind = QuantityKind::Word;
    claim.quantity.word = QString::fromUtf8("الله");
    claim.quantity.match = match;
    return claim;
}

void BM_ClaimsWordClaimBothChancesCold(benchmark::State &state)
{
    checkCold(state, allahWord(WordMatch::Forms));
}
BENCHMARK(BM_ClaimsWordClaimBothChancesCold)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The same once the variants' counts and words are made (a second claim in
// the window).
void BM_ClaimsWordClaimBothChancesWarm(benchmark::State &state)
{
    const std::unique_ptr<ProfileVariants> source = bundledProfiles();
    const Claim claim = allahWord(WordMatch::Forms);
    // An unmeasured first claim, which fills source before the loop starts. It runs again for each
    // repetition, since the library calls the whole function anew.
    checkClaim(*source, claim, QStringLiteral("tanzil"), 1, kDefaultDraws);
    for (auto _ : state)
        benchmark::DoNotOptimize(checkClaim(*source, claim, QStringLiteral("tanzil"), 1, kDefaultDraws));
}
BENCHMARK(BM_ClaimsWordClaimBothChancesWarm)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

void BM_ClaimsFamilyClaimBothChancesCold(benchmark::State &state)
{
    checkCold(state, allahWord(WordMatch::Family));
}
BENCHMARK(BM_ClaimsFamilyClaimBothChancesCold)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// A claim by lemma (the day in the singular, equal to 365) under every
// variant of the profiles with a morphology table, with both chance
// figures, chosen under uthmani. "Cold": the profiles' texts and their
// morphology tables loaded, their variants not yet counted; "FirstRead":
// the morphology tables read as well (the first such claim of a session);
// "Warm": a second claim.
Claim daySingular()
{
    Claim claim;
    claim.quantity.kind = QuantityKind::Word;
    claim.quantity.match = WordMatch::Lemma;
    claim.quantity.word = QString::fromUtf8("يوم");
    claim.quantity.number = QStringLiteral("singular");
    claim.property = {PropertyKind::Equals, 365};
    return claim;
}

void checkLemmaCold(benchmark::State &state, bool readTables)
{
    std::size_t variants = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ProfileVariants> source = bundledProfiles();
        // With readTables false the tables are read here, while the clock is stopped, and stay in
        // source. With true nothing is read yet, so the reading falls inside checkClaim and is
        // measured.
        if (!readTables) {
            for (const QString &profile : source->profileNames())
                source->morphology(profile);
        }
        state.ResumeTiming();
        const ClaimAnswer answer = checkClaim(*source, daySingular(), QStringLiteral("uthmani"), 1, kDefaultDraws);
        variants = static_cast<std::size_t>(answer.chance.anyVariant.variants);
        state.PauseTiming();
        source.reset();
        state.ResumeTiming();
    }
    state.counters["variants"] = static_cast<double>(variants);
}

void BM_ClaimsLemmaClaimBothChancesCold(benchmark::State &state)
{
    checkLemmaCold(state, false);
}
BENCHMARK(BM_ClaimsLemmaClaimBothChancesCold)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_ClaimsLemmaClaimBothChancesFirstRead(benchmark::State &state)
{
    checkLemmaCold(state, true);
}
BENCHMARK(BM_ClaimsLemmaClaimBothChancesFirstRead)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_ClaimsLemmaClaimBothChancesWarm(benchmark::State &state)
{
    const std::unique_ptr<ProfileVariants> source = bundledProfiles();
    const Claim claim = daySingular();
    // Prepares the counts and tables as the first claim of a session would; the loop then measures
    // repeats of the same claim.
    ClaimAnswer answer = checkClaim(*source, claim, QStringLiteral("uthmani"), 1, kDefaultDraws);
    for (auto _ : state) {
        answer = checkClaim(*source, claim, QStringLiteral("uthmani"), 1, kDefaultDraws);
        benchmark::DoNotOptimize(answer.variants.value);
    }
    state.counters["variants"] = answer.chance.anyVariant.variants;
}
BENCHMARK(BM_ClaimsLemmaClaimBothChancesWarm)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// Reading one profile's morphology table into what a lemma claim reads.
void BM_ClaimsMorphologyRead(benchmark::State &state)
{
    const QString folder = datFolder() + QStringLiteral("../Profiles/uthmani/");
    for (auto _ : state)
        benchmark::DoNotOptimize(MorphologyWords::read(folder));
}
BENCHMARK(BM_ClaimsMorphologyRead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

// Runs velmora-query with `arguments`, its output thrown away, under
// /usr/bin/time (a process of its own, so that the figure is the tool's
// and not this one's); the tool's peak resident memory in MB, or a
// negative value when it failed.
double runQuery(const std::vector<std::string> &arguments)
{
    const std::string report = QDir::temp().filePath(QStringLiteral("velmora_bench_rss.txt")).toStdString();
    // The format %M makes time report the peak resident size in kilobytes. It goes to a file
    // through -o because the child's standard error, where time would otherwise print, is
    // discarded.
    std::vector<std::string> all{"/usr/bin/time", "-f", "%M", "-o", report, VELMORA_QUERY_TOOL};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The pointers refer to the strings inside `all`, so `all` must not grow or change from here
    // until the spawn. The list has to end with a null pointer.
    std::vector<char *> argv;
    for (std::string &a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 are redirected in the child only; this process keeps its own output for
    // the benchmark report.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] is a full path. It returns an error number
    // directly, and zero means the child was started.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    // time exits with the status of the command it ran, so this test catches a failing tool as
    // well as a failing time. It comes before the report is read, because after a failure the
    // report does not begin with the number.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    std::FILE *file = std::fopen(report.c_str(), "r");
    if (!file)
        return -1;
    // Chosen so that an unreadable report gives -1024 / 1024 = -1, the same failure value as the
    // returns above. A report of 51200 gives 50 MB.
    double kb = -1024;
    if (std::fscanf(file, "%lf", &kb) != 1)
        kb = -1024;
    std::fclose(file);
    return kb / 1024.0;
}

void runProcess(benchmark::State &state, const std::vector<std::string> &arguments)
{
    double peak = 0;
    for (auto _ : state) {
        const double mb = runQuery(arguments);
        if (mb < 0) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("velmora-query failed");
            break;
        }
        // The counter holds the largest peak of all iterations, not the last one.
        peak = std::max(peak, mb);
    }
    state.counters["peak_resident_MB"] = peak;
}

void BM_ClaimsQueryProcessLetterClaim(benchmark::State &state)
{
    runProcess(state, {"claim", "--letters", "ق", "--suras", "42,50", "--seed", "1"});
}
// The work happens in a child while this process merely waits, so its own CPU time would say
// almost nothing; UseRealTime makes wall-clock time the measure.
BENCHMARK(BM_ClaimsQueryProcessLetterClaim)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->UseRealTime();

void BM_ClaimsQueryProcessWordClaim(benchmark::State &state)
{
    runProcess(state, {"claim", "--word", "الله", "--seed", "1"});
}
BENCHMARK(BM_ClaimsQueryProcessWordClaim)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->UseRealTime();

void BM_ClaimsQueryProcessFamilyClaim(benchmark::State &state)
{
    runProcess(state, {"claim", "--word-family", "الله", "--except", "9:128-129", "--seed", "1"});
}
BENCHMARK(BM_ClaimsQueryProcessFamilyClaim)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseRealTime();

void BM_ClaimsQueryProcessFindLetterPairs(benchmark::State &state)
{
    // Searches the same kind of letter and sura pairs as BM_ClaimsFindLetterPairs, but with
    // start-up, loading and CSV output added; runQuery throws the output away.
    runProcess(state, {"find", "--letters", "any", "--suras", "pairs", "--divisible-by", "19", "--csv", "-"});
}
BENCHMARK(BM_ClaimsQueryProcessFindLetterPairs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->UseRealTime();

// The search alone, on a counted variant.
void BM_ClaimsFindLetterPairs(benchmark::State &state)
{
    const std::unique_ptr<ProfileVariants> source = bundledProfiles();
    const CountedTextPtr text = source->text(QStringLiteral("tanzil"), false);
    std::size_t found = 0;
    // Keeping the size gives the counter its value and also keeps the search from being optimised
    // away.
    for (auto _ : state)
        found = findQuantities(*text, FindShape::LetterSuraPairs, {}).found.size();
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_ClaimsFindLetterPairs)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::bench
