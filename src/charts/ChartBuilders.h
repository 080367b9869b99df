#pragma once

// The bar and line charts (Qt Charts), filled from the chart data. The
// same fill serves the window and the exported pictures.

#include "ChartSeries.h"

#include <functional>

class QChart;
class QPainter;
class QRect;

namespace velmora {

// The colours of the two places of revelation.
QColor meccanColour();
QColor medinanColour();

// Fills a new chart with the letter bars: counts, or shares in
// per cent of both selections when `data` compares two. The first bar
// stands on the reading side: at the right when right to left.
void fillLetterChart(QChart &chart, const LetterFrequencies &data, const QString &title,
                     Qt::LayoutDirection direction = Qt::RightToLeft);

// Fills a new chart with one measure per sura in the order of
// `sizes`: bars, or a line with its points, Meccan and Medinan in their
// colours. The first rank stands on the reading side.
void fillSuraSizeChart(QChart &chart, const std::vector<SuraSize> &sizes, const QString &title,
                       const QString &measureName, const QString &orderName, bool line,
                       Qt::LayoutDirection direction = Qt::RightToLeft);

// Lays out a new chart filled by `fill` at the size of `target` and paints it.
void renderChart(QPainter &painter, const QRect &target, const std::function<void(QChart &)> &fill);

// The bar of `data` drawn at `setIndex` of the chart's bar sets (right to
// left they hold the bars from last to first).
int letterBarOfSetIndex(const LetterFrequencies &data, int setIndex, Qt::LayoutDirection direction = Qt::RightToLeft);

// The text shown over a bar or a point.
QString letterBarText(const LetterFrequencies &data, int index);
QString suraSizeText(const SuraSize &size, const QString &measureName);

} // namespace velmora
