/*
 * Checks the texts a reader meets in the About and manual pages, in their windows and in the
 * corpus layer, in Arabic, English and French. Helpers build fixed page content, so the Arabic
 * output can be compared in full with stored pages, while translated output is reduced to plain
 * text and searched for leftover Arabic words. The interface language is shared by the whole
 * process, so each test applies the one it needs before it builds a page or window, and the
 * fixture puts Arabic back afterwards. One table of expected captions drives the loops over the
 * languages.
 */
#include "about/AboutText.h"
#include "about/AboutWindow.h"
#include "about/HelpText.h"
#include "about/HelpWindow.h"
#include "browser/Language.h"
#include "browser/MainWindow.h"
#include "common/CorpusFixture.h"
#include "corpus/CorpusStore.h"
#include "corpus/FieldDescriptions.h"
#include "corpus/Schemas.h"
#include "platform/services/Error.h"
#include "platform/services/ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Content with every section of the page filled by fixed values, so the same HTML comes out on
// each run.
AboutContent fullContent()
{
    AboutContent content;
    content.programVersion = QStringLiteral("1.10");
    content.provenance.folder = QStringLiteral("/x/Data/Profiles/tanzil/");
    // The notice holds angle brackets so that the tests can tell whether the page escapes what the
    // data gives.
    content.provenance.about = {
        {QStringLiteral("profile"), QStringLiteral("tanzil")},
        {QStringLiteral("counted_text"), QStringLiteral("tanzil-simple-clean")},
        {QStringLiteral("counted_text_sha256"), QStringLiteral("ab12")},
        {QStringLiteral("tanzil_text"), QStringLiteral("quran-simple-clean.txt")},
        {QStringLiteral("tanzil_text_sha256"), QStringLiteral("cd34")},
        {QStringLiteral("madina_text"), QStringLiteral("madina.txt")},
        {QStringLiteral("madina_text_sha256"), QStringLiteral("ef56")},
        {QStringLiteral("sura_facts"), QStringLiteral("quran-meta")},
        {QStringLiteral("sura_facts_sha256"), QStringLiteral("0789")},
        {QStringLiteral("rules"), QStringLiteral("rules.json")},
        {QStringLiteral("rules_sha256"), QStringLiteral("1abc")},
        {QStringLiteral("word_rule"), QStringLiteral("ascii-space")},
        {QStringLiteral("builder"), QStringLiteral("build-corpus 1.10")},
        {QStringLiteral("notice"), QStringLiteral("A notice <kept> as given.")},
    };
    content.figures = {114, 6236, 77800, 14870, 330709, 327792};
    // The first pair of numbers agrees (114 and 114) and the second differs by one (77800 and
    // 77799), so a single page shows both the matching and the not matching mark.
    content.published = {{QStringLiteral("عدد السور"), QStringLiteral("suras"), 114, 114},
                         {QStringLiteral("عدد الكلمات"), QStringLiteral("words"), 77800, 77799}};
    return content;
}

// Content with no description of the corpus and no figures set: only the version, the folder and
// the bundled notice.
AboutContent bareContent()
{
    AboutContent content;
    content.programVersion = QStringLiteral("1.10");
    content.provenance.folder = QStringLiteral("/x/Dat/");
    content.fallbackNotice = bundledTanzilNotice();
    return content;
}

// Nine captions, "view 0" to "view 8"; the stored manual page is compared with a manual built from
// exactly these.
QStringList viewCaptions()
{
    QStringList list;
    for (int i = 0; i < 9; ++i)
        list << QStringLiteral("view %1").arg(i);
    return list;
}

// Reads a stored expected page. The name is appended to the folder as it is, so
// VELMORA_ABOUT_PAGES has to end in a slash. A file that can't be opened gives an empty string,
// which callers must check for.
QString page(const char *name)
{
    QFile file(QStringLiteral(VELMORA_ABOUT_PAGES) + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The words of `text` written in Arabic that are neither a field name (the
// data's own names, never translated), nor a single letter (the letters the
// counts are about), nor one of the words the morphology chapter gives as
// the data writes them (lemmas, roots and their forms), joined for the
// failure message.
std::string untranslatedArabic(const QString &text)
{
    QSet<QString> fieldNames;
    for (const FieldDef &field : perSuraFields())
        fieldNames.insert(field.name);
    // These words join the field names because both are skipped by the same whole-word lookup.
    for (const char *word : {"يوم", "يومين", "أيام", "يومئذ", "شهر"})
        fieldNames.insert(QString::fromUtf8(word));
    // One character from this range is enough to make a word count as Arabic.
    static const QRegularExpression arabic(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    // Hyphens and slashes do not separate, so words joined by one are looked up as a single word.
    static const QRegularExpression separators(QStringLiteral("[\\s.,:;()«»“”\"'‘’]+"));
    QStringList words;
    for (const QString &word : text.split(separators, Qt::SkipEmptyParts)) {
        // size() counts UTF-16 units: a bare letter is 1 and passes, a letter with a vowel mark is
        // 2 and is reported.
        if (word.contains(arabic) && word.size() > 1 && !fieldNames.contains(word))
            words << word;
    }
    return words.join(QStringLiteral(" | ")).toStdString();
}

// Lets the browser render the page, which drops the tags and decodes entities: "&lt;kept&gt;" in
// the HTML comes back as "<kept>", the text a reader sees.
QString plainText(const QString &html)
{
    QTextBrowser browser;
    browser.setHtml(html);
    return browser.toPlainText();
}

// Each test starts and ends in the Arabic interface.
class AboutPages : public testing::Test
{
protected:
    void TearDown() override { applyLanguage(Language::Arabic); }
};

// Compares the HTML as whole strings, so a change to the wording or the markup of these pages
// needs the stored files changed with it.
TEST_F(AboutPages, WithoutATranslationThePagesAreTheArabicPagesWithTheirEnglish)
{
    ASSERT_TRUE(applyLanguage(Language::Arabic));
    const struct
    {
        const char *file;
        QString html;
    } pages[] = {
        {"about-full.ar.html", aboutHtml(fullContent())},
        {"about-bare.ar.html", aboutHtml(bareContent())},
        {"help.ar.html", helpHtml(viewCaptions())},
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(p.file);
        const QString expected = page(p.file);
        // Stops at a missing or empty file, which would otherwise show up as a confusing
        // difference in the whole page.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(p.html, expected);
    }
    // A window opened on its own is laid out as the Arabic interface is.
    TFormHelp help(viewCaptions());
    EXPECT_EQ(help.layoutDirection(), Qt::RightToLeft);
    // toHtml() returns the markup Qt writes from its document, not the source it was given, so the
    // stored page has to go through a browser of its own before the two can be compared.
    EXPECT_EQ(help.TextHelp->toHtml(), [] {
        QTextBrowser browser;
        browser.setHtml(page("help.ar.html"));
        return browser.toHtml();
    }());
}

// A counted text with a notice of its own shows it after Tanzil's, on its
// profile's page alone; the licences name every source with its link.
TEST_F(AboutPages, ACountedTextsOwnNoticeIsShownAfterTanzils)
{
    ASSERT_TRUE(applyLanguage(Language::Arabic));
    AboutContent content = fullContent();
    // The heading must be absent first; otherwise finding it later would not prove that the added
    // entry brought it.
    EXPECT_FALSE(aboutHtml(content).contains(QStringLiteral("notice of the counted text")));
    content.provenance.about.push_back({QStringLiteral("counted_text_notice"), QStringLiteral("Own <notice>")});
    const QString html = aboutHtml(content);
    const qsizetype tanzil = html.indexOf(QStringLiteral("A notice &lt;kept&gt; as given."));
    const qsizetype own = html.indexOf(QStringLiteral("<pre dir=\"ltr\">Own &lt;notice&gt;</pre>"));
    ASSERT_GE(tanzil, 0);
    // indexOf() gives -1 for a missing text, so being greater than a position of at least 0 also
    // proves that the notice was found.
    EXPECT_GT(own, tanzil);
    EXPECT_TRUE(html.contains(QStringLiteral("إشعار النص المحسوب — notice of the counted text")));
    for (const char *link : {"<a href=\"http://corpus.quran.com\">corpus.quran.com</a>",
                             "<a href=\"https://github.com/q-ran/quran\">github.com/q-ran/quran</a>"})
        EXPECT_TRUE(html.contains(QLatin1String(link))) << link;
}

// What one interface language is expected to show; the texts are UTF-8 and are read with
// fromUtf8().
struct LanguageCase
{
    Language language;
    Qt::LayoutDirection direction;
    const char *aboutTitle;
    const char *helpTitle;
    const char *matching;    // the mark of a figure that matches
    const char *notMatching; // and of one that does not
    const char *figures;     // a heading of the About page
};

// The ✓ and ✗ belong to the searched texts: "non conforme" contains "conforme", and the Arabic
// pair overlaps likewise, so the words alone would not tell a match from a mismatch.
const LanguageCase kLanguages[] = {
    {Language::Arabic, Qt::RightToLeft, "عن البرنامج", "إعانة البرنامج", "✓ مطابق", "✗ غير مطابق",
     "أرقامها — its figures"},
    {Language::English, Qt::LeftToRight, "About Velmora", "Velmora manual", "✓ matches", "✗ does not match",
     "Its figures"},
    {Language::French, Qt::LeftToRight, "À propos de Velmora", "Manuel de Velmora", "✓ conforme", "✗ non conforme",
     "Ses chiffres"},
};

TEST_F(AboutPages, TheWindowsFollowTheLanguageAndDirectionOfTheWindowTheyOpenFrom)
{
    for (const LanguageCase &c : kLanguages) {
        SCOPED_TRACE(languageCode(c.language).toStdString());
        ASSERT_TRUE(applyLanguage(c.language));
        QWidget mainWindow;
        // A plain widget is enough as the parent, since the windows are to take their direction
        // from it.
        mainWindow.setLayoutDirection(interfaceDirection());

        TFormHelp help(viewCaptions(), &mainWindow);
        EXPECT_EQ(help.layoutDirection(), c.direction);
        EXPECT_EQ(help.windowTitle(), QString::fromUtf8(c.helpTitle));
        const QString manual = help.TextHelp->toPlainText();
        // The last of the nine captions; the manual has to carry the list to its end.
        EXPECT_TRUE(manual.contains(QStringLiteral("view 8")));
        EXPECT_TRUE(manual.contains(QStringLiteral("NBKALIMATZ")));

        TFormAbout about(&mainWindow);
        EXPECT_EQ(about.layoutDirection(), c.direction);
        EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.aboutTitle));
        AboutContent content = fullContent();
        // The page is built here from the fixed content, so the window's direction has to be
        // handed over by hand.
        content.direction = about.layoutDirection();
        const QString text = plainText(aboutHtml(content));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.matching)));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.notMatching)));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.figures)));
        EXPECT_TRUE(text.contains(QStringLiteral("330709")));
        EXPECT_TRUE(text.contains(QStringLiteral("A notice <kept> as given.")));

        if (c.language == Language::Arabic)
            continue;
        // Nothing is left in Arabic but the field names and the letters.
        EXPECT_EQ(untranslatedArabic(manual), std::string());
        EXPECT_EQ(untranslatedArabic(text), std::string());
        // The bare page carries the fallback notice, which the full page does not set, so it is
        // searched separately.
        EXPECT_EQ(untranslatedArabic(plainText(aboutHtml([] {
                      AboutContent bare = bareContent();
                      bare.direction = Qt::LeftToRight;
                      return bare;
                  }()))),
                  std::string());
        // Each field is described once, in the interface's language alone.
        const FieldDescription *letterCount = describeField(u"A21");
        ASSERT_NE(letterCount, nullptr);
        EXPECT_TRUE(manual.contains(letterCount->text()));
        // This runs for English too, so there text() must differ from `english`: the manual has to
        // hold the one and not the other.
        EXPECT_FALSE(manual.contains(letterCount->english)) << "no English beside the translation";
    }
}

TEST_F(AboutPages, TheMainWindowOpensTheManualInItsLanguage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeSmallCorpus(folder.path());
    setProgramFolder(folder.path());
    for (const LanguageCase &c : kLanguages) {
        SCOPED_TRACE(languageCode(c.language).toStdString());
        ASSERT_TRUE(applyLanguage(c.language));
        TFormExport form;
        QAction *help = form.findChild<QAction *>(QStringLiteral("MenuHelp"));
        QAction *about = form.findChild<QAction *>(QStringLiteral("MenuAbout"));
        ASSERT_TRUE(help && about);
        for (QAction *menu : {help, about}) {
            QString title;
            Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
            // Queued before the action is triggered, because trigger() blocks in the window's
            // modal loop; the timer fires inside that loop, reads the window and closes it.
            QTimer::singleShot(0, [&] {
                QWidget *modal = QApplication::activeModalWidget();
                // A failure here leaves only the lambda; the title then stays empty and the
                // direction Auto, and the comparisons below fail as well.
                ASSERT_NE(modal, nullptr);
                title = modal->windowTitle();
                direction = modal->layoutDirection();
                modal->close();
            });
            // Returns once the modal window is closed, so the title and direction are filled in by
            // the time they are compared.
            menu->trigger();
            EXPECT_EQ(direction, c.direction);
            EXPECT_EQ(title, QString::fromUtf8(menu == help ? c.helpTitle : c.aboutTitle));
        }
    }
    // The temporary folder is deleted when the test returns, so the program must not go on
    // pointing to it.
    setProgramFolder(QString());
}

// The corpus layer translates with Qt Core alone: its texts follow the
// installed translation and stay as they were without one.
TEST_F(AboutPages, CorpusTextsFollowTheInstalledTranslation)
{
    // Each letter gets a total of its own, from 1000 up, so a count printed beside the wrong
    // letter is noticed.
    std::array<qint64, kLetterCount> totals{};
    for (int i = 0; i < kLetterCount; ++i)
        totals[i] = 1000 + i;
    FieldDefs fields = perSuraFields();
    for (const CorpusTableSchema &schema : corpusSchemas())
        fields.append(schema.fields);

    for (const LanguageCase &c : kLanguages) {
        SCOPED_TRACE(languageCode(c.language).toStdString());
        ASSERT_TRUE(applyLanguage(c.language));
        const QStringList lines = letterTotalLines(totals);
        ASSERT_EQ(lines.size(), 32);
        EXPECT_TRUE(lines[2].contains(letterOrder()[0]) && lines[2].contains(QStringLiteral("1000")));
        EXPECT_TRUE(lines[29].contains(letterOrder()[27]) && lines[29].contains(QStringLiteral("1027")));
        // The sum of 1000 to 1027: 28 * 1000 + 378 = 28378.
        EXPECT_TRUE(lines[31].contains(QString::number(28 * 1000 + 27 * 28 / 2)));

        CorpusStore store;
        QString failure;
        // The store is empty, so the build is expected to throw and name the table it lacks.
        // Without a throw `failure` stays empty and the check below fails.
        try {
            buildPerSuraTable(store);
        } catch (const Error &error) {
            failure = error.message();
        }
        EXPECT_TRUE(failure.contains(QStringLiteral("SoraCDS"))) << failure.toStdString();

        for (const FieldDef &field : fields) {
            const FieldDescription *description = describeField(field.name);
            ASSERT_NE(description, nullptr) << field.name.toStdString();
            if (c.language == Language::Arabic) {
                EXPECT_EQ(description->text(), description->arabic);
            } else {
                // Differing from the Arabic shows that a translation was chosen; the next check
                // shows that no Arabic word is left in it.
                EXPECT_NE(description->text(), description->arabic);
                EXPECT_EQ(untranslatedArabic(description->text()), std::string()) << field.name.toStdString();
            }
        }
        if (c.language == Language::Arabic) {
            // Even in the Arabic interface this message is expected in English.
            EXPECT_EQ(failure, QStringLiteral("Table SoraCDS was not loaded"));
            continue;
        }
        // The letters themselves pass this search, being single characters; the words around them
        // must be translated.
        for (const QString &line : lines)
            EXPECT_EQ(untranslatedArabic(line), std::string()) << line.toStdString();
        if (c.language == Language::French) {
            EXPECT_EQ(failure, QStringLiteral("La table SoraCDS n’a pas été chargée"));
        }
    }
}

} // namespace
} // namespace velmora::test
