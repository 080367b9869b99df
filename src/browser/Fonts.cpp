#include "Fonts.h"

#include <QFont>
#include <QStringList>

namespace velmora {

void installFontSubstitutions()
{
    // Tried in order for a family that is not installed; characters a face
    // lacks are still taken from the system's own fallbacks.
    QFont::insertSubstitutions(
        QStringLiteral("Tahoma"),
        QStringList{QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(kUthmaniFace,
                               QStringList{QStringLiteral("Scheherazade New"), QStringLiteral("Scheherazade"),
                                           QStringLiteral("Noto Naskh Arabic")});
}

} // namespace velmora
