#pragma once

// The comparison as a heat map: 114 suras × the letters, each cell a − b on
// a diverging colour scale (white at zero, red above, blue below), with a
// row of totals per letter and a column of totals per sura.

#include "TextComparison.h"

#include <QAbstractTableModel>
#include <QColor>

namespace velmora::claims {

// The colour of `value` on a scale reaching `extreme` (> 0) either way:
// white at 0, full red at +extreme, full blue at -extreme.
QColor divergingColour(qint64 value, qint64 extreme);

class DifferenceModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DifferenceModel(QObject *parent = nullptr);

    // The model keeps a copy; the colour scale reaches the largest cell.
    void setComparison(const TextComparison &comparison);
    const TextComparison &comparison() const { return m_comparison; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The value shown in a cell: a − b of a sura and a letter, or a total.
    qint64 cellValue(int row, int column) const;

private:
    TextComparison m_comparison;
    qint64 m_extreme = 1;
};

} // namespace velmora::claims
