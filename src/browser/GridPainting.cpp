/*
 * Builds a cell's paint by layering rules, where a later rule overwrites only the members it sets.
 */
#include "GridPainting.h"

namespace velmora {

CellPaint DBGrid1CellRules(bool isCurrentOrSelected, bool isLetterView, const QString &cellText,
                           const QString &harfText, int recNo)
{
    CellPaint paint;
    if (isCurrentOrSelected) {
        paint.background = kSkyBlue;
        paint.text = kRed;
    }
    if (isLetterView && cellText == harfText) {
        paint.background = kYellow;
        paint.text = kRed;
        paint.bold = true;
        paint.pointSize = 10;
    }
    // Comes last, so a matching letter cell in record 4 turns sky blue but stays red and bold.
    if (recNo % 2 == 0)
        paint.background = kSkyBlue;
    return paint;
}

} // namespace velmora
