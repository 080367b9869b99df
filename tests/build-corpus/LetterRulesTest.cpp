#include "BuildFixtures.h"
#include "LetterRules.h"
#include "platform/services/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace corpusbuild;
using testing::HasSubstr;

TEST(LetterRules, VendoredRulesHoldTheLetterOrderAbjadAndOpeners)
{
    const LetterRules &rules = vendoredRules();
    const QString order = QString::fromUtf8("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    const QString eastern = QString::fromUtf8("ابجدهوزحطيكلمنسعفصقرشتثخذضظغ");
    const int abjad[28] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50,
                           60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    const QString openers = QString::fromUtf8("المصركهيعطسحقن");
    ASSERT_EQ(order.size(), kLetters);
    for (int i = 0; i < kLetters; ++i) {
        const Letter &letter = rules.letters[i];
        EXPECT_EQ(letter.code, order[i].unicode()) << i;
        EXPECT_EQ(rules.position(order[i].unicode()), i + 1);
        EXPECT_EQ(letter.abjad, abjad[eastern.indexOf(order[i])]) << i;
        EXPECT_EQ(letter.opensSura, openers.contains(order[i])) << i;
    }
    EXPECT_EQ(rules.position(U'\u0629'), 0);
    EXPECT_EQ(rules.fold.value(U'\u0629'), U'\u0647');
    EXPECT_EQ(rules.fold.value(U'\u0622'), U'\u0627');
    EXPECT_TRUE(rules.drop.contains(U'\u0621'));
    EXPECT_EQ(rules.plain.value(U'\u0671'), U'\u0627');
}

QString withLetters(const QString &extra)
{
    QString text;
    for (const Letter &letter : vendoredRules().letters)
        text += QStringLiteral("letter\t%1\t%2\t%3\n").arg(codePointName(letter.code)).arg(letter.abjad).arg(int(letter.opensSura));
    return text + extra;
}

TEST(LetterRules, MalformedRulesNameTheFileAndLine)
{
    struct Case
    {
        QString text;
        const char *message;
    };
    const Case cases[] = {
        {withLetters(QStringLiteral("fold\tU+0629\n")), "rules.tsv, line 29: 'fold' takes 2 fields"},
        {withLetters(QStringLiteral("fold\t0629\tU+0647\n")), "line 29: '0629' is not a code point"},
        {withLetters(QStringLiteral("swap\tU+0629\tU+0647\n")), "line 29: unknown rule 'swap'"},
        {withLetters(QStringLiteral("letter\tU+0627\t1\t1\n")), "line 29: more than 28 letters"},
        {withLetters(QStringLiteral("fold\tU+0629\tU+0647\ndrop\tU+0629\n")), "line 30: U+0629 has two rules"},
        {withLetters(QStringLiteral("fold\tU+0629\tU+0621\n")), "fold U+0629 -> U+0621 must turn a non-letter"},
        {withLetters(QStringLiteral("drop\tU+0628\n")), "drop U+0628 would remove one of the 28 letters"},
        {QStringLiteral("letter\tU+0627\t1\t1\nletter\tU+0627\t2\t0\n"), "line 2: letter U+0627 given twice"},
        {QStringLiteral("letter\tU+0627\t1\t1\n"), "rules.tsv: 1 letters, expected 28"},
        {QStringLiteral("letter\tU+0627\tone\t1\n"), "line 1: 'one' is not a number"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        try {
            parseLetterRules(c.text, QStringLiteral("rules.tsv"));
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST(LetterRules, MissingRulesFileIsNamed)
{
    try {
        readLetterRules(QStringLiteral("/nonexistent/letter-rules.tsv"));
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_THAT(error.what(), HasSubstr("cannot read /nonexistent/letter-rules.tsv"));
    }
}

} // namespace
} // namespace velmora::test
