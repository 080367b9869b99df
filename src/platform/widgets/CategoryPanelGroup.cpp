#include "CategoryPanelGroup.h"

#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmora {

CategoryPanel::CategoryPanel(const QString &caption, int height, QWidget *parent)
    : QWidget(parent)
    , m_header(new QToolButton(this))
    , m_body(new QWidget(this))
    , m_expandedHeight(height)
{
    m_header->setText(caption);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setArrowType(Qt::DownArrow);
    m_header->setAutoRaise(true);
    m_header->setFixedHeight(kHeaderHeight);
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_header->setFocusPolicy(Qt::NoFocus);
    m_header->setBackgroundRole(QPalette::Button);
    m_header->setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);
    setFixedHeight(height);

    connect(m_header, &QToolButton::clicked, this, [this] { setCollapsed(!m_collapsed); });
}

QString CategoryPanel::caption() const
{
    return m_header->text();
}

void CategoryPanel::setCollapsed(bool collapsed)
{
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    m_body->setVisible(!collapsed);
    m_header->setArrowType(collapsed ? Qt::LeftArrow : Qt::DownArrow);
    setFixedHeight(collapsed ? kHeaderHeight : m_expandedHeight);
}

CategoryPanelGroup::CategoryPanelGroup(QWidget *parent)
    : QScrollArea(parent)
    , m_content(new QWidget)
{
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    setWidget(m_content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setTracking(true);
}

CategoryPanel *CategoryPanelGroup::addPanel(const QString &caption, int height)
{
    auto *panel = new CategoryPanel(caption, height, m_content);
    auto *layout = static_cast<QVBoxLayout *>(m_content->layout());
    layout->insertWidget(layout->count() - 1, panel);
    m_panels.append(panel);
    return panel;
}

} // namespace velmora
