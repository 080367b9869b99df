/*
 * Draws a chance histogram as a row of bars with a label under each. setHistogram keeps the bars,
 * labels and marked index and asks for a repaint; paintEvent scales them to the widget's size at
 * that moment, so a resize needs no new histogram.
 */
#include "RemainderChart.h"

#include <QPainter>

#include <algorithm>

namespace velmora::claims {

RemainderChart::RemainderChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RemainderChart"));
    setMinimumHeight(70);
}

void RemainderChart::setHistogram(const ChanceHistogram &histogram)
{
    m_bars = histogram.bars;
    m_labels = histogramLabels(histogram);
    m_marked = histogram.marked;
    update();
}

void RemainderChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (m_bars.empty())
        return;
    // At least 1, so that bars that are all zero do not divide by zero. With bars 5, 20 and 10,
    // the first takes a quarter of the chart's height.
    const qint64 highest = std::max<qint64>(1, *std::max_element(m_bars.begin(), m_bars.end()));
    const int labels = fontMetrics().height();
    const qreal barWidth = static_cast<qreal>(width()) / static_cast<qreal>(m_bars.size());
    const qreal chartHeight = height() - labels - 2;
    // Bars read left to right, as numbers do, whatever the layout; a label
    // wider than its bar is left out.
    for (std::size_t b = 0; b < m_bars.size(); ++b) {
        const qreal h = chartHeight * static_cast<qreal>(m_bars[b]) / static_cast<qreal>(highest);
        // The width stays at least 1 so that many bars remain visible: 200 bars in 320 pixels give
        // 1.6 each, less than the 2 taken off for the gaps.
        const QRectF bar(barWidth * static_cast<qreal>(b) + 1, chartHeight - h + 1, std::max<qreal>(1, barWidth - 2),
                         h);
        painter.fillRect(bar, static_cast<int>(b) == m_marked ? QColor(0xc0, 0x39, 0x2b) : QColor(0x5b, 0x8d, 0xb8));
        const QString label = m_labels.value(static_cast<qsizetype>(b));
        // The marked bar keeps its label even when it is too wide.
        if (fontMetrics().horizontalAdvance(label) > barWidth && static_cast<int>(b) != m_marked)
            continue;
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(barWidth * static_cast<qreal>(b), chartHeight + 2, barWidth, labels), Qt::AlignCenter,
                         label);
    }
}

} // namespace velmora::claims
