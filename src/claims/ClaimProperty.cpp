/*
 * Tests a number against the claimed property and puts the outcome into words, in English or in
 * the interface language. verdict builds on holds, so the rule for zero lives in one place.
 */
#include "ClaimProperty.h"

#include "ClaimStatistics.h"

#include <QCoreApplication>

namespace velmora::claims {

bool ClaimProperty::holds(qint64 value) const
{
    switch (kind) {
    // `number` is tested first so that the remainder never divides by zero. `value` is tested
    // because 0 % 19 is 0 and would otherwise pass as a multiple.
    case PropertyKind::DivisibleBy: return number != 0 && value != 0 && value % number == 0;
    case PropertyKind::Equals: return value == number;
    case PropertyKind::Prime: return isPrime(value);
    }
    return false;
}

Verdict ClaimProperty::verdict(qint64 value) const
{
    // holds comes before the zero test, so "equal to 0" on 0 gives Holds, not Absent.
    if (holds(value))
        return Verdict::Holds;
    return value == 0 ? Verdict::Absent : Verdict::Fails;
}

double ClaimProperty::naive() const
{
    // For 19 this is 1/19, about 0.0526.
    return kind == PropertyKind::DivisibleBy && number > 0 ? 1.0 / static_cast<double>(number) : 0.0;
}

QString ClaimProperty::describe() const
{
    switch (kind) {
    case PropertyKind::DivisibleBy: return QStringLiteral("divisible by %1").arg(number);
    case PropertyKind::Equals: return QStringLiteral("equal to %1").arg(number);
    case PropertyKind::Prime: return QStringLiteral("prime");
    }
    return {};
}

QString verdictWord(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Holds: return QStringLiteral("holds");
    case Verdict::Fails: return QStringLiteral("does not hold");
    case Verdict::Absent: return QStringLiteral("absent");
    }
    return {};
}

QString verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Holds: return QCoreApplication::translate("Claims", "صحيح");
    case Verdict::Fails: return QCoreApplication::translate("Claims", "غير صحيح");
    case Verdict::Absent: return QCoreApplication::translate("Claims", "غير موجود");
    }
    return {};
}

} // namespace velmora::claims
