#pragma once

// What a claim says of its number: divisible by m, equal to N, or prime.

#include <QString>
#include <QtGlobal>

namespace velmora::claims {

enum class PropertyKind { DivisibleBy, Equals, Prime };

// What a claim's value is found to be: it has the property, it has not, or
// the quantity is 0, absent, which has no divisibility or primality (an
// "equal to 0" claim holds on it).
enum class Verdict { Holds, Fails, Absent };

struct ClaimProperty
{
    PropertyKind kind = PropertyKind::DivisibleBy;
    qint64 number = 19; // m for DivisibleBy (at least 2), N for Equals

    // Whether `value` has the property; 0 is a multiple of nothing and not
    // prime, so only "equal to 0" holds on it.
    bool holds(qint64 value) const;
    Verdict verdict(qint64 value) const;
    // The share of whole numbers with the property when nothing else is
    // known: 1/m for divisibility; 0 (not meaningful) otherwise.
    double naive() const;
    // "divisible by 19", "equal to 114", "prime" (English, for files and scripts).
    QString describe() const;
};

// "holds", "does not hold", "absent" (English, for files and scripts), and
// the same in the interface language.
QString verdictWord(Verdict verdict);
QString verdictText(Verdict verdict);

} // namespace velmora::claims
