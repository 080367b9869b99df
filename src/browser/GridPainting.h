#pragma once

#include <QColor>
#include <QString>

namespace velmora {

inline const QColor kSkyBlue(166, 202, 240);
inline const QColor kRed(255, 0, 0);
inline const QColor kYellow(255, 255, 0);

// How one data cell of the main grid is painted: an invalid colour keeps
// the grid's normal one; pointSize 0 keeps the grid's size.
struct CellPaint
{
    QColor background;
    QColor text;
    bool bold = false;
    int pointSize = 0;

    friend bool operator==(const CellPaint &, const CellPaint &) = default;
};

// The three painting rules of the main grid, applied in order: the current
// row (sky blue, red text), the letter cells of the letter view (yellow,
// red bold 10 pt) and the stripes of even records (sky blue background).
// `recNo` is the record number of the painted row in the current order.
CellPaint DBGrid1CellRules(bool isCurrentOrSelected, bool isLetterView, const QString &cellText,
                           const QString &harfText, int recNo);

} // namespace velmora
