// The manual's chapters on the claim checker, the comparison and the paste
// window: in each language, reached by F1 from each of those windows, and
// the abjad values the claims count.

#include "about/HelpText.h"
#include "about/HelpWindow.h"
#include "about/ManualChapters.h"
#include "browser/Language.h"
#include "claims/ClaimWindow.h"
#include "claims/ComparisonWindow.h"
#include "counting/Switches.h"
#include "paste/PasteCountWindow.h"

#include <QApplication>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// A source with no variant: the windows are opened, never asked to count.
class NoVariants : public claims::VariantSource
{
public:
    claims::CountedTextPtr text(const QString &, bool) override { return {}; }
    QStringList alternatives(const QString &) override { return {}; }
    QList<claims::VariantChange> changes(const QString &, const QString &) override { return {}; }
    QStringList provenance(const QString &) override { return {}; }
};

class ManualChapters : public testing::Test
{
protected:
    void TearDown() override { applyLanguage(Language::Arabic); }
};

QString manualText(const QString &html)
{
    QTextBrowser browser;
    browser.setHtml(html);
    return browser.toPlainText();
}

// Each chapter is in the manual in each language, with the rules' sentences.
TEST_F(ManualChapters, AreInTheManualInEachLanguage)
{
    const struct
    {
        Language language;
        Qt::LayoutDirection direction;
        const char *claims;
        const char *chance;
        const char *comparison;
        const char *paste;
    } cases[] = {
        {Language::Arabic, Qt::RightToLeft, "فحص ادعاء — claim checker", "الصدفة مع اختيار القواعد بعد النظر",
         "مقارنة — comparison", "عد نص ملصوق — counting a pasted text"},
        {Language::English, Qt::LeftToRight, "Checking a claim", "Chance with the rules chosen afterwards",
         "Comparison", "Counting a pasted text"},
        {Language::French, Qt::LeftToRight, "Vérifier une affirmation", "Hasard avec les règles choisies après coup",
         "Comparaison", "Compter un texte collé"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(languageCode(c.language).toStdString());
        ASSERT_TRUE(applyLanguage(c.language));
        const QString html = helpHtml({}, c.direction);
        for (const char *chapter : {kClaimsChapter, kComparisonChapter, kPasteChapter, kAbjadChapter})
            EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\">").arg(QLatin1String(chapter)))) << chapter;
        const QString text = manualText(html);
        for (const char *part : {c.claims, c.chance, c.comparison, c.paste})
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
        // Every switch value is explained, in the language of the page.
        for (int s = 0; s < counting::kSwitchCount; ++s) {
            for (int v = 0; v < counting::switchValueNames(s).size(); ++v)
                EXPECT_TRUE(text.contains(counting::switchValueDescription(s, v))) << s << ' ' << v;
        }
        EXPECT_TRUE(text.contains(QStringLiteral("--word-family")));
        EXPECT_TRUE(text.contains(QStringLiteral("velmora-query find")));
        EXPECT_TRUE(text.contains(QStringLiteral("velmora-query claim --catalogue")));
    }
}

// The abjad table gives the 28 letters their eastern values and each kept
// character the value of the letter it stands for.
TEST_F(ManualChapters, TheAbjadTableGivesKeptLettersTheValueOfTheirLetter)
{
    const QString html = helpHtml({});
    const struct
    {
        const char *letter;
        int value;
    } values[] = {{"ا", 1}, {"ب", 2}, {"ي", 10}, {"ق", 100}, {"غ", 1000}, {"أ", 1},  {"إ", 1},
                  {"آ", 1}, {"ٱ", 1}, {"ء", 1},  {"ؤ", 6},   {"ئ", 10},   {"ى", 10}, {"ة", 5}};
    for (const auto &v : values)
        EXPECT_TRUE(html.contains(QStringLiteral("<b>%1</b><br>%2</td>").arg(QString::fromUtf8(v.letter)).arg(v.value)))
            << v.letter;
}

// F1 in each of the three windows opens the manual, in the window's
// direction, scrolled to the window's chapter.
TEST_F(ManualChapters, FOneInEachWindowOpensTheManualAtItsChapter)
{
    const auto source = std::make_shared<NoVariants>();
    claims::ClaimWindow claim(source, {});
    claims::ComparisonWindow comparison(source, {}, [](int, int) {});
    PasteCountWindow paste(TableAbout{});
    for (QWidget *window : std::initializer_list<QWidget *>{&claim, &comparison, &paste}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        auto *shortcut = window->findChild<QShortcut *>(QStringLiteral("ManualShortcut"));
        ASSERT_NE(shortcut, nullptr);
        EXPECT_EQ(shortcut->key(), QKeySequence(QKeySequence::HelpContents));
        QString title;
        int scrolled = -1;
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
        QTimer::singleShot(50, [&] {
            auto *manual = qobject_cast<TFormHelp *>(QApplication::activeModalWidget());
            ASSERT_NE(manual, nullptr);
            title = manual->windowTitle();
            direction = manual->layoutDirection();
            scrolled = manual->TextHelp->verticalScrollBar()->value();
            manual->close();
        });
        emit shortcut->activated();
        EXPECT_EQ(title, QStringLiteral("إعانة البرنامج"));
        EXPECT_EQ(direction, window->layoutDirection());
        // The chapters come after the views: the manual is scrolled down to them.
        EXPECT_GT(scrolled, 0);
    }
}

} // namespace
} // namespace velmora::test
