/*
 * Draws one bar for each remainder, scaled to the highest count, with its number below, and
 * repaints when setRemainders brings different values.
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

void RemainderChart::setRemainders(std::vector<qint64> remainders)
{
    if (remainders == m_remainders)
        return;
    m_remainders = std::move(remainders);
    update();
}

void RemainderChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (m_remainders.empty())
        return;
    // At least 1, so that counts that are all zero draw flat bars instead of dividing by zero.
    const qint64 highest = std::max<qint64>(1, *std::max_element(m_remainders.begin(), m_remainders.end()));
    const int labels = fontMetrics().height();
    const qreal barWidth = static_cast<qreal>(width()) / static_cast<qreal>(m_remainders.size());
    const qreal chartHeight = height() - labels - 2;
    // Remainders read left to right, as numbers do, whatever the layout.
    for (std::size_t r = 0; r < m_remainders.size(); ++r) {
        const qreal h = chartHeight * static_cast<qreal>(m_remainders[r]) / static_cast<qreal>(highest);
        // Bars hang from a computed top edge because y grows downwards: with chartHeight 70 and
        // highest 20, a count of 5 gives h = 17.5 and a top at 53.5. Two pixels are taken off the
        // width as a gap, but one always remains, so crowded bars do not vanish.
        const QRectF bar(barWidth * static_cast<qreal>(r) + 1, chartHeight - h + 1, std::max<qreal>(1, barWidth - 2),
                         h);
        painter.fillRect(bar, r == 0 ? QColor(0xc0, 0x39, 0x2b) : QColor(0x5b, 0x8d, 0xb8));
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(barWidth * static_cast<qreal>(r), chartHeight + 2, barWidth, labels), Qt::AlignCenter,
                         QString::number(r));
    }
}

} // namespace velmora::claims
