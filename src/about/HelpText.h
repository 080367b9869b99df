#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The program's manual as HTML, in Arabic with English beside it: what
// each view (given by its caption, in the category list's order) shows and
// what every field of every table means.
QString helpHtml(const QStringList &viewCaptions);

} // namespace velmora
