// Arabic folding: each switch on its own, and whole words as written in
// the two verse texts.

#include "platform/table/ArabicFolding.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

ArabicFolding only(bool ArabicFolding::*flag)
{
    ArabicFolding folding = ArabicFolding::none();
    folding.*flag = true;
    return folding;
}

TEST(ArabicFoldingTest, EachSwitchFoldsItsOwnLetters)
{
    const struct
    {
        const char *text;
        bool ArabicFolding::*flag;
        const char *folded;
    } cases[] = {
        {"بِسْمِ", &ArabicFolding::marks, "بسم"},
        {"ٱلرَّحْمَٰنِ", &ArabicFolding::marks, "ٱلرحمن"},     // superscript alef dropped, wasla kept
        {"قٓ ۚ", &ArabicFolding::marks, "ق "},             // maddah and the small jeem pause mark
        {"ٱلْحَمْدُ ۩ ۞", &ArabicFolding::marks, "ٱلحمد  "}, // sajda and rub el hizb signs
        {"مـحـمد", &ArabicFolding::marks, "محمد"},       // tatweel
        {"ٱلصَّلَوٰةَ", &ArabicFolding::marks, "ٱلصلوة"},
        {"أإآٱا", &ArabicFolding::alefForms, "ااااا"},
        {"رَحْمَةٌ", &ArabicFolding::tehMarbuta, "رَحْمَهٌ"},
        {"مُوسَىٰ", &ArabicFolding::alefMaksura, "مُوسَيٰ"},
        {"يُؤْمِنُونَ", &ArabicFolding::hamzaSeats, "يُوْمِنُونَ"},
        {"ٱلْمَلَٰٓئِكَةِ", &ArabicFolding::hamzaSeats, "ٱلْمَلَٰٓيِكَةِ"},
        {"ء", &ArabicFolding::hamzaSeats, "ء"}, // a standalone hamza has no seat
        {"Ab1", &ArabicFolding::marks, "Ab1"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(foldArabic(QString::fromUtf8(c.text), only(c.flag)), QString::fromUtf8(c.folded)) << c.text;
        // Only its own switch acts: with all off the text is unchanged.
        EXPECT_EQ(foldArabic(QString::fromUtf8(c.text), ArabicFolding::none()), QString::fromUtf8(c.text));
    }
}

TEST(ArabicFoldingTest, AllSwitchesTogetherMeetOnOneSpelling)
{
    const struct
    {
        const char *written;
        const char *plain;
    } cases[] = {
        {"ٱلرَّحْمَٰنِ", "الرحمن"}, {"الرَّحْمَـٰنِ", "الرحمن"}, {"إِنَّ", "ان"},       {"ٱلصَّلَوٰةَ", "الصلوه"},
        {"عَلَىٰ", "علي"},       {"سُئِلَ", "سيل"},        {"أُو۟لَٰٓئِكَ", "اوليك"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(foldArabic(QString::fromUtf8(c.written)), QString::fromUtf8(c.plain)) << c.written;
        EXPECT_EQ(foldArabic(QString::fromUtf8(c.plain)), QString::fromUtf8(c.plain)) << c.plain;
    }
}

} // namespace
} // namespace velmora::test
