/*
 * Shows a corpus's suras as a multi-selection list and reports the choice as sorted sura numbers.
 * A user's click reaches listeners through the list's own signal, while setCorpus and select
 * silence that signal during their changes and emit selectionChanged once at the end. The shortcut
 * buttons go through select with number lists that setCorpus fills, so before a corpus is set they
 * select nothing.
 */
#include "SuraPicker.h"

#include "SuraNames.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

SuraPicker::SuraPicker(const QString &caption, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, this));
    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_list, 1);

    auto *shortcuts = new QHBoxLayout;
    // The button keeps a pointer to the member, not a copy of its numbers, so a click uses the
    // lists of the latest corpus.
    const auto addShortcut = [&](const QString &text, std::vector<int> SuraPicker::*numbers) {
        auto *button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, [this, numbers] { select(this->*numbers); });
        shortcuts->addWidget(button);
    };
    addShortcut(tr("الكل"), &SuraPicker::m_all);
    addShortcut(tr("مكية"), &SuraPicker::m_meccan);
    addShortcut(tr("مدنية"), &SuraPicker::m_medinan);
    layout->addLayout(shortcuts);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &SuraPicker::selectionChanged);
}

void SuraPicker::setCorpus(const ChartCorpus &corpus)
{
    {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        for (const SuraFigures &sura : corpus.suras) {
            auto *item = new QListWidgetItem(
                QStringLiteral("%1 %2").arg(sura.number).arg(suraDisplayName(sura.number, sura.name)), m_list);
            // The number is stored apart from the label, so selection() doesn't depend on which
            // name is displayed.
            item->setData(Qt::UserRole, sura.number);
        }
    }
    m_all = allSuras(corpus);
    m_meccan = meccanSuras(corpus);
    m_medinan = medinanSuras(corpus);
    // Emitted after the shortcut lists are renewed, even if nothing was selected before.
    emit selectionChanged();
}

std::vector<int> SuraPicker::selection() const
{
    std::vector<int> numbers;
    for (const QListWidgetItem *item : m_list->selectedItems())
        numbers.push_back(item->data(Qt::UserRole).toInt());
    // The selected items need not come in row order.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// `numbers` must be ascending, since rows are matched by binary search; numbers not in the list
// are ignored.
void SuraPicker::select(const std::vector<int> &numbers)
{
    {
        // One redraw for the whole choice, not one per sura.
        const QSignalBlocker blocker(m_list);
        m_list->clearSelection();
        for (int row = 0; row < m_list->count(); ++row) {
            QListWidgetItem *item = m_list->item(row);
            if (std::binary_search(numbers.begin(), numbers.end(), item->data(Qt::UserRole).toInt()))
                item->setSelected(true);
        }
    }
    emit selectionChanged();
}

} // namespace velmora
