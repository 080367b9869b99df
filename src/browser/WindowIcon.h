#pragma once

#include <QIcon>

namespace velmora {

// The program's icon, drawn in code (the same picture as the desktop
// entry's resources/velmora.svg): an open book beside three bars.
QIcon windowIcon();

} // namespace velmora
