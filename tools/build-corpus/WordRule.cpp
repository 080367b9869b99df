/*
 * Converts word rules to names and back; both functions must spell them alike.
 */
#include "WordRule.h"

namespace velmora::corpusbuild {

QString wordRuleName(WordRule rule)
{
    return rule == WordRule::AnySpace ? QStringLiteral("any-space") : QStringLiteral("ascii-space");
}

std::optional<WordRule> parseWordRule(const QString &name)
{
    // The match is exact, so case and surrounding spaces matter.
    if (name == QLatin1String("any-space"))
        return WordRule::AnySpace;
    if (name == QLatin1String("ascii-space"))
        return WordRule::AsciiSpace;
    return std::nullopt;
}

} // namespace velmora::corpusbuild
