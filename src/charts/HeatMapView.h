#pragma once

#include "ChartSeries.h"
#include "HeatMapPainting.h"

#include <QWidget>

namespace velmora {

// Draws a heat matrix with paintHeatMap; shows the value under the pointer
// and reports a click on a cell.
class HeatMapView : public QWidget
{
    Q_OBJECT

public:
    explicit HeatMapView(QWidget *parent = nullptr);

    void setMatrix(HeatMatrix matrix, QString title);
    const HeatMatrix &matrix() const { return m_matrix; }
    const QString &title() const { return m_title; }

    // The text shown over a cell: sura, letter, count and share.
    QString cellText(int row, int column) const;
    // The cell under a point of the widget.
    bool cellAt(const QPointF &point, int *row, int *column) const;

signals:
    // letterPosition is 1..28 in the letter order.
    void cellClicked(int sura, int letterPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    HeatMatrix m_matrix;
    QString m_title;
    // The layout of the last size asked about, for the pointer's cell.
    mutable HeatMapGeometry m_geometry;
    mutable QSize m_geometrySize;
};

} // namespace velmora
