#include "ClaimReport.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora::claims {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ClaimReport", text);
}

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

QString verdictText(bool holds)
{
    return holds ? tr("صحيح") : tr("غير صحيح");
}

QString percent(double share)
{
    return QString::number(share * 100, 'f', 2) + QLatin1Char('%');
}

QString variantRows(const VariantTable &table)
{
    QString html;
    for (const VariantRow &row : table.rows) {
        const bool changes = row.holds != table.holds;
        html += QStringLiteral("<tr%1><td>%2</td><td align=\"right\">%3</td><td>%4</td></tr>\n")
                    .arg(changes ? QStringLiteral(" bgcolor=\"#fde2e1\"") : QString(), esc(row.variant))
                    .arg(row.value)
                    .arg(verdictText(row.holds));
    }
    return html;
}

// The drawn values as a row of bars (remainders, values about N, or prime
// and not), highest bar 60 pixels, the bar of the property red.
QString remainderChart(const ChanceResult &chance)
{
    const ChanceHistogram &histogram = chance.histogram;
    const QStringList names = histogramLabels(histogram);
    const qint64 highest = histogram.bars.empty()
        ? 1
        : std::max<qint64>(1, *std::max_element(histogram.bars.begin(), histogram.bars.end()));
    QString bars;
    QString labels;
    for (std::size_t r = 0; r < histogram.bars.size(); ++r) {
        const int height = static_cast<int>(60 * histogram.bars[r] / highest);
        bars += QStringLiteral(
                    "<td valign=\"bottom\"><table cellspacing=\"0\" cellpadding=\"0\"><tr><td bgcolor=\"%1\" "
                    "width=\"12\" height=\"%2\"></td></tr></table></td>")
                    .arg(static_cast<int>(r) == histogram.marked ? QStringLiteral("#c0392b")
                                                                 : QStringLiteral("#5b8db8"))
                    .arg(std::max(1, height));
        labels += QStringLiteral("<td align=\"center\"><small>%1</small></td>")
                      .arg(names.value(static_cast<qsizetype>(r)).toHtmlEscaped());
    }
    return QStringLiteral("<table dir=\"ltr\" cellspacing=\"1\"><tr>%1</tr><tr>%2</tr></table>").arg(bars, labels);
}

} // namespace

QString verdictSentence(const VariantTable &table)
{
    return table.sentenceText();
}

QString claimReportHtml(const ClaimAnswer &answer, const QString &programVersion, Qt::LayoutDirection direction)
{
    const VariantTable &table = answer.variants;
    const ChanceResult &chance = answer.chance;
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body dir=\"%2\">\n")
                       .arg(esc(tr("تقرير فحص ادعاء")),
                            direction == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"));
    html += QStringLiteral("<h1>%1</h1>\n").arg(esc(tr("تقرير فحص ادعاء")));
    html += QStringLiteral("<h2>%1</h2><p>%2</p>\n").arg(esc(tr("الادعاء")), esc(claimText(answer.claim)));

    html += QStringLiteral("<h2>%1</h2>\n").arg(esc(tr("الجواب")));
    html += QStringLiteral("<p>%1</p>\n")
                .arg(
                    esc(tr("القيمة حسب %1: %2 — %3").arg(table.chosen).arg(table.value).arg(verdictText(table.holds))));
    html += QStringLiteral("<p>%1</p>\n").arg(esc(verdictSentence(table)));
    if (!table.decisive.isEmpty())
        html += QStringLiteral("<p>%1 <span dir=\"ltr\">%2</span></p>\n")
                    .arg(esc(tr("القواعد الحاسمة:")), esc(table.decisive.join(QStringLiteral("; "))));

    html += QStringLiteral("<h2>%1</h2>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
                           "<tr><th>%2</th><th>%3</th><th>%4</th></tr>\n%5</table>\n")
                .arg(esc(tr("جدول المتغيرات")), esc(tr("المتغير")), esc(tr("القيمة")), esc(tr("الحكم")),
                     variantRows(table));

    html += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n").arg(esc(tr("الصدفة")), esc(chance.shapeText));
    html += QStringLiteral("<p>%1</p>\n")
                .arg(esc(tr("%1 سحبة، البذرة %2: %3 منها تحقق الخاصية (%4)، مجال الثقة 95٪ (ويلسون) من %5 إلى %6؛ "
                            "التقدير الساذج %7")
                             .arg(chance.draws)
                             .arg(chance.seed)
                             .arg(chance.hits)
                             .arg(percent(chance.fraction), percent(chance.interval.low), percent(chance.interval.high),
                                  percent(chance.naive))));
    if (chance.exactFraction >= 0)
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(esc(tr("النسبة الدقيقة بالعد الكامل: %1").arg(percent(chance.exactFraction))));
    html += QStringLiteral("<p>%1 %2: %3</p>\n")
                .arg(esc(tr("ما يعرضه النص من كميات بهذا الشكل")), esc(chance.offeredShapeText),
                     esc((chance.offeredExact ? tr("%1 منها %2 تحقق الخاصية (عد دقيق)")
                                              : tr("%1 منها نحو %2 تحقق الخاصية (تقدير من السحبات)"))
                             .arg(QString::number(chance.offered, 'f', 0),
                                  QString::number(chance.offeredHolding, 'f', 0))));
    const AnyVariantChance &any = chance.anyVariant;
    html += QStringLiteral("<p>%1</p>\n")
                .arg(esc(tr("الصدفة مع اختيار القواعد بعد النظر: %1 من %2 سحبة تحقق الخاصية في واحد على الأقل من "
                            "المتغيرات الـ%3، النسبة %4، مجال الثقة 95٪ من %5 إلى %6.")
                             .arg(any.hits)
                             .arg(any.draws)
                             .arg(any.variants)
                             .arg(percent(any.fraction), percent(any.interval.low), percent(any.interval.high))));
    if (chance.histogram.kind == HistogramKind::Remainders)
        html += QStringLiteral("<p>%1 %2</p>\n").arg(esc(tr("البواقي بالقسمة على"))).arg(chance.modulus);
    html += remainderChart(chance);

    html += QStringLiteral("<h2>%1</h2>\n").arg(esc(tr("مصدر البيانات")));
    for (auto it = answer.provenance.cbegin(); it != answer.provenance.cend(); ++it) {
        // Long lines (a licence, a source address) wrap rather than run off the page.
        html += QStringLiteral("<h3 dir=\"ltr\">%1</h3>\n<pre dir=\"ltr\" style=\"white-space: pre-wrap\">")
                    .arg(esc(it.key()));
        html += esc(it.value().join(QLatin1Char('\n')));
        html += QStringLiteral("</pre>\n");
    }
    html += QStringLiteral("<p>%1</p>\n</body></html>\n").arg(esc(tr("البرنامج: Velmora %1").arg(programVersion)));
    return html;
}

} // namespace velmora::claims
