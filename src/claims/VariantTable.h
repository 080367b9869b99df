#pragma once

// A claim under every variant worth trying: the value and verdict of each,
// the variants that change the verdict first, and the rules that decide.

#include "Claim.h"
#include "VariantSource.h"
#include "platform/concurrent/CancelToken.h"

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

// Whether the texts `claim` is computed from need their words.
bool claimNeedsForms(const Claim &claim);

// The control's token is looked at between variants (Cancelled), and its
// progress told how many variants are done of how many.
VariantTable tabulateVariants(VariantSource &source, const Claim &claim, const QString &chosen,
                              const WorkControl &control = {});

// The decisive changes of `rows` (the first row the chosen variant).
QStringList decisiveChanges(const std::vector<VariantRow> &rows, bool chosenHolds);

} // namespace velmora::claims
