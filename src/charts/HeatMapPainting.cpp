/*
 * Paints the heat map from a layout computed beforehand. heatMapGeometry picks a label size from
 * the area and the row count, measures the widest row label in that font and hands both to
 * layoutHeatMap, which divides the area into title, letters, cells, row labels and scale.
 * paintHeatMap starts from the same geometry, so a hit test with cellAt matches the picture as
 * long as area, matrix and direction are the same. Nothing is kept between calls.
 */
#include "HeatMapPainting.h"

#include "SuraNames.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr qreal kMargin = 8;
constexpr qreal kScaleWidth = 18;
constexpr qreal kScaleLabelWidth = 64;
constexpr qreal kLetterRow = 1.6; // letter row height, in label heights
constexpr qreal kTitleRow = 1.9;  // title height, in label heights

// A perceptually even scale from dark violet through teal to yellow.
constexpr QRgb kStops[] = {qRgb(68, 1, 84), qRgb(59, 82, 139), qRgb(33, 145, 140), qRgb(94, 201, 98),
                           qRgb(253, 231, 37)};
constexpr int kStopCount = int(sizeof(kStops) / sizeof(kStops[0]));

QFont labelFont(qreal pixels)
{
    QFont font(QStringLiteral("Tahoma"));
    // QFont needs a pixel size above zero. Rounding means the real font can differ slightly from
    // the labelPixels that the layout counts with.
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    return font;
}

qreal labelPixelsFor(const QRectF &area, int rows)
{
    // Rows as high as the area allows, labels a little smaller than a row.
    const qreal rowHeight = (area.height() - 2 * kMargin) / (std::max(rows, 1) + kLetterRow + kTitleRow);
    // With 114 rows in a height of 1534, a row gets (1534 - 16) / 117.5 = 12.9 and the label 10.3
    // pixels. At the lower bound labels may be taller than their rows; at the upper one extra
    // height goes to the cells, not the text.
    return std::clamp(rowHeight * 0.8, 5.0, 16.0);
}

qreal widestLabel(const HeatMatrix &matrix, const QFont &font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (int row = 0; row < matrix.rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(heatRowLabel(matrix, row)));
    return widest;
}

} // namespace

QColor heatColour(double t)
{
    // NaN and infinity count as 0; clamp alone would let NaN through to the integer conversion
    // below.
    t = std::clamp(std::isfinite(t) ? t : 0.0, 0.0, 1.0);
    const double scaled = t * (kStopCount - 1);
    // t = 0.6 gives scaled 2.4, so 40 % of the way from stop 2 to stop 3. At t = 1 the cap holds
    // low at 3 with f = 1, which reaches the last stop without reading past the array.
    const int low = std::min(int(scaled), kStopCount - 2);
    const double f = scaled - low;
    const QColor a(kStops[low]), b(kStops[low + 1]);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * f),
                            float(a.greenF() + (b.greenF() - a.greenF()) * f),
                            float(a.blueF() + (b.blueF() - a.blueF()) * f));
}

QRectF HeatMapGeometry::cellRect(int row, int column) const
{
    const qreal width = cells.width() / kLetterCount;
    const qreal height = rows > 0 ? cells.height() / rows : 0;
    // Right to left, columns are counted back from the right edge: with cells 280 wide, column 0
    // takes the last 10 and column 27 the first 10.
    const qreal left = rightToLeft ? cells.right() - (column + 1) * width : cells.left() + column * width;
    return QRectF(left, cells.top() + row * height, width, height);
}

bool HeatMapGeometry::cellAt(const QPointF &point, int *row, int *column) const
{
    // These checks also guard the divisions below. On false, row and column are left untouched.
    if (rows <= 0 || !cells.contains(point) || cells.width() <= 0 || cells.height() <= 0)
        return false;
    const qreal fromStart = rightToLeft ? cells.right() - point.x() : point.x() - cells.left();
    // QRectF::contains accepts points on the edge, so a point on the far edge gives column 28
    // here; the clamp below brings it back to 27, and does the same for rows.
    const int c = int(fromStart / (cells.width() / kLetterCount));
    const int r = int((point.y() - cells.top()) / (cells.height() / rows));
    *column = std::clamp(c, 0, kLetterCount - 1);
    *row = std::clamp(r, 0, rows - 1);
    return true;
}

HeatMapGeometry layoutHeatMap(const QRectF &area, int rows, qreal labelWidth, qreal labelPixels,
                              Qt::LayoutDirection direction)
{
    HeatMapGeometry g;
    g.rows = rows;
    g.labelPixels = labelPixels;
    g.rightToLeft = direction == Qt::RightToLeft;
    const QRectF inner = area.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const qreal titleHeight = labelPixels * kTitleRow;
    const qreal letterHeight = labelPixels * kLetterRow;
    // One label height more than the widest name: paintHeatMap uses half of it as the gap to the
    // cells.
    const qreal labelsWidth = labelWidth + labelPixels;
    g.title = QRectF(inner.left(), inner.top(), inner.width(), titleHeight);
    const qreal top = g.title.bottom() + letterHeight;
    const qreal bottom = inner.bottom();
    // The scale with its labels on one side, the row labels on the other.
    const qreal scaleSide = kScaleLabelWidth + kScaleWidth + kMargin;
    const qreal left = inner.left() + (g.rightToLeft ? scaleSide : labelsWidth);
    const qreal right = inner.right() - (g.rightToLeft ? labelsWidth : scaleSide);
    // An area too small for labels and scale yields empty cells, not negative ones, and cellAt
    // then finds nothing.
    g.cells = QRectF(QPointF(left, top), QPointF(std::max(left, right), std::max(top, bottom)));
    g.rowLabels = g.rightToLeft ? QRectF(g.cells.right(), top, labelsWidth, g.cells.height())
                                : QRectF(g.cells.left() - labelsWidth, top, labelsWidth, g.cells.height());
    g.letters = QRectF(g.cells.left(), g.title.bottom(), g.cells.width(), letterHeight);
    // A scale of its own height, so that its ends stay in sight of a long map.
    const qreal scaleHeight = std::min(g.cells.height(), std::max(150.0, labelPixels * 25));
    // Right to left in an area starting at 0, the bar runs from 72 to 90 and the cells begin at
    // 98, kMargin further on.
    const qreal scaleLeft = g.rightToLeft ? inner.left() + kScaleLabelWidth : inner.right() - scaleSide + kMargin;
    g.scale = QRectF(scaleLeft, top, kScaleWidth, scaleHeight);
    return g;
}

QString heatRowLabel(const HeatMatrix &matrix, int row)
{
    // The row indexes suras and names alike and is not checked, so it must lie in 0..rowCount() -
    // 1.
    const int sura = matrix.suras[size_t(row)];
    return QStringLiteral("%1 %2").arg(sura).arg(suraDisplayName(sura, matrix.names[size_t(row)]));
}

QString heatValueText(HeatValue kind, double value)
{
    // The scale asks for quarters of the maximum, hence the rounding: a maximum of 10 is labelled
    // 0, 3, 5, 8, 10.
    if (kind == HeatValue::Count)
        return QString::number(qint64(std::llround(value)));
    return QString::number(value * 100, 'f', 2) + QStringLiteral(" %");
}

HeatMapGeometry heatMapGeometry(const QRectF &area, const HeatMatrix &matrix, Qt::LayoutDirection direction)
{
    // The label size must come first, since the width of the names depends on it.
    const qreal pixels = labelPixelsFor(area, matrix.rowCount());
    return layoutHeatMap(area, matrix.rowCount(), widestLabel(matrix, labelFont(pixels)), pixels, direction);
}

void paintHeatMap(QPainter &painter, const QRectF &area, const HeatMatrix &matrix, const QString &title,
                  Qt::LayoutDirection direction)
{
    // Font, pen and other painter state are given back to the caller by the restore at the end.
    painter.save();
    painter.fillRect(area, Qt::white);
    const int rows = matrix.rowCount();
    const HeatMapGeometry g = heatMapGeometry(area, matrix, direction);
    const qreal pixels = g.labelPixels;
    const QFont font = labelFont(pixels);

    QFont titleFont = labelFont(pixels * 1.3);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(g.title, Qt::AlignCenter, title);

    painter.setFont(font);
    for (int column = 0; column < kLetterCount; ++column) {
        // Only the horizontal extent is used, so the letters appear even when the matrix has no
        // rows.
        const QRectF cell = g.cellRect(0, column);
        painter.drawText(QRectF(cell.left(), g.letters.top(), cell.width(), g.letters.height()), Qt::AlignCenter,
                         letterOrder()[size_t(column)]);
    }
    // Cells are drawn a hair wider than they are so no seam shows between them.
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kLetterCount; ++column) {
            // Colours are relative to the largest value: 50 out of 200 gives 0.25, exactly the
            // second stop. With a maximum of 0 every cell gets the lowest colour, and no division
            // by zero occurs.
            const double t = matrix.maximum > 0 ? matrix.value(row, column) / matrix.maximum : 0;
            painter.fillRect(g.cellRect(row, column).adjusted(0, 0, 0.5, 0.5), heatColour(t));
        }
    }
    painter.setPen(Qt::black);
    for (int row = 0; row < rows; ++row) {
        const QRectF cell = g.cellRect(row, 0);
        // Half a label's height between the names and the cells.
        const qreal labelLeft = g.rightToLeft ? g.rowLabels.left() + pixels / 2 : g.rowLabels.left();
        painter.drawText(QRectF(labelLeft, cell.top(), g.rowLabels.width() - pixels / 2, cell.height()),
                         Qt::AlignRight | Qt::AlignVCenter, heatRowLabel(matrix, row));
    }

    // The colour scale: the highest value at the top.
    QLinearGradient gradient(g.scale.bottomLeft(), g.scale.topLeft());
    // Evenly spaced stops, as heatColour assumes; otherwise the bar would not match the cells.
    for (int i = 0; i < kStopCount; ++i)
        gradient.setColorAt(double(i) / (kStopCount - 1), QColor(kStops[i]));
    painter.fillRect(g.scale, gradient);
    // Width 0 is a cosmetic pen, one pixel wide however the painter is scaled.
    painter.setPen(QPen(Qt::darkGray, 0));
    painter.drawRect(g.scale);
    painter.setPen(Qt::black);
    constexpr int kTicks = 5;
    for (int i = 0; i < kTicks; ++i) {
        const double fraction = double(i) / (kTicks - 1);
        // The fraction grows upwards: with a bar 250 high, the second tick sits 62.5 above the
        // bottom.
        const qreal y = g.scale.bottom() - fraction * g.scale.height();
        const QString value = heatValueText(matrix.kind, fraction * matrix.maximum);
        // Ticks and values on the side away from the cells.
        if (g.rightToLeft) {
            painter.drawLine(QPointF(g.scale.left() - 4, y), QPointF(g.scale.left(), y));
            const QRectF label(g.scale.left() - kScaleLabelWidth - 4, y - pixels, kScaleLabelWidth - 2, 2 * pixels);
            painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, value);
        } else {
            painter.drawLine(QPointF(g.scale.right(), y), QPointF(g.scale.right() + 4, y));
            const QRectF label(g.scale.right() + 6, y - pixels, kScaleLabelWidth - 2, 2 * pixels);
            painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, value);
        }
    }
    const qreal legendLeft = g.rightToLeft ? g.scale.left() - kScaleLabelWidth : g.scale.left();
    // Ends just where the box of the top value begins: with 10-pixel labels both meet 6 below the
    // top of the letter row.
    const QRectF legend(legendLeft, g.letters.top() - pixels / 2, kScaleLabelWidth + kScaleWidth,
                        g.letters.height() - pixels / 2);
    painter.drawText(legend, Qt::AlignCenter,
                     matrix.kind == HeatValue::Count ? QCoreApplication::translate("Charts", "العدد")
                                                     : QCoreApplication::translate("Charts", "النسبة"));
    painter.restore();
}

} // namespace velmora
