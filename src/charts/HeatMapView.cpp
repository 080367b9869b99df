/*
 * Shows the heat map and turns pointer positions into cells for tooltips and clicks. Painting lays
 * the map out afresh, while cellAt reuses a layout until the widget's size, matrix or direction
 * changes.
 */
#include "HeatMapView.h"

#include "HeatMapPainting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace velmora {

namespace {

constexpr int kMinRowHeight = 13;

} // namespace

HeatMapView::HeatMapView(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is held, and hovering would show no
    // tooltip.
    setMouseTracking(true);
    // Qt then skips erasing the background, which relies on paintHeatMap filling the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HeatMapView::setMatrix(HeatMatrix matrix, QString title)
{
    m_matrix = std::move(matrix);
    m_title = std::move(title);
    // A default QSize is invalid and equals no real widget size, so the next cellAt computes the
    // layout again.
    m_geometrySize = {};
    // Every sura keeps a readable row; the scroll area around scrolls.
    setMinimumHeight((m_matrix.rowCount() + 4) * kMinRowHeight);
    update();
}

QString HeatMapView::cellText(int row, int column) const
{
    return tr("%1\nالحرف: %2\nالعدد: %3\nالنسبة من حروف السورة: %4")
        .arg(heatRowLabel(m_matrix, row), letterOrder()[size_t(column)])
        .arg(m_matrix.count(row, column))
        .arg(heatValueText(HeatValue::Share, m_matrix.share(row, column)));
}

bool HeatMapView::cellAt(const QPointF &point, int *row, int *column) const
{
    // Laying out measures every row label, too much work to repeat on each mouse move.
    if (m_geometrySize != size()) {
        m_geometry = heatMapGeometry(QRectF(rect()), m_matrix, layoutDirection());
        m_geometrySize = size();
    }
    return m_geometry.cellAt(point, row, column);
}

void HeatMapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintHeatMap(painter, QRectF(rect()), m_matrix, m_title, layoutDirection());
}

void HeatMapView::mouseMoveEvent(QMouseEvent *event)
{
    int row = 0, column = 0;
    if (cellAt(event->position(), &row, &column))
        QToolTip::showText(event->globalPosition().toPoint(), cellText(row, column), this);
    else
        QToolTip::hideText();
}

void HeatMapView::changeEvent(QEvent *event)
{
    // The other direction mirrors the layout: the pointer's cell is looked up anew.
    if (event->type() == QEvent::LayoutDirectionChange)
        m_geometrySize = {};
    QWidget::changeEvent(event);
}

void HeatMapView::mouseReleaseEvent(QMouseEvent *event)
{
    int row = 0, column = 0;
    // The release position decides the cell. Columns count from 0 but the signal from 1, so column
    // 27 is sent as 28.
    if (event->button() == Qt::LeftButton && cellAt(event->position(), &row, &column))
        emit cellClicked(m_matrix.suras[size_t(row)], column + 1);
}

} // namespace velmora
