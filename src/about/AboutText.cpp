/*
 * Builds the about page as one HTML string from an AboutContent: the open corpus, its figures, the
 * published figures beside them, the Tanzil notice, the morphology and the licences. aboutHtml
 * joins the sections in that order, and small helpers turn each caption or value into table rows
 * and paragraphs. Page direction alone picks between a bilingual layout and a translated one, and
 * each helper that depends on it asks isArabicPage. readMorphologyAbout fills the content fields
 * that the morphology section reads, so a caller runs it before aboutHtml. Text taken from the
 * content is HTML-escaped on its way into a template, while strings that are already markup go in
 * as they are.
 */
#include "AboutText.h"

#include "corpus/MorphologyFile.h"
#include "platform/services/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace velmora {

namespace {

// The page is the Arabic page, each caption with its English beside it, when
// it runs right to left; otherwise it is the installed translation alone.
bool isArabicPage(const AboutContent &c)
{
    // Only the direction is tested, not the language, so a page in another right-to-left language
    // also gets the Arabic captions with English glosses.
    return c.direction == Qt::RightToLeft;
}

// Looks a caption up in the "AboutText" translation context, the same one the QT_TRANSLATE_NOOP
// marks name; with a different context there the lookup would miss. When no installed translation
// has the string, Qt gives the source back, so an untranslated caption appears in Arabic.
QString text(const char *source)
{
    return QCoreApplication::translate("AboutText", source);
}

// A heading or a line: the Arabic with its English after a dash on the
// Arabic page, the translation alone on the others.
QString withGloss(const AboutContent &c, const char *arabic, const QString &english)
{
    // The Arabic source doubles as the translation key, so the Arabic page takes it directly and
    // the others look it up; the English argument counts only on the Arabic page. The result is
    // not escaped: callers that need it escaped do so themselves.
    return isArabicPage(c) ? QString::fromUtf8(arabic) + QStringLiteral(" — ") + english : text(arabic);
}

// One table row: caption and value, plus the English caption as a third cell on the Arabic page.
// Callers pass plain text, since all the cells are escaped here; markup handed in would show up as
// literal tags.
QString row(const AboutContent &c, const char *arabic, const char *english, const QString &value)
{
    if (!isArabicPage(c)) {
        // Both strings go into a single arg call, which fills the places in one pass. With chained
        // calls, a folder name containing "%2" would itself be taken for a place and overwritten.
        return QStringLiteral("<tr><th align=\"left\">%1</th><td dir=\"ltr\">%2</td></tr>")
            .arg(text(arabic).toHtmlEscaped(), value.toHtmlEscaped());
    }
    return QStringLiteral("<tr><th align=\"right\">%1</th><td dir=\"ltr\">%2</td><td dir=\"ltr\">%3</td></tr>")
        .arg(QString::fromUtf8(arabic).toHtmlEscaped(), value.toHtmlEscaped(),
             QString::fromUtf8(english).toHtmlEscaped());
}

// A negative figure stands for one that is not known and prints as a dash; zero is a real count
// and prints as "0".
QString figure(qint64 value)
{
    return value < 0 ? QStringLiteral("—") : QString::number(value);
}

QString corpusRows(const AboutContent &c)
{
    // The key is the name looked up in the provenance and is never shown; the two captions are
    // what row prints.
    struct Key
    {
        const char *key;
        const char *arabic;
        const char *english;
    };
    // The order here is the order of the rows on the page. QT_TRANSLATE_NOOP only marks the Arabic
    // for the translation tools and leaves the literal unchanged; the lookup happens later, in
    // row. A caption without the mark would not be collected for translation.
    static const Key keys[] = {
        {"counted_text", QT_TRANSLATE_NOOP("AboutText", "النص المحسوب"), "counted text"},
        {"counted_text_sha256", QT_TRANSLATE_NOOP("AboutText", "بصمته SHA-256"), "its SHA-256"},
        {"counted_field", QT_TRANSLATE_NOOP("AboutText", "حقل النص المحسوب في Quran.cds"),
         "counted text field in Quran.cds"},
        {"tanzil_text", QT_TRANSLATE_NOOP("AboutText", "نص تنزيل (AIATANZIL)"), "Tanzil text (AIATANZIL)"},
        {"tanzil_text_sha256", QT_TRANSLATE_NOOP("AboutText", "بصمته SHA-256"), "its SHA-256"},
        {"madina_text", QT_TRANSLATE_NOOP("AboutText", "نص مصحف المدينة (AIAMADINA)"), "Madina text (AIAMADINA)"},
        {"madina_text_sha256", QT_TRANSLATE_NOOP("AboutText", "بصمته SHA-256"), "its SHA-256"},
        {"sura_facts", QT_TRANSLATE_NOOP("AboutText", "بيانات السور"), "sura facts"},
        {"sura_facts_sha256", QT_TRANSLATE_NOOP("AboutText", "بصمتها SHA-256"), "its SHA-256"},
        {"rules", QT_TRANSLATE_NOOP("AboutText", "قواعد الحروف"), "letter rules"},
        {"rules_sha256", QT_TRANSLATE_NOOP("AboutText", "بصمتها SHA-256"), "its SHA-256"},
        {"word_rule", QT_TRANSLATE_NOOP("AboutText", "قاعدة الفصل بين الكلمات"), "word rule"},
        {"builder", QT_TRANSLATE_NOOP("AboutText", "أداة البناء"), "built by"},
    };
    const CorpusProvenance &p = c.provenance;
    // These two rows come first and are built even when the tables record nothing about their
    // origin, so the page still tells which profile and folder are open.
    QString html = row(c, QT_TRANSLATE_NOOP("AboutText", "الملف الشخصي"), "profile", p.profileName())
        + row(c, QT_TRANSLATE_NOOP("AboutText", "المجلد"), "folder", p.folder);
    if (p.about.empty()) {
        // The translation key of this value is English, unlike the captions. It goes through text
        // on the Arabic page too, so there it appears in Arabic only if a translation is
        // installed.
        return html
            + row(c, QT_TRANSLATE_NOOP("AboutText", "المصدر"), "source",
                  text(QT_TRANSLATE_NOOP("AboutText", "not recorded in these table files")));
    }
    for (const Key &key : keys) {
        // A key the profile does not record gives an empty value and no row, so the table grows or
        // shrinks with what the corpus tells of itself. A recorded key that is not listed above
        // does not appear.
        const QString value = p.value(QLatin1String(key.key));
        if (!value.isEmpty())
            html += row(c, key.arabic, key.english, value);
    }
    return html;
}

QString figureRows(const AboutContent &c)
{
    const CorpusFigures &f = c.figures;
    // Each count passes through figure, so an unknown one keeps its row and shows a dash instead
    // of a negative number.
    return row(c, QT_TRANSLATE_NOOP("AboutText", "السور"), "suras", figure(f.suras))
        + row(c, QT_TRANSLATE_NOOP("AboutText", "الآيات"), "verses", figure(f.verses))
        + row(c, QT_TRANSLATE_NOOP("AboutText", "الكلمات"), "words", figure(f.words))
        + row(c, QT_TRANSLATE_NOOP("AboutText", "الكلمات دون تكرار"), "distinct words", figure(f.distinctWords))
        + row(c, QT_TRANSLATE_NOOP("AboutText", "الحروف كما كتبت"), "letters as written", figure(f.lettersAsWritten))
        + row(c, QT_TRANSLATE_NOOP("AboutText", "الحروف بصيغة الحروف الثمانية والعشرين"), "letters, 28-letter form",
              figure(f.letters28));
}

QString publishedRows(const AboutContent &c)
{
    // Translated and escaped once, before the loop, because the two words are the same for every
    // row.
    const QString matching = text(QT_TRANSLATE_NOOP("AboutText", "✓ مطابق")).toHtmlEscaped();
    const QString differing = text(QT_TRANSLATE_NOOP("AboutText", "✗ غير مطابق")).toHtmlEscaped();
    QString html;
    // The header needs as many cells as the rows below it: five on the Arabic page, where the last
    // holds the English caption, and four on the others. A column added to one has to be added to
    // the other three templates' counterparts as well.
    if (isArabicPage(c)) {
        html = QStringLiteral("<tr><th></th><th>المنشور</th><th>المحسوب</th><th></th><th></th></tr>");
    } else {
        html = QStringLiteral("<tr><th></th><th>%1</th><th>%2</th><th></th></tr>")
                   .arg(text(QT_TRANSLATE_NOOP("AboutText", "المنشور")).toHtmlEscaped(),
                        text(QT_TRANSLATE_NOOP("AboutText", "المحسوب")).toHtmlEscaped());
    }
    for (const PublishedFigure &p : c.published) {
        // The mark is finished markup whose wording is already escaped, so it goes into the row as
        // it stands; escaping it again would print the font tag as text.
        const QString mark = p.matches() ? QStringLiteral("<font color=\"#1a7f37\">%1</font>").arg(matching)
                                         : QStringLiteral("<font color=\"#c0392b\">%1</font>").arg(differing);
        // Published comes before computed, as in the header. The computed value goes through
        // figure and may be a dash; the published one is printed as a plain number.
        if (isArabicPage(c)) {
            html += QStringLiteral("<tr><th align=\"right\">%1</th><td dir=\"ltr\">%2</td><td dir=\"ltr\">%3</td>"
                                   "<td>%4</td><td dir=\"ltr\">%5</td></tr>")
                        .arg(p.arabic.toHtmlEscaped(), QString::number(p.published), figure(p.actual), mark,
                             p.english.toHtmlEscaped());
        } else {
            html += QStringLiteral("<tr><th align=\"left\">%1</th><td dir=\"ltr\">%2</td><td dir=\"ltr\">%3</td>"
                                   "<td>%4</td></tr>")
                        .arg(p.caption().toHtmlEscaped(), QString::number(p.published), figure(p.actual), mark);
        }
    }
    return html;
}

// A paragraph: on the Arabic page the Arabic then its English, on the others
// the translation alone.
QString paragraph(const AboutContent &c, const char *arabic, const char *english)
{
    // Both languages are escaped here, so the long texts passed in must be plain text with no tags
    // or entities. The English paragraph sets its own direction because the Arabic page's body
    // runs right to left.
    if (!isArabicPage(c))
        return QStringLiteral("<p>%1</p>").arg(text(arabic).toHtmlEscaped());
    return QStringLiteral("<p>%1</p><p dir=\"ltr\">%2</p>")
        .arg(QString::fromUtf8(arabic).toHtmlEscaped(), QString::fromUtf8(english).toHtmlEscaped());
}

// The repository and commit the morphology was copied from.
constexpr char kMorphologyCommit[] = "fa9901eba8eea31716ee0f6f8473450d8315b0bd";

// What the profile's Morphology.cds says of itself: the source it was read
// from, the text the corpus is annotated on, and how many of the profile's
// words carry an analysis.
QString morphologyRows(const AboutContent &c)
{
    struct Key
    {
        const char *key;
        const char *arabic;
        const char *english;
    };
    // The rows follow this order, whatever order the file lists its entries in.
    static const Key keys[] = {
        {"morphology", QT_TRANSLATE_NOOP("AboutText", "المصدر"), "source"},
        {"morphology_text", QT_TRANSLATE_NOOP("AboutText", "النص المحلل في المدونة"), "text the corpus annotates"},
        {"morphology_words", QT_TRANSLATE_NOOP("AboutText", "كلمات الملف الشخصي"), "words of the profile"},
        {"morphology_aligned_words", QT_TRANSLATE_NOOP("AboutText", "كلمات الملف الشخصي المحللة"),
         "words of the profile analysed"},
        {"morphology_aligned_share", QT_TRANSLATE_NOOP("AboutText", "نسبة كلمات الملف الشخصي المحللة"),
         "share of the profile's words analysed"},
    };
    QString html;
    for (const Key &key : keys) {
        // The entries are name and value pairs, scanned in full for each key. There is no break
        // after a match, so a name listed twice with two values gives two rows; a name missing
        // from the list above gives none.
        for (const auto &[name, value] : c.morphology) {
            if (name == QLatin1String(key.key) && !value.isEmpty())
                html += row(c, key.arabic, key.english, value);
        }
    }
    return html;
}

// A link, written as its address without the scheme.
QString linkTo(const char *address)
{
    // The address is used as the link target and, shortened, as its text, without escaping either,
    // so it must hold no character special to HTML. The addresses passed in this file are fixed
    // literals that meet this.
    const QString url = QString::fromLatin1(address);
    static const QRegularExpression scheme(QStringLiteral("^https?://"));
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(url, QString(url).remove(scheme));
}

// The licences of the program and of its data, in English on the Arabic
// page too; an item's %1 is its link.
QString licenceItems()
{
    // A null link means the text has no %1. The two must agree: a link without a place for it
    // would not appear, and a %1 without a link would be printed as it is. A translation of an
    // item has to keep the %1 too.
    const struct
    {
        const char *text;
        const char *link;
    } items[] = {
        {QT_TRANSLATE_NOOP("AboutText",
                           "Velmora: GNU General Public License, version 3 or any later version (GPL-3.0-or-later); "
                           "the full text is in the file LICENSE."),
         nullptr},
        {QT_TRANSLATE_NOOP("AboutText",
                           "Tanzil Quran Text (simple-clean 1.1): Creative Commons Attribution 3.0, verbatim copies "
                           "only, under the notice above (%1)."),
         "https://tanzil.net"},
        {QT_TRANSLATE_NOOP("AboutText",
                           "The Uthmani Hafs text of the Madina mushaf and the Tanzil text were taken from the npm "
                           "package @ghoran/text 0.0.8 (MIT)."),
         nullptr},
        {QT_TRANSLATE_NOOP("AboutText",
                           "Tanzil Quran Text (Uthmani 1.0.2), © 2008-2010 Tanzil.net: Creative Commons Attribution "
                           "3.0, verbatim copies only, under its notice, shown with the uthmani profile (%1)."),
         "https://tanzil.net"},
        {QT_TRANSLATE_NOOP("AboutText",
                           "Quranic Arabic Corpus (morphology 0.4), © 2011 Kais Dukes: GNU General Public License, "
                           "verbatim copies only, with its notice and a link to its source (%1)."),
         "http://corpus.quran.com"},
        {QT_TRANSLATE_NOOP("AboutText",
                           "The Uthmani text and the morphology were taken unchanged from the Text-Fabric edition "
                           "q-ran/quran by Dirk Roorda and Cornelis van Lit, Creative Commons Attribution 4.0 (%1); "
                           "its code, © 2019 Dirk Roorda, is under the MIT licence."),
         "https://github.com/q-ran/quran"},
        {QT_TRANSLATE_NOOP(
             "AboutText",
             "Sura facts and transliterated sura names: quran-meta 6.0.17, © 2020 Quran-Center, MIT licence."),
         nullptr},
        {QT_TRANSLATE_NOOP("AboutText", "Arabic sura names: quran-json 3.1.2, © Risan Bagja Pradana, CC BY-SA 4.0."),
         nullptr},
    };
    QString html;
    for (const auto &item : items) {
        // Escaping comes before the link is filled in. It leaves "%1" untouched, so the place
        // survives, and the anchor tags added afterwards stay markup.
        QString line = text(item.text).toHtmlEscaped();
        if (item.link)
            line = line.arg(linkTo(item.link));
        html += QStringLiteral("<li>%1</li>").arg(line);
    }
    return html;
}

} // namespace

// Reads the notice from the resources compiled into the program, so it does not depend on the open
// profile. It gives an empty string when the resource cannot be opened.
QString bundledTanzilNotice()
{
    QFile file(QStringLiteral(":/about/NOTICE-tanzil.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// Cuts the notice out of a longer bundled text. It returns an empty string when the resource
// cannot be opened, when no opening fence is found or when the block is not closed, so the page
// shows an empty block instead of the wrong text.
QString bundledMorphologyNotice()
{
    QFile file(QStringLiteral(":/about/quran-morphology-tf-0.4/SOURCE-about.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The notice is the first block the file quotes between ``` lines.
    const QString about = QString::fromUtf8(file.readAll());
    // The fence must be followed directly by a line break, so an opening line that also names a
    // language does not match.
    const qsizetype open = about.indexOf(QStringLiteral("```\n"));
    if (open < 0)
        return {};
    // Skips the three backticks and the line break, four characters. For "a", a line break, the
    // fence, "xy" and a closing fence, open is 2, start is 6 and close is 8, which leaves the two
    // characters "xy". The line break before the closing fence is left out.
    const qsizetype start = open + 4;
    const qsizetype close = about.indexOf(QStringLiteral("\n```"), start);
    return close < 0 ? QString() : about.mid(start, close - start);
}

// Sets the morphology fields of the content in place and leaves the rest alone. Without a file it
// records only that, and returns with the entries and the problem text as they were.
void readMorphologyAbout(const QString &folder, AboutContent &content)
{
    const QString path = morphologyPath(folder);
    content.hasMorphology = QFileInfo::exists(path);
    if (!content.hasMorphology)
        return;
    // A file that exists but cannot be read is reported on the page instead of ending the call:
    // hasMorphology stays true and the message is kept. Only the program's own Error is caught;
    // other exceptions pass through to the caller.
    try {
        content.morphology = readTableAbout(path);
    } catch (const Error &error) {
        content.morphologyProblem = error.message();
    }
}

namespace {

// The morphology: what it is, where it comes from, its notice, and what the
// open profile holds of it.
QString morphologySection(const AboutContent &c)
{
    const QString commit = QString::fromLatin1(kMorphologyCommit);
    QString html = QStringLiteral("<h3>%1</h3>")
                       .arg(withGloss(c, QT_TRANSLATE_NOOP("AboutText", "صرف الكلمات"), QStringLiteral("morphology")));
    html += paragraph(
        c,
        QT_TRANSLATE_NOOP("AboutText",
                          "المصدر: صرف المدونة القرآنية العربية 0.4 (Quranic Arabic Corpus، © 2011 Kais Dukes، رخصة "
                          "GNU العامة): كل كلمة مقطعة إلى سوابق وجذع ولواحق، لكل قطعة لمتها وجذرها وقسمها من الكلام "
                          "وعددها وجنسها وشخصها وإعرابها وخصائص الفعل، بصيغة خصائص Text-Fabric من المستودع "
                          "q-ran/quran (المجلد tf/0.4) الذي حولها إليها Dirk Roorda وCornelis van Lit، برخصة Creative "
                          "Commons Attribution 4.0. نسخت الملفات كما هي."),
        "Source: the Quranic Arabic Corpus 0.4 morphology (© 2011 Kais Dukes, GNU General Public License): every "
        "word split into prefix, stem and suffix segments, each with its lemma, root, part of speech, number, "
        "gender, person, case and verb features, as the Text-Fabric features of the repository q-ran/quran (folder "
        "tf/0.4), into which Dirk Roorda and Cornelis van Lit converted it, under Creative Commons Attribution 4.0. "
        "The files were copied unchanged.");
    // The commit is part of the address, so the link leads to the state of the repository the
    // files were copied from, not to whatever its main branch holds now.
    const QString tree = QStringLiteral("https://github.com/q-ran/quran/tree/%1/tf/0.4").arg(commit);
    html += QStringLiteral("<p dir=\"ltr\"><a href=\"http://corpus.quran.com\">corpus.quran.com</a> · "
                           "<a href=\"%1\">github.com/q-ran/quran</a> (commit %2) · "
                           "<a href=\"https://creativecommons.org/licenses/by/4.0/\">CC BY 4.0</a></p>")
                .arg(tree, commit);
    html += paragraph(
        c,
        QT_TRANSLATE_NOOP("AboutText",
                          "ما يشتقه البرنامج منها: جدول Morphology (Morphology.cds) في كل ملف شخصي، صف لكل قطعة فيه "
                          "السورة والآية ورقم الكلمة في كلمات الملف الشخصي نفسه واللمة والجذر بالحرف العربي وبنقحرة "
                          "المدونة وقسم الكلام والعدد وسائر الخصائص. تغيير في الصيغة لا في المحتوى. على النص "
                          "العثماني uthmani كلمات المدونة هي كلمات النص؛ وعلى نصوص madina وtanzil وimla ينقل التحليل "
                          "كلمة كلمة بمحاذاة الكلمات، والكلمة التي لا تحاذى لا تحليل لها."),
        "What the program derives from it: a Morphology table (Morphology.cds) in every profile, one row per "
        "segment with the sura, the verse, the word's number in the profile's own words, the lemma and the root in "
        "Arabic script and in the corpus's transliteration, the part of speech, the number and the other "
        "features. It is a change of format, not of content. On the uthmani text the corpus's words are the text's "
        "words; on the madina, tanzil and imla texts the analysis is carried over word by word through the word "
        "alignment, and a word that does not align gets no analysis.");
    // The problem is tested first because a failed read leaves hasMorphology true; tested later,
    // it would end in the table branch with no entries and the message would be lost. Exactly one
    // of the three cases applies: unreadable, absent or present.
    if (!c.morphologyProblem.isEmpty()) {
        html += QStringLiteral("<p><font color=\"#c0392b\">%1</font></p>").arg(c.morphologyProblem.toHtmlEscaped());
    } else if (!c.hasMorphology) {
        html += QStringLiteral("<p>%1</p>")
                    .arg(withGloss(c, QT_TRANSLATE_NOOP("AboutText", "لا جدول Morphology في هذا الملف الشخصي"),
                                   QStringLiteral("this profile has no Morphology table"))
                             .toHtmlEscaped());
    } else {
        const QString rows = morphologyRows(c);
        // A table that carries none of the known entries adds nothing here, which avoids an empty
        // table element.
        if (!rows.isEmpty())
            html += QStringLiteral("<table cellpadding=\"3\">%1</table>").arg(rows);
    }
    html += QStringLiteral("<p>%1</p>")
                .arg(withGloss(c, QT_TRANSLATE_NOOP("AboutText", "إشعار المدونة القرآنية العربية، كما هو"),
                               QStringLiteral("the notice of the Quranic Arabic Corpus, verbatim"))
                         .toHtmlEscaped());
    // The pre element keeps the line breaks of the notice as they are, and escaping keeps any
    // angle brackets or ampersands in it visible as text.
    html += QStringLiteral("<pre dir=\"ltr\">%1</pre>").arg(bundledMorphologyNotice().toHtmlEscaped());
    return html;
}

} // namespace

// Reads the content without changing it. The pieces are appended in page order, so moving a
// statement moves its section.
QString aboutHtml(const AboutContent &c)
{
    // The notice stored with the corpus takes precedence; the fallback supplied by the caller is
    // used only when the corpus has none.
    QString notice = c.provenance.value(QStringLiteral("notice"));
    if (notice.isEmpty())
        notice = c.fallbackNotice;
    // Escaped here because the line that uses it puts the version straight into markup.
    const QString version = c.programVersion.toHtmlEscaped();
    // Captions are not escaped on this path, so they must contain no characters special to HTML.
    const auto heading = [&c](const char *arabic, const char *english) {
        return QStringLiteral("<h3>%1</h3>").arg(withGloss(c, arabic, QString::fromUtf8(english)));
    };
    QString html = isArabicPage(c) ? QStringLiteral("<html><body dir=\"rtl\">")
                                   : QStringLiteral("<html><body dir=\"ltr\">");
    html += QStringLiteral("<h2>%1</h2>")
                .arg(text(QT_TRANSLATE_NOOP("AboutText", "برنامج عرض إحصائيات حول مكونات نص القرآن الكريم")));
    // withGloss runs first and the version is filled in afterwards. On the Arabic page the joined
    // line then holds %1 twice, and a single arg call replaces both, so version 1.2 appears after
    // the Arabic word and again after "Velmora".
    html +=
        QStringLiteral("<p>%1</p>")
            .arg(withGloss(c, QT_TRANSLATE_NOOP("AboutText", "الإصدار %1"), QStringLiteral("Velmora %1")).arg(version));

    html += heading(QT_TRANSLATE_NOOP("AboutText", "المدونة المفتوحة"), "open corpus");
    if (!c.inconsistency.isEmpty()) {
        // Above everything the figures say: they cannot be trusted.
        html += QStringLiteral("<p><font color=\"#c0392b\"><b>%1</b><br>%2</font></p>")
                    .arg(withGloss(c,
                                   QT_TRANSLATE_NOOP("AboutText", "⚠ المدونة غير متسقة: جداولها لا يوافق بعضها بعضا"),
                                   QStringLiteral("the corpus is inconsistent: its tables disagree"))
                             .toHtmlEscaped(),
                         c.inconsistency.toHtmlEscaped());
    }
    html += QStringLiteral("<table cellpadding=\"3\">%1</table>").arg(corpusRows(c));
    html += heading(QT_TRANSLATE_NOOP("AboutText", "أرقامها"), "its figures")
        + QStringLiteral("<table cellpadding=\"3\">%1</table>").arg(figureRows(c));
    html += heading(QT_TRANSLATE_NOOP("AboutText", "الأرقام المنشورة"), "published figures");
    // Without published figures a sentence takes the table's place, so the heading is not left
    // standing over a table of headers alone.
    if (!c.published.empty()) {
        html += QStringLiteral("<table cellpadding=\"3\">%1</table>").arg(publishedRows(c));
    } else {
        html += QStringLiteral("<p>%1</p>")
                    .arg(withGloss(c, QT_TRANSLATE_NOOP("AboutText", "لا أرقام منشورة معروفة لهذا الملف الشخصي"),
                                   QStringLiteral("none known for this profile.")));
    }

    // Built once, since the Tanzil section and the optional notice of the counted text both show
    // it. It is markup and must not be escaped.
    const QString link = QStringLiteral("<a href=\"https://tanzil.net\">tanzil.net</a>");
    html += heading(QT_TRANSLATE_NOOP("AboutText", "نص تنزيل"), "Tanzil");
    html += QStringLiteral("<p>%1, %2</p>")
                .arg(withGloss(c, QT_TRANSLATE_NOOP("AboutText", "مصدر النص: مشروع تنزيل"),
                               QStringLiteral("text source: Tanzil Project")),
                     link);
    html += QStringLiteral("<pre dir=\"ltr\">%1</pre>").arg(notice.toHtmlEscaped());
    // A counted text with a notice of its own (the Uthmani text) shows it
    // after the notice of the Tanzil text that every profile holds.
    const QString countedNotice = c.provenance.value(QStringLiteral("counted_text_notice"));
    // The key is optional: a profile without it gets neither this heading nor a second notice.
    if (!countedNotice.isEmpty()) {
        html += heading(QT_TRANSLATE_NOOP("AboutText", "إشعار النص المحسوب"), "notice of the counted text");
        html += QStringLiteral("<p>%1, %2</p>")
                    .arg(withGloss(c, QT_TRANSLATE_NOOP("AboutText", "مصدر النص: مشروع تنزيل"),
                                   QStringLiteral("text source: Tanzil Project")),
                         link);
        html += QStringLiteral("<pre dir=\"ltr\">%1</pre>").arg(countedNotice.toHtmlEscaped());
    }

    html += morphologySection(c);

    html += heading(QT_TRANSLATE_NOOP("AboutText", "التراخيص"), "licences");
    // The list runs left to right on both kinds of page, and its items arrive from licenceItems as
    // finished markup.
    html += QStringLiteral("<ul dir=\"ltr\">%1</ul>").arg(licenceItems());
    html += QStringLiteral("</body></html>");
    return html;
}

} // namespace velmora
