#pragma once

#include <QString>

namespace velmora {

// Whether the analysis grid paints a cell red: exactly the text "23", in
// any cell, fixed ones included.
inline bool isCellPaintedRed(const QString &text)
{
    return text == QLatin1String("23");
}

} // namespace velmora
