#pragma once

#include <functional>

namespace velmora {

// The cores this process may run on (its CPU affinity), at least 1.
int usableCores();

// Calls `work(i)` once for each i in [0, count), spread over up to
// `threads` threads (0: one a core), the calling thread among them, and
// returns once every call has ended. Once a call throws, no further index
// is started and the first exception is rethrown here. `work` must be safe
// to call from several threads at once.
void parallelFor(int count, const std::function<void(int)> &work, int threads = 0);

} // namespace velmora
