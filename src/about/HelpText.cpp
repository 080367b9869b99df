/*
 * Assembles the manual as one HTML string, from the views through the prose chapters to the fields
 * of the tables. A single ManualPage, made from the requested direction, is passed to each helper
 * and chapter, so the whole document keeps to one language mode. The view rows come from a fixed
 * table matched by position with the caller's captions, while the field rows come from the corpus
 * schemas, so a field added to a schema shows up without a change here.
 */
#include "HelpText.h"

#include "ManualChapters.h"
#include "ManualPage.h"
#include "MorphologyChapter.h"
#include "corpus/FieldDescriptions.h"
#include "corpus/Schemas.h"

#include <QCoreApplication>
#include <QSet>

#include <iterator>

namespace velmora {

namespace {

struct ViewText
{
    // Both the text of the Arabic manual and the key its translation is looked up by; rewording it
    // here loses the translation until the translation files follow.
    const char *arabic;
    // Shown beside the Arabic, and not marked for translation.
    const char *english;
};

// What each of the ten views shows, in the category list's order.
const ViewText kViews[] = {
    {QT_TRANSLATE_NOOP("HelpText", "جدول الآيات، ونص الآية المختارة في الإطار أسفل الجدول"),
     "the verses, with the current verse's text below the grid"},
    {QT_TRANSLATE_NOOP("HelpText", "كل حرف من حروف النص في صف، مع مواضعه وقيمه"),
     "every letter of the text in a row, with its positions and values"},
    {QT_TRANSLATE_NOOP("HelpText", "السور: أسماؤها وترتيبها ومكان نزولها وأعداد آياتها وكلماتها وحروفها"),
     "the suras: names, orders, place of revelation, counts of verses, words and letters"},
    {QT_TRANSLATE_NOOP("HelpText", "لكل سورة صف فيه عدد كل حرف من الحروف الثمانية والعشرين"),
     "one row per sura with the count of each of the 28 letters"},
    {QT_TRANSLATE_NOOP("HelpText", "كل كلمات النص بترتيبها"), "every word of the text, in text order"},
    {QT_TRANSLATE_NOOP("HelpText", "الكلمات دون تكرار مع عدد مرات ورود كل منها"),
     "the distinct words, with how often each occurs"},
    {QT_TRANSLATE_NOOP("HelpText", "لكل سورة وحرف صف فيه عدد مرات وروده"),
     "one row per sura and letter with its count"},
    {QT_TRANSLATE_NOOP("HelpText", "نافذة تحليل أعداد الحروف: الأعداد الأولية والأعداد المتابعة والمجاميع"),
     "the letter-count analysis window: primes, watched numbers, column sums"},
    {QT_TRANSLATE_NOOP("HelpText", "نافذة تعرض حروف النص تسعة عشر حرفا في السطر"),
     "a window laying the letters of the text out nineteen to a row"},
    {QT_TRANSLATE_NOOP("HelpText",
                       "كلمات النص مقطعة إلى سوابق وجذوع ولواحق، لكل قطعة لمتها وجذرها وقسمها من الكلام وعددها "
                       "(فصل صرف الكلمات أدناه)"),
     "the words of the text split into prefix, stem and suffix segments, each with its lemma, root, part of speech "
     "and number (the chapter on morphology below)"},
};

// A field's row: its name and what it means.
QString fieldRow(const ManualPage &page, const QString &name)
{
    // A field without a description still gets its row, with the name and empty cells, so it isn't
    // missing from the manual.
    const FieldDescription *description = describeField(name);
    if (!description)
        return page.row(name, QString(), QString(), QString(), true);
    return page.row(name, description->arabic, description->english, description->text(), true);
}

QString introduction(const ManualPage &page)
{
    // QT_TRANSLATE_NOOP marks the literal for extraction and yields it unchanged, so this one
    // pointer serves as lookup key in the first branch and as the Arabic text in the second.
    const char *arabic = QT_TRANSLATE_NOOP("HelpText",
                                           "يعرض البرنامج جداول محسوبة مسبقا من نص القرآن الكريم. اختر عرضا من القائمة "
                                           "على اليسار، وانقر على عنوان عمود لترتيب الجدول به، ثم صدّره إن شئت. "
                                           "ملف ← فتح يفتح مجلدا آخر من ملفات الجداول (ملفا شخصيا آخر).");
    // A translation comes from outside the code, so it is escaped; the literals of the Arabic
    // branch go in as they are and must stay free of stray markup characters.
    if (!page.arabic())
        return QStringLiteral("<p>%1</p>").arg(helpText(arabic).toHtmlEscaped());
    return QStringLiteral("<p>%1</p>").arg(QString::fromUtf8(arabic))
        + QStringLiteral("<p dir=\"ltr\">The program shows tables computed beforehand from the text of the Quran. "
                         "Choose a view in the list on the left, click a column title to order the table by it, "
                         "and export it if you wish. File › فتح opens another folder of table files "
                         "(another profile).</p>");
}

} // namespace

QString helpHtml(const QStringList &viewCaptions, Qt::LayoutDirection direction)
{
    const ManualPage page(direction);
    QString html = page.arabic() ? QStringLiteral("<html><body dir=\"rtl\">")
                                 : QStringLiteral("<html><body dir=\"ltr\">");
    html += QStringLiteral("<h2>%1</h2>").arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "إعانة البرنامج"), "manual"));
    html += introduction(page);
    html += QStringLiteral("<h3>%1</h3><table cellpadding=\"3\">")
                .arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "العروض"), "views"));
    // Captions pair with kViews by index. A shorter list leaves the remaining captions empty: with
    // eight captions, the last two of the ten rows have a description alone. Captions past the
    // tenth are ignored.
    for (int i = 0; i < int(std::size(kViews)); ++i) {
        const QString caption = i < viewCaptions.size() ? viewCaptions[i] : QString();
        html += page.row(caption, QString::fromUtf8(kViews[i].arabic), QString::fromUtf8(kViews[i].english),
                         helpText(kViews[i].arabic), false);
    }
    html += QStringLiteral("</table>");
    // The views table must be closed first, as each chapter opens with its own heading. The
    // morphology view's description points to a chapter "below", so that chapter has to come after
    // the views.
    html += claimsChapter(page) + comparisonChapter(page) + pasteChapter(page) + abjadChapter(page) + textsChapter(page)
        + morphologyChapter(page);

    html += QStringLiteral("<h3>%1</h3>").arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "الحقول"), "fields"));
    // Keyed by file name: the first schema of a file supplies the fields, and later ones of the
    // same file are skipped.
    QSet<QString> shownFiles;
    for (const CorpusTableSchema &schema : corpusSchemas()) {
        if (shownFiles.contains(schema.fileName))
            continue; // the letter file's two tables hold the same fields
        shownFiles.insert(schema.fileName);
        html += QStringLiteral("<h4 dir=\"ltr\">%1</h4><table cellpadding=\"2\">").arg(schema.fileName.toHtmlEscaped());
        for (const FieldDef &field : schema.fields)
            html += fieldRow(page, field.name);
        html += QStringLiteral("</table>");
    }
    // These fields come from perSuraFields() and not from the schema list, so their section is
    // added separately, under a caption in place of a file name.
    html += QStringLiteral("<h4>%1</h4><table cellpadding=\"2\">")
                .arg(page.heading(QT_TRANSLATE_NOOP("HelpText", "الجدول الأفقي لحروف السور"), "per-sura letter table"));
    for (const FieldDef &field : perSuraFields())
        html += fieldRow(page, field.name);
    html += QStringLiteral("</table></body></html>");
    return html;
}

} // namespace velmora
