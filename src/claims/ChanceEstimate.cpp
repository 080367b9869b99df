#include "ChanceEstimate.h"

#include "platform/table/ArabicFolding.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace velmora::claims {

namespace {

using Count = unsigned __int128;

// Work allowed for an exact count, in elementary steps.
constexpr double kExactBudget = 1.5e8;

qint64 remainderOf(qint64 value, int modulus)
{
    const qint64 r = value % modulus;
    return r < 0 ? r + modulus : r;
}

int modulusOf(const ClaimProperty &property)
{
    if (property.kind == PropertyKind::DivisibleBy && property.number >= 2 && property.number <= 1000)
        return static_cast<int>(property.number);
    return 19;
}

// Draws between looks at the cancellation token.
constexpr int kDrawsPerCheck = 256;

// The draws, tallied; the token is looked at every kDrawsPerCheck draws.
class Tally
{
public:
    Tally(ChanceResult &result, const ClaimProperty &property, const CancelToken &cancel)
        : m_result(result)
        , m_property(property)
        , m_cancel(cancel)
    {
        m_result.modulus = modulusOf(property);
        m_result.remainders.assign(static_cast<std::size_t>(m_result.modulus), 0);
    }
    void add(qint64 value)
    {
        if (++m_sinceCheck == kDrawsPerCheck) {
            m_sinceCheck = 0;
            m_cancel.check();
        }
        if (m_property.holds(value))
            ++m_result.hits;
        ++m_result.remainders[static_cast<std::size_t>(remainderOf(value, m_result.modulus))];
    }

private:
    ChanceResult &m_result;
    const ClaimProperty &m_property;
    const CancelToken &m_cancel;
    int m_sinceCheck = 0;
};

// k distinct indexes of [0, n), uniformly, by a partial Fisher-Yates shuffle.
class Sampler
{
public:
    Sampler(int n, std::mt19937_64 &random)
        : m_pool(static_cast<std::size_t>(n))
        , m_random(random)
    {
        std::iota(m_pool.begin(), m_pool.end(), 0);
    }
    // The first k entries of pool() are the draw.
    void draw(int k)
    {
        const int n = static_cast<int>(m_pool.size());
        for (int i = 0; i < k; ++i) {
            std::uniform_int_distribution<int> pick(i, n - 1);
            std::swap(m_pool[static_cast<std::size_t>(i)], m_pool[static_cast<std::size_t>(pick(m_random))]);
        }
    }
    int at(int i) const { return m_pool[static_cast<std::size_t>(i)]; }

private:
    std::vector<int> m_pool;
    std::mt19937_64 &m_random;
};

// Every k-subset of the letter columns [0, n), in lexicographic order.
void forEachCombination(int n, int k, const std::function<void(const std::vector<int> &)> &visit)
{
    if (k <= 0 || k > n)
        return;
    std::vector<int> c(static_cast<std::size_t>(k));
    std::iota(c.begin(), c.end(), 0);
    for (;;) {
        visit(c);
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

int distinctLetterCount(const ClaimQuantity &quantity)
{
    return static_cast<int>(QSet<QString>(quantity.letters.begin(), quantity.letters.end()).size());
}

// The letters of the 28 (the first columns of the text).
int baseLetterCount(const CountedText &text)
{
    return std::min(text.columnCount(), 28);
}

ClaimQuantity withLetters(const ClaimQuantity &quantity, const CountedText &text, const std::vector<int> &columns)
{
    ClaimQuantity changed = quantity;
    changed.letters.clear();
    for (int column : columns)
        changed.letters.append(text.letters[column]);
    return changed;
}

void finish(ChanceResult &result, int draws, quint64 seed, const ClaimProperty &property)
{
    result.draws = draws;
    result.seed = seed;
    result.fraction = draws > 0 ? static_cast<double>(result.hits) / draws : 0;
    result.interval = wilsonInterval(result.hits, draws);
    result.naive = property.naive();
}

void estimateOffered(ChanceResult &result)
{
    result.offeredExact = false;
    result.offeredHolding = result.fraction * result.offered;
}

// Letters, word or totals over k distinct suras drawn uniformly.
void drawSuras(ChanceResult &result, const CountedText &text, const Claim &claim, int k, std::mt19937_64 &random,
               int draws, const CancelToken &cancel)
{
    const std::vector<qint64> values = QuantityEvaluator(text, claim.quantity).perSura();
    const std::vector<qint64> suraValues(values.begin() + 1, values.end());
    result.shape =
        QStringLiteral("the same quantity over %1 distinct suras drawn uniformly without replacement").arg(k);
    result.shapeText =
        QCoreApplication::translate("Chance", "الكمية نفسها في %1 سور مختلفة تسحب بالتساوي دون إرجاع").arg(k);
    Tally tally(result, claim.property, cancel);
    Sampler sampler(114, random);
    for (int d = 0; d < draws; ++d) {
        sampler.draw(k);
        qint64 sum = 0;
        for (int i = 0; i < k; ++i)
            sum += suraValues[static_cast<std::size_t>(sampler.at(i))];
        tally.add(sum);
    }
    const double subsets = static_cast<double>(binomial(114, k));
    const double exact = countSubsetsWithProperty(suraValues, k, claim.property);
    if (exact >= 0)
        result.exactFraction = exact / subsets;

    const bool byLetters = claim.quantity.namesLetters()
        && (claim.quantity.kind == QuantityKind::Letters || claim.quantity.kind == QuantityKind::Abjad);
    if (!byLetters) {
        result.offeredShape = QStringLiteral("this quantity over every set of %1 suras").arg(k);
        result.offeredShapeText = QCoreApplication::translate("Chance", "هذه الكمية في كل مجموعة من %1 سور").arg(k);
        result.offered = subsets;
        result.offeredHolding = exact;
        result.offeredExact = exact >= 0;
        return;
    }
    const int s = distinctLetterCount(claim.quantity);
    const int letters = baseLetterCount(text);
    const double sets = static_cast<double>(binomial(letters, s));
    result.offeredShape =
        QStringLiteral("%1 letter(s) of the %2 over every set of %3 suras").arg(s).arg(letters).arg(k);
    result.offeredShapeText =
        QCoreApplication::translate("Chance", "%1 من الحروف الـ%2 في كل مجموعة من %3 سور").arg(s).arg(letters).arg(k);
    result.offered = sets * subsets;
    const double perSet = claim.property.kind == PropertyKind::DivisibleBy ? 114.0 * k * modulusOf(claim.property)
                                                                           : 114.0 * k * 2000;
    if (sets * perSet > kExactBudget) {
        estimateOffered(result);
        return;
    }
    // Per-sura values of each letter once; a letter set sums them.
    std::vector<std::vector<qint64>> perLetter;
    for (int c = 0; c < letters; ++c) {
        const std::vector<qint64> v = QuantityEvaluator(text, withLetters(claim.quantity, text, {c})).perSura();
        perLetter.emplace_back(v.begin() + 1, v.end());
    }
    double holding = 0;
    bool exactAll = true;
    forEachCombination(letters, s, [&](const std::vector<int> &columns) {
        if (!exactAll)
            return;
        std::vector<qint64> sum(114, 0);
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
        return;
    }
    result.offeredHolding = holding;
    result.offeredExact = true;
}

// The quantity over `length` consecutive verses starting at a verse drawn uniformly.
void drawVerseRuns(ChanceResult &result, const CountedText &text, const Claim &claim, std::size_t length,
                   std::mt19937_64 &random, int draws, const CancelToken &cancel)
{
    const QuantityEvaluator evaluator(text, claim.quantity);
    const std::size_t n = text.verseCount();
    std::vector<qint64> prefix(n + 1, 0);
    for (std::size_t v = 0; v < n; ++v)
        prefix[v + 1] = prefix[v] + evaluator.verseValue(v);
    const bool bySura = claim.quantity.kind == QuantityKind::SumSuraNumbers;
    const auto runValue = [&](std::size_t first) -> qint64 {
        const std::size_t end = first + length;
        if (!bySura)
            return prefix[end] - prefix[first];
        qint64 sum = 0;
        for (int sura = text.verses[first].sura; sura <= text.verses[end - 1].sura; ++sura) {
            const std::size_t a = std::max(first, text.suraBegin(sura));
            const std::size_t b = std::min(end, text.suraBegin(sura + 1));
            if (a < b && prefix[b] > prefix[a])
                sum += sura;
        }
        return sum;
    };
    result.shape =
        QStringLiteral("the same quantity over %1 consecutive verses starting at a verse drawn uniformly").arg(length);
    result.shapeText =
        QCoreApplication::translate("Chance", "الكمية نفسها في %1 آيات متتالية تبدأ بآية تسحب بالتساوي").arg(length);
    const std::size_t starts = n - length + 1;
    Tally tally(result, claim.property, cancel);
    std::uniform_int_distribution<std::size_t> pick(0, starts - 1);
    for (int d = 0; d < draws; ++d)
        tally.add(runValue(pick(random)));
    qint64 holding = 0;
    for (std::size_t first = 0; first < starts; ++first)
        holding += claim.property.holds(runValue(first)) ? 1 : 0;
    result.offeredShape = QStringLiteral("this quantity over every run of %1 consecutive verses").arg(length);
    result.offeredShapeText =
        QCoreApplication::translate("Chance", "هذه الكمية في كل سلسلة من %1 آيات متتالية").arg(length);
    result.offered = static_cast<double>(starts);
    result.offeredHolding = static_cast<double>(holding);
    result.offeredExact = true;
    result.exactFraction = result.offeredHolding / result.offered;
}

// Over the whole text: other letters of the same number, drawn from the 28.
void drawLetterSets(ChanceResult &result, const CountedText &text, const Claim &claim, std::mt19937_64 &random,
                    int draws, const CancelToken &cancel)
{
    const int s = distinctLetterCount(claim.quantity);
    const int letters = baseLetterCount(text);
    std::vector<std::size_t> all(text.verseCount());
    std::iota(all.begin(), all.end(), 0);
    QHash<QString, qint64> cache;
    const auto valueOf = [&](std::vector<int> columns) {
        std::sort(columns.begin(), columns.end());
        QString key;
        for (int c : columns)
            key += QChar(static_cast<char16_t>(c + 1));
        const auto found = cache.constFind(key);
        if (found != cache.constEnd())
            return *found;
        const qint64 value = QuantityEvaluator(text, withLetters(claim.quantity, text, columns)).evaluate(all);
        cache.insert(key, value);
        return value;
    };
    result.shape = QStringLiteral("the same quantity for %1 letter(s) drawn uniformly from the %2, over the whole text")
                       .arg(s)
                       .arg(letters);
    result.shapeText = QCoreApplication::translate("Chance",
                                                   "الكمية نفسها لـ%1 من الحروف تسحب بالتساوي من الـ%2، في النص كله")
                           .arg(s)
                           .arg(letters);
    Tally tally(result, claim.property, cancel);
    Sampler sampler(letters, random);
    for (int d = 0; d < draws; ++d) {
        sampler.draw(s);
        std::vector<int> columns;
        for (int i = 0; i < s; ++i)
            columns.push_back(sampler.at(i));
        tally.add(valueOf(columns));
    }
    result.offeredShape =
        QStringLiteral("every choice of %1 letter(s) of the %2, over the whole text").arg(s).arg(letters);
    result.offeredShapeText =
        QCoreApplication::translate("Chance", "كل اختيار لـ%1 من الحروف الـ%2، في النص كله").arg(s).arg(letters);
    result.offered = static_cast<double>(binomial(letters, s));
    if (result.offered * static_cast<double>(text.verseCount()) * s > kExactBudget) {
        estimateOffered(result);
        return;
    }
    double holding = 0;
    forEachCombination(letters, s, [&](const std::vector<int> &columns) {
        holding += claim.property.holds(valueOf(columns)) ? 1 : 0;
    });
    result.offeredHolding = holding;
    result.offeredExact = true;
    result.exactFraction = holding / result.offered;
}

// Over the whole text: another word form drawn uniformly from the distinct ones.
void drawWords(ChanceResult &result, const CountedText &text, const Claim &claim, std::mt19937_64 &random, int draws,
               const CancelToken &cancel)
{
    struct WordFigures
    {
        qint64 count = 0;
        qint64 verseNumbers = 0;
        qint64 suraNumbers = 0;
        std::size_t lastVerse = SIZE_MAX;
        int lastSura = 0;
    };
    QHash<QString, WordFigures> figures;
    QHash<QString, QString> folded;
    for (std::size_t v = 0; v < text.verseCount(); ++v) {
        const CountedVerse &verse = text.verses[v];
        for (const QString &word : verse.forms) {
            QString form = word;
            if (claim.quantity.foldWord) {
                auto found = folded.constFind(word);
                if (found == folded.constEnd())
                    found = folded.insert(word, foldArabic(word));
                form = *found;
            }
            WordFigures &f = figures[form];
            ++f.count;
            if (f.lastVerse != v) {
                f.lastVerse = v;
                f.verseNumbers += verse.aya;
            }
            if (f.lastSura != verse.sura) {
                f.lastSura = verse.sura;
                f.suraNumbers += verse.sura;
            }
        }
    }
    std::vector<qint64> values;
    values.reserve(static_cast<std::size_t>(figures.size()));
    for (const WordFigures &f : std::as_const(figures)) {
        switch (claim.quantity.kind) {
        case QuantityKind::SumVerseNumbers: values.push_back(f.verseNumbers); break;
        case QuantityKind::SumSuraNumbers: values.push_back(f.suraNumbers); break;
        default: values.push_back(f.count); break;
        }
    }
    // The hash's order depends on its seed: sort, so that a seed gives one answer.
    std::sort(values.begin(), values.end());
    result.shape =
        QStringLiteral(
            "the same quantity for a word form drawn uniformly from the %1 distinct forms, over the whole text")
            .arg(values.size());
    result.shapeText = QCoreApplication::translate(
                           "Chance", "الكمية نفسها لصيغة كلمة تسحب بالتساوي من %1 صيغة مختلفة، في النص كله")
                           .arg(values.size());
    Tally tally(result, claim.property, cancel);
    if (!values.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
        for (int d = 0; d < draws; ++d)
            tally.add(values[pick(random)]);
    }
    double holding = 0;
    for (qint64 value : values)
        holding += claim.property.holds(value) ? 1 : 0;
    result.offeredShape = QStringLiteral("every distinct word form, over the whole text");
    result.offeredShapeText = QCoreApplication::translate("Chance", "كل صيغة كلمة مختلفة، في النص كله");
    result.offered = static_cast<double>(values.size());
    result.offeredHolding = holding;
    result.offeredExact = true;
    result.exactFraction = values.empty() ? -1 : holding / result.offered;
}

// Totals over the whole text: the same total over a run of consecutive suras.
void drawSuraRuns(ChanceResult &result, const CountedText &text, const Claim &claim, std::mt19937_64 &random, int draws,
                  const CancelToken &cancel)
{
    const std::vector<qint64> values = QuantityEvaluator(text, claim.quantity).perSura();
    std::vector<qint64> prefix(115, 0);
    for (std::size_t s = 1; s <= 114; ++s)
        prefix[s] = prefix[s - 1] + values[s];
    std::vector<std::pair<int, int>> runs;
    for (int a = 1; a <= 114; ++a)
        for (int b = a; b <= 114; ++b)
            runs.emplace_back(a, b);
    const auto runValue = [&](const std::pair<int, int> &run) {
        return prefix[static_cast<std::size_t>(run.second)] - prefix[static_cast<std::size_t>(run.first) - 1];
    };
    result.shape = QStringLiteral("the same quantity over a run of consecutive suras drawn uniformly from the %1 runs")
                       .arg(runs.size());
    result.shapeText = QCoreApplication::translate("Chance",
                                                   "الكمية نفسها في سلسلة سور متتالية تسحب بالتساوي من %1 سلسلة")
                           .arg(runs.size());
    Tally tally(result, claim.property, cancel);
    std::uniform_int_distribution<std::size_t> pick(0, runs.size() - 1);
    for (int d = 0; d < draws; ++d)
        tally.add(runValue(runs[pick(random)]));
    double holding = 0;
    for (const auto &run : runs)
        holding += claim.property.holds(runValue(run)) ? 1 : 0;
    result.offeredShape = QStringLiteral("this quantity over every run of consecutive suras");
    result.offeredShapeText = QCoreApplication::translate("Chance", "هذه الكمية في كل سلسلة من السور المتتالية");
    result.offered = static_cast<double>(runs.size());
    result.offeredHolding = holding;
    result.offeredExact = true;
    result.exactFraction = holding / result.offered;
}

} // namespace

double countSubsetsWithProperty(const std::vector<qint64> &values, int k, const ClaimProperty &property)
{
    const int n = static_cast<int>(values.size());
    if (k < 0 || k > n)
        return 0;
    const std::size_t width = static_cast<std::size_t>(k) + 1;
    if (property.kind == PropertyKind::DivisibleBy) {
        const int m = property.number >= 1 && property.number <= 100000 ? static_cast<int>(property.number) : 0;
        if (m == 0 || static_cast<double>(n) * k * m > kExactBudget)
            return -1;
        // ways[j * m + r]: subsets of j values seen so far whose sum leaves r.
        std::vector<Count> ways(width * static_cast<std::size_t>(m), 0);
        ways[0] = 1;
        std::vector<Count> next(ways.size());
        for (qint64 value : values) {
            const int r0 = static_cast<int>(remainderOf(value, m));
            next = ways;
            for (int j = 0; j < k; ++j)
                for (int r = 0; r < m; ++r)
                    next[static_cast<std::size_t>((j + 1) * m + (r + r0) % m)] +=
                        ways[static_cast<std::size_t>(j * m + r)];
            ways.swap(next);
        }
        return static_cast<double>(ways[static_cast<std::size_t>(k * m)]);
    }
    if (std::any_of(values.begin(), values.end(), [](qint64 v) { return v < 0; }))
        return -1;
    std::vector<qint64> sorted = values;
    std::sort(sorted.rbegin(), sorted.rend());
    qint64 bound = std::accumulate(sorted.begin(), sorted.begin() + k, qint64(0));
    if (property.kind == PropertyKind::Equals) {
        if (property.number < 0)
            return 0;
        bound = std::min(bound, property.number);
    }
    if (static_cast<double>(n) * k * static_cast<double>(bound + 1) > kExactBudget)
        return -1;
    const std::size_t sums = static_cast<std::size_t>(bound) + 1;
    // ways[j * sums + s]: subsets of j values so far summing to s (sums past the bound dropped).
    std::vector<Count> ways(width * sums, 0);
    ways[0] = 1;
    for (qint64 value : values) {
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
        if (property.holds(static_cast<qint64>(s)))
            holding += static_cast<double>(ways[static_cast<std::size_t>(k) * sums + s]);
    }
    return holding;
}

quint64 freshSeed()
{
    return static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) % 1000000007ULL;
}

ChanceResult estimateChance(const CountedText &text, const Claim &claim, quint64 seed, int draws,
                            const CancelToken &cancel)
{
    ChanceResult result;
    std::mt19937_64 random(seed);
    draws = std::max(draws, 0);
    const ClaimScope &scope = claim.scope;
    std::vector<int> suras;
    if (scope.kind == ScopeKind::Suras)
        suras = scope.suras;
    else if (scope.kind == ScopeKind::Initials)
        suras = surasWithInitials(scope.initials);
    if (scope.kind == ScopeKind::Verses) {
        const std::size_t length = scopeVerses(text, scope).size();
        drawVerseRuns(result, text, claim, length, random, draws, cancel);
    } else if (!suras.empty() && suras.size() < 114) {
        scopeVerses(text, scope); // the same errors as the claim's value
        drawSuras(result, text, claim, static_cast<int>(suras.size()), random, draws, cancel);
    } else if (!claim.quantity.word.isEmpty()) {
        drawWords(result, text, claim, random, draws, cancel);
    } else if (!claim.quantity.letters.isEmpty()) {
        drawLetterSets(result, text, claim, random, draws, cancel);
    } else {
        drawSuraRuns(result, text, claim, random, draws, cancel);
    }
    finish(result, draws, seed, claim.property);
    if (!result.offeredExact)
        result.offeredHolding = result.fraction * result.offered;
    return result;
}

} // namespace velmora::claims
