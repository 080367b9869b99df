#pragma once

// Where the counts of a variant come from, and which variants a claim is
// tried under. The program and velmora-query give the loaded profiles; the
// tests give small texts.

#include "CountedText.h"

#include "counting/Variant.h"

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

    // The counts of `variant`; throws Error naming what is wrong with it.
    virtual CountedTextPtr text(const QString &variant) = 0;

    // Whether the texts made from now on hold their words (word claims,
    // the word alignment); without them a variant is made faster.
    virtual void setWithForms(bool withForms) { Q_UNUSED(withForms); }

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
