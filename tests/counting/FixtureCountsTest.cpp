// A small text whose counts under every switch are worked out by hand.
//
//   1:1  بِسۡمِ ٱللَّهِ            ب س م | ٱ ل ل ه          7 letters, 2 words
//   2:1  الٓمٓ                    ا ل م (opening letters)  3 letters, 1 word
//   2:2  أإآ ؤئ<nbsp>ء ىة ٱٰ      one of each symbol outside the 28:
//        أ إ آ ؤ ئ ء ى ة ٱ ٰ; by default ا ا ا و ي - ي ه ا -
//                                                          8 letters, 4 words (ء alone is no word)
//   42:1 حمٓ                      ح م (opening)            2 letters, 1 word
//   42:2 عٓسٓقٓ                   ع س ق (opening, whole)   3 letters, 1 word
//   68:1 نٓ وَٱلۡقَلَمِ            ن | و ٱ ل ق ل م (ن opens) 7 letters, 2 words
//
// Defaults: 30 letters, 11 words, ا 7 (2:1, four in 2:2, the wasla of
// 1:1 and 68:1). Spelled: الم -> الف لام ميم (9 letters, 3 words), حم -> حا
// ميم (5, 2), عسق -> عين سين قاف (9, 3), ن -> نون (+2 letters).

#include "counting/LetterRules.h"
#include "counting/TextForms.h"
#include "counting/VerseCounts.h"

#include "platform/services/Error.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using namespace counting;

ProfileText fixtureText()
{
    ProfileText text;
    text.name = QStringLiteral("fixture");
    text.countedField = QStringLiteral("AIATANZIL");
    const std::pair<VerseKey, const char *> verses[] = {
        {{1, 1}, "بِسۡمِ ٱللَّهِ"}, {{2, 1}, "الٓمٓ"},  {{2, 2}, "أإآ ؤئ\u00A0ء ىة ٱٰ"},
        {{42, 1}, "حمٓ"},      {{42, 2}, "عٓسٓقٓ"}, {{68, 1}, "نٓ وَٱلۡقَلَمِ"},
    };
    for (const auto &[key, verse] : verses) {
        text.keys.push_back(key);
        text.verses.append(QString::fromUtf8(verse));
    }
    return text;
}

class FixtureCounts : public testing::Test
{
protected:
    FixtureCounts() { m_profiles.add(fixtureText(), std::make_shared<LetterRules>(bundledLetterRules())); }

    std::shared_ptr<const VariantCounts> counts(const char *variant)
    {
        return m_profiles.counts(QString::fromUtf8(variant));
    }

    static int symbol(const char *letter)
    {
        return bundledLetterRules().symbolOf(QString::fromUtf8(letter).toUcs4().first());
    }

    CountingProfiles m_profiles;
};

TEST_F(FixtureCounts, EverySwitchCountsAsWorkedOutByHand)
{
    struct Case
    {
        const char *variant;
        int sura; // 0: the whole text
        const char *letter;
        int count;   // of that letter
        int letters; // of the sura or the text
        int words;
    };
    const Case cases[] = {
        {"fixture", 0, "ا", 7, 30, 11},
        {"fixture", 2, "ي", 2, 11, 5},
        {"fixture+hamza=keep", 0, "ا", 4, 30, 11},
        {"fixture+hamza=keep", 0, "أ", 1, 30, 11},
        {"fixture+hamza=keep", 0, "ي", 1, 30, 11},
        {"fixture+hamza=keep", 0, "ئ", 1, 30, 11},
        {"fixture+hamza-alone=keep", 0, "ء", 1, 31, 12},
        {"fixture+hamza-alone=keep+words=ascii-space", 0, "ء", 1, 31, 11},
        {"fixture+words=ascii-space", 2, "و", 1, 11, 5},
        {"fixture+maksura=keep", 0, "ى", 1, 30, 11},
        {"fixture+maksura=keep", 0, "ي", 1, 30, 11},
        {"fixture+marbuta=ta", 0, "ت", 1, 30, 11},
        {"fixture+marbuta=ta", 0, "ه", 1, 30, 11},
        {"fixture+marbuta=keep", 0, "ة", 1, 30, 11},
        {"fixture+marbuta=keep", 0, "ه", 1, 30, 11},
        {"fixture", 0, "ه", 2, 30, 11},
        {"fixture+wasla=keep", 0, "ٱ", 3, 30, 11},
        {"fixture+wasla=keep", 0, "ا", 4, 30, 11},
        {"fixture+small-alef=alef", 0, "ا", 8, 31, 11},
        {"fixture+basmala=count", 0, "ب", 4, 51, 17},
        {"fixture+basmala=count", 2, "س", 1, 18, 7},
        {"fixture+basmala=count", 1, "س", 1, 7, 2}, // 1:1 is the basmala itself
        {"fixture+initials=spelled", 0, "ا", 10, 47, 16},
        {"fixture+initials=spelled", 42, "ي", 3, 14, 5},
        {"fixture+initials=spelled", 68, "ن", 2, 9, 2},
        {"fixture+initials=spelled", 42, "ق", 1, 14, 5},
        {"fixture+hamza=keep+wasla=keep+small-alef=alef+initials=spelled", 0, "ا", 5, 48, 16},
        // The word rule changes no letter, spelled or not.
        {"fixture+words=ascii-space+initials=spelled", 0, "ا", 10, 47, 16},
        {"fixture+words=ascii-space+initials=spelled", 68, "ن", 2, 9, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, sura %2, %3")
                         .arg(QString::fromUtf8(c.variant))
                         .arg(c.sura)
                         .arg(QString::fromUtf8(c.letter))
                         .toStdString());
        const auto v = counts(c.variant);
        if (c.sura == 0) {
            EXPECT_EQ(v->totalCount(symbol(c.letter)), c.count);
            EXPECT_EQ(v->totalLetters(), c.letters);
            EXPECT_EQ(v->totalWords(), c.words);
        } else {
            EXPECT_EQ(v->suraCount(c.sura, symbol(c.letter)), c.count);
            EXPECT_EQ(v->suraLetters(c.sura), c.letters);
            EXPECT_EQ(v->suraWords(c.sura), c.words);
        }
        // The verses add up to the sura and text sums.
        int letters = 0;
        int words = 0;
        int count = 0;
        const auto [first, last] = c.sura == 0 ? std::pair{0, v->rowCount()} : v->suraRows(c.sura);
        for (int row = first; row < last; ++row) {
            letters += v->letters(row);
            words += v->words(row);
            count += v->count(row, symbol(c.letter));
            EXPECT_EQ(v->words(row), v->wordsOf(row).size());
        }
        EXPECT_EQ(letters, c.letters);
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(count, c.count);
    }
}

TEST_F(FixtureCounts, WordsOfAVerseFollowTheVariant)
{
    struct Case
    {
        const char *variant;
        VerseKey verse;
        const char *words;
    };
    const Case cases[] = {
        {"fixture", {2, 2}, "ااا وي يه ا"},
        {"fixture+hamza=keep+hamza-alone=keep+maksura=keep+marbuta=keep+wasla=keep+small-alef=alef",
         {2, 2},
         "أإآ ؤئ ء ىة ٱا"},
        {"fixture+hamza-alone=keep+words=ascii-space", {2, 2}, "ااا ويء يه ا"},
        {"fixture+marbuta=ta", {2, 2}, "ااا وي يت ا"},
        {"fixture+initials=spelled", {2, 1}, "الف لام ميم"},
        {"fixture+initials=spelled", {42, 2}, "عين سين قاف"},
        {"fixture+initials=spelled", {68, 1}, "نون والقلم"},
        {"fixture+basmala=count", {68, 0}, "بسم الله"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.variant);
        const auto v = counts(c.variant);
        const int row = v->rowOf(c.verse.sura, c.verse.verse);
        ASSERT_GE(row, 0);
        EXPECT_EQ(v->key(row), c.verse);
        EXPECT_EQ(v->wordsOf(row).join(QLatin1Char(' ')), QString::fromUtf8(c.words));
    }
}

// The words under a rule other than the one the profile was loaded with
// are made from the loaded ones, reading again only the verses that rule
// changes: whichever word rule the profile loads with, every rule gives the
// same words and the same counts, verse by verse.
TEST_F(FixtureCounts, WordsAreTheSameWhicheverWordRuleTheProfileLoadsWith)
{
    ProfileText ascii = fixtureText();
    ascii.defaults.words = WordRule::AsciiSpace;
    CountingProfiles other;
    other.add(std::move(ascii), std::make_shared<LetterRules>(bundledLetterRules()));
    // Each word rule named, so that both profiles read the same variant.
    for (const char *rules : {"+words=any-space", "+words=ascii-space", "+words=any-space+initials=spelled",
                              "+words=ascii-space+initials=spelled", "+words=ascii-space+hamza-alone=keep"}) {
        const QString variant = QStringLiteral("fixture") + QString::fromUtf8(rules);
        SCOPED_TRACE(variant.toStdString());
        const auto a = m_profiles.counts(variant);
        const auto b = other.counts(variant);
        ASSERT_EQ(a->variant().values, b->variant().values);
        ASSERT_EQ(a->rowCount(), b->rowCount());
        for (int row = 0; row < a->rowCount(); ++row) {
            EXPECT_EQ(a->wordsOf(row), b->wordsOf(row)) << "row " << row;
            EXPECT_EQ(a->words(row), b->words(row)) << "row " << row;
            EXPECT_EQ(a->letters(row), b->letters(row)) << "row " << row;
        }
        EXPECT_EQ(a->totalWords(), b->totalWords());
    }
}

TEST_F(FixtureCounts, BasmalaRowsHeadEverySuraButTheFirst)
{
    const auto skip = counts("fixture");
    const auto count = counts("fixture+basmala=count");
    EXPECT_EQ(skip->rowCount(), 6);
    EXPECT_EQ(skip->rowOf(2, 0), -1);
    EXPECT_EQ(count->rowCount(), 9);
    EXPECT_EQ(count->rowOf(1, 0), -1);
    for (int sura : {2, 42, 68}) {
        const int row = count->rowOf(sura, 0);
        ASSERT_GE(row, 0);
        EXPECT_EQ(count->suraRows(sura).first, row);
        EXPECT_EQ(count->letters(row), 7);
        EXPECT_EQ(count->rowOf(sura, 1), row + 1);
    }
    EXPECT_EQ(count->suraRows(9), (std::pair{count->suraRows(42).first, count->suraRows(42).first}));
    EXPECT_EQ(count->rowOf(2, 3), -1);
}

TEST_F(FixtureCounts, ASymbolFoldedAwayIsNotCounted)
{
    const auto folded = counts("fixture");
    const auto kept = counts("fixture+hamza=keep");
    EXPECT_TRUE(folded->counts(symbol("ا")));
    EXPECT_FALSE(folded->counts(symbol("أ")));
    EXPECT_EQ(folded->totalCount(symbol("أ")), 0);
    EXPECT_TRUE(kept->counts(symbol("أ")));
    EXPECT_EQ(kept->variant().toString(), QStringLiteral("fixture+hamza=keep"));
    // The same variant is computed once.
    EXPECT_EQ(counts("fixture+hamza=keep").get(), kept.get());
}

TEST_F(FixtureCounts, UnknownProfileIsNamed)
{
    try {
        counts("imla+hamza=keep");
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("«imla»")), -1);
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("fixture")), -1);
    }
}

TEST(CountingText, ACharacterOutsideTheRulesStopsTheProfileNamingTheVerse)
{
    ProfileText text = fixtureText();
    text.verses[2] = QString::fromUtf8("بسم x");
    try {
        ProfileCounter counter(text, std::make_shared<LetterRules>(bundledLetterRules()));
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("fixture, 2:2: character U+0078 'x'")), -1)
            << error.what();
    }
}

TEST(CountingText, APastedTextIsCountedLikeAVerse)
{
    struct Case
    {
        const char *text;
        const char *variant; // switches only
        int letters;
        int words;
        int skipped;
    };
    const Case cases[] = {
        {"بِسۡمِ ٱللَّهِ", "", 7, 2, 0},
        {"Hello, بسم الله! 19", "", 7, 2, 9}, // H e l l o , ! 1 9
        {"جزاء ء", "", 3, 1, 0},
        {"جزاء ء", "+hamza-alone=keep", 5, 2, 0},
        {"يا\u00A0أيها", "+words=ascii-space", 6, 1, 0},
        {"يا\u00A0أيها", "", 6, 2, 0},
        {"يا\nأيها", "+words=ascii-space", 6, 2, 0}, // a line break always separates
        {"", "", 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const Variant variant = resolveVariant(parseVariantSpec(QStringLiteral("x") + QString::fromUtf8(c.variant)),
                                               {});
        const TextCounts counts = countText(QString::fromUtf8(c.text), bundledLetterRules(), variant.values);
        EXPECT_EQ(counts.letters, c.letters);
        EXPECT_EQ(counts.words, c.words);
        EXPECT_EQ(counts.skipped, c.skipped);
    }
}

TEST(ProfileCounts, AVerseNumberBeyondAThousandIsNotReadAsAnotherSurasOpening)
{
    // Packed as sura * 1000 + verse, 1:6001 would be 7:1, whose opening
    // letters المص would be looked for in it.
    ProfileText text;
    text.name = QStringLiteral("long");
    text.keys = {{1, 6001}, {7, 1}};
    text.verses = {QString::fromUtf8("بسم"), QString::fromUtf8("المص")};
    CountingProfiles profiles;
    profiles.add(text, std::make_shared<LetterRules>(bundledLetterRules()));
    const auto spelled = profiles.counts(QStringLiteral("long+initials=spelled"));
    EXPECT_EQ(spelled->letters(spelled->rowOf(1, 6001)), 3);
    EXPECT_EQ(spelled->wordsOf(spelled->rowOf(1, 6001)), QStringList{QString::fromUtf8("بسم")});
    EXPECT_EQ(spelled->wordsOf(spelled->rowOf(7, 1)).size(), 4); // الف لام ميم صاد
}

} // namespace
} // namespace velmora::test
