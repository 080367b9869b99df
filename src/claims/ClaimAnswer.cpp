#include "ClaimAnswer.h"

namespace velmora::claims {

QString variantProfile(const QString &variant)
{
    return variant.section(QLatin1Char('+'), 0, 0);
}

ClaimAnswer checkClaim(VariantSource &source, const Claim &claim, const QString &chosen, quint64 seed, int draws,
                       const WorkControl &control)
{
    ClaimAnswer answer;
    answer.claim = claim;
    answer.variants = tabulateVariants(source, claim, chosen, control);
    answer.chance = estimateChance(*source.text(chosen, claimNeedsForms(claim)), claim, seed, draws, control.cancel);
    for (const VariantRow &row : answer.variants.rows) {
        const QString profile = variantProfile(row.variant);
        if (!answer.provenance.contains(profile))
            answer.provenance.insert(profile, source.provenance(row.variant));
    }
    return answer;
}

} // namespace velmora::claims
