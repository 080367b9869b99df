#include "CategoryButtons.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace velmora {

namespace {
// The gradient behind the bands: white into the system's hot-light blue.
const QColor kHotLight(0, 102, 204);
const QColor kSelectedButton(230, 230, 230);
} // namespace

CategoryButtons::CategoryButtons(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CategoryButtons::setCategories(const QList<Category> &categories)
{
    m_categories = categories;
    m_selected = -1;
    updateGeometry();
    update();
}

int CategoryButtons::categoryHeight() const
{
    return fontMetrics().height() + 3;
}

QRect CategoryButtons::categoryRect(int index) const
{
    const int h = categoryHeight();
    return QRect(0, index * h, width(), h - 1);
}

int CategoryButtons::indexAt(const QPoint &pos) const
{
    if (pos.x() < 0 || pos.x() >= width() || pos.y() < 0)
        return -1;
    const int index = pos.y() / categoryHeight();
    return index < m_categories.size() ? index : -1;
}

QSize CategoryButtons::sizeHint() const
{
    return QSize(200, categoryHeight() * static_cast<int>(m_categories.size()));
}

void CategoryButtons::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, Qt::white);
    background.setColorAt(1, kHotLight);
    painter.fillRect(rect(), background);

    for (int i = 0; i < m_categories.size(); ++i) {
        const QRect band = categoryRect(i);
        QLinearGradient fill(band.topLeft(), band.bottomLeft());
        fill.setColorAt(0, i == m_selected ? kSelectedButton : Qt::white);
        fill.setColorAt(1, m_categories[i].colour);
        painter.fillRect(band, fill);
        painter.setPen(m_categories[i].colour.darker(140));
        painter.drawLine(band.bottomLeft(), band.bottomRight());
        QFont font = painter.font();
        font.setBold(i == m_selected);
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::WindowText));
        const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(band.adjusted(6, 0, -6, 0), side | Qt::AlignVCenter, m_categories[i].caption);
    }
}

void CategoryButtons::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    const int index = indexAt(event->position().toPoint());
    if (index >= 0 && index != m_selected) {
        m_selected = index;
        update();
    }
}

void CategoryButtons::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    if (m_selected >= 0)
        emit categoryClicked(m_selected);
}

} // namespace velmora
