#include "claims/WordAlignment.h"

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

// The changed words of one side as a string of 0 and 1.
std::string marks(const std::vector<bool> &changed)
{
    std::string s;
    for (bool c : changed)
        s += c ? '1' : '0';
    return s;
}

TEST(WordAlignment, MarksTheWordsOutsideTheCommonSubsequence)
{
    struct Case
    {
        const char *a;
        const char *b;
        const char *changedA;
        const char *changedB;
    };
    const Case cases[] = {
        {"قل هو الله احد", "قل هو الله احد", "0000", "0000"},
        {"قل هو الله احد", "قل هو الله الصمد", "0001", "0001"},
        {"بسم الله الرحمن الرحيم الم", "الم", "11110", "0"},       // a basmala counted on one side only
        {"ذلك الكتاب لا ريب", "ذلك الكتب لا ريب", "0100", "0100"}, // a missing alef is a change
        {"ذلك الكتٰب لا ريب", "ذلك الكتب لا ريب", "0000", "0000"},  // a mark is not
        {"يايها الناس", "يأيها الناس", "00", "00"},                // hamza seat folded
        {"الصلوة", "الصلاة", "1", "1"},                            // a spelling folding does not reach
        {"", "ن والقلم", "", "11"},
        {"أ ب ج د", "ب د", "1010", "00"},
    };
    for (const Case &c : cases) {
        const WordAlignment alignment = alignWords(verseWords(QString::fromUtf8(c.a)),
                                                   verseWords(QString::fromUtf8(c.b)));
        EXPECT_EQ(marks(alignment.changedA), c.changedA) << c.a << " | " << c.b;
        EXPECT_EQ(marks(alignment.changedB), c.changedB) << c.a << " | " << c.b;
    }
}

TEST(WordAlignment, SplitsAtEveryWhiteSpace)
{
    EXPECT_EQ(verseWords(QString::fromUtf8("  بسم\u00a0الله\tالرحمن  ")).size(), 3);
    EXPECT_TRUE(verseWords(QString()).isEmpty());
}

} // namespace
} // namespace velmora::claims
