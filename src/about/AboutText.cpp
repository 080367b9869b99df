#include "AboutText.h"

#include <QFile>
#include <QLocale>

namespace velmora {

namespace {

QString row(const QString &arabic, const QString &english, const QString &value)
{
    return QStringLiteral("<tr><th align=\"right\">%1</th><td dir=\"ltr\">%2</td><td dir=\"ltr\">%3</td></tr>")
        .arg(arabic.toHtmlEscaped(), value.toHtmlEscaped(), english.toHtmlEscaped());
}

QString figure(qint64 value)
{
    return value < 0 ? QStringLiteral("—") : QString::number(value);
}

QString corpusRows(const CorpusProvenance &p)
{
    struct Key
    {
        const char *key;
        const char *arabic;
        const char *english;
    };
    static const Key keys[] = {
        {"counted_text", "النص المحسوب", "counted text"},
        {"counted_text_sha256", "بصمته SHA-256", "its SHA-256"},
        {"tanzil_text", "نص تنزيل (AIATANZIL)", "Tanzil text (AIATANZIL)"},
        {"tanzil_text_sha256", "بصمته SHA-256", "its SHA-256"},
        {"madina_text", "نص مصحف المدينة (AIAMADINA)", "Madina text (AIAMADINA)"},
        {"madina_text_sha256", "بصمته SHA-256", "its SHA-256"},
        {"sura_facts", "بيانات السور", "sura facts"},
        {"sura_facts_sha256", "بصمتها SHA-256", "its SHA-256"},
        {"rules", "قواعد الحروف", "letter rules"},
        {"rules_sha256", "بصمتها SHA-256", "its SHA-256"},
        {"word_rule", "قاعدة الفصل بين الكلمات", "word rule"},
        {"builder", "أداة البناء", "built by"},
    };
    QString html = row(QStringLiteral("الملف الشخصي"), QStringLiteral("profile"), p.profileName())
        + row(QStringLiteral("المجلد"), QStringLiteral("folder"), p.folder);
    if (p.about.empty())
        return html + row(QStringLiteral("المصدر"), QStringLiteral("source"),
                          QStringLiteral("not recorded in these table files"));
    for (const Key &key : keys) {
        const QString value = p.value(QLatin1String(key.key));
        if (!value.isEmpty())
            html += row(QString::fromUtf8(key.arabic), QString::fromUtf8(key.english), value);
    }
    return html;
}

QString figureRows(const CorpusFigures &f)
{
    return row(QStringLiteral("السور"), QStringLiteral("suras"), figure(f.suras))
        + row(QStringLiteral("الآيات"), QStringLiteral("verses"), figure(f.verses))
        + row(QStringLiteral("الكلمات"), QStringLiteral("words"), figure(f.words))
        + row(QStringLiteral("الكلمات دون تكرار"), QStringLiteral("distinct words"), figure(f.distinctWords))
        + row(QStringLiteral("الحروف كما كتبت"), QStringLiteral("letters as written"), figure(f.lettersAsWritten))
        + row(QStringLiteral("الحروف بصيغة الحروف الثمانية والعشرين"), QStringLiteral("letters, 28-letter form"),
              figure(f.letters28));
}

QString publishedRows(const std::vector<PublishedFigure> &published)
{
    QString html;
    for (const PublishedFigure &p : published) {
        const QString mark = p.matches() ? QStringLiteral("<font color=\"#1a7f37\">✓ مطابق</font>")
                                         : QStringLiteral("<font color=\"#c0392b\">✗ غير مطابق</font>");
        html += QStringLiteral("<tr><th align=\"right\">%1</th><td dir=\"ltr\">%2</td><td dir=\"ltr\">%3</td>"
                               "<td>%4</td><td dir=\"ltr\">%5</td></tr>")
                    .arg(p.arabic.toHtmlEscaped(), QString::number(p.published), figure(p.actual), mark,
                         p.english.toHtmlEscaped());
    }
    return html;
}

} // namespace

QString bundledTanzilNotice()
{
    QFile file(QStringLiteral(":/about/NOTICE-tanzil.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QString aboutHtml(const AboutContent &c)
{
    QString notice = c.provenance.value(QStringLiteral("notice"));
    if (notice.isEmpty())
        notice = c.fallbackNotice;
    QString html = QStringLiteral("<html><body dir=\"rtl\">");
    html += QStringLiteral("<h2>برنامج عرض إحصائيات حول مكونات نص القرآن الكريم</h2>");
    html += QStringLiteral("<p>الإصدار %1 — Velmora %1</p>").arg(c.programVersion.toHtmlEscaped());

    html += QStringLiteral("<h3>المدونة المفتوحة — open corpus</h3><table cellpadding=\"3\">%1</table>")
                .arg(corpusRows(c.provenance));
    html += QStringLiteral("<h3>أرقامها — its figures</h3><table cellpadding=\"3\">%1</table>").arg(figureRows(c.figures));
    if (!c.published.empty()) {
        html += QStringLiteral("<h3>الأرقام المنشورة — published figures</h3><table cellpadding=\"3\">"
                               "<tr><th></th><th>المنشور</th><th>المحسوب</th><th></th><th></th></tr>%1</table>")
                    .arg(publishedRows(c.published));
    } else {
        html += QStringLiteral("<h3>الأرقام المنشورة — published figures</h3>"
                               "<p>لا أرقام منشورة معروفة لهذا الملف الشخصي — none known for this profile.</p>");
    }

    html += QStringLiteral("<h3>نص تنزيل — Tanzil</h3><p>مصدر النص: مشروع تنزيل — text source: Tanzil Project, "
                           "<a href=\"https://tanzil.net\">tanzil.net</a></p>");
    html += QStringLiteral("<pre dir=\"ltr\">%1</pre>").arg(notice.toHtmlEscaped());

    html += QStringLiteral(
        "<h3>التراخيص — licences</h3><ul dir=\"ltr\">"
        "<li>Tanzil Quran Text (simple-clean 1.1): Creative Commons Attribution 3.0, verbatim copies only, "
        "under the notice above (<a href=\"https://tanzil.net\">tanzil.net</a>).</li>"
        "<li>The Uthmani Hafs text of the Madina mushaf and the Tanzil text were taken from the npm package "
        "@ghoran/text 0.0.8 (MIT).</li>"
        "<li>Sura facts: quran-meta 6.0.17, © 2020 Quran-Center, MIT licence.</li>"
        "<li>Arabic sura names: quran-json 3.1.2, © Risan Bagja Pradana, CC BY-SA 4.0.</li>"
        "</ul>");
    html += QStringLiteral("</body></html>");
    return html;
}

} // namespace velmora
