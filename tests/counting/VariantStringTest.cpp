/*
 * Checks the text form of a counting variant, a profile name followed by +switch=value parts.
 * Parsing reads the text and throws on a malformed one; resolving fills the switches not named
 * from the profile's defaults; toString writes back just those that differ from the defaults, in a
 * fixed order. The tests run this path in both directions, so a string is stable when it comes out
 * as it went in.
 */
#include "counting/Variant.h"
#include "platform/services/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace counting;
using testing::HasSubstr;

// Defaults of a profile that differs from the built-in values in its word rule at most.
SwitchValues withWords(WordRule words)
{
    SwitchValues values;
    values.words = words;
    return values;
}

TEST(VariantString, StableStringsRoundTrip)
{
    struct Case
    {
        const char *text;
        // The profile's own word rule. A spec is relative to it: words=any-space stays in the
        // string when this is AsciiSpace, and is dropped when it is AnySpace.
        WordRule profileWords;
    };
    const Case cases[] = {
        {"tanzil", WordRule::AnySpace},
        {"tanzil+basmala=count+initials=spelled", WordRule::AnySpace},
        {"madina+hamza=keep+marbuta=ta", WordRule::AnySpace},
        {"madina+hamza=keep+hamza-alone=keep+maksura=keep+marbuta=keep+wasla=keep+words=ascii-space"
         "+basmala=count+initials=spelled+small-alef=alef",
         WordRule::AnySpace},
        // a profile whose own word rule is ascii-space names any-space
        {"madina-ascii+words=any-space", WordRule::AsciiSpace},
        {"imla+small-alef=alef", WordRule::AnySpace},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const Variant variant = resolveVariant(parseVariantSpec(QString::fromUtf8(c.text)), withWords(c.profileWords));
        EXPECT_EQ(variant.toString(), QString::fromUtf8(c.text));
        // The string omits whatever equals the defaults, so reading it back gives an equal variant
        // when the same defaults are supplied.
        EXPECT_EQ(resolveVariant(parseVariantSpec(variant.toString()), variant.defaults), variant);
    }
}

TEST(VariantString, OrderAndDefaultsAreNormalised)
{
    struct Case
    {
        const char *text;
        const char *stable;
    };
    // The cases cover reordering, dropping values equal to the defaults (hamza=fold and
    // words=any-space leave plain "tanzil") and trimming spaces around the parts.
    const Case cases[] = {
        {"tanzil+initials=spelled+basmala=count", "tanzil+basmala=count+initials=spelled"},
        {"tanzil+hamza=fold+words=any-space", "tanzil"},
        {" madina + marbuta=ta ", "madina+marbuta=ta"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(resolveVariant(parseVariantSpec(QString::fromUtf8(c.text)), {}).toString(),
                  QString::fromUtf8(c.stable));
    }
}

TEST(VariantString, SwitchValuesAreTheOnesGiven)
{
    const Variant v = resolveVariant(parseVariantSpec(QStringLiteral("madina+marbuta=keep+words=ascii-space")), {});
    EXPECT_EQ(v.profile, QStringLiteral("madina"));
    EXPECT_EQ(v.values.marbuta, Marbuta::Keep);
    EXPECT_EQ(v.values.words, WordRule::AsciiSpace);
    EXPECT_EQ(v.values.hamza, Hamza::Fold);
    // A switch left unnamed, such as hamza, keeps its default and is not listed as changed.
    EXPECT_EQ(v.changed(), (std::vector<Switch>{Switch::Marbuta, Switch::Words}));
}

TEST(VariantString, ErrorsNameTheSwitchOrValue)
{
    struct Case
    {
        const char *text;
        const char *message;
    };
    // The messages are in the interface language (Arabic without a translation).
    const Case cases[] = {
        {"", "لا تبدأ باسم ملف شخصي"},
        {"+hamza=keep", "لا تبدأ باسم ملف شخصي"},
        {"hamza=keep", "لا تبدأ باسم ملف شخصي"},
        {"tanzil+hamza", "«hamza» ليست على شكل مفتاح=قيمة"},
        {"tanzil+", "«» ليست على شكل مفتاح=قيمة"},
        {"tanzil+teh=ha",
         "لا مفتاح اسمه «teh»؛ المفاتيح: hamza, hamza-alone, maksura, marbuta, wasla, words, "
         "basmala, initials, small-alef"},
        {"tanzil+marbuta=ya", "المفتاح marbuta يأخذ ha|ta|keep، لا «ya»"},
        {"tanzil+Hamza=keep", "لا مفتاح اسمه «Hamza»"},
        {"tanzil+hamza=keep+hamza=fold", "المفتاح hamza مذكور مرتين"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // Parsing alone must throw; the profile's defaults are not needed to find these
            // errors.
            parseVariantSpec(QString::fromUtf8(c.text));
            // Not fatal, unlike FAIL, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
            // The message must also quote the whole spec, trimmed, besides the part at fault.
            EXPECT_THAT(error.what(), HasSubstr(QString::fromUtf8(c.text).trimmed().toStdString()));
        }
    }
}

} // namespace
} // namespace velmora::test
