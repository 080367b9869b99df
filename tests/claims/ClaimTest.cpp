/*
 * Exercises claims about a text, from typed input to evaluated number. Small builders assemble a
 * quantity (what to count) and a scope (which verses), and evaluateClaim() applies both to one of
 * two texts: a six-verse one whose totals can be checked by hand, or a profile whose letters and
 * words change with the variant named. Other tests cover refusals: scopes that don't fit the text,
 * and letters the variant doesn't keep apart. The parsing tests need no text; they fix how typed
 * letters, words, suras and verse ranges are read and which input is turned down.
 */
#include "ClaimFixture.h"

#include "claims/Claim.h"
#include "claims/ClaimParsing.h"
#include "claims/ProfileVariants.h"
#include "counting/LetterRules.h"
#include "counting/VerseCounts.h"
#include "platform/services/Error.h"

#include <gtest/gtest.h>

namespace velmora::claims {
namespace {

using test::verse;

// The expected numbers in several tests are tallied from these six verses, so changing one means
// recounting them. Qaf, for instance, occurs once in 1:1, twice in 1:2, twice in 50:1 and once in
// 68:1, which makes 6.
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
    // Skipping empty parts turns "" into an empty list; otherwise the split would give one empty
    // letter. The abjad cases rely on this, as an empty list there means every letter.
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

// Both ends belong to the range, so a single verse is written with the same start and end, and a
// range may run across suras.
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
    // An empty scope takes in the whole text. The two sums of numbers add a verse or a sura once,
    // however often the letter occurs in it: 1:2 has two qafs but adds its 2 once, and sura 1 adds
    // 1 although both its verses have a qaf. The abjad sums do weigh each occurrence, so three
    // qafs and one noon give 3 * 100 + 50 = 350.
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
    // A single letter is also found inside a longer group, so ق selects 42, where it is part of
    // عسق, as well as 50. Several letters have to match a whole group: الم below doesn't select 7,
    // which opens with المص. Sura 42 has two groups and answers to both حم and عسق.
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
    // A scope that can't be met has to throw, because a count of 0 would look like a genuine
    // answer. Covered are sura numbers on either side of 1 to 114, a verse past its sura's end, a
    // range that runs backwards and a group that opens no sura. A sura that opens with the group
    // but isn't in the text, like 42 above, is no error and just adds nothing.
    const CountedText text = smallText();
    const ClaimQuantity q = letters(QuantityKind::Letters, "ق");
    EXPECT_THROW(evaluateClaim(text, q, suras({115})), Error);
    EXPECT_THROW(evaluateClaim(text, q, suras({0})), Error);
    EXPECT_THROW(evaluateClaim(text, q, verses(1, 3, 2, 1)), Error);
    EXPECT_THROW(evaluateClaim(text, q, verses(2, 2, 1, 1)), Error);
    EXPECT_THROW(evaluateClaim(text, q, initials("كلم")), Error);
}

// A profile of the counting library, so that the letters and words follow
// each variant's rules:
//   1:1  the basmala
//   2:1  الم (opening letters)
//   2:2  والله لله بالله فلله أفبالله اللهم   (five forms of the family of الله, and one that is not)
//   2:3  للناس الناس الصلوة إلى             (ى once, ة once, the small alef of الصلوٰة)
//   2:4  أإآ ؤئ ء                           (one of each hamza form)
CountedText profileText(const char *variant)
{
    counting::ProfileText text;
    text.name = QStringLiteral("p");
    text.countedField = QStringLiteral("AIATANZIL");
    const std::pair<counting::VerseKey, const char *> verses[] = {
        {{1, 1}, "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ"}, {{2, 1}, "الٓمٓ"},      {{2, 2}, "وَٱللَّهُ لِلَّهِ بِٱللَّهِ فَلِلَّهِ أَفَبِٱللَّهِ ٱللَّهُمَّ"},
        {{2, 3}, "لِلنَّاسِ ٱلنَّاسُ ٱلصَّلَوٰةَ إِلَىٰ"}, {{2, 4}, "أإآ ؤئ ء"},
    };
    for (const auto &[key, verse] : verses) {
        text.keys.push_back(key);
        text.verses.append(QString::fromUtf8(verse));
    }
    // The profiles outlive the call, so the text is added under "p" on the first call only, and
    // later calls just ask for another variant of it. An edit to the verses must therefore be the
    // same for all callers; a text that differed between calls would be ignored after the first.
    static counting::CountingProfiles profiles;
    if (!profiles.find(QStringLiteral("p")))
        profiles.add(text, std::make_shared<counting::LetterRules>(counting::bundledLetterRules()));
    return countedText(profiles.counts(QString::fromUtf8(variant)), true);
}

// The match decides how the text is laid out: forms separated by commas, one base word for a
// family, or words separated by spaces for a phrase.
ClaimQuantity words(WordMatch match, const char *text)
{
    ClaimQuantity q;
    q.kind = QuantityKind::Word;
    q.match = match;
    q.word = QString::fromUtf8(text);
    return q;
}

TEST(Claim, WordListsFamiliesAndPhrasesFollowTheVariantsWriting)
{
    struct Case
    {
        const char *what;
        const char *variant;
        ClaimQuantity quantity;
        qint64 expected;
    };
    // The family count of 6 is one الله in 1:1 plus the five forms in 2:2. With ٱ kept, the forms
    // written with it no longer equal the typed plain alef, which leaves لله and فلله. The phrase
    // الله بالله gives 0 because in 2:2 the word before بالله is لله. Counting the unnumbered
    // basmala adds the one before sura 2, so the phrase goes from 1 to 2.
    const Case cases[] = {
        {"a list sums its forms", "p", words(WordMatch::Forms, "الله,والله,لله"), 1 + 1 + 1},
        {"a form the list names twice counts once", "p", words(WordMatch::Forms, "الله,الله"), 1},
        {"the family of الله: every attached particle, not اللهم", "p", words(WordMatch::Family, "الله"), 6},
        {"the family of الناس: ل takes the article's alef", "p", words(WordMatch::Family, "الناس"), 2},
        {"the family as written with a hamza, under hamza=keep", "p+hamza=keep", words(WordMatch::Family, "الله"), 6},
        {"ٱ kept: only لله and فلله, which have no ٱ, are written as typed", "p+wasla=keep",
         words(WordMatch::Family, "الله"), 2},
        {"the basmala as a phrase", "p", words(WordMatch::Phrase, "بسم الله الرحمن الرحيم"), 1},
        {"the basmala as a phrase, the unnumbered one counted", "p+basmala=count",
         words(WordMatch::Phrase, "بسم الله الرحمن الرحيم"), 2},
        {"a phrase whose words are not consecutive", "p", words(WordMatch::Phrase, "الله بالله"), 0},
        {"the suras", "p", letters(QuantityKind::TotalSuras, ""), 2},
        {"no unnumbered basmala by default", "p", letters(QuantityKind::TotalBasmalas, ""), 0},
        {"the unnumbered basmala of sura 2", "p+basmala=count", letters(QuantityKind::TotalBasmalas, ""), 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(evaluateClaim(profileText(c.variant), c.quantity, {}), c.expected) << c.what;
}

TEST(Claim, AFamilyListsEachFormWithItsCount)
{
    const CountedText text = profileText("p");
    // wordFamily() takes the positions of the verses to search, so listing every index from 0
    // covers the whole text.
    std::vector<std::size_t> all(text.verseCount());
    for (std::size_t v = 0; v < all.size(); ++v)
        all[v] = v;
    QStringList listed;
    qint64 sum = 0;
    for (const FormCount &form : wordFamily(text, QString::fromUtf8("الله"), all)) {
        listed.append(form.form + QLatin1Char('=') + QString::number(form.count));
        sum += form.count;
    }
    // Both lists are sorted before they are compared, so the test doesn't depend on the order in
    // which the forms are returned.
    listed.sort();
    QStringList expected = QString::fromUtf8("الله=1 والله=1 لله=1 فلله=1 أفبالله=1 بالله=1").split(QLatin1Char(' '));
    expected.sort();
    EXPECT_EQ(listed, expected);
    // The listed forms and the evaluated claim have to agree, or the breakdown would not add up to
    // the number it explains.
    EXPECT_EQ(sum, evaluateClaim(text, words(WordMatch::Family, "الله"), {}));
    // Prefixing ل drops the article's alef, which would leave three lams in a word that already
    // starts with one after the article. The writing keeps two, so الليل gives لليل and not للليل.
    const QStringList forms = wordFamilyForms(QString::fromUtf8("الليل"));
    EXPECT_TRUE(forms.contains(QString::fromUtf8("لليل")));
    EXPECT_FALSE(forms.contains(QString::fromUtf8("للليل")));
    // The family also holds forms that the text lacks, such as this one, and forms with several
    // particles stacked, such as أ, ف and ب in the next.
    EXPECT_TRUE(wordFamilyForms(QString::fromUtf8("الله")).contains(QString::fromUtf8("تالله")));
    EXPECT_TRUE(wordFamilyForms(QString::fromUtf8("الله")).contains(QString::fromUtf8("أفبالله")));
    // A word without the article takes ل as it is.
    EXPECT_TRUE(wordFamilyForms(QString::fromUtf8("رب")).contains(QString::fromUtf8("لرب")));
}

TEST(Claim, ALetterTheVariantFoldsOrDropsIsRefusedNamingTheSwitchThatKeepsIt)
{
    struct Case
    {
        const char *variant;
        const char *letter;
        const char *named; // in the message; empty: counted
    };
    // Under marbuta=ta the letter ة is still folded, only into another letter, so it is refused
    // just as in the default variant and the message again points to marbuta=keep.
    const Case cases[] = {
        {"p", "أ", "hamza=keep"},
        {"p", "ى", "maksura=keep"},
        {"p", "ة", "marbuta=keep"},
        {"p", "ء", "hamza-alone=keep"},
        {"p", "ٱ", "wasla=keep"},
        {"p+hamza=keep", "أ", ""},
        {"p+maksura=keep", "ى", ""},
        {"p+marbuta=ta", "ة", "marbuta=keep"},
        {"p", "ق", ""},
    };
    for (const Case &c : cases) {
        const CountedText text = profileText(c.variant);
        ClaimQuantity q = letters(QuantityKind::Letters, c.letter);
        SCOPED_TRACE(std::string(c.variant) + " " + c.letter);
        if (!*c.named) {
            EXPECT_NO_THROW(checkLettersCounted(text, q));
            continue;
        }
        try {
            checkLettersCounted(text, q);
            // Reached only when the call returns without throwing; without it, a letter that is
            // wrongly accepted would pass unnoticed.
            ADD_FAILURE() << "not refused";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.named))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.letter)));
        }
    }
    // Once kept, the letter is really counted: its one occurrence is at the end of إلى in 2:3.
    EXPECT_EQ(evaluateClaim(profileText("p+maksura=keep"), letters(QuantityKind::Letters, "ى"), {}), 1);
}

TEST(Claim, AKeptLetterIsWorthTheLetterItStandsFor)
{
    // Keeping a letter apart moves its count out of its letter's column,
    // not its value out of the sum; ء, dropped by default, adds alef's 1.
    const ClaimQuantity abjad = letters(QuantityKind::Abjad, "");
    // The sum under the default rules is the yardstick, so the checks below state only the
    // difference a switch makes. The single ة of the text is worth 5 as a heh by default and 400
    // as a teh, hence base - 5 + 400. In the last check ؤ counts as waw, 6, and ئ as yeh, 10.
    const qint64 base = evaluateClaim(profileText("p"), abjad, {});
    for (const char *variant : {"p+hamza=keep", "p+maksura=keep", "p+marbuta=keep", "p+wasla=keep",
                                "p+hamza=keep+maksura=keep+marbuta=keep+wasla=keep"})
        EXPECT_EQ(evaluateClaim(profileText(variant), abjad, {}), base) << variant;
    EXPECT_EQ(evaluateClaim(profileText("p+hamza-alone=keep"), abjad, {}), base + 1);
    EXPECT_EQ(evaluateClaim(profileText("p+marbuta=ta"), abjad, {}), base - 5 + 400);
    EXPECT_EQ(evaluateClaim(profileText("p+hamza=keep"), letters(QuantityKind::Abjad, "ؤ ئ"), {}), 6 + 10);
}

TEST(Claim, VerseListsAndExceptionsAreCheckedAgainstTheSura)
{
    const CountedText text = smallText();
    const ClaimQuantity q = letters(QuantityKind::Letters, "ق");
    ClaimScope two = verses(1, 1, 1, 1);
    two.verses.push_back({{50, 1}, {68, 1}});
    EXPECT_EQ(evaluateClaim(text, q, two), 1 + 2 + 1); // 1:1, then 50:1 and 68:1
    ClaimScope except;
    except.except = {{{1, 1}, {1, 2}}, {{68, 1}, {68, 1}}};
    // Without a scope of its own the claim starts from all 6 qafs; sura 1 takes away 3 and 68:1
    // takes away 1, leaving the 2 in 50:1.
    EXPECT_EQ(evaluateClaim(text, q, except), 6 - 3 - 1);
    // A verse past the sura's end names how many verses it has; a number
    // that a packed key would read as another verse is no verse.
    struct Bad
    {
        ClaimScope scope;
        const char *verse;
        const char *verses; // of its sura, named in the message
    };
    // In the third row only the end of the range is wrong, so both ends have to be checked, and
    // the message has to name the faulty one.
    const Bad bad[] = {{verses(1, 3, 1, 3), "1:3", "2"},
                       {verses(1, 6001, 1, 6001), "1:6001", "2"},
                       {verses(1, 1, 2, 1001), "2:1001", "2"}};
    for (const Bad &b : bad) {
        try {
            evaluateClaim(text, q, b.scope);
            ADD_FAILURE() << b.verse;
        } catch (const Error &error) {
            const QString &message = error.message();
            EXPECT_TRUE(message.contains(QString::fromUtf8(b.verse))) << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(b.verses))) << message.toStdString();
        }
    }
    // Sura 2 has two verses here. Leaving out a verse that doesn't exist would change no count,
    // yet it is refused like a bad range in the scope itself.
    ClaimScope badExcept;
    badExcept.except = {{{2, 5}, {2, 5}}};
    EXPECT_THROW(evaluateClaim(text, q, badExcept), Error);
}

TEST(ClaimParsing, LettersAreReadAsTheTextWritesThem)
{
    struct Case
    {
        const char *typed;
        const char *letters; // empty: a fault
        const char *reading; // a reading told, or a character the fault names
    };
    // Splitting الم into its letters is not told as a reading, since each letter stays as typed. A
    // reading is expected where a character is replaced: a Persian letter, a presentation form, or
    // the ligature ﻻ, which becomes two letters.
    const Case cases[] = {
        {"ق", "ق", ""},      {"ا,ل,م", "ا ل م", ""}, {"الم", "ا ل م", ""}, {"ی", "ي", "ی"},     {"ک", "ك", "ک"},
        {"ﻕ", "ق", "ﻕ"},     {"ﻻ", "ل ا", "ﻻ"},      {"أ", "أ", ""}, // counted under a variant that keeps it
        {"x", "", "U+0078"}, {"ـ", "", "U+0640"},    {"٥", "", "U+0665"},  {"5", "", "U+0035"}, {",", "", ""},
    };
    for (const Case &c : cases) {
        const TypedReading read = readLetterList(QString::fromUtf8(c.typed));
        SCOPED_TRACE(c.typed);
        if (!*c.letters) {
            EXPECT_FALSE(read.ok());
            EXPECT_TRUE(read.fault.contains(QString::fromUtf8(c.reading))) << read.fault.toStdString();
            continue;
        }
        ASSERT_TRUE(read.ok()) << read.fault.toStdString();
        EXPECT_EQ(read.items, QString::fromUtf8(c.letters).split(QLatin1Char(' ')));
        EXPECT_EQ(read.readings.empty(), !*c.reading);
        if (*c.reading) {
            // Stops the test if there isn't exactly one reading, because front() on an empty list
            // is undefined.
            ASSERT_EQ(read.readings.size(), 1u);
            EXPECT_EQ(read.readings.front().typed, QString::fromUtf8(c.reading));
            // The items are separate letters while a reading holds them joined, so the spaces are
            // removed first: for ﻻ, "ل ا" becomes "لا".
            EXPECT_EQ(read.readings.front().read, QString::fromUtf8(c.letters).remove(QLatin1Char(' ')));
        }
    }
}

TEST(ClaimParsing, WordsListsAndPhrases)
{
    // The Arabic and the Latin comma both separate forms, and the space after one doesn't become
    // part of the next word.
    const TypedReading list = readWordText(QString::fromUtf8("الله، والله,بالله"), WordMatch::Forms);
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(list.items, QString::fromUtf8("الله والله بالله").split(QLatin1Char(' ')));
    const TypedReading marked = readWordText(QString::fromUtf8("اللَّهِ"), WordMatch::Forms);
    ASSERT_TRUE(marked.ok());
    EXPECT_EQ(marked.items, QStringList{QString::fromUtf8("الله")});
    // The marks left out are told, the word as typed and as read.
    EXPECT_EQ(marked.readings, (std::vector<Reading>{{QString::fromUtf8("اللَّهِ"), QString::fromUtf8("الله")}}));
    // A replaced letter is told on its own, ک to ك, whereas marks left out above are told with the
    // whole word.
    const TypedReading persian = readWordText(QString::fromUtf8("ذلک"), WordMatch::Forms);
    EXPECT_EQ(persian.items, QStringList{QString::fromUtf8("ذلك")});
    EXPECT_EQ(persian.readings, (std::vector<Reading>{{QString::fromUtf8("ک"), QString::fromUtf8("ك")}}));
    EXPECT_EQ(readingWords(persian.readings.front()), QString::fromUtf8("ک read as ك"));
    // Spaces around the phrase and doubled ones inside it yield no empty words.
    const TypedReading phrase = readWordText(QString::fromUtf8(" بسم  الله "), WordMatch::Phrase);
    EXPECT_EQ(phrase.items, QString::fromUtf8("بسم الله").split(QLatin1Char(' ')));
    // A family is built from one base word, so two words are refused here although the same text
    // is a valid phrase. A tatweel inside a word and Latin letters are refused too, rather than
    // dropped.
    EXPECT_FALSE(readWordText(QString::fromUtf8("بسم الله"), WordMatch::Family).ok());
    EXPECT_FALSE(readWordText(QString::fromUtf8("اللـه"), WordMatch::Forms).ok());
    EXPECT_FALSE(readWordText(QStringLiteral("God"), WordMatch::Forms).ok());
}

TEST(ClaimParsing, SuraAndVerseLists)
{
    EXPECT_EQ(parseSuraList(QString::fromUtf8("٤٢،٥٠")), (std::vector<int>{42, 50}));
    // The result is in ascending order whatever order was typed, with ranges expanded: 3-5 gives
    // 3, 4 and 5, and the 1 typed last comes first.
    EXPECT_EQ(parseSuraList(QStringLiteral("3-5,1")), (std::vector<int>{1, 3, 4, 5}));
    // One bad number refuses the whole list; the valid 5 is not returned by itself.
    EXPECT_FALSE(parseSuraList(QStringLiteral("0,5")));
    EXPECT_FALSE(parseSuraList(QStringLiteral("115")));
    struct Case
    {
        const char *text;
        std::vector<VerseRange> expected; // empty: refused
    };
    // An end without a sura takes the sura of the start, so 9:128-129 ends at 9:129, while a full
    // end such as 9:127 may lie in another sura. A sura without a verse, or a dash with nothing
    // after it, is refused.
    const Case cases[] = {
        {"2:5", {{{2, 5}, {2, 5}}}},
        {"9:128-129", {{{9, 128}, {9, 129}}}},
        {"1:1-9:127,10:1-114:6", {{{1, 1}, {9, 127}}, {{10, 1}, {114, 6}}}},
        {"١:٦٠٠١", {{{1, 6001}, {1, 6001}}}}, // read; the text says whether it is a verse
        {"2:x", {}},
        {"2", {}},
        {"2:1-", {}},
        {"", {}},
    };
    for (const Case &c : cases) {
        const auto ranges = parseVerseList(QString::fromUtf8(c.text));
        if (c.expected.empty()) {
            EXPECT_FALSE(ranges) << c.text;
        } else {
            // If a valid list were refused, value_or() supplies an empty one, so the comparison
            // fails with the text shown instead of reading an optional that holds nothing.
            EXPECT_EQ(ranges.value_or(std::vector<VerseRange>{}), c.expected) << c.text;
        }
    }
}

} // namespace
} // namespace velmora::claims
