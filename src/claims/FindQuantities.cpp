/*
 * Enumerates the quantities of one shape, counts them, and keeps the present ones for which the
 * property holds. findText picks the kind of text a shape can be read from, findQuantities walks
 * that text, and claimOf turns one of the finds back into a claim. The same shape, property and
 * fold must be passed to each step, because a FoundQuantity does not record them.
 */
#include "FindQuantities.h"

#include "ChanceEstimate.h"
#include "Claim.h"
#include "WordFigures.h"

#include "platform/services/Error.h"

namespace velmora::claims {

namespace {

// The count of each letter in each sura: [letter][sura - 1].
std::vector<std::vector<qint64>> letterSuraCounts(const CountedText &text)
{
    // One pass over the verses fills the whole grid, so the pair search only adds two stored
    // numbers instead of reading the text again. The end of sura 114 is taken from suraBegin(115).
    std::vector<std::vector<qint64>> counts(static_cast<std::size_t>(text.columnCount()), std::vector<qint64>(114, 0));
    for (int sura = 1; sura <= 114; ++sura) {
        for (std::size_t v = text.suraBegin(sura); v < text.suraBegin(sura + 1); ++v) {
            for (int c = 0; c < text.columnCount(); ++c)
                counts[static_cast<std::size_t>(c)][static_cast<std::size_t>(sura - 1)] += text.count(v, c);
        }
    }
    return counts;
}

} // namespace

Claim claimOf(const FoundQuantity &found, FindShape shape, const ClaimProperty &property, bool fold)
{
    Claim claim;
    claim.property = property;
    switch (shape) {
    case FindShape::LetterEachSura:
    case FindShape::LetterSuraPairs:
        claim.quantity.kind = QuantityKind::Letters;
        claim.quantity.letters = {found.what};
        claim.scope.kind = ScopeKind::Suras;
        claim.scope.suras = {found.sura};
        // A second sura is present only for pairs: sura 2 with other 0 gives {2}, with other 3 it
        // gives {2, 3}.
        if (found.other > 0)
            claim.scope.suras.push_back(found.other);
        break;
    case FindShape::WordForms:
    case FindShape::WordFamilies:
        claim.quantity.kind = QuantityKind::Word;
        claim.quantity.word = found.what;
        claim.quantity.match = shape == FindShape::WordFamilies ? WordMatch::Family : WordMatch::Forms;
        claim.quantity.foldWord = fold;
        break;
    case FindShape::Lemmas:
    case FindShape::Roots:
        claim.quantity.kind = QuantityKind::Word;
        claim.quantity.word = found.what;
        claim.quantity.match = shape == FindShape::Roots ? WordMatch::Root : WordMatch::Lemma;
        break;
    }
    return claim;
}

CountedTextPtr findText(VariantSource &source, const QString &variant, FindShape shape)
{
    if (shape == FindShape::Lemmas || shape == FindShape::Roots)
        return source.morphologyText(variant);
    return source.text(variant, findNeedsForms(shape));
}

FindResult findQuantities(const CountedText &text, FindShape shape, const ClaimProperty &property, bool fold)
{
    FindResult result;
    // Every quantity must pass through here once, or the totals and the expected number go wrong.
    // Zero is sorted out before the property is tested, since 0 would otherwise count as divisible
    // by any number.
    const auto consider = [&](FoundQuantity quantity) {
        ++result.tried;
        if (quantity.value == 0)
            ++result.absent;
        else if (drawHolds(property, quantity.value))
            result.found.push_back(std::move(quantity));
    };
    switch (shape) {
    case FindShape::LetterEachSura:
    case FindShape::LetterSuraPairs: {
        const std::vector<std::vector<qint64>> counts = letterSuraCounts(text);
        for (int c = 0; c < text.columnCount(); ++c) {
            const std::vector<qint64> &perSura = counts[static_cast<std::size_t>(c)];
            const QString &letter = text.letters[c];
            for (int a = 1; a <= 114; ++a) {
                const qint64 first = perSura[static_cast<std::size_t>(a - 1)];
                if (shape == FindShape::LetterEachSura) {
                    consider({letter, a, 0, first});
                    continue;
                }
                // Starting at a + 1 gives each pair once and never a sura with itself: 114 × 113 /
                // 2 = 6441 pairs per letter.
                for (int b = a + 1; b <= 114; ++b)
                    consider({letter, a, b, first + perSura[static_cast<std::size_t>(b - 1)]});
            }
        }
        break;
    }
    case FindShape::WordForms:
        for (const WordFigure &f : wordFigures(text, fold))
            consider({f.form, 0, 0, f.count});
        break;
    case FindShape::WordFamilies:
        for (const WordFigure &f : familyFigures(wordFigures(text, fold)))
            consider({f.form, 0, 0, f.count});
        break;
    case FindShape::Lemmas:
    case FindShape::Roots: {
        ClaimQuantity stems;
        stems.match = shape == FindShape::Roots ? WordMatch::Root : WordMatch::Lemma;
        // Stops before stemFigures when the text was made without its morphology, so the user gets
        // a message naming the profile.
        if (!text.morphology)
            throw Error(noMorphologyMessage(text.profile));
        for (const WordFigure &f : stemFigures(text, stems))
            consider({f.form, 0, 0, f.count});
        break;
    }
    }
    // Absent quantities are taken out first, as they can never be found: at a rate of 1/19, 2000
    // tried with 100 absent gives 1900 / 19 = 100.
    result.naiveExpected = property.naive() * static_cast<double>(result.tried - result.absent);
    return result;
}

} // namespace velmora::claims
