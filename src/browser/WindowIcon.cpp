/*
 * Paints the icon in a 64 by 64 coordinate space and scales it to each pixel size, so one set of
 * coordinates serves all four pixmaps. Shapes are painted back to front: green square, two pages,
 * bars, then text lines. A QPixmap needs the application object to exist first.
 */
#include "WindowIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velmora {

namespace {

QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, and the rounded corners must stay clear.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 16 the factor is 0.25, so the 60-unit square becomes 15 pixels wide.
    painter.scale(size / 64.0, size / 64.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x00, 0x66, 0x33));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);

    QPainterPath left;
    left.moveTo(8, 18);
    left.quadTo(20, 12, 31, 18);
    left.lineTo(31, 52);
    left.quadTo(20, 46, 8, 52);
    left.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(left);

    QPainterPath right;
    right.moveTo(56, 18);
    right.quadTo(44, 12, 33, 18);
    right.lineTo(33, 52);
    right.quadTo(44, 46, 56, 52);
    right.closeSubpath();
    painter.setBrush(QColor(0xf2, 0xf2, 0xe6));
    painter.drawPath(right);

    // The three bars share a base at y = 46: 36 + 10, 30 + 16 and 25 + 21.
    painter.fillRect(QRectF(38, 36, 4, 10), QColor(166, 202, 240));
    painter.fillRect(QRectF(44, 30, 4, 16), QColor(255, 0, 0));
    painter.fillRect(QRectF(50, 25, 4, 21), QColor(255, 204, 0));

    painter.setPen(QPen(QColor(0, 128, 0), 2));
    for (int y : {26, 32, 38})
        painter.drawLine(QLineF(12, y, 27, y));
    painter.drawLine(QLineF(12, 44, 22, 44));
    return pixmap;
}

} // namespace

QIcon windowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(drawIcon(size));
    return icon;
}

} // namespace velmora
