#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The program's manual as HTML: what each view (given by its caption, in the
// category list's order) shows and what every field of every table means.
// Right to left gives the Arabic manual with English beside it; left to
// right gives the manual in the installed translation alone.
QString helpHtml(const QStringList &viewCaptions, Qt::LayoutDirection direction = Qt::RightToLeft);

} // namespace velmora
