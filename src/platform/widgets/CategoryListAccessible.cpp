/*
 * Presents a CategoryButtons widget to accessibility tools as a list with one child per category.
 * The factory makes the list interface for such a widget; that interface creates its items on
 * demand, registers them with QAccessible and deletes them by id in its destructor. Items store
 * only the widget and an index and read caption, rectangle and state afresh on each query, so they
 * need no update when the list changes.
 */
#include "CategoryListAccessible.h"

#include "CategoryButtons.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace velmora {

namespace {

// One category of the list, for accessibility tools: a list item named by
// its caption, selectable, selected when it is the list's selection.
class CategoryItemAccessible : public QAccessibleInterface
{
public:
    CategoryItemAccessible(CategoryButtons *list, int index)
        : m_list(list)
        , m_index(index)
    { }

    // The pointer turns null when the widget is destroyed, and the index can fall past the end
    // when a shorter list is set; the item must answer harmlessly in both cases.
    bool isValid() const override { return m_list && m_index < m_list->categories().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_list); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return m_list->categories().at(m_index).caption;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The band is in widget coordinates, while accessibility tools expect screen coordinates.
        const QRect local = m_list->categoryRect(m_index);
        return QRect(m_list->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        if (isValid() && m_list->selectedIndex() == m_index) {
            state.selected = true;
            // Keyboard focus belongs to the whole widget, so the selected item stands in for it.
            state.focused = m_list->hasFocus();
        }
        return state;
    }

private:
    QPointer<CategoryButtons> m_list;
    int m_index;
};

// The list itself: a list whose children are its categories.
class CategoryListAccessibleImpl : public QAccessibleWidget
{
public:
    explicit CategoryListAccessibleImpl(CategoryButtons *list)
        : QAccessibleWidget(list, QAccessible::List)
    { }

    ~CategoryListAccessibleImpl() override
    {
        // Registered interfaces are held by QAccessible, not by this object, so they have to be
        // released through their ids.
        for (const QAccessible::Id id : m_items)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(list()->categories().size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Id 0 marks an item not made yet. Asking for child 3 first makes four slots and fills
        // only the last.
        if (static_cast<int>(m_items.size()) <= index)
            m_items.resize(static_cast<std::size_t>(index) + 1, 0);
        QAccessible::Id &id = m_items[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new CategoryItemAccessible(list(), index));
        // The same interface comes back on each call for an index, which lets indexOfChild compare
        // pointers.
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
            if (m_items[static_cast<std::size_t>(i)] != 0
                && QAccessible::accessibleInterface(m_items[static_cast<std::size_t>(i)]) == child)
                return i;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A point on no category gives index -1, for which child returns null.
        return child(list()->indexAt(list()->mapFromGlobal(QPoint(x, y))));
    }

private:
    CategoryButtons *list() const { return static_cast<CategoryButtons *>(widget()); }

    // Mutable because child, a const method, fills it on demand.
    mutable std::vector<QAccessible::Id> m_items;
};

QAccessibleInterface *categoryListFactory(const QString &className, QObject *object)
{
    // This must match the class name in the meta-object, namespace included; renaming either
    // without changing the string would lose the list interface. Null for other classes lets Qt go
    // on looking.
    if (className == QLatin1String("velmora::CategoryButtons") && object && object->isWidgetType())
        return new CategoryListAccessibleImpl(static_cast<CategoryButtons *>(object));
    return nullptr;
}

} // namespace

void installCategoryListAccessible()
{
    // The static initialiser runs once, so building many lists installs a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(categoryListFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace velmora
