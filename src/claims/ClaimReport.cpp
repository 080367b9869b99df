/*
 * Builds the report of a checked claim as one HTML string, with the histogram of drawn values
 * embedded as a picture. claimReportHtml joins the sections in page order, each a function
 * returning its own fragment. Values, verdicts and chance figures come ready from the ClaimAnswer;
 * the code here selects, groups and words them. Plain text is escaped where it enters the markup,
 * by paragraph, the cell functions or a direct esc call. The format matters in two places:
 * right-to-left tables are mirrored for the PDF, and the appendix of all variants is written for
 * HTML alone.
 */
#include "ClaimReport.h"

#include "counting/Switches.h"
#include "counting/Variant.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <map>

namespace velmora::claims {

namespace {

// lupdate files the texts of a free tr() under the enclosing namespace, so
// they are looked up there.
QString tr(const char *text)
{
    // The context must be the same string that the QT_TRANSLATE_NOOP marks below use; with another
    // one the lookup finds nothing and gives back the Arabic source text.
    return QCoreApplication::translate("velmora::claims", text);
}

QString esc(const QString &text)
{
    // Double quotes are escaped too, so the result can also stand inside a quoted attribute, as
    // the picture's alt text does.
    return text.toHtmlEscaped();
}

QString percent(double share)
{
    // Takes a share from 0 to 1: 0.0526 gives "5.26%".
    return QString::number(share * 100, 'f', 2) + QLatin1Char('%');
}

QString directionName(Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

QString heading(const char *text)
{
    // Takes the source text and translates it here, which is why callers pass a literal that
    // QT_TRANSLATE_NOOP only marks. paragraph, by contrast, expects text already translated.
    return QStringLiteral("<h2>%1</h2>\n").arg(esc(tr(text)));
}

QString paragraph(const QString &text)
{
    // Markup inside `text` would be shown literally, so sections that need a span or bold
    // structure within a paragraph build their own <p>.
    return QStringLiteral("<p>%1</p>\n").arg(esc(text));
}

// A table of the report, its first column on the side the language starts
// from. QTextDocument, which prints the PDF, lays a table's columns out left
// to right whatever the table's direction: a right-to-left table of the PDF
// is written with its cells in reverse order. A browser mirrors the HTML's.
class ReportTable
{
public:
    // m_mirrored has to be set in the initializer list, because the body calls row() for the
    // header and row() reads it. Header and rows are thus reversed alike and the captions stay
    // over their columns.
    ReportTable(Qt::LayoutDirection direction, ReportFormat format, const QStringList &captions)
        : m_direction(direction)
        , m_mirrored(direction == Qt::RightToLeft && format == ReportFormat::Pdf)
    {
        QStringList cells;
        for (const QString &caption : captions)
            cells << QStringLiteral("<th>%1</th>").arg(esc(caption));
        m_header = row(cells, {});
    }

    // `cells` are <td> elements.
    void add(const QStringList &cells, const QString &attributes = {}) { m_rows += row(cells, attributes); }
    // Looks at the rows alone: a table with only its header counts as empty.
    bool isEmpty() const { return m_rows.isEmpty(); }

    QString html() const
    {
        // arg() is applied to the opening tag only, and header and rows are appended afterwards,
        // so a percent sign in a cell cannot be taken for a placeholder.
        return QStringLiteral("<table dir=\"%1\" align=\"%2\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n")
                   .arg(directionName(m_direction),
                        m_direction == Qt::RightToLeft ? QStringLiteral("right") : QStringLiteral("left"))
            + m_header + m_rows + QStringLiteral("</table>\n<br>\n");
    }

private:
    // `cells` is taken by value, so reversing it leaves the caller's list alone. `attributes` is
    // put straight after "<tr" and must therefore begin with a space unless it is empty.
    QString row(QStringList cells, const QString &attributes) const
    {
        if (m_mirrored)
            std::reverse(cells.begin(), cells.end());
        // Both arguments go into one arg() call, which does not search inserted text again; a cell
        // containing "%2" stays as it is.
        return QStringLiteral("<tr%1>%2</tr>\n").arg(attributes, cells.join(QString()));
    }

    Qt::LayoutDirection m_direction;
    bool m_mirrored;
    QString m_header;
    QString m_rows;
};

// Text that reads left to right whatever the language around it (a
// variant string, a checksum, a date), as a left-to-right embedding: a
// cell's own direction would move the cell itself in a printed table.
QString leftToRight(const QString &text)
{
    // U+202A opens the embedding and U+202C closes it. Without the second, the left-to-right order
    // would run on into whatever follows in the same paragraph.
    return QChar(0x202A) + text + QChar(0x202C);
}

QString codeCell(const QString &text)
{
    return QStringLiteral("<td>%1</td>").arg(esc(leftToRight(text)));
}

QString cell(const QString &text)
{
    return QStringLiteral("<td>%1</td>").arg(esc(text));
}

QString changingBackground(bool changes)
{
    // The leading space separates the attribute from the tag name in ReportTable::row.
    return changes ? QStringLiteral(" bgcolor=\"#fde2e1\"") : QString();
}

// The provenance of one profile split into its texts (a name and its
// SHA-256) and its other lines.
struct ProfileTexts
{
    std::vector<std::pair<QString, QString>> about; // key, value, in their order
    // Gives the first entry with the key, and an empty string when there is none; has() tells a
    // missing key from one whose value is empty.
    QString value(const QString &key) const
    {
        for (const auto &[k, v] : about) {
            if (k == key)
                return v;
        }
        return {};
    }
    bool has(const QString &key) const
    {
        return std::any_of(about.begin(), about.end(), [&key](const auto &entry) { return entry.first == key; });
    }
};

ProfileTexts splitProvenance(const QStringList &lines)
{
    ProfileTexts texts;
    // The line is cut at its first ": " only, so "a: b: c" gives the key "a" and the value "b: c".
    // A line without that separator becomes a key with an empty value.
    for (const QString &line : lines)
        texts.about.emplace_back(line.section(QStringLiteral(": "), 0, 0), line.section(QStringLiteral(": "), 1));
    return texts;
}

QString textCaption(const QString &key)
{
    // The map is built once but holds source texts, not translations; tr() runs at each call, so a
    // later change of language is followed. A key that is not listed is shown as it is.
    static const std::map<QString, const char *> captions = {
        {QStringLiteral("counted_text"), QT_TRANSLATE_NOOP("velmora::claims", "النص المعدود")},
        {QStringLiteral("tanzil_text"), QT_TRANSLATE_NOOP("velmora::claims", "نص تنزيل")},
        {QStringLiteral("madina_text"), QT_TRANSLATE_NOOP("velmora::claims", "نص مصحف المدينة")},
        {QStringLiteral("sura_facts"), QT_TRANSLATE_NOOP("velmora::claims", "معطيات السور")},
        {QStringLiteral("rules"), QT_TRANSLATE_NOOP("velmora::claims", "قواعد الحروف")},
    };
    const auto found = captions.find(key);
    return found == captions.end() ? key : tr(found->second);
}

const QString kNotice = QStringLiteral("notice");
constexpr int kHistogramMargin = 20; // left and right of the bars, in the picture's pixels
const QString kShaSuffix = QStringLiteral("_sha256");

QString madeSection(const ReportFacts &facts)
{
    QString html = paragraph(tr("البرنامج: Velmora %1").arg(facts.programVersion));
    // The date is wrapped before it goes into the sentence, so its digits and dashes keep their
    // order inside right-to-left text.
    const QString made = leftToRight(facts.made.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t")));
    html += paragraph(tr("تاريخ التقرير ووقته: %1").arg(made));
    html += paragraph(tr("الأمر الذي يعيد هذا الفحص بعينه:"));
    // <pre> keeps the line breaks the command already has, and pre-wrap lets a line that is still
    // too long fold.
    html += QStringLiteral("<pre dir=\"ltr\" style=\"white-space: pre-wrap\">%1</pre>\n").arg(esc(facts.commandLine));
    return html;
}

// "tanzil+basmala=count": the profile, then each rule it changes with
// what that rule does.
QString variantInWords(const QString &variant)
{
    const counting::VariantSpec written = counting::parseVariantSpec(variant);
    QStringList changed;
    for (int s = 0; s < counting::kSwitchCount; ++s) {
        // A negative entry marks a switch that the variant string does not set. Any other entry is
        // the index of the value, used both for its description and for its name.
        const int value = written.set[static_cast<std::size_t>(s)];
        if (value >= 0)
            changed << tr("%1 (%2)").arg(counting::switchValueDescription(s, value),
                                         counting::switchName(s) + QLatin1Char('=')
                                             + counting::switchValueNames(s).value(value));
    }
    if (changed.isEmpty())
        return tr("الملف الشخصي %1 بقواعده هو").arg(written.profile);
    return tr("الملف الشخصي %1 بقواعده، إلا هذه: %2").arg(written.profile, changed.join(tr("؛ ")));
}

// Every switch and value, with what it does, the default marked.
QString glossarySection(const ReportFacts &facts, ReportFormat format)
{
    ReportTable table(facts.direction, format, {tr("القاعدة"), tr("ما تفعله")});
    for (int s = 0; s < counting::kSwitchCount; ++s) {
        const QStringList values = counting::switchValueNames(s);
        // The position of a name in switchValueNames is the value itself, so `v` serves for the
        // name, the description and the comparison with the default.
        for (int v = 0; v < values.size(); ++v) {
            QString meaning = counting::switchValueDescription(s, v);
            if (v == counting::switchDefault(s))
                meaning += QLatin1Char(' ') + tr("(المعتاد)");
            table.add({codeCell(counting::switchName(s) + QLatin1Char('=') + values[v]), cell(meaning)});
        }
    }
    return heading(QT_TRANSLATE_NOOP("velmora::claims", "معاني القواعد"))
        + paragraph(tr("يكتب المتغير اسم الملف الشخصي ثم كل قاعدة يغيّرها: "
                       "tanzil+basmala=count. هذه القواعد وقيمها:"))
        + table.html();
}

QString answerSection(const ClaimAnswer &answer)
{
    const VariantTable &table = answer.variants;
    QString html = heading(QT_TRANSLATE_NOOP("velmora::claims", "الادعاء")) + paragraph(claimText(answer.claim));
    html += heading(QT_TRANSLATE_NOOP("velmora::claims", "الجواب"));
    html += paragraph(
        tr("القيمة حسب %1: %2 — %3").arg(table.chosen).arg(table.value).arg(verdictText(table.verdict())));
    html += paragraph(tr("المتغير المختار: %1").arg(variantInWords(table.chosen)));
    html += paragraph(verdictSentence(table));
    // Written by hand because paragraph() would escape the span, which keeps the rule names left
    // to right. The list is left out when no rule is decisive.
    if (!table.decisive.isEmpty())
        html += QStringLiteral("<p>%1 <span dir=\"ltr\">%2</span></p>\n")
                    .arg(esc(tr("القواعد الحاسمة:")), esc(table.decisive.join(QStringLiteral("; "))));
    return html;
}

QString textsSection(const ClaimAnswer &answer, const ReportFacts &facts, ReportFormat format)
{
    QString html = heading(QT_TRANSLATE_NOOP("velmora::claims", "النصوص المعدودة"));
    // The chosen variant's profile first, then the others in their order.
    QStringList profiles = answer.provenance.keys();
    const QString chosen = variantProfile(answer.variants.chosen);
    // The chosen profile is moved to the front only if it was in the list, so a profile without
    // provenance does not get an empty heading.
    if (profiles.removeAll(chosen) > 0)
        profiles.prepend(chosen);
    for (const QString &profile : profiles) {
        const ProfileTexts texts = splitProvenance(answer.provenance.value(profile));
        html += QStringLiteral("<h3 dir=\"ltr\">%1</h3>\n").arg(esc(profile));
        ReportTable table(facts.direction, format, {tr("النص"), tr("الاسم والإصدار"), tr("SHA-256")});
        QStringList others;
        for (const auto &[key, value] : texts.about) {
            // Checksums are shown in the row of the text they belong to, and notices in
            // licenceSection, so neither is repeated here.
            if (key.endsWith(kShaSuffix) || key == kNotice)
                continue;
            // A key with a matching checksum is a text: "counted_text" and "counted_text_sha256"
            // make one row of the table. A key without one is put back together as a "key: value"
            // line below the table.
            if (texts.has(key + kShaSuffix))
                table.add({cell(textCaption(key)), codeCell(value), codeCell(texts.value(key + kShaSuffix))});
            else
                others << key + QStringLiteral(": ") + value;
        }
        if (!table.isEmpty())
            html += table.html();
        // Long lines (a folder, a source address) wrap rather than run off the page.
        if (!others.isEmpty())
            html += QStringLiteral("<pre dir=\"ltr\" style=\"white-space: pre-wrap\">%1</pre>\n")
                        .arg(esc(others.join(QLatin1Char('\n'))));
    }
    return html;
}

QString variantsSection(const VariantTable &table, const ReportFacts &facts, ReportFormat format)
{
    QString html = heading(QT_TRANSLATE_NOOP("velmora::claims", "جدول المتغيرات"));
    const int changing = table.changingRows();
    html += paragraph(tr("جُرّب الادعاء حسب %1 متغيرا؛ %2 منها تغيّر الحكم.").arg(table.rows.size()).arg(changing));
    if (changing > 0) {
        html += QStringLiteral("<h3>%1</h3>\n").arg(esc(tr("المتغيرات التي تغيّر الحكم")));
        ReportTable changes(facts.direction, format, {tr("المتغير"), tr("ما يغيّره"), tr("القيمة"), tr("الحكم")});
        for (const VariantRow &row : table.rows) {
            // Only `holds` is compared with the chosen variant's, so a row is listed when the
            // claim starts or stops holding, not merely because its value differs. These rows are
            // given one by one; outcomeLines groups the rest.
            if (row.holds != table.holds)
                changes.add({codeCell(row.variant), codeCell(row.changes.join(QStringLiteral(", "))),
                             codeCell(QString::number(row.value)), cell(verdictText(row.verdict()))},
                            changingBackground(true));
        }
        html += changes.html();
    }
    const std::vector<OutcomeLine> outcomes = outcomeLines(table);
    if (!outcomes.empty()) {
        html += QStringLiteral("<h3>%1</h3>\n").arg(esc(tr("المتغيرات الأخرى، سطر لكل نتيجة")));
        ReportTable lines(facts.direction, format, {tr("القيمة"), tr("الحكم"), tr("عدد المتغيرات")});
        for (const OutcomeLine &line : outcomes)
            lines.add({codeCell(QString::number(line.value)), cell(verdictText(line.verdict)),
                       codeCell(QString::number(line.variants))});
        html += lines.html();
    }
    return html;
}

QString pngDataUrl(const QImage &image)
{
    // The PNG is encoded in memory and carried inside the page, so the report needs no picture
    // file beside it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

QString chanceSection(const ChanceResult &chance)
{
    QString html = heading(QT_TRANSLATE_NOOP("velmora::claims", "الصدفة")) + paragraph(chance.shapeText);
    // The three counts are filled in one at a time, then the four percentages in a single call, so
    // the percent signs they bring in are not searched for placeholders.
    if (chance.estimable)
        html += paragraph(tr("%1 سحبة، البذرة %2: %3 منها تحقق الخاصية (%4)، مجال الثقة 95٪ (ويلسون) من %5 إلى %6؛ "
                             "التقدير الساذج %7")
                              .arg(chance.draws)
                              .arg(chance.seed)
                              .arg(chance.hits)
                              .arg(percent(chance.fraction), percent(chance.interval.low),
                                   percent(chance.interval.high), percent(chance.naive)));
    else
        html += paragraph(tr("لا تقدير للصدفة: %1.").arg(chance.why.reasonText));
    // A negative exactFraction means that no full enumeration is available; 0 is a real result and
    // is printed.
    if (chance.estimable && chance.exactFraction >= 0)
        html += paragraph(tr("النسبة الدقيقة بالعد الكامل: %1").arg(percent(chance.exactFraction)));
    // The wording depends on whether the count of holding quantities is exact or projected from
    // the draws. Format 'f' with no decimals writes large numbers in full, 1234567 rather than
    // 1.23457e+06.
    html += QStringLiteral("<p>%1 %2: %3</p>\n")
                .arg(esc(tr("ما يعرضه النص من كميات بهذا الشكل")), esc(chance.offeredShapeText),
                     esc((chance.offeredExact ? tr("%1 منها %2 تحقق الخاصية (عد دقيق)")
                                              : tr("%1 منها نحو %2 تحقق الخاصية (تقدير من السحبات)"))
                             .arg(QString::number(chance.offered, 'f', 0),
                                  QString::number(chance.offeredHolding, 'f', 0))));
    // This estimate has its own estimable flag and reason, so it can be missing while the one
    // above is present, or the reverse.
    const AnyVariantChance &any = chance.anyVariant;
    if (any.estimable)
        html += paragraph(tr("الصدفة مع اختيار القواعد بعد النظر: %1 من %2 سحبة تحقق الخاصية في واحد على الأقل من "
                             "المتغيرات الـ%3، النسبة %4، مجال الثقة 95٪ من %5 إلى %6.")
                              .arg(any.hits)
                              .arg(any.draws)
                              .arg(any.variants)
                              .arg(percent(any.fraction), percent(any.interval.low), percent(any.interval.high)));
    else
        html += paragraph(tr("الصدفة مع اختيار القواعد بعد النظر (%1 متغيرا): لا تقدير، %2.")
                              .arg(any.variants)
                              .arg(any.why.reasonText));
    // The divisor is named only above a histogram of remainders, since it means nothing for
    // another kind, and only when there are bars to explain.
    if (chance.histogram.kind == HistogramKind::Remainders && !chance.histogram.bars.empty())
        html += QStringLiteral("<p>%1 %2</p>\n").arg(esc(tr("البواقي بالقسمة على"))).arg(chance.modulus);
    const QImage histogram = chanceHistogramImage(chance.histogram);
    // A histogram without bars gives a null image and no <img> at all. The picture is shown at
    // half its pixel size: 680 by 300 pixels becomes 340 by 150. Base64 has no percent sign, so
    // inserting the data first does not disturb the later arguments.
    if (!histogram.isNull())
        html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\"></p>\n")
                    .arg(pngDataUrl(histogram))
                    .arg(histogram.width() / 2)
                    .arg(histogram.height() / 2)
                    .arg(esc(tr("توزيع القيم المسحوبة")));
    return html;
}

QString appendix(const VariantTable &table, const ReportFacts &facts)
{
    // The format is fixed because claimReportHtml calls this for HTML alone; the cells are never
    // mirrored here.
    ReportTable all(facts.direction, ReportFormat::Html, {tr("المتغير"), tr("القيمة"), tr("الحكم")});
    for (const VariantRow &row : table.rows)
        all.add({codeCell(row.variant), codeCell(QString::number(row.value)), cell(verdictText(row.verdict()))},
                changingBackground(row.holds != table.holds));
    return heading(QT_TRANSLATE_NOOP("velmora::claims", "ملحق: كل المتغيرات")) + all.html();
}

// Each distinct notice once, whichever profiles carry it.
QString licenceSection(const ClaimAnswer &answer)
{
    QStringList notices;
    for (const QStringList &lines : answer.provenance) {
        // Notices are compared by their whole text and kept in the order met. A profile without
        // one gives an empty string and is passed over; if none has one, the section and its
        // heading are left out.
        const QString notice = splitProvenance(lines).value(kNotice);
        if (!notice.isEmpty() && !notices.contains(notice))
            notices << notice;
    }
    if (notices.isEmpty())
        return {};
    QString html = heading(QT_TRANSLATE_NOOP("velmora::claims", "التراخيص"));
    for (const QString &notice : notices)
        html += QStringLiteral("<pre dir=\"ltr\" style=\"white-space: pre-wrap\">%1</pre>\n").arg(esc(notice));
    return html;
}

} // namespace

QString verdictSentence(const VariantTable &table)
{
    return table.sentenceText();
}

std::vector<OutcomeLine> outcomeLines(const VariantTable &table)
{
    std::vector<OutcomeLine> lines;
    // Starts at 1, so the first row is not tallied, and an empty table gives no lines. With the
    // same `holds` throughout, the values 38, 38, 57, 38 give 38 for two variants and 57 for one.
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        const VariantRow &row = table.rows[i];
        // Rows that change the outcome are already listed singly in variantsSection; counting them
        // here would show them twice.
        if (row.holds != table.holds)
            continue;
        // Lines are matched by value alone and keep the order in which values first appear; the
        // verdict is that of the first row with the value.
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&row](const OutcomeLine &line) { return line.value == row.value; });
        if (found != lines.end())
            ++found->variants;
        else
            lines.push_back({row.value, row.verdict(), 1});
    }
    return lines;
}

QImage chanceHistogramImage(const ChanceHistogram &histogram)
{
    // Besides giving callers a null image to test for, this protects the division by `count` and
    // the dereferenced maximum below, both of which need at least one bar.
    if (histogram.bars.empty())
        return {};
    // Drawn at twice the size it is shown at, so that it stays sharp on paper.
    const QStringList labels = histogramLabels(histogram);
    const int count = static_cast<int>(histogram.bars.size());
    QFont font;
    font.setPixelSize(20);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    // A bar takes its share of 640 pixels, but never less than 8 or than the widest label plus 8,
    // so labels do not run into each other. With 19 bars and a widest label of 22, the candidates
    // are 8, 33 and 30: the width is 33 and the image 33 * 19 + 40 = 667 pixels wide. Many bars
    // make the image wider rather than the labels narrower.
    const int barWidth = std::max({8, 640 / count, widest + 8});
    const int labelHeight = 28;
    const QSize size(barWidth * count + 2 * kHistogramMargin, 300);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    // One label height is kept free above for the highest count and one below for the labels,
    // which leaves 300 - 56 = 244 pixels for the bars.
    const QRect chart(kHistogramMargin, labelHeight, barWidth * count, size.height() - 2 * labelHeight);
    // At least 1, so that bars which are all zero are drawn with no height instead of dividing by
    // zero.
    const qint64 highest = std::max<qint64>(1, *std::max_element(histogram.bars.begin(), histogram.bars.end()));
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, size.width(), labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(highest));
    for (int b = 0; b < count; ++b) {
        const qint64 value = histogram.bars[static_cast<std::size_t>(b)];
        const int height = static_cast<int>(static_cast<double>(chart.height()) * static_cast<double>(value)
                                            / static_cast<double>(highest));
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. With the chart's
        // bottom at 271, a bar at half the highest count is 122 tall and fills rows 150 to 271.
        // Two pixels are left free on each side, so neighbouring bars stand 4 apart.
        const QRect bar(chart.left() + b * barWidth + 2, chart.bottom() - height + 1, barWidth - 4, height);
        // An index in `marked` that matches no bar simply leaves every bar in the ordinary colour.
        painter.fillRect(bar, b == histogram.marked ? QColor(0xc0, 0x39, 0x2b) : QColor(0x5b, 0x8d, 0xb8));
        // value() gives an empty string past the end of the list, so fewer labels than bars is
        // harmless.
        painter.drawText(QRect(chart.left() + b * barWidth, chart.bottom() + 2, barWidth, labelHeight), Qt::AlignCenter,
                         labels.value(b));
    }
    painter.drawLine(chart.bottomLeft() + QPoint(0, 1), chart.bottomRight() + QPoint(0, 1));
    return image;
}

QString claimReportHtml(const ClaimAnswer &answer, const ReportFacts &facts, ReportFormat format)
{
    const QString direction = directionName(facts.direction);
    // The direction is set on both elements, and the title is escaped like any other text.
    QString html = QStringLiteral("<html dir=\"%1\"><head><meta charset=\"utf-8\"><title>%2</title></head>"
                                  "<body dir=\"%1\">\n")
                       .arg(direction, esc(tr("تقرير فحص ادعاء")));
    html += QStringLiteral("<h1>%1</h1>\n").arg(esc(tr("تقرير فحص ادعاء")));
    html += madeSection(facts);
    html += answerSection(answer);
    html += textsSection(answer, facts, format);
    html += variantsSection(answer.variants, facts, format);
    html += chanceSection(answer.chance);
    html += glossarySection(facts, format);
    // The PDF has just the changing variants and the grouped outcomes of variantsSection; the full
    // list of rows is given here for HTML.
    if (format == ReportFormat::Html)
        html += appendix(answer.variants, facts);
    html += licenceSection(answer);
    html += QStringLiteral("</body></html>\n");
    return html;
}

} // namespace velmora::claims
