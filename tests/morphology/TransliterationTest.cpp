/*
 * Checks the two-way conversion between ASCII transliteration and Arabic script, and the reading
 * of lemmas and roots that rests on it. One table of pairs is run in both directions, so a symbol
 * that is mapped wrongly one way shows up against the other. Later tests cover the refusal of
 * unknown symbols, the guess at which script an input is in, the forms a user may type, and the
 * number that can end a lemma. The tests share no state and can run in any order.
 */
#include "morphology/Transliteration.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

struct Written
{
    const char *transliterated;
    const char16_t *arabic;
};

// Each of the corpus's symbols at least once, in lemmas and roots it holds.
const Written kWritten[] = {
    {"yawom", u"\u064A\u064E\u0648\u0652\u0645"},                             // يَوْم
    {"ywm", u"\u064A\u0648\u0645"},                                           // the root ي و م
    {"{ll~ah", u"\u0671\u0644\u0644\u0651\u064E\u0647"},                      // ٱللَّه
    {"yawoma}i*", u"\u064A\u064E\u0648\u0652\u0645\u064E\u0626\u0650\u0630"}, // يَوْمَئِذ
    {"$ahor", u"\u0634\u064E\u0647\u0652\u0631"},                             // شَهْر
    {"'>&<}ApvHx*$SDTZEg_",
     u"\u0621\u0623\u0624\u0625\u0626\u0627\u0629\u062B\u062D\u062E\u0630\u0634\u0635\u0636"
     u"\u0637\u0638\u0639\u063A\u0640"},
    {"bjdrzsfqklmnhwYy",
     u"\u0628\u062C\u062F\u0631\u0632\u0633\u0641\u0642\u0643\u0644\u0645\u0646\u0647\u0648"
     u"\u0649\u064A"},
    {"FNKaui~o^#`{", u"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652\u0653\u0654\u0670\u0671"},
    {":@\"[;,.!-+%]", u"\u06DC\u06DF\u06E0\u06E2\u06E3\u06E5\u06E6\u06E8\u06EA\u06EB\u06EC\u06ED"},
};

TEST(Transliteration, WritesEachSymbolAsItsCodePointAndBack)
{
    for (const Written &w : kWritten) {
        const QString transliterated = QString::fromLatin1(w.transliterated);
        const QString arabic = QString::fromUtf16(w.arabic);
        // Names the row in the output of a failed check; without it the loop would not show which
        // pair broke.
        SCOPED_TRACE(w.transliterated);
        EXPECT_EQ(arabicFromTransliteration(transliterated).toStdU16String(), arabic.toStdU16String());
        EXPECT_EQ(transliterationFromArabic(arabic), transliterated);
        EXPECT_TRUE(isTransliteration(transliterated));
        // The two scripts must not overlap for the test of the input's script to work, so each
        // Arabic side has to be rejected.
        EXPECT_FALSE(isTransliteration(arabic));
    }
}

TEST(Transliteration, RefusesAnUnknownSymbolNamingItAndItsPlace)
{
    struct Case
    {
        const char16_t *text;
        bool fromArabic;
        // Fragments the message must contain, parted by '|', so that the check does not depend on
        // the wording between them.
        const char16_t *named;
    };
    // Places are counted from 1: in "yawXm" the X is the fourth character, index 3, and is
    // reported as "at 4".
    const Case cases[] = {
        {u"yawXm", false, u"'X'|at 4"},      {u"EaAd2", false, u"'2'|at 5"}, {u"\u064A\u0648q", true, u"'q'|at 3"},
        {u"\u064A \u0648", true, u"at 2"},   // a space is no symbol of a lemma or root
        {u"\uFEFB", true, u"'\uFEFB'|at 1"}, // a presentation form, not a letter
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        try {
            if (c.fromArabic)
                transliterationFromArabic(text);
            else
                arabicFromTransliteration(text);
            // Reached when the conversion returns normally, which is a failure here; without this
            // line a conversion that accepts everything would pass.
            ADD_FAILURE() << "no error";
        } catch (const TransliterationError &error) {
            for (const QString &part : QString::fromUtf16(c.named).split(u'|'))
                EXPECT_TRUE(error.message().contains(part)) << error.message().toStdString();
            // The message must also quote the whole input, not just the symbol it stopped at.
            EXPECT_TRUE(error.message().contains(text)) << error.message().toStdString();
        }
    }
}

TEST(Transliteration, TellsInputInTransliterationFromArabicInput)
{
    EXPECT_TRUE(isTransliteration(u"ywm"));
    EXPECT_TRUE(isTransliteration(u"yawom"));
    EXPECT_FALSE(isTransliteration(u"\u064A\u0648\u0645"));
    EXPECT_FALSE(isTransliteration(u"y w m")) << "spaces belong to no lemma";
    // The homonym number is no symbol, so "EaAd2" fails here although lemmaFromInput accepts it.
    EXPECT_FALSE(isTransliteration(u"EaAd2"));
    EXPECT_FALSE(isTransliteration(u""));
}

TEST(Transliteration, ReadsALemmaOrARootAsAUserTypesIt)
{
    struct Case
    {
        const char16_t *input;
        bool root;
        const char16_t *arabic;
    };
    // Either script gives Arabic. Outer spaces are dropped, a homonym number is dropped from a
    // lemma, and the letters of a root may stand apart: "y w m" and "ywm" read the same.
    const Case cases[] = {
        {u"yawom", false, u"\u064A\u064E\u0648\u0652\u0645"},
        {u" yawom ", false, u"\u064A\u064E\u0648\u0652\u0645"},
        {u"\u064A\u064E\u0648\u0652\u0645", false, u"\u064A\u064E\u0648\u0652\u0645"},
        {u"EaAd2", false, u"\u0639\u064E\u0627\u062F"},
        {u"ywm", true, u"\u064A\u0648\u0645"},
        {u"y w m", true, u"\u064A\u0648\u0645"},
        {u"\u064A \u0648 \u0645", true, u"\u064A\u0648\u0645"},
        {u"\u064A\u0648\u0645", true, u"\u064A\u0648\u0645"},
    };
    for (const Case &c : cases) {
        const QString input = QString::fromUtf16(c.input);
        SCOPED_TRACE(input.toStdString());
        const QString arabic = c.root ? rootFromInput(input) : lemmaFromInput(input);
        EXPECT_EQ(arabic.toStdU16String(), std::u16string(c.arabic));
    }
    // Dropping spaces and numbers must not hide a real error: an unknown letter still throws from
    // both readers.
    EXPECT_THROW(lemmaFromInput(u"yawXm"), TransliterationError);
    EXPECT_THROW(rootFromInput(u"y w X"), TransliterationError);
}

TEST(Transliteration, SplitsTheHomonymNumberOffALemma)
{
    const LemmaName plain = splitLemma(u"yawom");
    EXPECT_EQ(plain.letters, QStringLiteral("yawom"));
    EXPECT_EQ(plain.homonym, 0);
    // "EaAd2" divides into the letters "EaAd" and the number 2; a lemma without a number gives 0,
    // as above.
    const LemmaName second = splitLemma(u"EaAd2");
    EXPECT_EQ(second.letters, QStringLiteral("EaAd"));
    EXPECT_EQ(second.homonym, 2);
    EXPECT_EQ(splitLemma(u"").letters, QString());
}

} // namespace
} // namespace velmora::test
