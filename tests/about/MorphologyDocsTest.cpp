// What the About window and the manual say of the morphology: its source and
// notice, what the open profile holds of it, the chapter in each language,
// and the worked example's figures as the vendored corpus gives them.

#include "about/AboutText.h"
#include "about/HelpText.h"
#include "about/MorphologyChapter.h"
#include "browser/Language.h"
#include "morphology/MorphologyRows.h"
#include "morphology/MorphologyTable.h"
#include "morphology/TextFabric.h"
#include "morphology/Transliteration.h"
#include "platform/table/TableFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <map>
#include <tuple>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

QString morphologyPlainText(const QString &html)
{
    QTextBrowser browser;
    browser.setHtml(html);
    return browser.toPlainText();
}

class MorphologyDocs : public testing::Test
{
protected:
    void TearDown() override { applyLanguage(Language::Arabic); }
};

struct MorphologyLanguage
{
    Language language;
    Qt::LayoutDirection direction;
    const char *chapter;   // the chapter's heading
    const char *view;      // the heading of the view's section
    const char *noTable;   // the About window's line for a profile without the table
    const char *aboutHead; // the About window's heading of the morphology
};

const MorphologyLanguage kMorphologyLanguages[] = {
    {Language::Arabic, Qt::RightToLeft,
     "صرف الكلمات: اللمة والجذر وقسم الكلام — morphology: lemma, root and part of speech",
     "العرض العاشر: كلمات القرآن بصرفها",
     "لا جدول Morphology في هذا الملف الشخصي — this profile has no Morphology table", "صرف الكلمات — morphology"},
    {Language::English, Qt::LeftToRight, "Morphology: lemma, root and part of speech",
     "The tenth view: Quran words with their morphology", "This profile has no Morphology table", "Morphology"},
    {Language::French, Qt::LeftToRight, "Morphologie : lemme, racine et partie du discours",
     "La dixième vue : mots du Coran et leur morphologie", "Ce profil n’a pas de table Morphology", "Morphologie"},
};

// The chapter names every field of the table, every option of a lemma or
// root claim and the example's figures, in each language.
TEST_F(MorphologyDocs, TheChapterIsInTheManualInEachLanguage)
{
    const DayExample &e = kDayExample;
    for (const MorphologyLanguage &c : kMorphologyLanguages) {
        SCOPED_TRACE(languageCode(c.language).toStdString());
        ASSERT_TRUE(applyLanguage(c.language));
        const QString html = helpHtml({}, c.direction);
        EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\">").arg(QLatin1String(kMorphologyChapter))));
        const QString text = morphologyPlainText(html);
        for (const char *part : {c.chapter, c.view})
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
        for (const FieldDef &field : morphologyFields())
            EXPECT_TRUE(html.contains(QStringLiteral("<td dir=\"ltr\"><b>%1</b></td>").arg(field.name)))
                << field.name.toStdString();
        for (const char *option : {"--lemma L", "--root R", "--number singular|dual|plural", "--no-affixes",
                                   "velmora-query Morphology --where", "ROOT = 'يوم'"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(option))) << option;
        for (int figure : {e.all, e.singular, e.singularNoAffixes, e.yawmaidhin})
            EXPECT_TRUE(text.contains(QStringLiteral(" %1 ").arg(figure))) << figure;
        EXPECT_TRUE(text.contains(QStringLiteral("--lemma يوم --number singular --equals 365 --variant uthmani")));
    }
}

// The corpus's notice is shown verbatim on every page, with the repository
// and commit the files come from.
TEST_F(MorphologyDocs, TheAboutWindowGivesTheSourceAndItsNoticeVerbatim)
{
    const QString notice = bundledMorphologyNotice();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("#  Quranic Arabic Corpus (morphology, version 0.4)\n"
                                                 "#  Copyright (C) 2011 Kais Dukes\n"
                                                 "#  License: GNU General Public License\n")));
    EXPECT_TRUE(notice.contains(QStringLiteral("#    of this file, but CHANGING IT IS NOT ALLOWED.\n")));
    EXPECT_TRUE(notice.endsWith(QStringLiteral("#  Please check updates at: http://corpus.quran.com/download")));
    for (const MorphologyLanguage &c : kMorphologyLanguages) {
        SCOPED_TRACE(languageCode(c.language).toStdString());
        ASSERT_TRUE(applyLanguage(c.language));
        AboutContent content;
        content.direction = c.direction;
        const QString html = aboutHtml(content);
        EXPECT_TRUE(html.contains(QStringLiteral("<pre dir=\"ltr\">%1</pre>").arg(notice.toHtmlEscaped())));
        EXPECT_TRUE(html.contains(
            QStringLiteral("https://github.com/q-ran/quran/tree/fa9901eba8eea31716ee0f6f8473450d8315b0bd/tf/0.4")));
        EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"http://corpus.quran.com\">")));
        EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"https://creativecommons.org/licenses/by/4.0/\">")));
        const QString text = morphologyPlainText(html);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.aboutHead)));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.noTable)));
    }
}

// A profile's Morphology.cds gives its aligned share; a file that cannot be
// read says why instead.
TEST_F(MorphologyDocs, TheAboutWindowShowsWhatTheProfileHoldsOfTheMorphology)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    AboutContent absent;
    readMorphologyAbout(folder.path(), absent);
    EXPECT_FALSE(absent.hasMorphology);

    TableContent table;
    table.fields = morphologyFields();
    writeTableFile(folder.filePath(QStringLiteral("Morphology.cds")), table,
                   {{QStringLiteral("profile"), QStringLiteral("madina")},
                    {QStringLiteral("morphology"), QStringLiteral("Quranic Arabic Corpus 0.4 <features>")},
                    {QStringLiteral("morphology_words"), QStringLiteral("77430")},
                    {QStringLiteral("morphology_aligned_words"), QStringLiteral("77208")},
                    {QStringLiteral("morphology_aligned_share"), QStringLiteral("99.71 %")}});
    AboutContent present;
    readMorphologyAbout(folder.path() + QLatin1Char('/'), present);
    ASSERT_TRUE(present.hasMorphology);
    EXPECT_TRUE(present.morphologyProblem.isEmpty());
    const struct
    {
        Language language;
        Qt::LayoutDirection direction;
        const char *share; // the row of the aligned share, as the page reads
    } shares[] = {
        {Language::Arabic, Qt::RightToLeft,
         "نسبة كلمات الملف الشخصي المحللة\n99.71 %\nshare of the profile's words analysed"},
        {Language::English, Qt::LeftToRight, "Share of the profile's words analysed\n99.71 %"},
        {Language::French, Qt::LeftToRight, "Part des mots du profil analysés\n99.71 %"},
    };
    for (const auto &c : shares) {
        SCOPED_TRACE(languageCode(c.language).toStdString());
        ASSERT_TRUE(applyLanguage(c.language));
        present.direction = c.direction;
        const QString html = aboutHtml(present);
        const QString text = morphologyPlainText(html);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.share))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("77208")));
        // A value from the file is shown as written, never as markup.
        EXPECT_TRUE(html.contains(QStringLiteral("Quranic Arabic Corpus 0.4 &lt;features&gt;")));
    }

    QFile damaged(folder.filePath(QStringLiteral("Morphology.cds")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a table file");
    damaged.close();
    AboutContent unreadable;
    readMorphologyAbout(folder.path(), unreadable);
    EXPECT_TRUE(unreadable.hasMorphology);
    EXPECT_FALSE(unreadable.morphologyProblem.isEmpty());
    EXPECT_TRUE(aboutHtml(unreadable).contains(unreadable.morphologyProblem.toHtmlEscaped()));
}

// The worked example's figures are those of the vendored corpus on the text
// it is annotated on: occurrences are rows with PARTNO 1, a word with no affix
// but the article is one whose other segments are all the article.
TEST_F(MorphologyDocs, TheWorkedExampleIsWhatTheCorpusGives)
{
    const TextFabric corpus(QStringLiteral(VELMORA_MORPHOLOGY_DIR));
    const std::vector<MorphologySegment> rows = readMorphology(corpus);
    using Word = std::tuple<int, int, int>;
    std::map<Word, std::vector<const MorphologySegment *>> words;
    for (const MorphologySegment &row : rows)
        words[{row.sura, row.verse, row.word}].push_back(&row);

    DayExample counted{0, 0, 0, 0, 0, 0};
    for (const MorphologySegment &row : rows) {
        if (row.part != 1)
            continue;
        const QString lemma = splitLemma(row.lemmaTr).letters;
        if (lemma == u"yawoma}i*")
            ++counted.yawmaidhin;
        if (lemma != u"yawom")
            continue;
        ++counted.all;
        switch (row.number) {
        case GrammaticalNumber::Singular: ++counted.singular; break;
        case GrammaticalNumber::Dual: ++counted.dual; break;
        case GrammaticalNumber::Plural: ++counted.plural; break;
        case GrammaticalNumber::None: break;
        }
        bool bare = true;
        for (const MorphologySegment *other : words[{row.sura, row.verse, row.word}])
            bare = bare && (other == &row || other->pos == u"determiner");
        if (bare && row.number == GrammaticalNumber::Singular)
            ++counted.singularNoAffixes;
    }
    const DayExample &e = kDayExample;
    EXPECT_EQ(counted.all, e.all);
    EXPECT_EQ(counted.singular, e.singular);
    EXPECT_EQ(counted.dual, e.dual);
    EXPECT_EQ(counted.plural, e.plural);
    EXPECT_EQ(counted.singularNoAffixes, e.singularNoAffixes);
    EXPECT_EQ(counted.yawmaidhin, e.yawmaidhin);
    EXPECT_EQ(counted.singular + counted.dual + counted.plural, counted.all);
}

} // namespace
} // namespace velmora::test
