#pragma once

// The comparison as a heat map: 114 suras × the letters, each cell a − b on
// a diverging colour scale (white at zero, red above, blue below), with a
// row of totals per letter and a column of totals per sura.

#include "TextComparison.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>

#include <vector>

namespace velmora::claims {

// The colour of `value` on a scale reaching `extreme` (> 0) either way:
// white at 0, full red at +extreme, full blue at -extreme.
QColor divergingColour(qint64 value, qint64 extreme);

// The colour of a number drawn on `background`: white on a dark colour,
// black otherwise, so that the strongest differences stay readable.
QColor textColourOn(const QColor &background);

// What a colour's full strength means: the largest difference of its own
// letter (one letter that differs much leaves the others readable), or
// the largest of the whole map (the letters compared with each other).
enum class ColourScale { PerLetter, Shared };

class DifferenceModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DifferenceModel(QObject *parent = nullptr);

    // The model keeps a copy.
    void setComparison(const TextComparison &comparison);
    const TextComparison &comparison() const { return m_comparison; }

    ColourScale colourScale() const { return m_scale; }
    // Recolours the cells; the values stay.
    void setColourScale(ColourScale scale);
    // The difference that gets the full colour in letter column `column`.
    qint64 colourExtreme(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The value shown in a cell: a − b of a sura and a letter, or a total.
    qint64 cellValue(int row, int column) const;

private:
    TextComparison m_comparison;
    ColourScale m_scale = ColourScale::PerLetter;
    std::vector<qint64> m_columnExtremes; // per letter, at least 1
    qint64 m_sharedExtreme = 1;
};

// Draws the numbers of a table left to right whatever the table's
// direction, so that a negative number keeps its minus in front ("-24",
// not "24-") in a right-to-left window.
class NumberDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace velmora::claims
