/*
 * Builds a scrolling column of collapsible panels. A click on a header emits clicked, which its
 * CategoryPanel answers by toggling itself; the panel owns the collapsed state and passes it back
 * to the header, which keeps a copy just for drawing. Collapsing works by changing the panel's
 * fixed height, and the group's layout then moves the panels below.
 */
#include "CategoryPanelGroup.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velmora {

CategoryPanelHeader::CategoryPanelHeader(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
{
    setFixedHeight(CategoryPanel::kHeaderHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Changes only the chevron; the panel calls this when its own state changes, so calling it alone
// would leave the two out of step.
void CategoryPanelHeader::setCollapsed(bool collapsed)
{
    m_collapsed = collapsed;
    update();
}

void CategoryPanelHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    QLinearGradient band(0, 0, 0, height());
    band.setColorAt(0, colours.color(QPalette::Light));
    band.setColorAt(1, colours.color(QPalette::Button).darker(110));
    painter.fillRect(rect(), band);
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(0, height() - 1, width(), height() - 1);

    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // The chevron is centred in the 24 pixels that the caption's rectangle leaves free on that
    // side. In a header 200 wide read from left to right, it sits at x 188 and the caption has x 6
    // to 175.
    const int chevronX = rightToLeft ? 12 : width() - 12;
    QPainterPath chevron;
    if (m_collapsed) {
        chevron.moveTo(chevronX - 3, height() / 2.0 - 3);
        chevron.lineTo(chevronX + 1, height() / 2.0);
        chevron.lineTo(chevronX - 3, height() / 2.0 + 3);
    } else {
        chevron.moveTo(chevronX - 4, height() / 2.0 - 2);
        chevron.lineTo(chevronX, height() / 2.0 + 2);
        chevron.lineTo(chevronX + 4, height() / 2.0 - 2);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.color(QPalette::ButtonText), 1.5));
    painter.drawPath(chevron);

    const QRect text = rect().adjusted(rightToLeft ? 24 : 6, 0, rightToLeft ? -6 : -24, 0);
    painter.setPen(colours.color(QPalette::ButtonText));
    painter.drawText(text, static_cast<int>((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                     painter.fontMetrics().elidedText(m_caption, Qt::ElideRight, text.width()));
}

void CategoryPanelHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the header cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

CategoryPanel::CategoryPanel(const QString &caption, int height, QWidget *parent)
    : QWidget(parent)
    , m_header(new CategoryPanelHeader(caption, this))
    , m_body(new QWidget(this))
    , m_expandedHeight(height)
{

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);
    // The height includes the header, so a panel of 150 leaves 126 for the body.
    setFixedHeight(height);

    connect(m_header, &CategoryPanelHeader::clicked, this, [this] { setCollapsed(!m_collapsed); });
}

QString CategoryPanel::caption() const
{
    return m_header->caption();
}

void CategoryPanel::setCollapsed(bool collapsed)
{
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    // The body is hidden before the panel shrinks to the header's height, so the layout has only
    // the header left to place.
    m_body->setVisible(!collapsed);
    m_header->setCollapsed(collapsed);
    setFixedHeight(collapsed ? kHeaderHeight : m_expandedHeight);
}

void CategoryPanel::setExpandedHeight(int height)
{
    if (height == m_expandedHeight)
        return;
    m_expandedHeight = height;
    // A collapsed panel just remembers the new height; setCollapsed applies it on the next
    // expansion.
    if (!m_collapsed)
        setFixedHeight(height);
}

CategoryPanelGroup::CategoryPanelGroup(QWidget *parent)
    : QScrollArea(parent)
    , m_content(new QWidget)
{
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch takes the spare height, keeping the panels together at the top. It must stay the
    // last item, as addPanel counts on it.
    layout->addStretch(1);
    // The scroll area takes ownership of the content here; its layout is already in place, as
    // QScrollArea requires.
    setWidget(m_content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setTracking(true);
}

void CategoryPanelGroup::setContentWidth(int width)
{
    // The room of the scroll bar is kept whether it shows or not, so the
    // group's width does not change with the window's height.
    setFixedWidth(width + 2 * frameWidth() + verticalScrollBar()->sizeHint().width());
}

CategoryPanel *CategoryPanelGroup::addPanel(const QString &caption, int height)
{
    auto *panel = new CategoryPanel(caption, height, m_content);
    auto *layout = static_cast<QVBoxLayout *>(m_content->layout());
    // Inserts just before the closing stretch: the first panel finds one item and goes to 0, the
    // second finds two and goes to 1. The content widget owns the panel; m_panels only lists it in
    // order.
    layout->insertWidget(layout->count() - 1, panel);
    m_panels.append(panel);
    return panel;
}

} // namespace velmora
