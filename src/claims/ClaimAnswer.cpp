#include "ClaimAnswer.h"

#include <algorithm>
#include <set>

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
    const bool withForms = claimNeedsForms(claim);
    const CountedTextPtr text = textForClaim(source, claim, chosen);
    if (claim.quantity.namesStem()) {
        // The forms as the chosen variant writes its words.
        CountedText words = *source.text(chosen, true);
        words.morphology = text->morphology;
        answer.forms = stemForms(words, claim.quantity, scopeVerses(words, claim.scope));
    } else if (!claim.quantity.word.isEmpty()) {
        answer.forms = QuantityEvaluator(*text, claim.quantity).formCounts(scopeVerses(*text, claim.scope));
        if (claim.quantity.match == WordMatch::Family)
            answer.forms.erase(std::remove_if(answer.forms.begin(), answer.forms.end(),
                                              [](const FormCount &form) { return form.count == 0; }),
                               answer.forms.end());
    }
    // Each draw is evaluated under every variant of the table as well.
    std::vector<CountedTextPtr> others;
    if (claim.quantity.namesStem()) {
        // The variants of a lemma or root claim share a few texts (one a
        // profile and basmala rule): each draw is evaluated under each of
        // them once, which decides it for every variant of the table.
        std::set<const CountedText *> seen{text.get()};
        for (std::size_t r = 1; r < answer.variants.rows.size(); ++r) {
            CountedTextPtr other = source.morphologyText(answer.variants.rows[r].variant);
            if (seen.insert(other.get()).second)
                others.push_back(std::move(other));
        }
    } else {
        for (std::size_t r = 1; r < answer.variants.rows.size(); ++r)
            others.push_back(source.text(answer.variants.rows[r].variant, withForms));
    }
    answer.chance = estimateChance(*text, claim, seed, draws, others, control.cancel);
    if (claim.quantity.namesStem())
        answer.chance.anyVariant.variants = static_cast<int>(answer.variants.rows.size());
    for (const VariantRow &row : answer.variants.rows) {
        const QString profile = variantProfile(row.variant);
        if (!answer.provenance.contains(profile))
            answer.provenance.insert(profile, source.provenance(row.variant));
    }
    return answer;
}

} // namespace velmora::claims
