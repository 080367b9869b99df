#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace velmora {

// A vertical list of categories, each a coloured band with a caption and no
// items. A left press selects the category under the pointer (a press on no
// category keeps the earlier selection); the release then reports the
// position of the selected category. Until a category has been selected a
// release reports nothing. From the keyboard, the arrow keys (and Home,
// End) move the selection and Enter or Space report it, as a click would.
class CategoryButtons : public QWidget
{
    Q_OBJECT

public:
    struct Category
    {
        QString caption;
        QColor colour;
    };

    explicit CategoryButtons(QWidget *parent = nullptr);

    void setCategories(const QList<Category> &categories);
    const QList<Category> &categories() const { return m_categories; }

    int selectedIndex() const { return m_selected; } // -1: none yet
    // Frames category `index` without reporting it (the owner shows that
    // category by other means); out of range does nothing.
    void setSelectedIndex(int index) { select(index); }
    // Replaces the caption of category `index`, keeping the selection.
    void setCaption(int index, const QString &caption);
    int indexAt(const QPoint &pos) const; // -1: no category there
    QRect categoryRect(int index) const;
    // The height of each band: enough for the caption that needs the most
    // lines at the list's width; shrinks so that every category is in view
    // when the list is shorter than that.
    int categoryHeight() const;

    QSize sizeHint() const override;
    // The height at which no caption is cut: every band as high as the
    // caption that wraps onto the most lines at `width`.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // Selects category `index` and reports it, as a click on it would.
    void activate(int index);

signals:
    void categoryClicked(int position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void select(int index);
    // The wrapped caption's height and a little room, at `width`.
    int naturalCategoryHeight(int width) const;

    static constexpr int kCaptionMargin = 6;

    QList<Category> m_categories;
    int m_selected = -1;
    bool m_pressed = false;
};

} // namespace velmora
