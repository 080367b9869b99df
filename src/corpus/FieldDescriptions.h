#pragma once

#include <QString>
#include <QStringView>

namespace velmora {

// What a field of the corpus tables holds, in Arabic and in English: the
// tooltips of the grid's column titles and the manual read it.
struct FieldDescription
{
    QString arabic;
    QString english;
};

// The description of a field by its name, without regard to case; nullptr
// for a name the table of descriptions does not hold.
const FieldDescription *describeField(QStringView fieldName);

} // namespace velmora
