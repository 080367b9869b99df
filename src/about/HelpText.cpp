#include "HelpText.h"

#include "corpus/FieldDescriptions.h"
#include "corpus/Schemas.h"

#include <QSet>

#include <iterator>

namespace velmora {

namespace {

struct ViewText
{
    const char *arabic;
    const char *english;
};

// What each of the nine views shows, in the category list's order.
const ViewText kViews[] = {
    {"جدول الآيات، ونص الآية المختارة في الإطار أسفل الجدول", "the verses, with the current verse's text below the grid"},
    {"كل حرف من حروف النص في صف، مع مواضعه وقيمه", "every letter of the text in a row, with its positions and values"},
    {"السور: أسماؤها وترتيبها ومكان نزولها وأعداد آياتها وكلماتها وحروفها",
     "the suras: names, orders, place of revelation, counts of verses, words and letters"},
    {"لكل سورة صف فيه عدد كل حرف من الحروف الثمانية والعشرين", "one row per sura with the count of each of the 28 letters"},
    {"كل كلمات النص بترتيبها", "every word of the text, in text order"},
    {"الكلمات دون تكرار مع عدد مرات ورود كل منها", "the distinct words, with how often each occurs"},
    {"لكل سورة وحرف صف فيه عدد مرات وروده", "one row per sura and letter with its count"},
    {"نافذة تحليل أعداد الحروف: الأعداد الأولية والأعداد المتابعة والمجاميع",
     "the letter-count analysis window: primes, watched numbers, column sums"},
    {"نافذة تعرض حروف النص تسعة عشر حرفا في السطر", "a window laying the letters of the text out nineteen to a row"},
};

QString fieldRow(const QString &name)
{
    const FieldDescription *description = describeField(name);
    return QStringLiteral("<tr><td dir=\"ltr\"><b>%1</b></td><td>%2</td><td dir=\"ltr\">%3</td></tr>")
        .arg(name.toHtmlEscaped(), description ? description->arabic.toHtmlEscaped() : QString(),
             description ? description->english.toHtmlEscaped() : QString());
}

} // namespace

QString helpHtml(const QStringList &viewCaptions)
{
    QString html = QStringLiteral("<html><body dir=\"rtl\"><h2>إعانة البرنامج — manual</h2>");
    html += QStringLiteral("<p>يعرض البرنامج جداول محسوبة مسبقا من نص القرآن الكريم. اختر عرضا من القائمة على اليسار، "
                           "وانقر على عنوان عمود لترتيب الجدول به، ثم صدّره إن شئت. "
                           "ملف ← فتح يفتح مجلدا آخر من ملفات الجداول (ملفا شخصيا آخر).</p>"
                           "<p dir=\"ltr\">The program shows tables computed beforehand from the text of the Quran. "
                           "Choose a view in the list on the left, click a column title to order the table by it, "
                           "and export it if you wish. File › فتح opens another folder of table files "
                           "(another profile).</p>");
    html += QStringLiteral("<h3>العروض — views</h3><table cellpadding=\"3\">");
    for (int i = 0; i < int(std::size(kViews)); ++i) {
        const QString caption = i < viewCaptions.size() ? viewCaptions[i] : QString();
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td dir=\"ltr\">%3</td></tr>")
                    .arg(caption.toHtmlEscaped(), QString::fromUtf8(kViews[i].arabic).toHtmlEscaped(),
                         QString::fromUtf8(kViews[i].english).toHtmlEscaped());
    }
    html += QStringLiteral("</table>");

    html += QStringLiteral("<h3>الحقول — fields</h3>");
    QSet<QString> shownFiles;
    for (const CorpusTableSchema &schema : corpusSchemas()) {
        if (shownFiles.contains(schema.fileName))
            continue; // the letter file's two tables hold the same fields
        shownFiles.insert(schema.fileName);
        html += QStringLiteral("<h4 dir=\"ltr\">%1</h4><table cellpadding=\"2\">").arg(schema.fileName.toHtmlEscaped());
        for (const FieldDef &field : schema.fields)
            html += fieldRow(field.name);
        html += QStringLiteral("</table>");
    }
    html += QStringLiteral("<h4>الجدول الأفقي لحروف السور — per-sura letter table</h4><table cellpadding=\"2\">");
    for (const FieldDef &field : perSuraFields())
        html += fieldRow(field.name);
    html += QStringLiteral("</table></body></html>");
    return html;
}

} // namespace velmora
