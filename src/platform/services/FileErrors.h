#pragma once

#include <QString>

namespace velmora {

// The reason a file could not be created or written, in words a user can
// act on, from the system's error number: "No space left on the device",
// "Permission denied", "The folder does not exist"… Numbers without words
// of their own give the system's text.
QString writeFailureReason(int errorNumber);

} // namespace velmora
