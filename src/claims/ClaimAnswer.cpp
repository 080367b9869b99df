#include "ClaimAnswer.h"

#include <algorithm>

namespace velmora::claims {

QString variantProfile(const QString &variant)
{
    return variant.section(QLatin1Char('+'), 0, 0);
}

ClaimAnswer checkClaim(VariantSource &source, const Claim &claim, const QString &chosen, quint64 seed, int draws,
                       const Progress &progress)
{
    ClaimAnswer answer;
    answer.claim = claim;
    answer.variants = tabulateVariants(source, claim, chosen, progress);
    const CountedTextPtr text = source.text(chosen);
    if (!claim.quantity.word.isEmpty()) {
        answer.forms = QuantityEvaluator(*text, claim.quantity).formCounts(scopeVerses(*text, claim.scope));
        if (claim.quantity.match == WordMatch::Family)
            answer.forms.erase(std::remove_if(answer.forms.begin(), answer.forms.end(),
                                              [](const FormCount &form) { return form.count == 0; }),
                               answer.forms.end());
    }
    // Each draw is evaluated under every variant of the table as well.
    std::vector<CountedTextPtr> others;
    for (std::size_t r = 1; r < answer.variants.rows.size(); ++r)
        others.push_back(source.text(answer.variants.rows[r].variant));
    answer.chance = estimateChance(*text, claim, seed, draws, others);
    for (const VariantRow &row : answer.variants.rows) {
        const QString profile = variantProfile(row.variant);
        if (!answer.provenance.contains(profile))
            answer.provenance.insert(profile, source.provenance(row.variant));
    }
    return answer;
}

} // namespace velmora::claims
