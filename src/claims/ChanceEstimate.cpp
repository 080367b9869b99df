/*
 * Estimates how often quantities of the same shape as a claim's have the claimed property by
 * chance. estimateChance picks the shape from the claim's scope and quantity and calls one draw
 * function, which samples with a single seeded generator, tallies each draw under the chosen
 * variant (Tally) and under any variant (AnyTally), and counts what the shape offers, exactly
 * where the work budget allows. Each draw function returns its population, the number of distinct
 * quantities; below two nothing is drawn and the result is marked as not estimable. finish() must
 * follow the drawing, as it turns the hits into a share and an interval.
 */
#include "ChanceEstimate.h"

#include "PhraseFigures.h"
#include "WordFigures.h"

#include "platform/concurrent/ParallelFor.h"
#include "platform/table/ArabicFolding.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <set>

namespace velmora::claims {

namespace {

using Count = unsigned __int128;

// Work allowed for an exact count, in elementary steps.
constexpr double kExactBudget = 1.5e8;
// Work allowed for the figure with the rules chosen afterwards where a
// draw must be counted afresh under each variant.
constexpr double kAnyVariantBudget = 4e7;
// Remainders shown one bar each up to this modulus; grouped above it.
constexpr int kRemainderBars = 40;
// The moduli whose every remainder is kept.
constexpr qint64 kKeptRemainders = 1000;

// The % operator takes the sign of the dividend: -7 % 5 is -2, which becomes 3 here. Callers use
// the result as an index, so it must lie in [0, modulus), which needs a modulus of at least 1.
qint64 remainderOf(qint64 value, qint64 modulus)
{
    const qint64 r = value % modulus;
    return r < 0 ? r + modulus : r;
}

// The bars of the histogram for `property`, empty.
ChanceHistogram emptyHistogram(const ClaimProperty &property)
{
    ChanceHistogram h;
    // Both ends of a bar are inclusive. Except for the Prime kind, bars must be added in ascending
    // order without gaps, because barOf finds a bar by its start alone.
    const auto bar = [&h](qint64 from, qint64 to) {
        h.from.push_back(from);
        h.to.push_back(to);
    };
    switch (property.kind) {
    case PropertyKind::DivisibleBy: {
        h.kind = HistogramKind::Remainders;
        // A number below 1 is treated as 1, giving a single bar for remainder 0; barOf applies the
        // same rule.
        const qint64 m = std::max<qint64>(property.number, 1);
        if (m <= kRemainderBars) {
            for (qint64 r = 0; r < m; ++r)
                bar(r, r);
        } else {
            // Remainder 0 alone, then the others in twenty groups.
            bar(0, 0);
            const qint64 groups = 20;
            // The groups tile 1 to m - 1. For m = 101 the first is 1 to 5, the next 6 to 10 and
            // the last 96 to 100. Integer division spreads any unevenness over the groups.
            for (qint64 g = 0; g < groups; ++g) {
                const qint64 a = 1 + (m - 1) * g / groups;
                const qint64 b = (m - 1) * (g + 1) / groups;
                if (b >= a)
                    bar(a, b);
            }
        }
        break;
    }
    case PropertyKind::Equals: {
        h.kind = HistogramKind::AroundValue;
        const qint64 n = property.number;
        // The bars are about two per cent of the target wide, and at least 1. For n = 1000 the
        // width is 20: an open bar up to 799, ten bars from 800 to 999, the target alone, ten bars
        // from 1001 to 1200 and an open bar from 1201.
        const qint64 width = std::max<qint64>(1, std::abs(n) / 50);
        bar(std::numeric_limits<qint64>::min(), n - 10 * width - 1);
        for (qint64 i = 10; i >= 1; --i)
            bar(n - i * width, n - (i - 1) * width - 1);
        // Taken just before the target's own bar is added, so it is that bar's index, 11 after the
        // open bar and the ten below the target.
        h.marked = static_cast<int>(h.from.size());
        bar(n, n);
        for (qint64 i = 0; i < 10; ++i)
            bar(n + i * width + 1, n + (i + 1) * width);
        bar(n + 10 * width + 1, std::numeric_limits<qint64>::max());
        break;
    }
    case PropertyKind::Prime:
        h.kind = HistogramKind::Prime;
        // Here the bounds are flags, not ranges: 1 for prime and 0 for the rest. They descend, so
        // barOf must not search them.
        bar(1, 1); // prime
        bar(0, 0); // not prime
        break;
    }
    // Sized once all bars are known, so that bars, from and to have the same length.
    h.bars.assign(h.from.size(), 0);
    return h;
}

// The bar of `value`.
int barOf(const ChanceHistogram &h, const ClaimProperty &property, qint64 value)
{
    qint64 key = value;
    // Decided before the search below, which needs ascending starts. The indexes 0 and 1 follow
    // the order in which emptyHistogram adds the two bars.
    if (h.kind == HistogramKind::Prime)
        return isPrime(value) ? 0 : 1;
    if (h.kind == HistogramKind::Remainders)
        key = remainderOf(value, std::max<qint64>(property.number, 1));
    // The first bar starting after the key is found, and the one before it holds the key. With
    // bars 0, 1 to 5, 6 to 10 and 11 to 15, remainder 7 finds index 3 and gives 2. The first bar
    // starts at 0 for remainders and at the lowest qint64 for AroundValue, so the result cannot be
    // -1.
    const auto at = std::upper_bound(h.from.begin(), h.from.end(), key);
    return static_cast<int>(at - h.from.begin()) - 1;
}

// Draws between looks at the cancellation token.
constexpr int kDrawsPerCheck = 256;

// The draws under the chosen variant, tallied; the token is looked at
// every kDrawsPerCheck draws.
class Tally
{
public:
    // Keeps references only, so the result, property and token must outlive the tally. It sets up
    // the histogram and the remainders but does not clear hits or zeros: one result takes one
    // Tally.
    Tally(ChanceResult &result, const ClaimProperty &property, const CancelToken &cancel)
        : m_result(result)
        , m_property(property)
        , m_cancel(cancel)
    {
        m_result.histogram = emptyHistogram(property);
        if (property.kind == PropertyKind::DivisibleBy) {
            // The modulus is stored as an int, so a larger number is capped rather than wrapped.
            m_result.modulus = static_cast<int>(std::min<qint64>(property.number, std::numeric_limits<int>::max()));
            // Outside 1 to 1000 the vector stays empty, and add() takes an empty vector to mean
            // that remainders are not kept.
            if (property.number >= 1 && property.number <= kKeptRemainders)
                m_result.remainders.assign(static_cast<std::size_t>(property.number), 0);
        }
    }
    // Returns whether the draw has the property.
    bool add(qint64 value)
    {
        if (++m_sinceCheck == kDrawsPerCheck) {
            m_sinceCheck = 0;
            m_cancel.check();
        }
        // drawHolds is used instead of the property's own test, so that a draw of 0 is treated as
        // absent, as in the exact counts.
        const bool hit = drawHolds(m_property, value);
        if (hit)
            ++m_result.hits;
        // A zero is also entered under remainder 0 and in its histogram bar, although it is no hit
        // for divisibility. The bar for remainder 0 can therefore be higher than the number of
        // hits.
        if (value == 0)
            ++m_result.zeros;
        if (!m_result.remainders.empty())
            ++m_result.remainders[static_cast<std::size_t>(remainderOf(value, m_property.number))];
        ++m_result.histogram.bars[static_cast<std::size_t>(barOf(m_result.histogram, m_property, value))];
        return hit;
    }

private:
    ChanceResult &m_result;
    const ClaimProperty &m_property;
    const CancelToken &m_cancel;
    int m_sinceCheck = 0;
};

// The draws under every variant: a draw counts once any variant gives it
// the property. `limit` draws at most are so evaluated.
class AnyTally
{
public:
    // Clears whatever the result held. `variants` includes the chosen variant, so callers pass the
    // number of others plus one.
    AnyTally(AnyVariantChance &result, int variants, int limit)
        : m_result(result)
        , m_limit(limit)
    {
        m_result = {};
        m_result.variants = variants;
    }
    bool wanted() const { return m_result.draws < m_limit; }
    // `holdsUnder(t)` tells whether the draw has the property under the t-th other variant.
    template <typename HoldsUnder> void add(bool chosenHolds, int others, HoldsUnder holdsUnder)
    {
        // Draws past the limit are ignored, so the share rests on the first `limit` draws and its
        // denominator is m_result.draws, not the number of draws asked for.
        if (!wanted())
            return;
        ++m_result.draws;
        // The chosen variant's answer is known already, and the loop stops at the first variant
        // that holds. holdsUnder can cost a pass over a text, so it is called no more often than
        // needed.
        bool hit = chosenHolds;
        for (int t = 0; t < others && !hit; ++t)
            hit = holdsUnder(t);
        if (hit)
            ++m_result.hits;
    }
    // Call once after the last add(). With no draws the share is 0 instead of a division by zero.
    void finish()
    {
        m_result.fraction = m_result.draws > 0 ? static_cast<double>(m_result.hits) / m_result.draws : 0;
        m_result.interval = wilsonInterval(m_result.hits, m_result.draws);
    }

private:
    AnyVariantChance &m_result;
    int m_limit;
};

// k distinct indexes of [0, n), uniformly, by a partial Fisher-Yates shuffle.
class Sampler
{
public:
    // The pool starts as 0 to n - 1 and is not restored between draws. A partial shuffle of any
    // ordering is still uniform, so the order left by the last draw does no harm.
    Sampler(int n, std::mt19937_64 &random)
        : m_pool(static_cast<std::size_t>(n))
        , m_random(random)
    {
        std::iota(m_pool.begin(), m_pool.end(), 0);
    }
    // The first k entries of pool() are the draw; k is at most n.
    void draw(int k)
    {
        const int n = static_cast<int>(m_pool.size());
        // Place i is swapped with a place from i onwards, so earlier picks stay fixed and no index
        // comes twice. For n = 5 and k = 2, place 0 takes from all five and place 1 from the
        // remaining four. The minimum with n keeps the range of `pick` valid.
        for (int i = 0; i < std::min(k, n); ++i) {
            std::uniform_int_distribution<int> pick(i, n - 1);
            std::swap(m_pool[static_cast<std::size_t>(i)], m_pool[static_cast<std::size_t>(pick(m_random))]);
        }
    }
    // Part of the last draw only for i below the k given to it; the places after that hold the
    // rest of the pool.
    int at(int i) const { return m_pool[static_cast<std::size_t>(i)]; }

private:
    std::vector<int> m_pool;
    std::mt19937_64 &m_random;
};

// Every k-subset of [0, n), in lexicographic order.
void forEachCombination(int n, int k, const std::function<void(const std::vector<int> &)> &visit)
{
    // With k = 0 nothing is visited, not even the empty set.
    if (k <= 0 || k > n)
        return;
    std::vector<int> c(static_cast<std::size_t>(k));
    std::iota(c.begin(), c.end(), 0);
    for (;;) {
        visit(c);
        // Finds the rightmost place that can still grow: n - k + i is the highest value place i
        // may have. For n = 4 and k = 2, after {0, 3} place 1 is at its limit 3, so place 0
        // becomes 1 and the places after it restart just above, giving {1, 2}. When no place can
        // grow, {2, 3} was the last.
        int i = k - 1;
        while (i >= 0 && c[static_cast<std::size_t>(i)] == n - k + i)
            --i;
        if (i < 0)
            return;
        ++c[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j) - 1] + 1;
    }
}

// A letter named twice counts once, so a draw takes as many different letters as the claim really
// uses: a, b, a gives 2.
int distinctLetterCount(const ClaimQuantity &quantity)
{
    return static_cast<int>(QSet<QString>(quantity.letters.begin(), quantity.letters.end()).size());
}

// The letters a letter claim is compared with: the 28 (the first columns
// of the text), or every letter the variant counts when the claim names
// more than 28.
QStringList letterPool(const CountedText &text, int named)
{
    // With 36 columns, a claim of 5 letters is compared within the first 28 and a claim of 30
    // letters within all 36. A text with fewer than 28 columns offers those it has.
    const int base = std::min(text.columnCount(), 28);
    return text.letters.mid(0, named > base ? text.columnCount() : base);
}

// Only the letters change; kind, folding and the rest of the claim's quantity carry over. Each
// picked number must be an index into `pool`.
ClaimQuantity withLetters(const ClaimQuantity &quantity, const QStringList &pool, const std::vector<int> &picked)
{
    ClaimQuantity changed = quantity;
    changed.letters.clear();
    for (int i : picked)
        changed.letters.append(pool[i]);
    return changed;
}

// Reads result.hits, so it must run after the draw function, and `draws` must be the number of
// draws that function took, or the share is wrong.
void finish(ChanceResult &result, int draws, quint64 seed, const ClaimProperty &property)
{
    result.draws = draws;
    result.seed = seed;
    result.fraction = draws > 0 ? static_cast<double>(result.hits) / draws : 0;
    result.interval = wilsonInterval(result.hits, draws);
    result.naive = property.naive();
}

// Marks the number of holding quantities as an estimate. The draw functions call this before
// finish() has set the final fraction, so estimateChance works out the figure again at its end.
void estimateOffered(ChanceResult &result)
{
    result.offeredExact = false;
    result.offeredHolding = result.fraction * result.offered;
}

// What the shapes share: the chosen text, the other variants and the claim.
struct Draws
{
    // References to what estimateChance was given or made; a Draws is valid only during that call.
    const CountedText &text;
    const std::vector<CountedTextPtr> &others;
    const Claim &claim;
    // One generator serves the whole estimate, so the figures for a given seed depend on the order
    // and number of picks. An added or moved pick changes every later draw.
    std::mt19937_64 &random;
    int draws;
    const CancelToken &cancel;

    int otherCount() const { return static_cast<int>(others.size()); }
    // The same test as in Tally::add and the exact counts, with 0 taken as absent.
    bool holds(qint64 value) const { return drawHolds(claim.property, value); }
    // The draws to take from `population` distinct quantities: none where
    // there are fewer than two, as the only one is the claim's own.
    int over(double population) const { return population >= 2 ? draws : 0; }
};

// perSura() is indexed by sura number, so its first slot is no sura. Dropping it gives 114 values
// in which index 0 is sura 1, matching the Sampler's indexes from 0.
std::vector<qint64> suraValues(const CountedText &text, const ClaimQuantity &quantity)
{
    const std::vector<qint64> values = QuantityEvaluator(text, quantity).perSura();
    return {values.begin() + 1, values.end()};
}

// Letters, word or totals over k distinct suras drawn uniformly. Returns
// how many distinct quantities a draw picks from (this and each draw
// function below).
double drawSuras(ChanceResult &result, const Draws &d, int k)
{
    const Claim &claim = d.claim;
    // The value of each sura is worked out once per text, so a draw costs k additions per variant
    // and not a count over the text.
    const std::vector<qint64> chosen = suraValues(d.text, claim.quantity);
    std::vector<std::vector<qint64>> others;
    for (const CountedTextPtr &other : d.others)
        others.push_back(suraValues(*other, claim.quantity));
    result.shape =
        QStringLiteral("the same quantity over %1 distinct suras drawn uniformly without replacement").arg(k);
    result.shapeText =
        QCoreApplication::translate("Chance", "الكمية نفسها في %1 سور مختلفة تسحب بالتساوي دون إرجاع").arg(k);
    // The number of different draws: 114 for one sura, 114 x 113 / 2 = 6441 for two.
    const double subsets = static_cast<double>(binomial(114, k));
    const int draws = d.over(subsets);
    Tally tally(result, claim.property, d.cancel);
    AnyTally any(result.anyVariant, d.otherCount() + 1, draws);
    Sampler sampler(114, d.random);
    // Reads the sampler's current draw, so the chosen text and every other variant are summed over
    // the same suras. It must follow sampler.draw(k).
    const auto sumOf = [&](const std::vector<qint64> &values) {
        qint64 sum = 0;
        for (int i = 0; i < k; ++i)
            sum += values[static_cast<std::size_t>(sampler.at(i))];
        return sum;
    };
    for (int draw = 0; draw < draws; ++draw) {
        sampler.draw(k);
        const bool hit = tally.add(sumOf(chosen));
        // The sums under the other variants are worked out inside the callback, so they cost
        // nothing once a draw is known to hold.
        any.add(hit, d.otherCount(), [&](int t) { return d.holds(sumOf(others[static_cast<std::size_t>(t)])); });
    }
    any.finish();
    // An exact count over all sets of k suras, independent of the draws. A negative answer means
    // that it could not be counted within the budget, and then no exact fraction is set.
    const double exact = countSubsetsWithProperty(chosen, k, claim.property);
    if (exact >= 0)
        result.exactFraction = exact / subsets;

    // For counts and abjad sums of named letters, the letters could have been chosen as freely as
    // the suras, so the quantities on offer include both choices. For other quantities only the
    // suras vary.
    const bool byLetters = claim.quantity.namesLetters()
        && (claim.quantity.kind == QuantityKind::Letters || claim.quantity.kind == QuantityKind::Abjad);
    if (!byLetters) {
        result.offeredShape = QStringLiteral("this quantity over every set of %1 suras").arg(k);
        result.offeredShapeText = QCoreApplication::translate("Chance", "هذه الكمية في كل مجموعة من %1 سور").arg(k);
        result.offered = subsets;
        result.offeredHolding = exact;
        result.offeredExact = exact >= 0;
        return subsets;
    }
    const QStringList pool = letterPool(d.text, distinctLetterCount(claim.quantity));
    const int letters = static_cast<int>(pool.size());
    // The number of letters cannot exceed the pool, or no combination would exist.
    const int s = std::min(distinctLetterCount(claim.quantity), letters);
    const double sets = static_cast<double>(binomial(letters, s));
    result.offeredShape =
        QStringLiteral("%1 letter(s) of the %2 over every set of %3 suras").arg(s).arg(letters).arg(k);
    result.offeredShapeText =
        QCoreApplication::translate("Chance", "%1 من الحروف الـ%2 في كل مجموعة من %3 سور").arg(s).arg(letters).arg(k);
    // One letter of 28 over sets of two suras offers 28 x 6441 = 180348 quantities.
    result.offered = sets * subsets;
    // The expected cost of one countSubsetsWithProperty call. For divisibility it is values x k x
    // modulus: two suras and modulus 19 cost 114 x 2 x 19 = 4332 steps, so 28 single letters cost
    // 121296, far below the budget. For other properties the size of the sums is not known yet,
    // and 2000 stands in for it.
    const double perSet = claim.property.kind == PropertyKind::DivisibleBy
        ? 114.0 * k * static_cast<double>(std::max<qint64>(claim.property.number, 1))
        : 114.0 * k * 2000;
    // A negative number of sets is tested first, as it would make the product negative and look
    // cheap.
    if (sets < 0 || sets * perSet > kExactBudget) {
        estimateOffered(result);
        return subsets;
    }
    // Per-sura values of each letter once; a letter set sums them.
    std::vector<std::vector<qint64>> perLetter;
    for (int c = 0; c < letters; ++c)
        perLetter.push_back(suraValues(d.text, withLetters(claim.quantity, pool, {c})));
    double holding = 0;
    // forEachCombination cannot be stopped, so this flag makes the remaining visits return at
    // once. One set that cannot be counted makes the whole total unusable.
    bool exactAll = true;
    forEachCombination(letters, s, [&](const std::vector<int> &columns) {
        if (!exactAll)
            return;
        std::vector<qint64> sum(114, 0);
        // Adds up the per-sura values of the picked letters, giving the 114 values of this letter
        // set. They are then counted just as the claim's own are.
        for (int c : columns)
            for (std::size_t i = 0; i < 114; ++i)
                sum[i] += perLetter[static_cast<std::size_t>(c)][i];
        const double n = countSubsetsWithProperty(sum, k, claim.property);
        if (n < 0)
            exactAll = false;
        holding += n;
    });
    if (!exactAll) {
        estimateOffered(result);
        return subsets;
    }
    result.offeredHolding = holding;
    result.offeredExact = true;
    return subsets;
}

// The quantity over runs of verses of one text, by prefix sums.
class VerseRuns
{
public:
    // m_prefix[v] is the sum of the verses before v, so it has one entry more than there are
    // verses and begins with 0. The text is kept by reference and must outlive this object.
    VerseRuns(const CountedText &text, const ClaimQuantity &quantity)
        : m_text(text)
        , m_prefix(text.verseCount() + 1, 0)
        , m_bySura(quantity.kind == QuantityKind::SumSuraNumbers)
    {
        const QuantityEvaluator evaluator(text, quantity);
        for (std::size_t v = 0; v < text.verseCount(); ++v)
            m_prefix[v + 1] = m_prefix[v] + evaluator.verseValue(v);
    }
    // The verses [first, end).
    qint64 value(std::size_t first, std::size_t end) const
    {
        // An empty run is worth 0; this also keeps end - 1 below from wrapping.
        if (end <= first)
            return 0;
        // Verse values 3, 1 and 4 give the prefixes 0, 3, 4 and 8, so the verses [1, 3) are worth
        // 8 - 3 = 5.
        if (!m_bySura)
            return m_prefix[end] - m_prefix[first];
        // A sura's number is added once however often the quantity occurs in it, so it cannot come
        // from a difference of prefixes. A run over suras 2 and 3 with occurrences only in sura 3
        // is worth 3.
        qint64 sum = 0;
        for (int sura = m_text.verses[static_cast<qsizetype>(first)].sura;
             sura <= m_text.verses[static_cast<qsizetype>(end - 1)].sura; ++sura) {
            // Clips the sura to the run, so that only its verses inside the run decide whether its
            // number is added.
            const std::size_t a = std::max(first, m_text.suraBegin(sura));
            const std::size_t b = std::min(end, m_text.suraBegin(sura + 1));
            if (a < b && m_prefix[b] > m_prefix[a])
                sum += sura;
        }
        return sum;
    }
    // The same verses as [first, end) of `chosen`, in this text: a basmala
    // row this text does not count is left out.
    qint64 valueLike(const CountedText &chosen, std::size_t first, std::size_t end) const
    {
        // Row indexes can differ between texts, so the ends of the run are looked up by sura and
        // aya. Aya 0 is the basmala row, which some texts do not have.
        const CountedVerse &a = chosen.verses[static_cast<qsizetype>(first)];
        const CountedVerse &b = chosen.verses[static_cast<qsizetype>(end - 1)];
        int from = m_text.verseIndex(a.sura, a.aya);
        // Where the first row is a basmala this text does not count, the run starts at the sura's
        // first row instead.
        if (from < 0 && a.aya == 0)
            from = static_cast<int>(m_text.suraBegin(a.sura));
        int last = m_text.verseIndex(b.sura, b.aya);
        // Where the last row is such a basmala, the run ends on the row before the sura. A run of
        // that basmala alone then has `last` one below `from` and gives 0 below.
        if (last < 0 && b.aya == 0)
            last = static_cast<int>(m_text.suraBegin(b.sura)) - 1;
        if (from < 0 || last < from)
            return 0;
        return value(static_cast<std::size_t>(from), static_cast<std::size_t>(last) + 1);
    }

private:
    const CountedText &m_text;
    std::vector<qint64> m_prefix;
    bool m_bySura;
};

// The quantity over `length` consecutive verses starting at a verse drawn uniformly.
double drawVerseRuns(ChanceResult &result, const Draws &d, std::size_t length)
{
    const Claim &claim = d.claim;
    const VerseRuns chosen(d.text, claim.quantity);
    std::vector<VerseRuns> others;
    // The reserve avoids copying the prefix sums while the vector grows.
    others.reserve(d.others.size());
    for (const CountedTextPtr &other : d.others)
        others.emplace_back(*other, claim.quantity);
    result.shape =
        QStringLiteral("the same quantity over %1 consecutive verses starting at a verse drawn uniformly").arg(length);
    result.shapeText =
        QCoreApplication::translate("Chance", "الكمية نفسها في %1 آيات متتالية تبدأ بآية تسحب بالتساوي").arg(length);
    // A run of 3 verses in a text of 10 can start at 8 places. The length must not exceed the
    // verse count, since the subtraction is unsigned.
    const std::size_t starts = d.text.verseCount() - length + 1;
    const int draws = d.over(static_cast<double>(starts));
    Tally tally(result, claim.property, d.cancel);
    AnyTally any(result.anyVariant, d.otherCount() + 1, draws);
    std::uniform_int_distribution<std::size_t> pick(0, starts - 1);
    for (int draw = 0; draw < draws; ++draw) {
        const std::size_t first = pick(d.random);
        const bool hit = tally.add(chosen.value(first, first + length));
        // `first` is an index into the chosen text only, so the other variants go through
        // valueLike and not value.
        any.add(hit, d.otherCount(), [&](int t) {
            return d.holds(others[static_cast<std::size_t>(t)].valueLike(d.text, first, first + length));
        });
    }
    any.finish();
    qint64 holding = 0;
    // Prefix sums make a run cheap enough to try each start once. The exact share is thus known
    // beside the sampled one and includes the claim's own run.
    for (std::size_t first = 0; first < starts; ++first)
        holding += d.holds(chosen.value(first, first + length)) ? 1 : 0;
    result.offeredShape = QStringLiteral("this quantity over every run of %1 consecutive verses").arg(length);
    result.offeredShapeText =
        QCoreApplication::translate("Chance", "هذه الكمية في كل سلسلة من %1 آيات متتالية").arg(length);
    result.offered = static_cast<double>(starts);
    result.offeredHolding = static_cast<double>(holding);
    result.offeredExact = true;
    result.exactFraction = result.offeredHolding / result.offered;
    return result.offered;
}

// The value of a set of letters of the pool over the whole text of one
// variant: a sum of the letters' own values where the quantity adds up
// (counts, abjad sums), else counted afresh and kept.
class LetterSetValues
{
public:
    // Text, quantity and pool are kept by reference and must outlive this object; drawLetterSets
    // declares its pool before it makes these.
    LetterSetValues(const CountedText &text, const ClaimQuantity &quantity, const QStringList &pool)
        : m_text(text)
        , m_quantity(quantity)
        , m_pool(pool)
        , m_additive(quantity.kind == QuantityKind::Letters || quantity.kind == QuantityKind::Abjad)
    {
        // Without additivity there is no value per letter to prepare; value() then counts each set
        // when it is first asked for.
        if (!m_additive)
            return;
        for (const QString &letter : pool) {
            // The pool comes from the chosen text, so another variant may have no column for one
            // of its letters; that letter is worth 0 there. For abjad the count is multiplied by
            // the letter's value: 10 occurrences at 40 give 400.
            const int column = text.column(letter);
            qint64 value = column < 0 ? 0 : text.columnTotal(column);
            if (quantity.kind == QuantityKind::Abjad && column >= 0)
                value *= text.abjad[static_cast<std::size_t>(column)];
            m_single.push_back(value);
        }
    }
    bool additive() const { return m_additive; }
    // `picked` indexes into the pool, in any order.
    qint64 value(std::vector<int> picked)
    {
        if (m_additive) {
            qint64 sum = 0;
            for (int i : picked)
                sum += m_single[static_cast<std::size_t>(i)];
            return sum;
        }
        // Sorting makes the key independent of the order drawn, so {4, 1} and {1, 4} share one
        // cache entry. `picked` is a copy, so the caller's vector keeps its order.
        std::sort(picked.begin(), picked.end());
        QString key;
        // One character per index, shifted by one so that index 0 does not become a null
        // character.
        for (int i : picked)
            key += QChar(static_cast<char16_t>(i + 1));
        const auto found = m_cache.constFind(key);
        if (found != m_cache.constEnd())
            return *found;
        // The scope here is the whole text, so all verse indexes are handed over. This is a full
        // pass over the text, the cost that drawLetterSets limits.
        std::vector<std::size_t> all(m_text.verseCount());
        std::iota(all.begin(), all.end(), 0);
        const qint64 value = QuantityEvaluator(m_text, withLetters(m_quantity, m_pool, picked)).evaluate(all);
        m_cache.insert(key, value);
        return value;
    }

private:
    const CountedText &m_text;
    const ClaimQuantity &m_quantity;
    const QStringList &m_pool;
    bool m_additive;
    std::vector<qint64> m_single;
    QHash<QString, qint64> m_cache;
};

// Over the whole text: other letters of the same number, drawn from the pool.
double drawLetterSets(ChanceResult &result, const Draws &d)
{
    const Claim &claim = d.claim;
    // One pool, from the chosen text, serves all variants, so that a draw means the same letters
    // in each of them.
    const QStringList pool = letterPool(d.text, distinctLetterCount(claim.quantity));
    const int letters = static_cast<int>(pool.size());
    const int s = std::min(distinctLetterCount(claim.quantity), letters);
    LetterSetValues chosen(d.text, claim.quantity, pool);
    std::vector<LetterSetValues> others;
    others.reserve(d.others.size());
    for (const CountedTextPtr &other : d.others)
        others.emplace_back(*other, claim.quantity, pool);
    // Two letters of 28 give 28 x 27 / 2 = 378 sets. A negative number is handled below as too
    // many to count.
    const qint64 sets = binomial(letters, s);
    const int draws = d.over(static_cast<double>(sets));
    // Counted afresh, a set costs a pass over the text under each variant
    // the first time it is drawn (then it is known).
    int anyLimit = draws;
    if (!chosen.additive()) {
        // Take 6000 verses, 2 letters and 10 variants: a fresh draw costs 120000 steps. All 378
        // sets would cost 45360000, above the budget of 40000000, so 333 draws are evaluated under
        // all variants. With a single letter, the 28 sets at 60000 steps each fit, and no draw is
        // cut.
        const double perDraw = static_cast<double>(d.text.verseCount()) * s * static_cast<double>(others.size() + 1);
        if (sets < 0 || static_cast<double>(sets) * perDraw > kAnyVariantBudget)
            anyLimit = static_cast<int>(std::min<double>(draws, std::max(1.0, kAnyVariantBudget / perDraw)));
    }
    result.shape = QStringLiteral("the same quantity for %1 letter(s) drawn uniformly from the %2, over the whole text")
                       .arg(s)
                       .arg(letters);
    result.shapeText = QCoreApplication::translate("Chance",
                                                   "الكمية نفسها لـ%1 من الحروف تسحب بالتساوي من الـ%2، في النص كله")
                           .arg(s)
                           .arg(letters);
    // The chosen variant is tallied for all draws; only the any-variant tally has the lower limit.
    Tally tally(result, claim.property, d.cancel);
    AnyTally any(result.anyVariant, d.otherCount() + 1, anyLimit);
    Sampler sampler(letters, d.random);
    std::vector<int> picked(static_cast<std::size_t>(s));
    for (int draw = 0; draw < draws; ++draw) {
        sampler.draw(s);
        for (int i = 0; i < s; ++i)
            picked[static_cast<std::size_t>(i)] = sampler.at(i);
        const bool hit = tally.add(chosen.value(picked));
        any.add(hit, d.otherCount(), [&](int t) { return d.holds(others[static_cast<std::size_t>(t)].value(picked)); });
    }
    any.finish();
    result.offeredShape =
        QStringLiteral("every choice of %1 letter(s) of the %2, over the whole text").arg(s).arg(letters);
    result.offeredShapeText =
        QCoreApplication::translate("Chance", "كل اختيار لـ%1 من الحروف الـ%2، في النص كله").arg(s).arg(letters);
    result.offered = static_cast<double>(sets);
    // An additive set costs one addition per letter, any other a pass over the text.
    const double perSet = chosen.additive() ? s : static_cast<double>(d.text.verseCount()) * s;
    if (sets < 0 || static_cast<double>(sets) * perSet > kExactBudget) {
        estimateOffered(result);
        return result.offered;
    }
    double holding = 0;
    // Goes through the same LetterSetValues as the draws, so sets that were drawn are taken from
    // its cache and not counted again.
    forEachCombination(letters, s,
                       [&](const std::vector<int> &columns) { holding += d.holds(chosen.value(columns)) ? 1 : 0; });
    result.offeredHolding = holding;
    result.offeredExact = true;
    result.exactFraction = holding / result.offered;
    return result.offered;
}

// Picks the part of a figure that the claim sums; kinds other than the two number sums use the
// count.
qint64 figureValue(const WordFigure &f, QuantityKind kind)
{
    switch (kind) {
    case QuantityKind::SumVerseNumbers: return f.verseNumbers;
    case QuantityKind::SumSuraNumbers: return f.suraNumbers;
    default: return f.count;
    }
}

// The forms a word claim is compared with: those whose whole-text count is
// between half and double the claimed form's, or, where fewer than
// `kFairForms` are, the kFairForms nearest to it by count.
constexpr std::size_t kFairForms = 50;

// The pointers lead into the vector given to fairBand, which must outlive the band and stay
// unchanged. `low` and `high` are the smallest and largest counts among the chosen forms, not the
// limits of half and double, and stay 0 for an empty band.
struct FairBand
{
    std::vector<const WordFigure *> forms;
    qint64 low = 0;
    qint64 high = 0;
    bool widened = false;
};

FairBand fairBand(const std::vector<WordFigure> &figures, qint64 claimed)
{
    FairBand band;
    for (const WordFigure &f : figures) {
        // Doubling avoids the rounding of a halved odd number: for 7 claimed occurrences, counts
        // from 4 to 14 pass, while 3 fails because 6 is below 7.
        if (2 * f.count >= claimed && f.count <= 2 * claimed)
            band.forms.push_back(&f);
    }
    // Widening starts again from all figures, so the narrow band is dropped and not topped up.
    // With fewer than 50 figures in total, all of them are taken.
    if (band.forms.size() < kFairForms) {
        band.widened = true;
        band.forms.clear();
        for (const WordFigure &f : figures)
            band.forms.push_back(&f);
        const auto distance = [claimed](const WordFigure *f) { return std::abs(f->count - claimed); };
        const std::size_t keep = std::min(kFairForms, band.forms.size());
        // Being stable, the sort leaves forms at equal distance in the order of `figures`. Where
        // the cut falls among such ties, the order given by the caller decides which stay.
        std::stable_sort(band.forms.begin(), band.forms.end(),
                         [&](const WordFigure *a, const WordFigure *b) { return distance(a) < distance(b); });
        band.forms.resize(keep);
        // Back to the order of the forms, so that a drawn index does not depend on the sort by
        // distance.
        std::sort(band.forms.begin(), band.forms.end(),
                  [](const WordFigure *a, const WordFigure *b) { return a->form < b->form; });
    }
    if (!band.forms.empty()) {
        const auto [lo, hi] = std::minmax_element(
            band.forms.begin(), band.forms.end(),
            [](const WordFigure *a, const WordFigure *b) { return a->count < b->count; });
        band.low = (*lo)->count;
        band.high = (*hi)->count;
    }
    return band;
}

// Whether each member of a band has the property under at least one of
// the other variants, gathered one variant at a time: a draw needs no more
// for the figure with the rules chosen afterwards, and a band of tens of
// thousands of members is not kept once per variant.
class HoldsElsewhere
{
public:
    HoldsElsewhere(const Draws &d, std::size_t members)
        : m_d(d)
        , m_holds(members, false)
    { }
    // `values[i]`: member i's value under one other variant.
    void add(const std::vector<qint64> &values)
    {
        // `values` must have at least as many entries as the band has members, in the same order.
        // A flag once set stays set.
        for (std::size_t i = 0; i < m_holds.size(); ++i)
            m_holds[i] = m_holds[i] || m_d.holds(values[i]);
    }
    // What another tally saw as well.
    void add(const HoldsElsewhere &other)
    {
        for (std::size_t i = 0; i < m_holds.size(); ++i)
            m_holds[i] = m_holds[i] || other.m_holds[i];
    }
    bool operator[](std::size_t i) const { return m_holds[i]; }

private:
    const Draws &m_d;
    // A vector<bool> packs neighbours into shared words, so two threads may not write to one
    // object even for different members. drawWords therefore gives each run its own and merges
    // them afterwards.
    std::vector<bool> m_holds;
};

// A member of a band drawn uniformly: `values` are the members' values
// under the chosen variant. Sets what was drawn and what the band offers,
// but its shapes.
double drawFromBand(ChanceResult &result, const Draws &d, const std::vector<qint64> &values,
                    const HoldsElsewhere &elsewhere)
{
    const int draws = d.over(static_cast<double>(values.size()));
    Tally tally(result, d.claim.property, d.cancel);
    AnyTally any(result.anyVariant, d.otherCount() + 1, draws);
    // With an empty band, size() - 1 would wrap to a huge range and the picks would index nothing.
    if (!values.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
        for (int draw = 0; draw < draws; ++draw) {
            const std::size_t i = pick(d.random);
            const bool hit = tally.add(values[i]);
            // `elsewhere` already combines all other variants in one flag per member, so there is
            // one thing to ask, or none without other variants. The tally is still told the full
            // number of variants above.
            any.add(hit, d.otherCount() > 0 ? 1 : 0, [&](int) { return elsewhere[i]; });
        }
    }
    any.finish();
    double holding = 0;
    // The band is small enough to test each member once, so the offered count is exact and needs
    // no draws.
    for (qint64 value : values)
        holding += d.holds(value) ? 1 : 0;
    result.offered = static_cast<double>(values.size());
    result.offeredHolding = holding;
    result.offeredExact = true;
    // -1 says that there is no exact share, since an empty band has nothing to divide by.
    result.exactFraction = values.empty() ? -1 : holding / result.offered;
    return result.offered;
}

// Over the whole text: another word form (or, for a family, another
// word's family) of a similar frequency, drawn uniformly.
double drawWords(ChanceResult &result, const Draws &d)
{
    const Claim &claim = d.claim;
    const bool fold = claim.quantity.foldWord;
    // Families are compared only when occurrences are counted. Claims that sum verse or sura
    // numbers are compared form by form.
    const bool families = claim.quantity.match == WordMatch::Family && claim.quantity.kind == QuantityKind::Word;
    const std::vector<WordFigure> figures = families ? familyFigures(wordFigures(d.text, fold))
                                                     : wordFigures(d.text, fold);
    // The band is set by how often the claim's words occur in its scope,
    // whatever it sums.
    ClaimQuantity occurrences = claim.quantity;
    occurrences.kind = QuantityKind::Word;
    const qint64 claimed = evaluateClaim(d.text, occurrences, claim.scope);
    const FairBand band = fairBand(figures, claimed);
    // In the order of band.forms, as are `parts` and the flags of `elsewhere`: index i must mean
    // the same member in all of them.
    std::vector<qint64> values;
    for (const WordFigure *f : band.forms)
        values.push_back(figureValue(*f, claim.quantity.kind));
    // Under the other variants: the band's forms, or every form of the band's families.
    QStringList forms;
    std::vector<std::vector<int>> parts; // per member of the band: its forms in `forms`
    for (const WordFigure *f : band.forms) {
        std::vector<int> part;
        // Lists all forms flat and notes which belong to each member. Two families of 3 and 2
        // forms give the parts {0, 1, 2} and {3, 4}, so one scan of a text serves the whole band.
        for (const QString &form : families ? wordFamilyForms(f->form) : QStringList{f->form}) {
            part.push_back(static_cast<int>(forms.size()));
            forms.append(form);
        }
        parts.push_back(std::move(part));
    }
    // The other variants in as many runs as there are cores, each run with
    // a scanner of its own (a scanner keeps what it counted for the
    // variants that share their words' indexes, which neighbours often do).
    const int runs = std::min(usableCores(), std::max(1, d.otherCount()));
    // One set of flags per run, so that no two threads write to the same one.
    std::vector<HoldsElsewhere> perRun(static_cast<std::size_t>(runs), HoldsElsewhere(d, values.size()));
    parallelFor(runs, [&](int run) {
        WordFigureScanner scanner(forms, fold);
        // Consecutive slices that cover all variants once: 10 variants in 4 runs give [0, 2), [2,
        // 5), [5, 7) and [7, 10). Without other variants the single run has an empty slice.
        const std::size_t from = d.others.size() * static_cast<std::size_t>(run) / static_cast<std::size_t>(runs);
        const std::size_t to = d.others.size() * static_cast<std::size_t>(run + 1) / static_cast<std::size_t>(runs);
        for (std::size_t t = from; t < to; ++t) {
            const CountedText &other = *d.others[t];
            std::vector<qint64> perForm;
            // Plain counts suffice here; the full figures are asked for only where verse or sura
            // numbers are summed.
            if (claim.quantity.kind == QuantityKind::Word) {
                perForm = scanner.countsIn(other);
            } else {
                for (const WordFigure &f : scanner.figuresIn(other))
                    perForm.push_back(figureValue(f, claim.quantity.kind));
            }
            std::vector<qint64> v;
            // Adds up the forms of each family. Where numbers are summed, each part has a single
            // form, so this only copies its value.
            for (const std::vector<int> &part : parts) {
                qint64 sum = 0;
                for (int i : part)
                    sum += perForm[static_cast<std::size_t>(i)];
                v.push_back(sum);
            }
            perRun[static_cast<std::size_t>(run)].add(v);
        }
    });
    // Merging is a logical or, so neither the number of cores nor the order in which the runs end
    // changes the outcome.
    HoldsElsewhere elsewhere(d, values.size());
    for (const HoldsElsewhere &run : perRun)
        elsewhere.add(run);
    const QString what = families ? QStringLiteral("word family") : QStringLiteral("word form");
    const QString whats = families ? QStringLiteral("families") : QStringLiteral("forms");
    // Each arg() fills the lowest placeholder left, so the argument order follows the numbering.
    // The two texts differ in it: here the claimed count comes before the lowest and highest,
    // below it comes after them.
    if (band.widened) {
        result.shape = QStringLiteral("the same quantity for a %1 drawn uniformly from the %2 %3 whose counts are "
                                      "nearest to the claim's %4 (%5 to %6 times), over the whole text")
                           .arg(what)
                           .arg(values.size())
                           .arg(whats)
                           .arg(claimed)
                           .arg(band.low)
                           .arg(band.high);
        result.shapeText =
            (families ? QCoreApplication::translate("Chance",
                                                    "الكمية نفسها لعائلة كلمة تسحب بالتساوي من %1 عائلة هي الأقرب في "
                                                    "عددها إلى عدد الادعاء %2 (من %3 إلى %4 مرة)، في النص كله")
                      : QCoreApplication::translate("Chance",
                                                    "الكمية نفسها لصيغة كلمة تسحب بالتساوي من %1 صيغة هي الأقرب في "
                                                    "عددها إلى عدد الصيغة المدعاة %2 (من %3 إلى %4 مرة)، في النص كله"))
                .arg(values.size())
                .arg(claimed)
                .arg(band.low)
                .arg(band.high);
    } else {
        result.shape = QStringLiteral("the same quantity for a %1 drawn uniformly from the %2 %3 that occur %4 to "
                                      "%5 times (half to double the claim's %6), over the whole text")
                           .arg(what)
                           .arg(values.size())
                           .arg(whats)
                           .arg(band.low)
                           .arg(band.high)
                           .arg(claimed);
        result.shapeText =
            (families ? QCoreApplication::translate("Chance",
                                                    "الكمية نفسها لعائلة كلمة تسحب بالتساوي من %1 عائلة ترد من %2 إلى "
                                                    "%3 مرة (من نصف عدد الادعاء %4 إلى ضعفه)، في النص كله")
                      : QCoreApplication::translate("Chance",
                                                    "الكمية نفسها لصيغة كلمة تسحب بالتساوي من %1 صيغة ترد من %2 إلى "
                                                    "%3 مرة (من نصف عدد الصيغة المدعاة %4 إلى ضعفه)، في النص كله"))
                .arg(values.size())
                .arg(band.low)
                .arg(band.high)
                .arg(claimed);
    }
    result.offeredShape = QStringLiteral("every %1 of that band, over the whole text").arg(what);
    result.offeredShapeText = families
        ? QCoreApplication::translate("Chance", "كل عائلة كلمة من هذا النطاق، في النص كله")
        : QCoreApplication::translate("Chance", "كل صيغة كلمة من هذا النطاق، في النص كله");
    return drawFromBand(result, d, values, elsewhere);
}

// Over the whole text: another lemma (or root) of a similar frequency,
// drawn uniformly, with the claim's narrowing.
double drawStems(ChanceResult &result, const Draws &d)
{
    const Claim &claim = d.claim;
    // Used for the wording only; the figures get the whole quantity, match included.
    const bool byRoot = claim.quantity.match == WordMatch::Root;
    const std::vector<WordFigure> figures = stemFigures(d.text, claim.quantity);
    // As for words, the band depends on how often the claim's stem occurs, even when the claim
    // sums verse or sura numbers.
    ClaimQuantity occurrences = claim.quantity;
    occurrences.kind = QuantityKind::Word;
    const qint64 claimed = evaluateClaim(d.text, occurrences, claim.scope);
    const FairBand band = fairBand(figures, claimed);
    std::vector<qint64> values;
    for (const WordFigure *f : band.forms)
        values.push_back(figureValue(*f, claim.quantity.kind));
    HoldsElsewhere elsewhere(d, values.size());
    for (const CountedTextPtr &other : d.others) {
        // Another variant's figures may differ in order and number, so they are matched by name.
        // One that does not occur there is worth 0, which drawHolds takes as absent.
        QHash<QString, qint64> byName;
        for (const WordFigure &f : stemFigures(*other, claim.quantity))
            byName.insert(f.form, figureValue(f, claim.quantity.kind));
        std::vector<qint64> v;
        for (const WordFigure *f : band.forms)
            v.push_back(byName.value(f->form, 0));
        elsewhere.add(v);
    }
    const QString what = byRoot ? QStringLiteral("root") : QStringLiteral("lemma");
    const QString whats = byRoot ? QStringLiteral("roots") : QStringLiteral("lemmas");
    if (band.widened) {
        result.shape = QStringLiteral("the same quantity for a %1 drawn uniformly from the %2 %3 whose counts are "
                                      "nearest to the claim's %4 (%5 to %6 times), over the whole text")
                           .arg(what)
                           .arg(values.size())
                           .arg(whats)
                           .arg(claimed)
                           .arg(band.low)
                           .arg(band.high);
        result.shapeText =
            (byRoot ? QCoreApplication::translate("Chance",
                                                  "الكمية نفسها لجذر يسحب بالتساوي من %1 جذرا هي الأقرب في عددها "
                                                  "إلى عدد الادعاء %2 (من %3 إلى %4 مرة)، في النص كله")
                    : QCoreApplication::translate("Chance",
                                                  "الكمية نفسها لمدخل معجمي يسحب بالتساوي من %1 مدخلا هي الأقرب في "
                                                  "عددها إلى عدد الادعاء %2 (من %3 إلى %4 مرة)، في النص كله"))
                .arg(values.size())
                .arg(claimed)
                .arg(band.low)
                .arg(band.high);
    } else {
        result.shape = QStringLiteral("the same quantity for a %1 drawn uniformly from the %2 %3 that occur %4 to "
                                      "%5 times (half to double the claim's %6), over the whole text")
                           .arg(what)
                           .arg(values.size())
                           .arg(whats)
                           .arg(band.low)
                           .arg(band.high)
                           .arg(claimed);
        result.shapeText =
            (byRoot ? QCoreApplication::translate("Chance",
                                                  "الكمية نفسها لجذر يسحب بالتساوي من %1 جذرا ترد من %2 إلى %3 مرة "
                                                  "(من نصف عدد الادعاء %4 إلى ضعفه)، في النص كله")
                    : QCoreApplication::translate("Chance",
                                                  "الكمية نفسها لمدخل معجمي يسحب بالتساوي من %1 مدخلا ترد من %2 إلى "
                                                  "%3 مرة (من نصف عدد الادعاء %4 إلى ضعفه)، في النص كله"))
                .arg(values.size())
                .arg(band.low)
                .arg(band.high)
                .arg(claimed);
    }
    result.offeredShape = QStringLiteral("every %1 of that band, over the whole text").arg(what);
    result.offeredShapeText = byRoot
        ? QCoreApplication::translate("Chance", "كل جذر من هذا النطاق، في النص كله")
        : QCoreApplication::translate("Chance", "كل مدخل معجمي من هذا النطاق، في النص كله");
    return drawFromBand(result, d, values, elsewhere);
}

// Which of `figures` fairBand may choose for `claimed`: the members of the
// band, or, where it holds fewer than kFairForms (`widened`), every figure
// no farther from the claimed count than the kFairForms-th nearest (ties
// included, as fairBand breaks them by form). Taking only these gives the
// band fairBand would choose from all of them.
struct BandCandidates
{
    std::function<bool(const WordFigure &)> keep;
    bool widened = false;
};

// A first sieve, so that drawPhrases has to name and sort only the few runs that fairBand could
// choose. Both functions use the same band test and threshold, so they agree on whether the band
// is widened.
BandCandidates bandCandidates(const std::vector<WordFigure> &figures, qint64 claimed)
{
    const auto inBand = [claimed](const WordFigure &f) { return 2 * f.count >= claimed && f.count <= 2 * claimed; };
    if (static_cast<std::size_t>(std::count_if(figures.begin(), figures.end(), inBand)) >= kFairForms)
        return {inBand, false};
    // Nothing to leave out, and it ensures that the 50th entry used below exists.
    if (figures.size() <= kFairForms)
        return {[](const WordFigure &) { return true; }, true};
    std::vector<qint64> distances;
    distances.reserve(figures.size());
    for (const WordFigure &f : figures)
        distances.push_back(std::abs(f.count - claimed));
    const auto nth = distances.begin() + static_cast<std::ptrdiff_t>(kFairForms) - 1;
    // Puts the 50th smallest distance in its place without a full sort. If 48 distances are below
    // 7 and five are equal to 7, `farthest` is 7 and 53 figures pass; fairBand then cuts them to
    // 50.
    std::nth_element(distances.begin(), nth, distances.end());
    const qint64 farthest = *nth;
    return {[claimed, farthest](const WordFigure &f) { return std::abs(f.count - claimed) <= farthest; }, true};
}

// Over the whole text: another phrase of as many words, of a similar
// frequency, drawn uniformly from the runs of consecutive words within a
// verse; the figure with the rules chosen afterwards counts the same
// phrases under each other variant.
double drawPhrases(ChanceResult &result, const Draws &d)
{
    const Claim &claim = d.claim;
    const bool fold = claim.quantity.foldWord;
    // Empty parts are skipped, so doubled spaces do not make the phrase longer.
    const int length = static_cast<int>(claim.quantity.word.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    ClaimQuantity occurrences = claim.quantity;
    occurrences.kind = QuantityKind::Word;
    const qint64 claimed = evaluateClaim(d.text, occurrences, claim.scope);
    const PhraseRuns runs(d.text, length, fold);
    const BandCandidates chosen = bandCandidates(runs.figures(), claimed);
    std::vector<WordFigure> candidates;
    // Runs parallel to `candidates`; whatever reorders one must reorder the other, as the sort
    // below does.
    std::vector<std::size_t> runOf; // the run of each candidate
    for (std::size_t i = 0; i < runs.figures().size(); ++i) {
        if (chosen.keep(runs.figures()[i])) {
            candidates.push_back(runs.figures()[i]);
            runOf.push_back(i);
        }
    }
    if (chosen.widened) {
        // The nearest are chosen with ties broken by form: name the few
        // candidates and put them in that order. A band that is not
        // widened keeps the runs' order, that of their first occurrence.
        std::vector<std::size_t> order(candidates.size());
        std::iota(order.begin(), order.end(), 0);
        for (std::size_t c = 0; c < candidates.size(); ++c)
            candidates[c].form = runs.form(runOf[c]);
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return candidates[a].form < candidates[b].form; });
        std::vector<WordFigure> sorted;
        std::vector<std::size_t> sortedRuns;
        for (std::size_t c : order) {
            sorted.push_back(candidates[c]);
            sortedRuns.push_back(runOf[c]);
        }
        // Both are swapped together, or candidate c would no longer belong to run runOf[c].
        candidates.swap(sorted);
        runOf.swap(sortedRuns);
    }
    // From here on `candidates` must not change: the band points into it, and the loop below takes
    // an index from those pointers.
    const FairBand band = fairBand(candidates, claimed);
    std::vector<qint64> values;
    std::vector<QStringList> phrases;
    for (const WordFigure *f : band.forms) {
        values.push_back(figureValue(*f, claim.quantity.kind));
        // The pointer difference is the candidate's index, and runOf leads from it to the run
        // whose words are needed for scanning.
        phrases.push_back(runs.words(runOf[static_cast<std::size_t>(f - candidates.data())]));
    }
    PhraseFigureScanner scanner(phrases, fold);
    HoldsElsewhere elsewhere(d, values.size());
    std::set<std::pair<const int *, std::size_t>> counted;
    for (const CountedTextPtr &other : d.others) {
        // The shortcut applies to counts only; sums of verse or sura numbers are worked out for
        // each variant.
        if (claim.quantity.kind == QuantityKind::Word) {
            // Texts of the same words give the same counts: counted once.
            if (counted.insert(sameWordsKey(*other)).second)
                elsewhere.add(scanner.countsIn(*other));
            continue;
        }
        std::vector<qint64> v;
        for (const WordFigure &f : scanner.figuresIn(*other))
            v.push_back(figureValue(f, claim.quantity.kind));
        elsewhere.add(v);
    }
    if (band.widened) {
        // %1 stands twice in the text, and one arg() call fills both places.
        result.shape = QStringLiteral("the same quantity for a phrase of %1 consecutive words drawn uniformly from the "
                                      "%2 phrases of %1 words (within a verse) whose counts are nearest to the "
                                      "claim's %3 (%4 to %5 times), over the whole text")
                           .arg(length)
                           .arg(values.size())
                           .arg(claimed)
                           .arg(band.low)
                           .arg(band.high);
        result.shapeText = QCoreApplication::translate("Chance",
                                                       "الكمية نفسها لعبارة من %1 كلمات متتالية تسحب بالتساوي من %2 "
                                                       "عبارة من %1 كلمات (داخل آية) هي الأقرب في عددها إلى عدد "
                                                       "العبارة المدعاة %3 (من %4 إلى %5 مرة)، في النص كله")
                               .arg(length)
                               .arg(values.size())
                               .arg(claimed)
                               .arg(band.low)
                               .arg(band.high);
    } else {
        result.shape = QStringLiteral("the same quantity for a phrase of %1 consecutive words drawn uniformly from the "
                                      "%2 phrases of %1 words (within a verse) that occur %3 to %4 times (half to "
                                      "double the claim's %5), over the whole text")
                           .arg(length)
                           .arg(values.size())
                           .arg(band.low)
                           .arg(band.high)
                           .arg(claimed);
        result.shapeText = QCoreApplication::translate("Chance",
                                                       "الكمية نفسها لعبارة من %1 كلمات متتالية تسحب بالتساوي من %2 "
                                                       "عبارة من %1 كلمات (داخل آية) ترد من %3 إلى %4 مرة (من نصف "
                                                       "عدد العبارة المدعاة %5 إلى ضعفه)، في النص كله")
                               .arg(length)
                               .arg(values.size())
                               .arg(band.low)
                               .arg(band.high)
                               .arg(claimed);
    }
    result.offeredShape = QStringLiteral("every phrase of %1 words of that band, over the whole text").arg(length);
    result.offeredShapeText =
        QCoreApplication::translate("Chance", "كل عبارة من %1 كلمات من هذا النطاق، في النص كله").arg(length);
    return drawFromBand(result, d, values, elsewhere);
}

// Why the chance is not given where the shape offers fewer than two quantities.
NotEstimable tooFewQuantities(double population)
{
    // Called with a population below 2. Below 1 the shape has nothing to draw, while exactly 1
    // leaves the claim's own quantity alone.
    if (population < 1)
        return {QStringLiteral("the text offers no quantity of this shape to draw"),
                QCoreApplication::translate("Chance", "لا يعرض النص أي كمية من هذا الشكل تسحب")};
    return {QStringLiteral("this shape offers one quantity only, the claim's own, so there is nothing to compare it "
                           "with"),
            QCoreApplication::translate("Chance",
                                        "لا يعرض هذا الشكل إلا كمية واحدة هي كمية الادعاء نفسها، فلا شيء تقارن به")};
}

// Totals over the whole text: the same total over a run of consecutive suras.
double drawSuraRuns(ChanceResult &result, const Draws &d)
{
    const Claim &claim = d.claim;
    const auto prefixOf = [&](const CountedText &text) {
        const std::vector<qint64> values = QuantityEvaluator(text, claim.quantity).perSura();
        // prefix[s] is the total of suras 1 to s and prefix[0] is 0, so the run 2 to 3 is
        // prefix[3] - prefix[1].
        std::vector<qint64> prefix(115, 0);
        for (std::size_t s = 1; s <= 114; ++s)
            prefix[s] = prefix[s - 1] + values[s];
        return prefix;
    };
    const std::vector<qint64> chosen = prefixOf(d.text);
    std::vector<std::vector<qint64>> others;
    for (const CountedTextPtr &other : d.others)
        others.push_back(prefixOf(*other));
    std::vector<std::pair<int, int>> runs;
    // Every pair of a first and a last sura with a <= b gives 114 x 115 / 2 = 6555 runs, single
    // suras and the whole text included.
    for (int a = 1; a <= 114; ++a)
        for (int b = a; b <= 114; ++b)
            runs.emplace_back(a, b);
    const auto runValue = [](const std::vector<qint64> &prefix, const std::pair<int, int> &run) {
        return prefix[static_cast<std::size_t>(run.second)] - prefix[static_cast<std::size_t>(run.first) - 1];
    };
    result.shape = QStringLiteral("the same quantity over a run of consecutive suras drawn uniformly from the %1 runs")
                       .arg(runs.size());
    result.shapeText = QCoreApplication::translate("Chance",
                                                   "الكمية نفسها في سلسلة سور متتالية تسحب بالتساوي من %1 سلسلة")
                           .arg(runs.size());
    const int draws = d.over(static_cast<double>(runs.size()));
    Tally tally(result, claim.property, d.cancel);
    AnyTally any(result.anyVariant, d.otherCount() + 1, draws);
    std::uniform_int_distribution<std::size_t> pick(0, runs.size() - 1);
    for (int draw = 0; draw < draws; ++draw) {
        const std::pair<int, int> &run = runs[pick(d.random)];
        const bool hit = tally.add(runValue(chosen, run));
        any.add(hit, d.otherCount(),
                [&](int t) { return d.holds(runValue(others[static_cast<std::size_t>(t)], run)); });
    }
    any.finish();
    double holding = 0;
    // All runs are tried once for the exact share, which costs one subtraction each.
    for (const auto &run : runs)
        holding += d.holds(runValue(chosen, run)) ? 1 : 0;
    result.offeredShape = QStringLiteral("this quantity over every run of consecutive suras");
    result.offeredShapeText = QCoreApplication::translate("Chance", "هذه الكمية في كل سلسلة من السور المتتالية");
    result.offered = static_cast<double>(runs.size());
    result.offeredHolding = holding;
    result.offeredExact = true;
    result.exactFraction = holding / result.offered;
    return result.offered;
}

} // namespace

// A value of 0 means that the quantity does not occur. It is no hit for divisibility, though 0 mod
// 19 is 0, and counts only for a claim that the value equals 0. The draws and the exact counts
// both rely on this rule.
bool drawHolds(const ClaimProperty &property, qint64 value)
{
    if (value == 0)
        return property.kind == PropertyKind::Equals && property.number == 0;
    return property.holds(value);
}

QStringList histogramLabels(const ChanceHistogram &histogram)
{
    QStringList labels;
    for (std::size_t i = 0; i < histogram.bars.size(); ++i) {
        const qint64 from = histogram.from[i];
        const qint64 to = histogram.to[i];
        // Prime bars carry flags in place of ranges, so their labels go by position.
        if (histogram.kind == HistogramKind::Prime)
            labels.append(i == 0 ? QCoreApplication::translate("Chance", "أولي")
                                 : QCoreApplication::translate("Chance", "غير أولي"));
        else if (from == std::numeric_limits<qint64>::min())
            labels.append(QStringLiteral("≤%1").arg(to));
        else if (to == std::numeric_limits<qint64>::max())
            labels.append(QStringLiteral("≥%1").arg(from));
        else if (from == to)
            labels.append(QString::number(from));
        else
            labels.append(QStringLiteral("%1–%2").arg(from).arg(to));
    }
    return labels;
}

// Counts the k-element subsets of `values` whose sum has the property, by adding one value at a
// time to a table of subset size against remainder or sum. Returns -1 where it cannot be counted
// within the budget, so callers must test the sign before using the result.
double countSubsetsWithProperty(const std::vector<qint64> &values, int k, const ClaimProperty &property)
{
    const int n = static_cast<int>(values.size());
    if (k < 0 || k > n)
        return 0;
    const std::size_t width = static_cast<std::size_t>(k) + 1;
    if (property.kind == PropertyKind::DivisibleBy) {
        // A modulus outside 1 to 100000 becomes 0 and is refused, which also keeps the int
        // arithmetic below in range. The cost is the number of table updates: 114 values, k = 3
        // and modulus 19 make 6498.
        const int m = property.number >= 1 && property.number <= 100000 ? static_cast<int>(property.number) : 0;
        if (m == 0 || static_cast<double>(n) * k * m > kExactBudget)
            return -1;
        // ways[j * m + r]: subsets of j values seen so far whose sum leaves r.
        std::vector<Count> ways(width * static_cast<std::size_t>(m), 0);
        // The empty subset: no values chosen, sum 0.
        ways[0] = 1;
        std::vector<Count> next(ways.size());
        for (qint64 value : values) {
            const int r0 = static_cast<int>(remainderOf(value, m));
            // The copy stands for the subsets without this value. The additions read from `ways`,
            // which does not know the value yet, so it is used at most once. For 1, 2, 3 with k =
            // 2 and modulus 3, only 1 + 2 reaches remainder 0, so the answer is 1.
            next = ways;
            for (int j = 0; j < k; ++j)
                for (int r = 0; r < m; ++r)
                    next[static_cast<std::size_t>((j + 1) * m + (r + r0) % m)] +=
                        ways[static_cast<std::size_t>(j * m + r)];
            ways.swap(next);
        }
        // A sum of 0 is absent, not a multiple: with no negative value it
        // takes k zeros.
        double zeroSums = 0;
        if (std::none_of(values.begin(), values.end(), [](qint64 v) { return v < 0; }))
            zeroSums = static_cast<double>(
                binomial(static_cast<int>(std::count(values.begin(), values.end(), qint64(0))), k));
        // For 0, 0, 19 with k = 2 and modulus 19, all three pairs leave remainder 0; the pair of
        // zeros is taken off, leaving 2.
        return static_cast<double>(ways[static_cast<std::size_t>(k * m)]) - zeroSums;
    }
    // This table is indexed by the sum itself, so no sum may be negative.
    if (std::any_of(values.begin(), values.end(), [](qint64 v) { return v < 0; }))
        return -1;
    std::vector<qint64> sorted = values;
    // In descending order, so the first k values add up to the largest possible sum. For 5, 3, 1
    // and k = 2 that is 8, and the table needs no more columns.
    std::sort(sorted.rbegin(), sorted.rend());
    qint64 bound = std::accumulate(sorted.begin(), sorted.begin() + k, qint64(0));
    if (property.kind == PropertyKind::Equals) {
        // Without negative values no sum can reach a negative target.
        if (property.number < 0)
            return 0;
        // Sums only grow, so those past the target can be dropped. With a target of 4 in that
        // example, 5 columns are enough.
        bound = std::min(bound, property.number);
    }
    if (static_cast<double>(n) * k * static_cast<double>(bound + 1) > kExactBudget)
        return -1;
    const std::size_t sums = static_cast<std::size_t>(bound) + 1;
    // ways[j * sums + s]: subsets of j values so far summing to s (sums past the bound dropped).
    std::vector<Count> ways(width * sums, 0);
    ways[0] = 1;
    for (qint64 value : values) {
        // The table is updated in place, so sizes must go downwards: row j is read before this
        // value has been added to it. Going upwards, a value of 4 could be paired with itself.
        for (int j = k - 1; j >= 0; --j) {
            for (std::size_t s = sums; s-- > 0;) {
                const std::size_t to = s + static_cast<std::size_t>(value);
                if (to < sums && ways[static_cast<std::size_t>(j) * sums + s] != 0)
                    ways[static_cast<std::size_t>(j + 1) * sums + to] += ways[static_cast<std::size_t>(j) * sums + s];
            }
        }
    }
    double holding = 0;
    for (std::size_t s = 0; s < sums; ++s) {
        // For 2, 3, 4 with k = 2 and the prime property, the sums are 5, 6 and 7, so the answer is
        // 2.
        if (drawHolds(property, static_cast<qint64>(s)))
            holding += static_cast<double>(ways[static_cast<std::size_t>(k) * sums + s]);
    }
    return holding;
}

// Taken from the clock in milliseconds and kept below 1000000007, short enough to note down and
// type in again. Two calls within the same millisecond give the same seed.
quint64 freshSeed()
{
    return static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) % 1000000007ULL;
}

ChanceResult estimateChance(const CountedText &text, const Claim &claim, quint64 seed, int draws,
                            const std::vector<CountedTextPtr> &others, const CancelToken &cancel)
{
    ChanceResult result;
    // The same seed and input repeat the same draws. The standard fixes the output of this
    // generator but not of the distributions used on it, so another standard library may draw
    // differently.
    std::mt19937_64 random(seed);
    // A negative number of draws is treated as none.
    draws = std::max(draws, 0);
    const Draws d{text, others, claim, random, draws, cancel};
    const ClaimScope &scope = claim.scope;
    std::vector<int> suras;
    // Stays empty for the other scopes, which is how the branches below recognise a claim over the
    // whole text.
    if (scope.kind == ScopeKind::Suras)
        suras = scope.suras;
    else if (scope.kind == ScopeKind::Initials)
        suras = surasWithInitials(scope.initials);
    double population = 0;
    // The scope is tested before the quantity: with verses or suras named, the place is drawn and
    // the words or letters stay as claimed. Naming all 114 suras counts as the whole text, since
    // there is only one such set, so something else must vary.
    if (scope.kind == ScopeKind::Verses) {
        const std::size_t length = scopeVerses(text, scope).size();
        population = drawVerseRuns(result, d, length);
    } else if (!suras.empty() && suras.size() < 114) {
        scopeVerses(text, scope); // the same errors as the claim's value
        population = drawSuras(result, d, static_cast<int>(suras.size()));
    } else if (claim.quantity.namesStem()) {
        population = drawStems(result, d);
    } else if (!claim.quantity.word.isEmpty()) {
        population = claim.quantity.match == WordMatch::Phrase ? drawPhrases(result, d) : drawWords(result, d);
    } else if (!claim.quantity.letters.isEmpty()) {
        population = drawLetterSets(result, d);
    } else {
        population = drawSuraRuns(result, d);
    }
    // d.over(population) is the rule by which the draw functions set their own number of draws, so
    // the share is divided by the draws really made.
    finish(result, d.over(population), seed, claim.property);
    AnyVariantChance &any = result.anyVariant;
    if (population < 2) {
        // Nothing was drawn: no share, and no histogram to pretend one.
        result.estimable = false;
        result.why = tooFewQuantities(population);
        // Removes the empty bars that the Tally constructor had already put there.
        result.histogram = {};
        result.remainders.clear();
        any.estimable = false;
        any.why = result.why;
    } else if (any.draws < kAnyVariantMinDraws && any.draws < result.draws) {
        // Cut short by the work allowed, not by the draws asked for.
        any.estimable = false;
        // Reached only when the any-variant tally also has fewer draws than the main one. Someone
        // who asks for just a few draws therefore gets a share and not this reason.
        any.why = {QStringLiteral("only %1 of the %2 draws could be evaluated under every variant in the time allowed, "
                                  "fewer than the %3 a share needs to mean anything")
                       .arg(any.draws)
                       .arg(result.draws)
                       .arg(kAnyVariantMinDraws),
                   QCoreApplication::translate("Chance",
                                               "لم يقيَّم تحت كل المتغيرات إلا %1 من %2 سحبة في الوقت "
                                               "المتاح، وهو أقل من %3 سحبة تلزم لنسبة ذات معنى")
                       .arg(any.draws)
                       .arg(result.draws)
                       .arg(kAnyVariantMinDraws)};
    }
    // Only now is the fraction final. A share of 0.05 among 180348 offered quantities is estimated
    // as 9017.4 that hold.
    if (!result.offeredExact)
        result.offeredHolding = result.fraction * result.offered;
    return result;
}

} // namespace velmora::claims
