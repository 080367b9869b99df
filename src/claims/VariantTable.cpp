#include "VariantTable.h"

#include "platform/services/Error.h"

#include <QCoreApplication>
#include <QSet>

namespace velmora::claims {

QStringList decisiveChanges(const std::vector<VariantRow> &rows, bool chosenHolds)
{
    QStringList decisive;
    QSet<QString> single;
    for (const VariantRow &row : rows) {
        if (row.changes.size() == 1 && row.holds != chosenHolds && !single.contains(row.changes.first())) {
            single.insert(row.changes.first());
            decisive.append(row.changes.first());
        }
    }
    for (const VariantRow &row : rows) {
        if (row.changes.size() != 2 || row.holds == chosenHolds)
            continue;
        if (single.contains(row.changes[0]) || single.contains(row.changes[1]))
            continue;
        const QString pair = row.changes.join(QLatin1Char('+'));
        if (!decisive.contains(pair))
            decisive.append(pair);
    }
    return decisive;
}

QString VariantTable::sentence() const
{
    const QString verdict = holds ? QStringLiteral("holds") : QStringLiteral("does not hold");
    if (decisive.isEmpty()) {
        return QStringLiteral("The claim %1 under %2, and no rule or pair of rules tried changes that (%3 variants).")
            .arg(verdict, chosen)
            .arg(rows.size());
    }
    if (holds)
        return QStringLiteral("The claim holds under %1 only while none of these is changed: %2.")
            .arg(chosen, decisive.join(QStringLiteral("; ")));
    return QStringLiteral("The claim does not hold under %1; it holds once one of these is changed: %2.")
        .arg(chosen, decisive.join(QStringLiteral("; ")));
}

bool claimNeedsForms(const Claim &claim)
{
    return !claim.quantity.word.isEmpty();
}

VariantTable tabulateVariants(VariantSource &source, const Claim &claim, const QString &chosen,
                              const WorkControl &control)
{
    VariantTable table;
    table.chosen = chosen;
    const QStringList others = source.alternatives(chosen);
    const int total = static_cast<int>(others.size()) + 1;
    const auto evaluate = [&](const QString &variant) {
        const CountedTextPtr text = source.text(variant, claimNeedsForms(claim));
        VariantRow row;
        row.variant = variant;
        row.value = evaluateClaim(*text, claim.quantity, claim.scope);
        row.holds = claim.property.holds(row.value);
        return row;
    };
    const auto tell = [&](int done) { control.step(done, total); };
    VariantRow first = evaluate(chosen);
    table.value = first.value;
    table.holds = first.holds;
    tell(1);
    std::vector<VariantRow> changing;
    std::vector<VariantRow> keeping;
    int done = 1;
    for (const QString &variant : others) {
        VariantRow row = evaluate(variant);
        row.changes = source.changes(chosen, variant);
        (row.holds != table.holds ? changing : keeping).push_back(std::move(row));
        tell(++done);
    }
    table.rows.push_back(std::move(first));
    for (VariantRow &row : changing)
        table.rows.push_back(std::move(row));
    for (VariantRow &row : keeping)
        table.rows.push_back(std::move(row));
    table.decisive = decisiveChanges(table.rows, table.holds);
    return table;
}

} // namespace velmora::claims
