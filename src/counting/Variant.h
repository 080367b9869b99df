#pragma once

#include "Switches.h"

#include <QString>

#include <array>
#include <vector>

namespace velmora::counting {

// A variant string as written: a profile name, then "+switch=value" pairs
// (tanzil, tanzil+basmala=count+initials=spelled). `set` holds the value
// index of each switch the string gives, -1 for the others.
struct VariantSpec
{
    QString profile;
    std::array<int, kSwitchCount> set;

    VariantSpec() { set.fill(-1); }
};

// Parses a variant string. Throws Error, in the interface language, for an
// empty profile name, a pair without '=', an unknown switch (naming the
// known ones), an unknown value (naming the switch's values) or a switch
// given twice. The pairs may come in any order.
VariantSpec parseVariantSpec(const QString &text);

// A profile's counting with every switch given a value.
struct Variant
{
    QString profile;
    SwitchValues values;   // the counting
    SwitchValues defaults; // the profile's own rules

    // The stable string: the profile, then "+switch=value" for each switch
    // that differs from the profile's default, in the order of the switches.
    QString toString() const;
    // The switches that differ from the defaults, in order.
    std::vector<Switch> changed() const;

    bool operator==(const Variant &) const = default;
};

// `written` applied over a profile's defaults (its profile name kept).
Variant resolveVariant(const VariantSpec &written, const SwitchValues &defaults);

} // namespace velmora::counting
