/*
 * Stacks radio buttons whose ids in the button group are their item positions, so reading and
 * choosing an item both work through the id.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
    , m_buttons(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        m_buttons->addButton(button, i);
        layout->addWidget(button);
    }
    // The stretch takes any spare height, keeping the buttons together at the top.
    layout->addStretch(1);
}

QStringList RadioGroup::items() const
{
    QStringList result;
    for (QAbstractButton *button : m_buttons->buttons())
        result << button->text();
    return result;
}

int RadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // An index with no button, -1 included, leaves the choice as it is.
    if (QAbstractButton *button = m_buttons->button(index))
        button->setChecked(true);
}

} // namespace velmora
