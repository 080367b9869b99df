#pragma once

// Everything the checker says about one claim: its value and verdict under
// every variant tried, the chance estimate, and where the counts come from.

#include "ChanceEstimate.h"
#include "Claim.h"
#include "VariantTable.h"

#include <QMap>
#include <QStringList>

namespace velmora::claims {

struct ClaimAnswer
{
    Claim claim;
    VariantTable variants;
    ChanceResult chance;
    // For a word quantity, each form counted under the chosen variant with
    // its count in the scope (a family: the forms that occur).
    std::vector<FormCount> forms;
    // The provenance lines of every profile involved, by profile name.
    QMap<QString, QStringList> provenance;
};

// Checks `claim` under `chosen` and the alternatives of `source`, with a
// chance estimate of `draws` draws seeded by `seed` under `chosen`.
ClaimAnswer checkClaim(VariantSource &source, const Claim &claim, const QString &chosen, quint64 seed,
                       int draws = kDefaultDraws, const Progress &progress = {});

// The profile name of a variant string: what comes before the first '+'.
QString variantProfile(const QString &variant);

} // namespace velmora::claims
