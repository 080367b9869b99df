#pragma once

// What a claim says of its number: divisible by m, equal to N, or prime.

#include <QString>
#include <QtGlobal>

namespace velmora::claims {

enum class PropertyKind { DivisibleBy, Equals, Prime };

struct ClaimProperty
{
    PropertyKind kind = PropertyKind::DivisibleBy;
    qint64 number = 19; // m for DivisibleBy (at least 2), N for Equals

    bool holds(qint64 value) const;
    // The share of whole numbers with the property when nothing else is
    // known: 1/m for divisibility; 0 (not meaningful) otherwise.
    double naive() const;
    // "divisible by 19", "equal to 114", "prime" (English, for files and scripts).
    QString describe() const;
};

} // namespace velmora::claims
