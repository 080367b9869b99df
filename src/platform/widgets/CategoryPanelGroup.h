#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>
#include <QWidget>

namespace velmora {

// The header band of a category panel: its caption on the reading side,
// a chevron on the other; a click toggles the panel.
class CategoryPanelHeader : public QWidget
{
    Q_OBJECT

public:
    CategoryPanelHeader(const QString &caption, QWidget *parent = nullptr);

    const QString &caption() const { return m_caption; }
    void setCollapsed(bool collapsed);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_caption;
    bool m_collapsed = false;
};

// One panel of a category panel group: a header with a caption that
// collapses and expands the panel, and a body holding the panel's controls
// at fixed positions.
class CategoryPanel : public QWidget
{
    Q_OBJECT

public:
    CategoryPanel(const QString &caption, int height, QWidget *parent = nullptr);

    QString caption() const;
    QWidget *body() const { return m_body; }
    bool isCollapsed() const { return m_collapsed; }
    void setCollapsed(bool collapsed);
    // The height expanded, header included.
    int expandedHeight() const { return m_expandedHeight; }
    void setExpandedHeight(int height);

    static constexpr int kHeaderHeight = 24;

private:
    CategoryPanelHeader *m_header;
    QWidget *m_body;
    int m_expandedHeight;
    bool m_collapsed = false;
};

// A vertical stack of category panels that scrolls when they do not fit;
// the scroll bar follows the thumb while it is dragged.
class CategoryPanelGroup : public QScrollArea
{
    Q_OBJECT

public:
    explicit CategoryPanelGroup(QWidget *parent = nullptr);

    // Adds a panel below the others, expanded, `height` pixels high with
    // its header.
    CategoryPanel *addPanel(const QString &caption, int height);
    const QList<CategoryPanel *> &panels() const { return m_panels; }

    // Gives the panels at least `width` pixels: the group is wider by its
    // scroll bar, so that the scroll bar, when the panels do not fit the
    // height, never takes its room from the panels' controls (the
    // neighbours give it up).
    void setContentWidth(int width);

private:
    QWidget *m_content;
    QList<CategoryPanel *> m_panels;
};

} // namespace velmora
