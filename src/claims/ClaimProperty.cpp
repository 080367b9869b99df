/*
 * Tests a value against the claimed property, gives the plain share expected of it, and words it
 * in English.
 */
#include "ClaimProperty.h"

#include "ClaimStatistics.h"

namespace velmora::claims {

bool ClaimProperty::holds(qint64 value) const
{
    switch (kind) {
    // The zero test comes first because % by zero is undefined. With 19, the value 38 holds, and
    // so does 0.
    case PropertyKind::DivisibleBy: return number != 0 && value % number == 0;
    case PropertyKind::Equals: return value == number;
    case PropertyKind::Prime: return isPrime(value);
    }
    return false;
}

double ClaimProperty::naive() const
{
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

} // namespace velmora::claims
