#pragma once

// A claim under every variant worth trying: the value and verdict of each,
// the variants that change the verdict first, and the rules that decide.

#include "Claim.h"
#include "VariantSource.h"

#include <functional>
#include <vector>

namespace velmora::claims {

struct VariantRow
{
    QString variant;
    qint64 value = 0;
    bool holds = false;
    QList<VariantChange> changes; // from the chosen variant
};

struct VariantTable
{
    QString chosen;
    qint64 value = 0;
    bool holds = false;
    // The chosen variant first, then those that change the verdict, then
    // the others, each group in the source's order.
    std::vector<VariantRow> rows;
    // The smallest sets of changes that change the verdict: each single
    // change that does, then each pair of which neither does alone
    // ("hamza=keep+initials=spelled"), then profiles.
    QStringList decisive;

    // One sentence in English naming the rules that decide.
    QString sentence() const;
};

// `progress` (may be empty) is told how many variants are done of how
// many; returning false stops the work with Error.
using Progress = std::function<bool(int done, int total)>;

VariantTable tabulateVariants(VariantSource &source, const Claim &claim, const QString &chosen,
                              const Progress &progress = {});

// The decisive changes of `rows` (the first row the chosen variant).
QStringList decisiveChanges(const std::vector<VariantRow> &rows, bool chosenHolds);

} // namespace velmora::claims
