/*
 * Tries one claim under a chosen variant and its alternatives, and finds the rule changes that
 * turn the verdict. tabulateVariants evaluates the chosen variant first and the others in
 * parallel, then variantTable orders the rows and has decisiveChanges reduce the turning ones to
 * their smallest sets. The two sentence functions put the finished table into words. Throughout,
 * the first row is the chosen variant's, and its list of changes is empty.
 */
#include "VariantTable.h"

#include "platform/concurrent/ParallelFor.h"
#include "platform/services/Error.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace velmora::claims {

QStringList decisiveChanges(const std::vector<VariantRow> &rows, bool chosenHolds)
{
    // The change sets of the rows that turn the verdict, fewest changes
    // first, each group in the rows' order.
    std::vector<const VariantRow *> turning;
    for (const VariantRow &row : rows) {
        // A row without changes has nothing to name, and its empty set would be contained in every
        // later set and so suppress them all.
        if (row.holds != chosenHolds && !row.changes.isEmpty())
            turning.push_back(&row);
    }
    // The order matters below: a set is compared only with those already kept, so the smaller sets
    // must come first. If x alone turns the verdict, x with y is dropped, while y with z is still
    // listed.
    std::stable_sort(turning.begin(), turning.end(),
                     [](const VariantRow *a, const VariantRow *b) { return a->changes.size() < b->changes.size(); });
    std::vector<QSet<QString>> kept;
    QStringList decisive;
    for (const VariantRow *row : turning) {
        const QSet<QString> changes(row->changes.begin(), row->changes.end());
        // A set that holds a smaller decisive set adds nothing to it.
        const bool covered = std::any_of(kept.begin(), kept.end(),
                                         [&](const QSet<QString> &smaller) { return changes.contains(smaller); });
        if (covered)
            continue;
        kept.push_back(changes);
        // Joined from the row's list, not from the set, which has no fixed order.
        decisive.append(row->changes.join(QLatin1Char('+')));
    }
    return decisive;
}

int VariantTable::changingRows() const
{
    // The chosen row is not counted, as its verdict is the table's own.
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [this](const VariantRow &row) { return row.holds != holds; }));
}

QString VariantTable::sentence() const
{
    // Includes the chosen variant's own row, so a table with 5 alternatives says 6.
    const int tried = static_cast<int>(rows.size());
    // Absence is asked first because its wording replaces both the holding and the not holding
    // sentence.
    if (verdict() == Verdict::Absent) {
        if (decisive.isEmpty())
            return QStringLiteral("The quantity is absent (0) under %1 and under every variant tried (%2 variants).")
                .arg(chosen)
                .arg(tried);
        return QStringLiteral("The quantity is absent (0) under %1; the claim holds once one of these is changed: %2.")
            .arg(chosen, decisive.join(QStringLiteral("; ")));
    }
    const QString verdict = holds ? QStringLiteral("holds") : QStringLiteral("does not hold");
    if (decisive.isEmpty())
        return QStringLiteral("The claim %1 under %2 and under every variant tried (%3 variants).")
            .arg(verdict, chosen)
            .arg(tried);
    // changingRows counts the rows against the chosen verdict: those that fail when the claim
    // holds here, and those that hold in the sentence after this one.
    if (holds)
        return QStringLiteral("The claim holds under %1 only while none of these is changed: %2 (%3 of %4 variants "
                              "do not hold).")
            .arg(chosen, decisive.join(QStringLiteral("; ")))
            .arg(changingRows())
            .arg(tried);
    return QStringLiteral("The claim does not hold under %1; it holds once one of these is changed: %2 (%3 of %4 "
                          "variants hold).")
        .arg(chosen, decisive.join(QStringLiteral("; ")))
        .arg(changingRows())
        .arg(tried);
}

QString VariantTable::sentenceText() const
{
    // The cases and the order of the placeholders follow sentence(), so a case changed in one has
    // to be changed in the other. The decisive changes themselves are inserted untranslated.
    const int tried = static_cast<int>(rows.size());
    if (verdict() == Verdict::Absent) {
        if (decisive.isEmpty())
            return QCoreApplication::translate("Claims", "الكمية غير موجودة (0) حسب %1 وحسب كل متغير جُرّب (%2 متغيرا).")
                .arg(chosen)
                .arg(tried);
        return QCoreApplication::translate("Claims",
                                           "الكمية غير موجودة (0) حسب %1، ويصح الادعاء إذا غُيّرت إحدى هذه: %2.")
            .arg(chosen, decisive.join(QCoreApplication::translate("Claims", "؛ ")));
    }
    if (decisive.isEmpty())
        return (holds ? QCoreApplication::translate("Claims", "الادعاء صحيح حسب %1 وحسب كل متغير جُرّب (%2 متغيرا).")
                      : QCoreApplication::translate("Claims", "الادعاء غير صحيح حسب %1 وحسب كل متغير جُرّب (%2 متغيرا)."))
            .arg(chosen)
            .arg(tried);
    return (holds ? QCoreApplication::translate(
                "Claims", "الادعاء صحيح حسب %1 ما دامت لا تتغير أي من هذه: %2 (لا يصح في %3 من %4 متغيرا).")
                  : QCoreApplication::translate(
                      "Claims", "الادعاء غير صحيح حسب %1، ويصح إذا غُيّرت إحدى هذه: %2 (يصح في %3 من %4 متغيرا)."))
        .arg(chosen, decisive.join(QCoreApplication::translate("Claims", "؛ ")))
        .arg(changingRows())
        .arg(tried);
}

bool claimNeedsForms(const Claim &claim)
{
    // A lemma or root claim is answered from the morphology text, and a claim without a word from
    // the letter columns, so neither asks for the slower text with forms.
    return !claim.quantity.word.isEmpty() && !claim.quantity.namesStem();
}

CountedTextPtr textForClaim(VariantSource &source, const Claim &claim, const QString &variant)
{
    return claim.quantity.namesStem() ? source.morphologyText(variant) : source.text(variant, claimNeedsForms(claim));
}

QStringList claimAlternatives(VariantSource &source, const Claim &claim, const QString &chosen)
{
    QStringList others = source.alternatives(chosen);
    // Variants without a morphology are taken out beforehand, because morphologyText throws for
    // them and one such row would end the whole table.
    if (claim.quantity.namesStem())
        others.erase(std::remove_if(others.begin(), others.end(),
                                    [&](const QString &variant) { return !source.hasMorphology(variant); }),
                     others.end());
    return others;
}

QString variantWithMorphology(VariantSource &source, const QString &chosen)
{
    // The chosen variant is kept where it can serve; otherwise the alternative with the fewest
    // changes from it is taken.
    if (source.hasMorphology(chosen))
        return chosen;
    QString nearest;
    qsizetype fewest = 0;
    for (const QString &other : source.alternatives(chosen)) {
        if (!source.hasMorphology(other))
            continue;
        const qsizetype changes = source.changes(chosen, other).size();
        // The empty name marks that nothing is found yet, so the first candidate is taken whatever
        // `fewest` says. On a tie the earlier one stays.
        if (nearest.isEmpty() || changes < fewest) {
            nearest = other;
            fewest = changes;
        }
    }
    if (!nearest.isEmpty())
        return nearest;
    // The part before the first '+' is the profile: "madina+basmala=count" gives "madina".
    throw Error(noMorphologyMessage(chosen.section(QLatin1Char('+'), 0, 0)));
}

VariantTable tabulateVariants(VariantSource &source, const Claim &claim, const QString &chosen,
                              const WorkControl &control)
{
    const QStringList others = claimAlternatives(source, claim, chosen);
    const int total = static_cast<int>(others.size()) + 1;
    // A list of forms names, row by row, the forms the variant never meets.
    const bool listsForms = claim.quantity.kind == QuantityKind::Word && claim.quantity.match == WordMatch::Forms
        && claim.quantity.namedForms().size() > 1;
    // A word claim reads the words of the variants that share their words'
    // indexes once: how often each index occurs in the scope, by the
    // indexes of the first verse and the number of verses.
    std::mutex indexMutex;
    std::map<std::pair<const int *, std::size_t>, std::shared_ptr<const std::vector<qint64>>> indexCounts;
    const auto countsOfIndexes = [&](const CountedText &text, const std::vector<std::size_t> &verses) {
        const std::pair<const int *, std::size_t> key{
            text.verses.isEmpty() ? nullptr : text.verses.front().forms.identity(), text.verseCount()};
        // Held while the counts are made, so a second thread with the same key waits for them
        // instead of reading all the words again.
        const std::lock_guard lock(indexMutex);
        auto &counts = indexCounts[key];
        if (!counts)
            counts = std::make_shared<const std::vector<qint64>>(QuantityEvaluator::indexCounts(text, verses));
        return counts;
    };
    // A lemma or root claim has one value for the variants that share
    // their text (one profile and basmala rule): counted once.
    std::mutex stemMutex;
    std::map<const CountedText *, qint64> stemValues;
    const auto evaluate = [&](const QString &variant) {
        const CountedTextPtr text = textForClaim(source, claim, variant);
        // These checks are made for the chosen variant alone. It is evaluated before the parallel
        // loop, so an error they throw ends the work before any alternative is begun.
        if (variant == chosen) {
            checkLettersCounted(*text, claim.quantity);
            checkStemKnown(*text, claim.quantity);
        }
        VariantRow row;
        row.variant = variant;
        if (claim.quantity.namesStem()) {
            {
                const std::lock_guard lock(stemMutex);
                const auto found = stemValues.find(text.get());
                if (found != stemValues.end()) {
                    row.value = found->second;
                    row.holds = claim.property.holds(row.value);
                    return row;
                }
            }
            // Counted without the lock, so that different texts can be counted at once. Two
            // threads may then count the same text; both get the same value, and emplace keeps the
            // first.
            row.value = evaluateClaim(*text, claim.quantity, claim.scope);
            row.holds = claim.property.holds(row.value);
            const std::lock_guard lock(stemMutex);
            stemValues.emplace(text.get(), row.value);
            return row;
        }
        const QuantityEvaluator evaluator(*text, claim.quantity);
        const std::vector<std::size_t> verses = scopeVerses(*text, claim.scope);
        std::vector<FormCount> forms;
        // The shared index counts serve only where the evaluator can count by index and the verses
        // have an identity to share by. The value is then the sum over the forms: counts 3, 0 and
        // 4 give 7.
        if (evaluator.countsByIndex() && !text->verses.isEmpty() && text->verses.front().forms.identity() != nullptr) {
            forms = evaluator.formCounts(*countsOfIndexes(*text, verses));
            row.value = 0;
            for (const FormCount &form : forms)
                row.value += form.count;
        } else {
            // Here the value does not come from the forms, so they are counted separately, and
            // only for a claim that lists them.
            row.value = evaluator.evaluate(verses);
            if (listsForms)
                forms = evaluator.formCounts(verses);
        }
        row.holds = claim.property.holds(row.value);
        if (listsForms) {
            for (const FormCount &form : forms) {
                if (form.count == 0)
                    row.absentForms.append(form.form);
            }
        }
        return row;
    };
    // Sized in full beforehand: each worker writes only its own slot, i + 1, so the rows need no
    // lock and never move.
    std::vector<VariantRow> rows(static_cast<std::size_t>(total));
    // The chosen variant first: what is wrong with the claim is said of it.
    rows.front() = evaluate(chosen);
    control.step(1, total);
    // The others over the cores (a source may be read from several threads
    // at once); each one done is told in turn, and a cancelled token stops
    // the work there.
    std::mutex stepMutex;
    int done = 1;
    parallelFor(static_cast<int>(others.size()), [&](int i) {
        const QString &variant = others[i];
        VariantRow row = evaluate(variant);
        row.changes = source.changes(chosen, variant);
        rows[static_cast<std::size_t>(i) + 1] = std::move(row);
        // Counting and telling happen under one lock, so the steps are told one at a time and in
        // rising order: with 5 alternatives, 1 for the chosen row, then 2 to 6.
        const std::lock_guard lock(stepMutex);
        control.step(++done, total);
    });
    return variantTable(std::move(rows));
}

VariantTable variantTable(std::vector<VariantRow> rows)
{
    VariantTable table;
    if (rows.empty())
        return table;
    // The caller must put the chosen variant's row first. The partition starts after it and keeps
    // the order within each group: if rows 2 and 4 of 0 to 4 differ from row 0, the result is 0,
    // 2, 4, 1, 3.
    table.chosen = rows.front().variant;
    table.value = rows.front().value;
    table.holds = rows.front().holds;
    // The chosen row, then those that turn the verdict, then the others.
    std::stable_partition(rows.begin() + 1, rows.end(),
                          [&](const VariantRow &row) { return row.holds != table.holds; });
    table.rows = std::move(rows);
    // Reads table.rows, since `rows` has been moved from. The new order does not affect the
    // result's order, as the turning rows kept theirs.
    table.decisive = decisiveChanges(table.rows, table.holds);
    return table;
}

} // namespace velmora::claims
