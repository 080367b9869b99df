#pragma once

// The tooltips that explain a variant where it is shown: every switch it
// counts by, or every change from the chosen variant, one line each, in
// the interface language.

#include "VariantSource.h"

#include <QString>

namespace velmora::claims {

// The variant string, then "name=value: what it counts" for each switch;
// for a string that cannot be read, why.
QString variantTooltip(VariantSource &source, const QString &variant);

// One line per change ("basmala=count: …", "profile=madina: …").
QString changesTooltip(const QList<VariantChange> &changes);

} // namespace velmora::claims
