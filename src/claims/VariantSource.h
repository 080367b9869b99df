#pragma once

// Where the counts of a variant come from, and which variants a claim is
// tried under. The program and velmora-query give the loaded profiles; the
// tests give small texts.
//
// Thread contract: a source is shared (std::shared_ptr) between the window
// that shows it and the work that reads it; once made, every function here
// may be called from any thread, from several at once. What a call needs is
// passed to it: a source holds no per-call setting.

#include "CountedText.h"
#include "MorphologyWords.h"

#include "counting/Variant.h"
#include "platform/services/Error.h"

#include <QString>
#include <QStringList>

namespace velmora::claims {

// One rule by which a variant differs from another: "basmala=count", or
// "profile madina".
using VariantChange = QString;

class VariantSource
{
public:
    virtual ~VariantSource() = default;

    // The counts of `variant`, with the words of each verse when
    // `withForms` (word claims, the word alignment; without them a variant
    // is made faster). Throws Error naming what is wrong with it.
    virtual CountedTextPtr text(const QString &variant, bool withForms) = 0;

    // The verses of `variant` with its profile's morphology, for a claim by
    // lemma or root. Only the profile and the basmala rule move a word's
    // analysis (the other switches change how a word is written, not which
    // words the table analyses), so a source may give the variants that
    // share both one text. By default, the variant's own text where it
    // carries a morphology. Throws Error where the profile has none.
    virtual CountedTextPtr morphologyText(const QString &variant)
    {
        CountedTextPtr made = text(variant, false);
        if (!made->morphology)
            throw Error(noMorphologyMessage(made->profile));
        return made;
    }
    // Whether the profile of `variant` carries a morphology table.
    virtual bool hasMorphology(const QString &variant)
    {
        try {
            return morphologyText(variant) != nullptr;
        } catch (const Error &) {
            return false;
        }
    }

    // The variants to try a claim under beside `chosen`: every loaded
    // profile × every combination of switches, or, where that is too many,
    // each switch flipped alone and every pair, on every loaded profile.
    // `chosen` is not among them.
    virtual QStringList alternatives(const QString &chosen) = 0;

    // The switch values `variant` counts by; throws Error naming what is
    // wrong with the string. By default, the string over the bundled rules.
    virtual counting::SwitchValues switchValues(const QString &variant)
    {
        return counting::resolveVariant(counting::parseVariantSpec(variant), counting::SwitchValues()).values;
    }

    // The rules by which `other` differs from `chosen`.
    virtual QList<VariantChange> changes(const QString &chosen, const QString &other) = 0;

    // Where the profile of `variant` comes from: lines "key: value"
    // (text, checksums, rules checksum, program version).
    virtual QStringList provenance(const QString &variant) = 0;
};

} // namespace velmora::claims
