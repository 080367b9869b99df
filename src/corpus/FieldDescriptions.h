#pragma once

#include <QString>
#include <QStringView>

namespace velmora {

// What a field of the corpus tables or of the per-sura letter table means,
// in Arabic and in English. One table serves the program's manual and the
// tooltips of the grid's column titles.
struct FieldDescription
{
    QString arabic;
    QString english;
};

// The description of `fieldName`, looked up without regard to letter case
// (SORANO finds the description of SoraNo's field); nullptr when no table
// of the corpus has a field of that name.
const FieldDescription *describeField(QStringView fieldName);

} // namespace velmora
