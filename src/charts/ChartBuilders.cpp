/*
 * Turns chart data into filled Qt Charts objects, and renders such a chart through a painter with
 * no view on screen. A fill function styles the chart, finds the largest value, adds the axes and
 * series, and attaches each series to both axes, which Qt Charts allows only once the series is in
 * the chart. Bars and points are placed by their index in the data, so a hover can be traced back
 * to its element. The letter chart mirrors that index when right to left, and letterBarOfSetIndex
 * holds this rule for drawing and hovering alike.
 */
#include "ChartBuilders.h"

#include "SuraNames.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>

namespace velmora {

namespace {

// The texts of the charts, in the interface's language.
QString text(const char *source)
{
    // The source arrives in a variable, so callers wrap their literals in QT_TRANSLATE_NOOP to let
    // the translation tools find them. The "Charts" context must be the same in both places.
    return QCoreApplication::translate("Charts", source);
}

QFont chartFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setUp(QChart &chart, const QString &title)
{
    chart.setTitle(title);
    chart.setTitleFont(chartFont(15, true));
    // renderChart paints right after the fill, so the elements must stand at their final places at
    // once.
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.legend()->setAlignment(Qt::AlignBottom);
    chart.legend()->setFont(chartFont(12));
    // Keeps the locale's digits and separators out of the axis labels, in line with the ranks
    // written by QString::number.
    chart.setLocalizeNumbers(false);
}

// The chart takes ownership of the axis; the returned pointer is for attaching the series.
QValueAxis *valueAxis(QChart &chart, const QString &title, double maximum, const QString &format,
                      Qt::LayoutDirection direction)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleFont(chartFont(12));
    axis->setLabelsFont(chartFont(11));
    axis->setLabelFormat(format);
    // A maximum of 200 gives the range 0 to 210, so the longest bar stops short of the top. A
    // maximum of 0 gives 0 to 1, since the axis needs some height even without data.
    // applyNiceNumbers then moves the ends to round values.
    axis->setRange(0, maximum > 0 ? maximum * 1.05 : 1);
    axis->applyNiceNumbers();
    // The value axis stands on the reading side.
    chart.addAxis(axis, direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    return axis;
}

} // namespace

// fillLetterChart also uses this colour for its first selection and medinanColour for the second,
// so a change here shows in both charts.
QColor meccanColour()
{
    return QColor(38, 110, 170);
}

QColor medinanColour()
{
    return QColor(214, 120, 30);
}

// With 28 bars, right to left, index 0 gives bar 27 and index 27 gives bar 0, so the mapping is
// its own inverse. Nothing is clamped: 30 gives -3, and a caller with a doubtful index must check
// the result.
int letterBarOfSetIndex(const LetterFrequencies &data, int setIndex, Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? int(data.bars.size()) - 1 - setIndex : setIndex;
}

QString letterBarText(const LetterFrequencies &data, int index)
{
    const LetterBar &bar = data.bars[size_t(index)];
    // Shares are kept as fractions: 0.0534 is shown as 5.34.
    QString shown = QCoreApplication::translate("Charts", "الحرف: %1\nالعدد: %2\nالنسبة: %3 %")
                        .arg(bar.letter)
                        .arg(bar.count)
                        .arg(bar.share * 100, 0, 'f', 2);
    if (data.compared)
        shown += QCoreApplication::translate("Charts", "\nالتحديد الثاني: %1 (%2 %)")
                     .arg(bar.compareCount)
                     .arg(bar.compareShare * 100, 0, 'f', 2);
    return shown;
}

QString suraSizeText(const SuraSize &size, const QString &measureName)
{
    // The sura number takes %1, the three strings take %2 to %4 together, and the value and rank
    // take %5 and %6. A translation may reorder the markers but must keep their numbers.
    return QCoreApplication::translate("Charts", "سورة %1 %2 (%3)\n%4: %5\nالترتيب: %6")
        .arg(size.sura)
        .arg(suraDisplayName(size.sura, size.name),
             size.medinan ? text(QT_TRANSLATE_NOOP("Charts", "مدنية")) : text(QT_TRANSLATE_NOOP("Charts", "مكية")),
             measureName)
        .arg(size.value)
        .arg(size.rank);
}

void fillLetterChart(QChart &chart, const LetterFrequencies &data, const QString &title, Qt::LayoutDirection direction)
{
    setUp(chart, title);

    auto *series = new QBarSeries;
    auto *first = new QBarSet(data.compared ? text(QT_TRANSLATE_NOOP("Charts", "التحديد الأول (%)"))
                                            : text(QT_TRANSLATE_NOOP("Charts", "العدد")));
    first->setColor(meccanColour());
    // Stays null without a comparison; the uses below are guarded by data.compared or by a null
    // test.
    QBarSet *second = nullptr;
    if (data.compared) {
        second = new QBarSet(text(QT_TRANSLATE_NOOP("Charts", "التحديد الثاني (%)")));
        second->setColor(medinanColour());
    }
    QStringList categories;
    double maximum = 0;
    // Right to left, appended from the last bar to the first, so that the
    // first stands at the right, where the text starts.
    const int count = int(data.bars.size());
    for (int setIndex = 0; setIndex < count; ++setIndex) {
        const LetterBar &bar = data.bars[size_t(letterBarOfSetIndex(data, setIndex, direction))];
        // Letter and values are appended in the same pass, so one position means the same letter
        // on the axis and in the bar sets.
        categories << bar.letter;
        if (data.compared) {
            first->append(bar.share * 100);
            second->append(bar.compareShare * 100);
            maximum = std::max({maximum, bar.share * 100, bar.compareShare * 100});
        } else {
            first->append(double(bar.count));
            maximum = std::max(maximum, double(bar.count));
        }
    }
    // The series takes ownership of its sets, and the chart in turn of the series and the axes.
    series->append(first);
    if (second)
        series->append(second);
    chart.addSeries(series);
    chart.legend()->setVisible(data.compared);

    auto *letters = new QBarCategoryAxis;
    letters->append(categories);
    letters->setLabelsFont(chartFont(14));
    // A letter is one glyph: never cut it to an ellipsis.
    letters->setTruncateLabels(false);
    chart.addAxis(letters, Qt::AlignBottom);
    series->attachAxis(letters);
    // The maximum is already in the unit of the bars: per cent when comparing, a plain count
    // otherwise.
    QValueAxis *values = data.compared
        ? valueAxis(chart, text(QT_TRANSLATE_NOOP("Charts", "النسبة %")), maximum, QStringLiteral("%.1f"), direction)
        : valueAxis(chart, text(QT_TRANSLATE_NOOP("Charts", "العدد")), maximum, QStringLiteral("%d"), direction);
    series->attachAxis(values);
}

void fillSuraSizeChart(QChart &chart, const std::vector<SuraSize> &sizes, const QString &title,
                       const QString &measureName, const QString &orderName, bool line, Qt::LayoutDirection direction)
{
    setUp(chart, title);

    const int count = int(sizes.size());
    double maximum = 0;
    for (const SuraSize &size : sizes)
        maximum = std::max(maximum, double(size.value));

    // Ranks 1, 10, 20 … and the last, each under its own bar or point.
    auto *ranks = new QCategoryAxis;
    ranks->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    ranks->setLabelsFont(chartFont(11));
    ranks->setTitleText(orderName);
    ranks->setTitleFont(chartFont(12));
    // Rank r lies at x = r - 1, so 114 suras span -0.5 to 113.5 and the outer bars keep half a
    // step on either side. With no suras the range is still -0.5 to 0.5.
    ranks->setRange(-0.5, std::max(count, 1) - 0.5);
    // Here the axis itself is reversed and the data keep their order, so an index needs no
    // mirroring as it does in the letter chart.
    ranks->setReverse(direction == Qt::RightToLeft);
    // For 114 suras the labels are 1, 10, 20 and so on to 110, then 114. A single test per rank
    // keeps a last rank such as 110 from being added twice, and the ascending loop gives the
    // rising values a category axis needs.
    for (int rank = 1; rank <= count; ++rank) {
        if (rank == 1 || rank % 10 == 0 || rank == count)
            ranks->append(QString::number(rank), rank - 1);
    }
    chart.addAxis(ranks, Qt::AlignBottom);
    QValueAxis *values = valueAxis(chart, measureName, maximum, QStringLiteral("%d"), direction);

    QList<QAbstractSeries *> added;
    if (line) {
        auto *path = new QLineSeries;
        path->setName(measureName);
        path->setColor(Qt::darkGray);
        auto *meccan = new QScatterSeries;
        auto *medinan = new QScatterSeries;
        meccan->setName(text(QT_TRANSLATE_NOOP("Charts", "مكية")));
        medinan->setName(text(QT_TRANSLATE_NOOP("Charts", "مدنية")));
        for (QScatterSeries *points : {meccan, medinan}) {
            points->setMarkerSize(7);
            points->setBorderColor(Qt::transparent);
        }
        meccan->setColor(meccanColour());
        medinan->setColor(medinanColour());
        for (int i = 0; i < count; ++i) {
            // x is the index in `sizes`; a hover handler can round it back to find the sura.
            const QPointF point(i, sizes[size_t(i)].value);
            path->append(point);
            (sizes[size_t(i)].medinan ? medinan : meccan)->append(point);
        }
        // The line must stay first, because the legend step below hides the entry of
        // added.first().
        added = {path, meccan, medinan};
    } else {
        // One set per place, zero where the sura belongs to the other, so
        // that every sura has one bar in its colour.
        auto *series = new QStackedBarSeries;
        series->setBarWidth(0.8);
        auto *meccan = new QBarSet(text(QT_TRANSLATE_NOOP("Charts", "مكية")));
        auto *medinan = new QBarSet(text(QT_TRANSLATE_NOOP("Charts", "مدنية")));
        meccan->setColor(meccanColour());
        medinan->setColor(medinanColour());
        meccan->setBorderColor(Qt::transparent);
        medinan->setBorderColor(Qt::transparent);
        for (const SuraSize &size : sizes) {
            // Both sets get a value for each sura, so a bar's index in either set is also its
            // index in `sizes`.
            meccan->append(size.medinan ? 0 : size.value);
            medinan->append(size.medinan ? size.value : 0);
        }
        series->append(meccan);
        series->append(medinan);
        added = {series};
    }
    for (QAbstractSeries *series : added) {
        chart.addSeries(series);
        series->attachAxis(ranks);
        series->attachAxis(values);
    }
    // Legend markers exist only for series already in the chart, so this has to follow the loop
    // above.
    if (line) {
        // The line itself needs no entry: the points name the places.
        for (QLegendMarker *marker : chart.legend()->markers(added.first()))
            marker->setVisible(false);
    }
    chart.legend()->setVisible(true);
}

void renderChart(QPainter &painter, const QRect &target, const std::function<void(QChart &)> &fill)
{
    // The scene lives for this call only and deletes the chart with it, so `fill` must not leave a
    // pointer to the chart behind.
    QGraphicsScene scene;
    auto *chart = new QChart; // owned by the scene
    scene.addItem(chart);
    fill(*chart);
    chart->resize(target.size());
    // Scene and target have the same size, so render neither scales nor crops; it only shifts the
    // chart to the target's corner.
    scene.setSceneRect(QRectF(QPointF(0, 0), target.size()));
    scene.render(&painter, QRectF(target), scene.sceneRect());
}

} // namespace velmora
