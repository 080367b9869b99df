/*
 * Computes the numbers behind the three charts from a ChartCorpus, without drawing anything.
 * Letter counts are summed over a selection of suras and turned into shares, while the heat map
 * and the sura sizes both walk the suras in the order given by suraOrder. The functions keep no
 * state, and results hold copies, so they stay usable when the corpus is replaced.
 */
#include "ChartSeries.h"

#include <algorithm>
#include <numeric>

namespace velmora {

namespace {

std::array<qint64, kLetterCount> sumCounts(const ChartCorpus &corpus, const std::vector<int> &selection)
{
    std::array<qint64, kLetterCount> sums{};
    // A sura chosen twice counts once.
    std::vector<int> numbers = selection;
    // unique drops only neighbours that are equal, so the sort must come first: 3, 1, 3 becomes 1,
    // 3, 3 and then 1, 3. This works on a copy and leaves the caller's selection as it was.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (int number : numbers) {
        if (const SuraFigures *sura = corpus.find(number)) {
            for (int i = 0; i < kLetterCount; ++i)
                sums[size_t(i)] += sura->counts[size_t(i)];
        }
    }
    return sums;
}

qint64 total(const std::array<qint64, kLetterCount> &counts)
{
    return std::accumulate(counts.begin(), counts.end(), qint64(0));
}

// Guards the division: an empty selection or a sura without letters gives 0, not NaN.
double ratio(qint64 part, qint64 whole)
{
    return whole > 0 ? double(part) / double(whole) : 0.0;
}

int rankOf(const SuraFigures &sura, SuraOrdering ordering)
{
    return ordering == SuraOrdering::Mushaf ? sura.mushafOrder : sura.revelationOrder;
}

} // namespace

// An empty selection gives 28 bars of zero here; reading it as the whole text is up to the caller.
LetterFrequencies letterFrequencies(const ChartCorpus &corpus, const std::vector<int> &selection,
                                    LetterOrdering ordering, const std::vector<int> *comparison)
{
    LetterFrequencies result;
    const auto counts = sumCounts(corpus, selection);
    result.total = total(counts);
    // Stays all zero without a comparison, so the loop can fill the compare fields either way.
    std::array<qint64, kLetterCount> compareCounts{};
    if (comparison) {
        compareCounts = sumCounts(corpus, *comparison);
        result.compareTotal = total(compareCounts);
        result.compared = true;
    }
    for (int i = 0; i < kLetterCount; ++i) {
        LetterBar bar;
        bar.position = i + 1;
        bar.letter = letterOrder()[size_t(i)];
        bar.count = counts[size_t(i)];
        bar.share = ratio(bar.count, result.total);
        bar.compareCount = compareCounts[size_t(i)];
        bar.compareShare = ratio(bar.compareCount, result.compareTotal);
        result.bars.push_back(bar);
    }
    // Only the first selection decides the order. Counts 5, 9, 5 for letters 1, 2, 3 give the
    // order 2, 1, 3: the stable sort keeps equal counts in letter order.
    if (ordering == LetterOrdering::ByCount) {
        std::stable_sort(result.bars.begin(), result.bars.end(),
                         [](const LetterBar &a, const LetterBar &b) { return a.count > b.count; });
    }
    return result;
}

std::vector<int> suraOrder(const ChartCorpus &corpus, SuraOrdering ordering)
{
    // Sorts pointers, so neither the names nor the counts are copied.
    std::vector<const SuraFigures *> suras;
    for (const SuraFigures &sura : corpus.suras)
        suras.push_back(&sura);
    // The corpus is by sura number, so a stable sort keeps equal ranks so.
    std::stable_sort(suras.begin(), suras.end(), [ordering](const SuraFigures *a, const SuraFigures *b) {
        return rankOf(*a, ordering) < rankOf(*b, ordering);
    });
    std::vector<int> numbers;
    for (const SuraFigures *sura : suras)
        numbers.push_back(sura->number);
    return numbers;
}

// Sums the row from the counts and not from `values`, so the share is right even when the matrix
// shows counts.
double HeatMatrix::share(int row, int column) const
{
    qint64 sum = 0;
    for (int i = 0; i < kLetterCount; ++i)
        sum += count(row, i);
    return ratio(count(row, column), sum);
}

HeatMatrix heatMatrix(const ChartCorpus &corpus, SuraOrdering ordering, HeatValue kind)
{
    HeatMatrix matrix;
    matrix.kind = kind;
    matrix.suras = suraOrder(corpus, ordering);
    matrix.counts.reserve(matrix.suras.size() * kLetterCount);
    matrix.values.reserve(matrix.suras.size() * kLetterCount);
    for (int number : matrix.suras) {
        // The numbers come from this same corpus, so find cannot return nullptr here.
        const SuraFigures &sura = *corpus.find(number);
        matrix.names.push_back(sura.name);
        const qint64 sum = sura.letterSum();
        for (qint64 count : sura.counts) {
            // Counts and values grow in step, one row after another. With 28 letters, row 2 and
            // column 3, both from zero, are at 2 × 28 + 3 = 59, which is how the accessors find
            // them.
            matrix.counts.push_back(count);
            const double value = kind == HeatValue::Count ? double(count) : ratio(count, sum);
            matrix.values.push_back(value);
            matrix.maximum = std::max(matrix.maximum, value);
        }
    }
    return matrix;
}

std::vector<SuraSize> suraSizes(const ChartCorpus &corpus, SuraMeasure measure, SuraOrdering ordering)
{
    std::vector<SuraSize> sizes;
    int rank = 0;
    for (int number : suraOrder(corpus, ordering)) {
        const SuraFigures &sura = *corpus.find(number);
        SuraSize size;
        // The rank is the place in the sorted list, not the stored order: stored orders 2, 5, 5
        // become ranks 1, 2, 3.
        size.rank = ++rank;
        size.sura = sura.number;
        size.name = sura.name;
        size.medinan = sura.medinan;
        switch (measure) {
        case SuraMeasure::Letters: size.value = sura.letters; break;
        case SuraMeasure::Words: size.value = sura.words; break;
        case SuraMeasure::Verses: size.value = sura.verses; break;
        }
        sizes.push_back(size);
    }
    return sizes;
}

} // namespace velmora
