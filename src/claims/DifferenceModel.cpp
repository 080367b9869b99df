/*
 * Serves a table view from a stored comparison, working out the value, colour or tooltip of a cell
 * when it is asked for. setComparison finds the extremes once, inside a model reset, and data
 * combines cellValue, colourExtreme and divergingColour from then on. Rows count from 0 while the
 * comparison counts suras from 1; row 114 and the column after the last letter hold the totals.
 * The extremes belong to the stored comparison, so the two must change together.
 */
#include "DifferenceModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmora::claims {

QColor divergingColour(qint64 value, qint64 extreme)
{
    if (value == 0 || extreme <= 0)
        return QColor(Qt::white);
    // The cap keeps a value beyond the extreme at full strength. With value 5 and extreme 10, t is
    // 0.5, fade is 128 and the colour is (255, 128, 128); with -5 it is (128, 128, 255).
    const double t = std::min(1.0, static_cast<double>(std::llabs(value)) / static_cast<double>(extreme));
    const int fade = static_cast<int>(std::lround(255 * (1 - t)));
    return value > 0 ? QColor(255, fade, fade) : QColor(fade, fade, 255);
}

QColor textColourOn(const QColor &background)
{
    // The brightness the eye sees (ITU-R BT.601 weights), 0 to 255.
    const double brightness = 0.299 * background.red() + 0.587 * background.green() + 0.114 * background.blue();
    // Full red has a brightness of about 76 and full blue about 29, so both get white text; a red
    // cell switches to black once fade reaches 91, a blue one at 126.
    return brightness < 140 ? QColor(Qt::white) : QColor(Qt::black);
}

DifferenceModel::DifferenceModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void DifferenceModel::setComparison(const TextComparison &comparison)
{
    beginResetModel();
    m_comparison = comparison;
    const int letters = static_cast<int>(m_comparison.letters.size());
    // Extremes start at 1, so a letter without differences still gives divergingColour a divisor
    // above 0.
    m_columnExtremes.assign(static_cast<std::size_t>(letters), 1);
    m_sharedExtreme = 1;
    for (int letter = 0; letter < letters; ++letter) {
        qint64 &extreme = m_columnExtremes[static_cast<std::size_t>(letter)];
        for (int sura = 1; sura <= 114; ++sura)
            extreme = std::max(extreme, std::llabs(m_comparison.difference(sura, letter)));
        m_sharedExtreme = std::max(m_sharedExtreme, extreme);
    }
    endResetModel();
}

void DifferenceModel::setColourScale(ColourScale scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    // Only letter cells change: row 113 is the last sura and columnCount() - 2 the last letter,
    // while the totals keep their fixed grey under either scale.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(113, columnCount() - 2), {Qt::BackgroundRole, Qt::ForegroundRole});
}

qint64 DifferenceModel::colourExtreme(int column) const
{
    if (m_scale == ColourScale::Shared || column < 0 || column >= static_cast<int>(m_columnExtremes.size()))
        return m_sharedExtreme;
    return m_columnExtremes[static_cast<std::size_t>(column)];
}

int DifferenceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || m_comparison.letters.isEmpty() ? 0 : 115; // the suras, then the totals
}

int DifferenceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || m_comparison.letters.isEmpty() ? 0 : static_cast<int>(m_comparison.letters.size()) + 1;
}

// Tests the letter cells first, then the two margins, which leaves the corner for last. The row
// and column must lie inside the table, since they are not checked here; data does that before
// calling.
qint64 DifferenceModel::cellValue(int row, int column) const
{
    const int letters = static_cast<int>(m_comparison.letters.size());
    if (row < 114 && column < letters)
        return m_comparison.difference(row + 1, column);
    if (row < 114)
        return m_comparison.suraDifference(row + 1);
    if (column < letters)
        return m_comparison.totalA(column) - m_comparison.totalB(column);
    return m_comparison.totalDifference();
}

QVariant DifferenceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const bool total = index.row() == 114 || index.column() == static_cast<int>(m_comparison.letters.size());
    switch (role) {
    case Qt::DisplayRole: {
        const qint64 value = cellValue(index.row(), index.column());
        return value == 0 ? QString() : QString::number(value);
    }
    case Qt::BackgroundRole:
        return total ? QColor(0xee, 0xee, 0xee)
                     : divergingColour(cellValue(index.row(), index.column()), colourExtreme(index.column()));
    // Asks data for the background again, so the text colour follows the grey of the totals as
    // well as the scale.
    case Qt::ForegroundRole: return textColourOn(data(index, Qt::BackgroundRole).value<QColor>());
    case Qt::ToolTipRole:
        if (index.row() < 114 && !total)
            return tr("السورة %1، الحرف %2: %3 − %4 = %5")
                .arg(index.row() + 1)
                .arg(m_comparison.letters[index.column()])
                .arg(m_comparison.a(index.row() + 1, index.column()))
                .arg(m_comparison.b(index.row() + 1, index.column()))
                .arg(cellValue(index.row(), index.column()));
        // Totals show the bare number, including a 0 that the display role leaves blank.
        return QString::number(cellValue(index.row(), index.column()));
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    }
    return {};
}

QVariant DifferenceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_comparison.letters.size() ? m_comparison.letters[section] : tr("المجموع");
    return section < 114 ? QVariant(section + 1) : QVariant(tr("المجموع"));
}

void NumberDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->direction = Qt::LeftToRight;
}

} // namespace velmora::claims
