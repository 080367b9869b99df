/*
 * Paints and drives a stack of equally high coloured bands, at most one of them selected. Painting
 * and hit testing both take their geometry from categoryHeight, which is worked out anew from the
 * captions, font and widget size, so no stored layout can go stale. A new list clears the
 * selection; after that mouse, keyboard and callers move it through select, which repaints and
 * tells accessibility tools but emits nothing. Reporting through categoryClicked is a separate
 * step that follows the selection.
 */
#include "CategoryButtons.h"
#include "CategoryListAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace velmora {

namespace {
// The gradient behind the bands: white into the system's hot-light blue.
const QColor kHotLight(0, 102, 204);
const QColor kSelectedButton(230, 230, 230);
} // namespace

CategoryButtons::CategoryButtons(QWidget *parent)
    : QWidget(parent)
{
    // Qt then does not erase the widget before a paint, so paintEvent has to cover the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    installCategoryListAccessible();
    setAccessibleName(tr("قائمة العروض"));
}

// The old selection is a position in the old list, so it is dropped rather than carried over; no
// signal tells the owner.
void CategoryButtons::setCategories(const QList<Category> &categories)
{
    m_categories = categories;
    m_selected = -1;
    updateGeometry();
    update();
}

void CategoryButtons::setCaption(int index, const QString &caption)
{
    if (index < 0 || index >= m_categories.size() || m_categories[index].caption == caption)
        return;
    m_categories[index].caption = caption;
    // A longer or shorter caption can change the height of all the bands, so the layout has to ask
    // for the size again.
    updateGeometry();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        event.setChild(index);
        QAccessible::updateAccessibility(&event);
    }
}

int CategoryButtons::naturalCategoryHeight(int width) const
{
    // One height for every band: that of the caption needing the most
    // lines at this width, so that a long caption wraps instead of being cut.
    const QRect room(0, 0, std::max(1, width - 2 * kCaptionMargin), 1 << 20);
    // Starts from one line of text, so an empty list or empty captions still give a positive
    // height. The measuring rectangle is practically unlimited in height, leaving only the width
    // to force wrapping.
    int lines = fontMetrics().height();
    for (const Category &category : m_categories)
        lines = std::max(lines, fontMetrics().boundingRect(room, Qt::TextWordWrap, category.caption).height());
    return lines + 3;
}

bool CategoryButtons::hasHeightForWidth() const
{
    return true;
}

int CategoryButtons::heightForWidth(int width) const
{
    return naturalCategoryHeight(width) * static_cast<int>(m_categories.size());
}

int CategoryButtons::categoryHeight() const
{
    // Every category stays in view: in a list too short for them all, the
    // bands share its height.
    const int natural = naturalCategoryHeight(width());
    const int count = static_cast<int>(m_categories.size());
    // With 6 bands of natural height 20 in a widget 100 high, 120 does not fit and each band gets
    // 100 / 6 = 16, leaving 4 pixels of background below. The floor of 1 keeps indexAt from
    // dividing by zero.
    if (count > 0 && height() > 0 && natural * count > height())
        return std::max(1, height() / count);
    return natural;
}

QRect CategoryButtons::categoryRect(int index) const
{
    const int h = categoryHeight();
    // The band is one pixel shorter than its step, so the background shows between bands. With a
    // step of 20, band 2 covers y 40 to 58; indexAt still counts y 59 as band 2.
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
    return QSize(200, heightForWidth(200));
}

void CategoryButtons::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, Qt::white);
    background.setColorAt(1, kHotLight);
    // Also fills the gaps between the bands and any space below the last one.
    painter.fillRect(rect(), background);

    for (int i = 0; i < m_categories.size(); ++i) {
        const QRect band = categoryRect(i);
        QLinearGradient fill(band.topLeft(), band.bottomLeft());
        fill.setColorAt(0, i == m_selected ? kSelectedButton : Qt::white);
        fill.setColorAt(1, m_categories[i].colour);
        painter.fillRect(band, fill);
        painter.setPen(m_categories[i].colour.darker(140));
        painter.drawLine(band.bottomLeft(), band.bottomRight());
        // The selected band is framed rather than drawn in bold, so its
        // caption takes no more room than the others and is never cut.
        if (i == m_selected) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            // The inset keeps the two-pixel pen inside the band, clear of its neighbours.
            painter.drawRect(band.adjusted(1, 1, -1, -1));
        }
        painter.setPen(palette().color(QPalette::WindowText));
        const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(band.adjusted(kCaptionMargin, 0, -kCaptionMargin, 0),
                         side | Qt::AlignVCenter | Qt::TextWordWrap, m_categories[i].caption);
        if (i == m_selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = band.adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

// An index out of range, such as the -1 indexAt gives for an empty spot, leaves the selection as
// it is. Choosing the selected band again also stops here, so accessibility tools hear only of
// real changes.
void CategoryButtons::select(int index)
{
    if (index < 0 || index >= m_categories.size() || index == m_selected)
        return;
    m_selected = index;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Selection);
        event.setChild(index);
        QAccessible::updateAccessibility(&event);
    }
}

void CategoryButtons::activate(int index)
{
    if (index < 0 || index >= m_categories.size())
        return;
    select(index);
    // Emitted even when select had nothing to do, so activating the selected category reports it
    // again.
    emit categoryClicked(m_selected);
}

void CategoryButtons::keyPressEvent(QKeyEvent *event)
{
    const int last = static_cast<int>(m_categories.size()) - 1;
    switch (event->key()) {
    // With nothing selected, either arrow starts at the first band; otherwise the move stops at
    // the ends without wrapping round. In an empty list last is -1, and select turns down every
    // index.
    case Qt::Key_Up: select(m_selected < 0 ? 0 : std::max(0, m_selected - 1)); break;
    case Qt::Key_Down: select(m_selected < 0 ? 0 : std::min(last, m_selected + 1)); break;
    case Qt::Key_Home: select(0); break;
    case Qt::Key_End: select(last); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_selected >= 0)
            emit categoryClicked(m_selected);
        break;
    // Returns before the accept below, leaving the base class to decide whether the key passes on
    // to the parent.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void CategoryButtons::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The focus rectangle is drawn only while the widget has focus, so gaining or losing it needs
    // a repaint.
    update();
}

void CategoryButtons::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void CategoryButtons::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    select(indexAt(event->position().toPoint()));
}

void CategoryButtons::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    // The pointer's position is not looked at again: pressing band 2 and letting go over band 4
    // reports 2.
    if (m_selected >= 0)
        emit categoryClicked(m_selected);
}

} // namespace velmora
