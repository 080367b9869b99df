/*
 * Checks how a counting variant is written as text and how its switches are tabulated. A text such
 * as "madina+marbuta=ta" is split by parseVariantSpec, completed by resolveVariant with the
 * profile's own switch values, and turned back by toString into one stable form. The later tests
 * walk the switch table itself: the number packed from a set of values, and the names, defaults
 * and descriptions that the help text is built on.
 */
#include "counting/Variant.h"
#include "counting/Switches.h"
#include "platform/services/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace velmora::test {
namespace {

using namespace counting;
using testing::HasSubstr;

// Plays the part of a profile's own values: only the word rule is chosen, the other switches keep
// their defaults.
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
        // A words part is written only where it differs from this rule, so "words=any-space"
        // survives for an ascii-space profile but is dropped under the plain defaults.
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
        // The text leaves out values equal to the profile's, so the second reading needs the same
        // defaults to give an equal variant.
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
    // In turn: parts are put into table order, values equal to the default are dropped, and blanks
    // around the name and the parts are ignored.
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
    // Not named in the text, so it comes from the defaults passed in.
    EXPECT_EQ(v.values.hamza, Hamza::Fold);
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
            parseVariantSpec(QString::fromUtf8(c.text));
            // Does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
            // The message must also quote the whole text given, without outer blanks. For the
            // empty text this holds of any message.
            EXPECT_THAT(error.what(), HasSubstr(QString::fromUtf8(c.text).trimmed().toStdString()));
        }
    }
}

TEST(SwitchTable, EveryCombinationOfValuesHasItsOwnCacheNumber)
{
    // Every combination of every switch's values, counted like an odometer.
    std::set<int> numbers;
    // The count reaches every combination only if it starts with each switch at value number 0. A
    // default with a higher number would have to be set back to 0 here first.
    SwitchValues values;
    int combinations = 0;
    for (;;) {
        ++combinations;
        const int n = packSwitchValues(values);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, switchCombinations());
        numbers.insert(n);
        int i = 0;
        // A switch at its last value goes back to 0 and carries to the next: with three values, 2
        // becomes 0 and the following switch moves up by one.
        while (i < kSwitchCount && values.value(i) + 1 >= switchValueNames(i).size()) {
            values.setValue(i, 0);
            ++i;
        }
        if (i == kSwitchCount)
            break;
        values.setValue(i, values.value(i) + 1);
    }
    EXPECT_EQ(combinations, switchCombinations());
    // The set drops duplicates, so an equal size means no two combinations share a number. With
    // the range checked above, the numbers fill 0 to switchCombinations() - 1 without a gap.
    EXPECT_EQ(numbers.size(), std::size_t(combinations));
}

TEST(SwitchTable, EachValueIsDescribedOnceForEveryReader)
{
    const QString help = switchesHelpText();
    for (int i = 0; i < kSwitchCount; ++i) {
        const QStringList values = switchValueNames(i);
        ASSERT_GE(values.size(), 2) << switchName(i).toStdString();
        EXPECT_GE(switchDefault(i), 0);
        EXPECT_LT(switchDefault(i), values.size());
        // The default is held both in the table and in a freshly built SwitchValues, and the two
        // must agree.
        EXPECT_EQ(SwitchValues().value(i), switchDefault(i)) << switchName(i).toStdString();
        EXPECT_THAT(help.toStdString(),
                    HasSubstr((switchName(i) + QLatin1Char('=') + values.join(QLatin1Char('|'))).toStdString()));
        QStringList descriptions;
        for (int v = 0; v < values.size(); ++v) {
            const QString pair = switchName(i) + QLatin1Char('=') + values[v];
            const QString description = switchValueDescription(i, v);
            EXPECT_FALSE(description.isEmpty()) << pair.toStdString();
            // Looking up by "name=value" text must give the same description as looking up by the
            // two indexes.
            EXPECT_EQ(switchValueDescription(pair), description);
            EXPECT_THAT(help.toStdString(), HasSubstr(description.toStdString()));
            EXPECT_FALSE(descriptions.contains(description)) << pair.toStdString();
            descriptions.append(description);
        }
        // One past the last value gives an empty text, not an error. The same goes below for an
        // unknown value, an unknown switch and a text without "=".
        EXPECT_TRUE(switchValueDescription(i, int(values.size())).isEmpty());
    }
    EXPECT_TRUE(switchValueDescription(QStringLiteral("hamza=round")).isEmpty());
    EXPECT_TRUE(switchValueDescription(QStringLiteral("colour=red")).isEmpty());
    EXPECT_TRUE(switchValueDescription(QStringLiteral("hamza")).isEmpty());
}

} // namespace
} // namespace velmora::test
