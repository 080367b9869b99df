/*
 * Tests the parser of the letter rules from both sides. The vendored rules are compared with
 * tables written out here, and then damaged rule texts must be refused with a message that tells
 * where the fault lies. The damaged texts are mostly made by withLetters, which puts a valid block
 * of letter lines in front of the faulty ones. A change to that block shifts the line numbers that
 * the messages are compared with.
 */
#include "BuildFixtures.h"
#include "counting/LetterRules.h"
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
    // The order in which letters are numbered. It differs from the order of the abjad values,
    // which is in the next string.
    const QString order = QString::fromUtf8("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    const QString eastern = QString::fromUtf8("ابجدهوزحطيكلمنسعفصقرشتثخذضظغ");
    // Runs parallel to the eastern string: the value at an index belongs to the letter at that
    // index. For example, yeh is last in the letter order but at index 9 in the eastern string, so
    // its value is 10.
    const int abjad[28] = {1,  2,  3,  4,  5,   6,   7,   8,   9,   10,  20,  30,  40,  50,
                           60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    const QString openers = QString::fromUtf8("المصركهيعطسحقن");
    // The loop indexes the string up to kLetters, so a wrong length has to stop the test here.
    ASSERT_EQ(order.size(), kLetters);
    for (int i = 0; i < kLetters; ++i) {
        const Letter &letter = rules.letters[i];
        EXPECT_EQ(letter.code, order[i].unicode()) << i;
        // Positions count from 1, which leaves 0 free to mean that a character is not one of the
        // letters, as for U+0629 below.
        EXPECT_EQ(rules.position(order[i].unicode()), i + 1);
        EXPECT_EQ(letter.abjad, abjad[eastern.indexOf(order[i])]) << i;
        EXPECT_EQ(letter.opensSura, openers.contains(order[i])) << i;
    }
    EXPECT_EQ(rules.position(U'\u0629'), 0);
    // Under the bundled profiles' rules: ة as ه, آ as ا, ء dropped, ٱ as ا.
    const std::vector<int> targets = rules.symbolTargets(counting::SwitchValues{});
    // The targets are indexed by symbol and hold symbols themselves, so both sides of the
    // comparisons go through symbolOf. A target of -1 means that the character is dropped.
    const auto target = [&](char32_t code) { return targets[std::size_t(rules.symbolOf(code))]; };
    EXPECT_EQ(target(U'\u0629'), rules.symbolOf(U'\u0647'));
    EXPECT_EQ(target(U'\u0622'), rules.symbolOf(U'\u0627'));
    EXPECT_EQ(target(U'\u0621'), -1);
    EXPECT_EQ(target(U'\u0671'), rules.symbolOf(U'\u0627'));
    EXPECT_EQ(rules.plain.value(U'\u06CC'), U'\u064A');
}

QString withLetters(const QString &extra)
{
    QString text;
    for (const Letter &letter : vendoredRules().letters)
        text += QStringLiteral("letter\t%1\t%2\t%3\n")
                    .arg(codePointName(letter.code))
                    .arg(letter.abjad)
                    .arg(int(letter.opensSura));
    return text + extra;
}

TEST(LetterRules, MalformedRulesNameTheFileAndLine)
{
    struct Case
    {
        QString text;
        const char *message;
    };
    // A character may have one rule only, whatever the kinds of the two rules, so fold, drop and
    // plain are paired in several ways. The last three texts do without withLetters because their
    // fault lies in the letter lines, and their line numbers therefore start at 1.
    const Case cases[] = {
        {withLetters(QStringLiteral("fold\tU+0629\tU+0647\n")), "rules.tsv, line 29: 'fold' takes 3 fields"},
        {withLetters(QStringLiteral("fold\t0629\tU+0647\tmarbuta=ha\n")), "line 29: '0629' is not a code point"},
        {withLetters(QStringLiteral("swap\tU+0629\tU+0647\n")), "line 29: unknown rule 'swap'"},
        {withLetters(QStringLiteral("letter\tU+0627\t1\t1\n")), "line 29: more than 28 letters"},
        {withLetters(QStringLiteral("fold\tU+0629\tU+0647\tmarbuta=ha\ndrop\tU+0629\thamza=fold\n")),
         "line 30: U+0629 has two rules"},
        {withLetters(QStringLiteral("fold\tU+0629\tU+0647\tmarbuta=ha\nfold\tU+0629\tU+062A\tmarbuta=ha\n")),
         "line 30: U+0629 has two rules"},
        {withLetters(QStringLiteral("plain\tU+0629\tU+0647\ndrop\tU+0629\thamza=fold\n")),
         "line 30: U+0629 has two rules"},
        {withLetters(QStringLiteral("fold\tU+0629\tU+0621\tmarbuta=ha\n")),
         "fold U+0629 -> U+0621 must turn a non-letter"},
        {withLetters(QStringLiteral("drop\tU+0628\thamza=fold\n")),
         "a rule for U+0628 would change one of the 28 letters"},
        {withLetters(QStringLiteral("drop\tU+0621\tteh=drop\n")),
         "line 29: 'teh=drop' is not switch=value with a known switch"},
        {withLetters(QStringLiteral("fold\tU+0629\tU+0647\tmarbuta=ya\n")),
         "line 29: the switch marbuta takes ha|ta|keep, not 'ya'"},
        {withLetters(QStringLiteral("spell\tU+0646\tU+0646 U+0629\n")),
         "line 29: the name of U+0646 holds U+0629, not one"},
        {withLetters(QStringLiteral("spell\tU+0629\tU+0646\n")), "line 29: U+0629 is not one of the 28 letters"},
        {withLetters(QStringLiteral("opening\t115\t1\t1\n")), "line 29: no verse 115:1"},
        {withLetters(QStringLiteral("opening\t2\t1\t1\n")), "the opening letter U+0627 has no spelled name"},
        {QStringLiteral("letter\tU+0627\t1\t1\nletter\tU+0627\t2\t0\n"), "line 2: letter U+0627 given twice"},
        {QStringLiteral("letter\tU+0627\t1\t1\n"), "rules.tsv: 1 letters, expected 28"},
        {QStringLiteral("letter\tU+0627\tone\t1\n"), "line 1: 'one' is not a number"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        try {
            parseLetterRules(c.text, QStringLiteral("rules.tsv"));
            // Records the failure and lets the loop go on, so one accepted text does not hide the
            // cases after it.
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST(LetterRules, MissingRulesFileIsNamed)
{
    try {
        // The path must not exist, because the test relies on the read failing and on the message
        // repeating the path.
        readLetterRules(QStringLiteral("/nonexistent/letter-rules.tsv"));
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_THAT(error.what(), HasSubstr("cannot read /nonexistent/letter-rules.tsv"));
    }
}

} // namespace
} // namespace velmora::test
