#include "ClaimFixture.h"

#include "claims/Claim.h"
#include "platform/services/Error.h"

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

using test::verse;

CountedText smallText()
{
    return test::fixtureText(QStringLiteral("small"),
                             {verse(1, 1, "ق ن"), verse(1, 2, "قال قوم"), verse(2, 1, "الم"), verse(2, 2, "ذلك الكتاب"),
                              verse(50, 1, "ق والقرءان"), verse(68, 1, "ن والقلم")});
}

ClaimQuantity letters(QuantityKind kind, const char *list)
{
    ClaimQuantity q;
    q.kind = kind;
    q.letters = QString::fromUtf8(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return q;
}

ClaimQuantity word(QuantityKind kind, const char *form, bool fold)
{
    ClaimQuantity q;
    q.kind = kind;
    q.word = QString::fromUtf8(form);
    q.foldWord = fold;
    return q;
}

ClaimScope suras(std::vector<int> list)
{
    ClaimScope s;
    s.kind = ScopeKind::Suras;
    s.suras = std::move(list);
    return s;
}

ClaimScope initials(const char *groups)
{
    ClaimScope s;
    s.kind = ScopeKind::Initials;
    s.initials = QString::fromUtf8(groups).split(QLatin1Char(','));
    return s;
}

ClaimScope verses(int s1, int a1, int s2, int a2)
{
    ClaimScope s;
    s.kind = ScopeKind::Verses;
    s.verses = {{{s1, a1}, {s2, a2}}};
    return s;
}

TEST(Claim, QuantitiesOverScopesWorkedOutByHand)
{
    struct Case
    {
        const char *what;
        ClaimQuantity quantity;
        ClaimScope scope;
        qint64 expected;
    };
    const Case cases[] = {
        {"qaf in the whole text", letters(QuantityKind::Letters, "ق"), {}, 6},
        {"qaf and noon in sura 1", letters(QuantityKind::Letters, "ق ن"), suras({1}), 4},
        {"qaf in the suras opening with it (50; 42 absent here)", letters(QuantityKind::Letters, "ق"), initials("ق"),
         2},
        {"qaf in 1:2-2:2", letters(QuantityKind::Letters, "ق"), verses(1, 2, 2, 2), 2},
        {"a letter the text lacks", letters(QuantityKind::Letters, "ظ"), {}, 0},
        {"word exact", word(QuantityKind::Word, "قال", false), {}, 1},
        {"word with a mark, exact", word(QuantityKind::Word, "قَوم", false), {}, 0},
        {"word with a mark, folded", word(QuantityKind::Word, "قَوم", true), {}, 1},
        {"letters of sura 2", letters(QuantityKind::TotalLetters, ""), suras({2}), 12},
        {"letters of 50:1 (hamza not counted)", letters(QuantityKind::TotalLetters, ""), verses(50, 1, 50, 1), 8},
        {"words", letters(QuantityKind::TotalWords, ""), {}, 11},
        {"verses", letters(QuantityKind::TotalVerses, ""), {}, 6},
        {"verses of the suras opening with ن or الم", letters(QuantityKind::TotalVerses, ""), initials("ن,الم"), 3},
        {"verse numbers where qaf occurs", letters(QuantityKind::SumVerseNumbers, "ق"), {}, 1 + 2 + 1 + 1},
        {"sura numbers where qaf occurs", letters(QuantityKind::SumSuraNumbers, "ق"), {}, 1 + 50 + 68},
        {"sura numbers where a word occurs", word(QuantityKind::SumSuraNumbers, "والقلم", false), {}, 68},
        {"abjad of qaf and noon in sura 1", letters(QuantityKind::Abjad, "ق ن"), suras({1}), 3 * 100 + 50},
        {"abjad of every letter of sura 68", letters(QuantityKind::Abjad, ""), suras({68}),
         50 + 6 + 1 + 30 + 100 + 30 + 40},
    };
    const CountedText text = smallText();
    for (const Case &c : cases)
        EXPECT_EQ(evaluateClaim(text, c.quantity, c.scope), c.expected) << c.what;
}

TEST(Claim, InitialsSelectTheSurasThatOpenWithThem)
{
    const auto list = [](const char *groups) {
        return surasWithInitials(QString::fromUtf8(groups).split(QLatin1Char(',')));
    };
    EXPECT_EQ(list("ق"), (std::vector<int>{42, 50}));
    EXPECT_EQ(list("ص"), (std::vector<int>{7, 19, 38}));
    EXPECT_EQ(list("حم"), (std::vector<int>{40, 41, 42, 43, 44, 45, 46}));
    EXPECT_EQ(list("عسق"), (std::vector<int>{42}));
    EXPECT_EQ(list("الم"), (std::vector<int>{2, 3, 29, 30, 31, 32}));
    EXPECT_TRUE(list("كلم").empty());
    int opening = 0;
    for (int sura = 1; sura <= 114; ++sura)
        opening += suraInitials(sura).isEmpty() ? 0 : 1;
    EXPECT_EQ(opening, 29);
}

TEST(Claim, ScopesOutsideTheTextAreErrors)
{
    const CountedText text = smallText();
    const ClaimQuantity q = letters(QuantityKind::Letters, "ق");
    EXPECT_THROW(evaluateClaim(text, q, suras({115})), Error);
    EXPECT_THROW(evaluateClaim(text, q, suras({0})), Error);
    EXPECT_THROW(evaluateClaim(text, q, verses(1, 3, 2, 1)), Error);
    EXPECT_THROW(evaluateClaim(text, q, verses(2, 2, 1, 1)), Error);
    EXPECT_THROW(evaluateClaim(text, q, initials("كلم")), Error);
}

} // namespace
} // namespace velmora::claims
