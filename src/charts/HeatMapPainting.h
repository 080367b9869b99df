#pragma once

// The heat map of suras by letters, painted by hand: the same function
// draws the widget and the exported pictures. Right to left: the first
// letter's column and the sura names stand at the right, the colour scale
// at the left; left to right, the other way round.

#include "ChartSeries.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace velmora {

// The colour of a value from 0 (lowest) to 1 (highest) on the scale.
QColor heatColour(double t);

// Where the parts of the heat map lie inside the area it is given.
struct HeatMapGeometry
{
    QRectF cells;     // the grid of rows × 28 cells
    QRectF rowLabels; // sura names, on the reading side of the cells
    QRectF letters;   // letters, above the cells
    QRectF scale;     // the colour bar, on the other side
    QRectF title;
    int rows = 0;
    qreal labelPixels = 11; // font size of the labels
    bool rightToLeft = true;

    // Column 0 = first letter, on the reading side (at the right when right to left).
    QRectF cellRect(int row, int column) const;
    // The cell under `point`, or false when it is outside the cells.
    bool cellAt(const QPointF &point, int *row, int *column) const;
};

// Lays out a heat map of `rows` rows in `area`; `labelWidth` is the width
// of the widest row label at a font of `labelPixels`.
HeatMapGeometry layoutHeatMap(const QRectF &area, int rows, qreal labelWidth, qreal labelPixels,
                              Qt::LayoutDirection direction = Qt::RightToLeft);

// The layout paintHeatMap uses for `matrix` in `area`, label font included.
HeatMapGeometry heatMapGeometry(const QRectF &area, const HeatMatrix &matrix,
                                Qt::LayoutDirection direction = Qt::RightToLeft);

// Paints the whole heat map (title, letters, sura names, cells, scale and
// its legend) into `area`.
void paintHeatMap(QPainter &painter, const QRectF &area, const HeatMatrix &matrix, const QString &title,
                  Qt::LayoutDirection direction = Qt::RightToLeft);

// The label of a row ("2 البقرة") and the text of a value (a count, or a
// share in per cent with two decimals).
QString heatRowLabel(const HeatMatrix &matrix, int row);
QString heatValueText(HeatValue kind, double value);

} // namespace velmora
