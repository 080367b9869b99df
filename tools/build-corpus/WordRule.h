#pragma once

#include <QString>

#include <optional>

namespace velmora::corpusbuild {

// What separates the words of the counted text.
enum class WordRule {
    AnySpace,   // every white space, the no-break space U+00A0 included
    AsciiSpace, // the space U+0020 only; other white space joins the letters on either side
};

// "any-space" or "ascii-space".
QString wordRuleName(WordRule rule);

// The rule named `name`, or nothing.
std::optional<WordRule> parseWordRule(const QString &name);

} // namespace velmora::corpusbuild
